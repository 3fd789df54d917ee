// The stand-in host app.
#include "platform/desktop/StandInHost.hpp"

#include <jansson.h>

#include <cstdlib>
#include <ctime>
#include <ostream>

#include "engine/basics/JsonRef.hpp"
#include "engine/context/Engine.hpp"

namespace desktop {

namespace {

// Plays the host side of the game's JSON messages. deliver takes the method name out of a message
// and act carries it out: some requests are only logged, while showing or hiding sets the flag
// that decides whether the banner is drawn. A banner request is not answered at once; its answer
// waits in answers_ until answerDue, called between frames, finds it due and passes it to the
// game. Photos are copied from the configured file into the gallery folder.
std::string bannerAnswer(int height) {
  engine::JsonRef message(json_pack("{s:s, s:{s:s}}", "calling_method_name", "returnFromBanner",
                                    "calling_method_params", "bundleid",
                                    std::to_string(height).c_str()));
  char* text = json_dumps(message.get(), JSON_COMPACT);
  std::string answer = text != nullptr ? text : "";
  std::free(text);
  return answer;
}

// The method a message names, or "" when it names none.
std::string methodOf(const std::string& text) {
  // Bad JSON, a message that is no object and a missing or non-string name all come out as null
  // here, because jansson's getters accept null. The name belongs to the message, so it is copied
  // into the result before the message goes.
  engine::JsonRef message(json_loadb(text.data(), text.size(), 0, nullptr));
  const char* name = json_string_value(json_object_get(message.get(), "calling_method_name"));
  return name != nullptr ? name : "";
}

// A name of our own for a new photo: the local time it was saved, numbered when taken.
std::filesystem::path freeGalleryName(const std::filesystem::path& folder) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "Panfable-%Y-%m-%d-%H%M%S", &local);
  std::filesystem::path path = folder / (std::string(stamp) + ".png");
  // The stamp is only exact to the second: a second photo within it ends in "-2.png", a third in
  // "-3.png".
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
  return path;
}

}  // namespace

StandInHost::StandInHost(Config config, std::ostream& out)
    : config_(std::move(config)), out_(out) {}

void StandInHost::deliver(const std::string& text) {
  const std::string method = methodOf(text);
  if (method.empty()) {
    out_ << "host: unreadable message " << text << std::endl;
    return;
  }
  act(method);
}

void StandInHost::act(const std::string& method) {
  if (method == "loadAdMobBanner") {
    // Uses the engine's stage clock, the one answerDue is given: a request at 5.0 is due at 6.0.
    const engine::Seconds now = engine::Engine::current().stage().now();
    answers_.push_back({now + kAnswerDelay, bannerAnswer(config_.bannerHeight)});
    out_ << "host: loading a banner" << std::endl;
  } else if (method == "showAd" || method == "hideAd") {
    const bool show = method == "showAd";
    // Only a change is logged, so repeated requests of the same kind stay quiet.
    if (show != bannerShown_)
      out_ << (show ? "host: banner shown" : "host: banner hidden") << std::endl;
    bannerShown_ = show;
  } else if (method == "loadAdMobInterstitial" || method == "callChartBoostInterAd") {
    out_ << "host: interstitial advertisement requested (" << method << ")" << std::endl;
  } else if (method == "callUnityAd10") {
    out_ << "host: video advertisement requested (" << method << ")" << std::endl;
  } else if (method == "savePhoto") {
    savePhoto();
  } else {
    out_ << "host: no such request " << method << std::endl;
  }
}

void StandInHost::answerDue(engine::Host& host, engine::Seconds now) {
  // Taken out first: the game answers some messages at once, which may queue new ones.
  std::vector<std::string> due;
  std::erase_if(answers_, [&](Answer& answer) {
    // The tolerance lets an answer out in the frame that reaches its time, even if rounding leaves
    // now a hair short.
    if (answer.due > now + engine::kTimeEpsilon) return false;
    due.push_back(std::move(answer.text));
    return true;
  });
  for (const std::string& text : due) {
    out_ << "host: banner loaded, " << config_.bannerHeight << " pixels high" << std::endl;
    host.receive(text);
  }
}

void StandInHost::savePhoto() {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(config_.photo, ec)) {
    out_ << "host: cannot save the photo: there is no " << config_.photo.string() << std::endl;
    return;
  }
  // A failure here is not reported on its own; the copy below sets ec anew and fails if the folder
  // is not there.
  std::filesystem::create_directories(config_.gallery, ec);
  const std::filesystem::path target = freeGalleryName(config_.gallery);
  std::filesystem::path partial = target;
  // The copy is made under a temporary name and renamed when complete, so a half-written picture
  // never carries the final name.
  partial += ".part";
  std::filesystem::copy_file(config_.photo, partial,
                             std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec) std::filesystem::rename(partial, target, ec);
  if (ec) {
    // A separate code keeps the first error for the message below.
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    out_ << "host: cannot save the photo in " << config_.gallery.string() << ": " << ec.message()
         << std::endl;
    return;
  }
  out_ << "host: photo saved to " << target.string() << std::endl;
}

}  // namespace desktop
