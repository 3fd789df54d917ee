// The store addresses the game hands to the platform.
#pragma once

#include <string>

namespace store {

inline constexpr const char* kStoreWebAddress = "https://play.google.com";
inline constexpr const char* kAppDetailsPath = "/store/apps/details?id=";
inline constexpr const char* kPackageId = "com.Quillmoor.Panfable";
// The store's search for the maker's other apps.
inline constexpr const char* kMoreGames = "market://search?q=pub:Quillmoor";

// The store's app-details web page of this app.
inline std::string appDetailsPage() {
  return std::string(kStoreWebAddress) + kAppDetailsPath + kPackageId;
}

}  // namespace store
