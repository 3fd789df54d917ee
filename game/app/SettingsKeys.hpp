// The names of every key of the settings store, spelled exactly as the stored files and the
// host know them (misspellings included).
#pragma once

// The touch gate shared by every scene and overlay.
inline constexpr const char* kTouchState = "touchState";
// An overlay owns the touches of the scene below it.
inline constexpr const char* kTouchStateParentScene = "touchStateParentScene";
inline constexpr const char* kStatusExit = "statusExit";
inline constexpr const char* kSoundState = "soundState";
inline constexpr const char* kEffectState = "effectState";
inline constexpr const char* kCLevel = "cLevel";

// Advertisement results reported by the host.
inline constexpr const char* kIsAdLoaded = "isAdLoaded";
inline constexpr const char* kUnityAdLoaded = "unityAdLoaded";
inline constexpr const char* kInterstitialCanShow = "interstitialCanShow";
inline constexpr const char* kVideo10Viewed = "video10Viewed";
inline constexpr const char* kVideo11Viewed = "video11Viewed";
inline constexpr const char* kVideo12Viewed = "video12Viewed";
inline constexpr const char* kVideo13Viewed = "video13Viewed";
inline constexpr const char* kVideo20Viewed = "video20Viewed";
inline constexpr const char* kVideo21Viewed = "video21Viewed";
inline constexpr const char* kVideo22Viewed = "video22Viewed";
inline constexpr const char* kVideo23Viewed = "video23Viewed";
inline constexpr const char* kVideo30Viewed = "video30Viewed";
inline constexpr const char* kVideo31Viewed = "video31Viewed";
inline constexpr const char* kVideo32Viewed = "video32Viewed";
inline constexpr const char* kVideo33Viewed = "video33Viewed";

// Whether every address the game opens passes the parental gate first (the host's choice).
inline constexpr const char* kParentalGate = "parentalGate";

// Main menu and its overlay.
inline constexpr const char* kIsOnLoading = "isOnLoading";
inline constexpr const char* kIsAdShowing = "isAdShowing";
inline constexpr const char* kIsOnMain = "isOnMain";

// The banner: whether it may be requested, whether its height is known, and the height.
inline constexpr const char* kBannerAllowed = "bannerAllowed";
inline constexpr const char* kScaleY = "scaleY";
inline constexpr const char* kAdData = "adData";

// Written at every launch for the host's use; the game itself does not read them.
inline constexpr const char* kFirstStart = "firstStart";
inline constexpr const char* kUseCase = "useCase";
inline constexpr const char* kLoad = "load";
inline constexpr const char* kShow = "show";
inline constexpr const char* kRulesMetaResponce = "rulesMetaResponce";
inline constexpr const char* kRulesExitMetaResponce = "rulesExitMetaResponce";
inline constexpr const char* kAdImagePath = "adImagePath";
inline constexpr const char* kExitImagePath = "exitImagePath";
inline constexpr const char* kNewImagePath = "newImagePath";
inline constexpr const char* kDownloadAdImageComplete = "downloadAdImageComplete";
inline constexpr const char* kDownloadExitImageComplete = "downloadExitImageComplete";
inline constexpr const char* kDownloadThumbImageComplete = "downloadThumbImageComplete";
inline constexpr const char* kLaodingImages = "laodingImages";
