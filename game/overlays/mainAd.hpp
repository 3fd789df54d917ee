// The main menu's overlay: a privacy button that slides a privacy panel in and out, and the
// back key's exit confirmation. It never claims a touch; the main menu below reads
// "isAdShowing" and the touch gate and ignores its touches while either says so.
#pragma once

#include <functional>

#include "core/loadAd.hpp"
#include "engine/motion/Timeline.hpp"
#include "engine/nodes/Input.hpp"
#include "overlays/ExitPanel.hpp"

class mainAd : public loadAd {
 public:
  static engine::Ref<mainAd> createmainAd(engine::Node* menu, engine::Layer* layer);
  static engine::Ref<mainAd> create(engine::Node* menu, engine::Layer* layer);

  using loadAd::init;
  // The caller's menu and layer are accepted for its convenience; the overlay needs neither.
  bool init(engine::Node* menu, engine::Layer* layer);

 private:
  void loadPanel();
  void onKeyReleased(engine::Key key);
  bool onTouchDown(const engine::Touch& touch);
  void openPanel();
  void closePanel();
  void exitTest(engine::Vec2 gl);
  void playPanelClip(const char* clip);
  // Runs `then` once a slide has had its time.
  void afterSlide(std::function<void()> then);
  // Whether `button` contains the touch at `gl`, tested in its parent's space.
  static bool hits(const engine::Node* button, engine::Vec2 gl);
  bool privacyButtonVisible() const;
  void setPrivacyButtonVisible(bool visible);
  void setLinkVisible(bool visible);

  engine::Ref<engine::Timeline> timeline_;
  engine::Node* privacyBtn_ = nullptr;
  engine::Node* cross_ = nullptr;
  engine::Node* btnOk_ = nullptr;
  engine::Node* link_ = nullptr;
  ExitPanel exit_;
  bool panelOpen_ = false;
  bool exitShown_ = false;
  bool firstBack_ = false;
  bool busy_ = false;
  bool onMain_ = false;  // "isOnMain" as it was when the overlay was made
};
