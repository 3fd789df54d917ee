// The exit confirmation panel.
#include "overlays/ExitPanel.hpp"

#include "engine/content/Layout.hpp"
#include "overlays/LayoutChild.hpp"

namespace {

// Loads the confirmation into an overlay and keeps plain pointers to its parts, which the
// overlay's tree owns. Until load has found those parts, play does nothing and buttonAt answers
// None.
constexpr const char* kFile = "exitMenu.csb";
constexpr double kAboveEverything = 20;

}  // namespace

void ExitPanel::load(engine::Node& overlay) {
  engine::Ref<engine::Node> root = engine::Layout::loadNode(kFile);
  if (!root) return;
  root->setPosition({480, 320});
  root->setAnchor({0.5, 0.5});
  root->setGlobalZ(kAboveEverything);
  overlay.addChild(root, 0);
  timeline_ = engine::Layout::loadTimeline(kFile);
  if (timeline_) {
    timeline_->runOn(*root);
    timeline_->pauseAtFrame(0);
  }
  // The buttons are looked up below "bg", so a layout without it leaves all three pointers null.
  panel_ = layoutChild(root.get(), "bg", kFile);
  yes_ = layoutChild(panel_, "yes", kFile);
  no_ = layoutChild(panel_, "no", kFile);
}

void ExitPanel::play(const std::string& clip) {
  if (timeline_) timeline_->play(clip, false);
}

ExitPanel::Button ExitPanel::buttonAt(engine::Vec2 gl) const {
  if (panel_ == nullptr) return Button::None;
  // Bounding boxes are in the parent's space, and both buttons are children of the panel, so one
  // conversion serves both.
  const engine::Vec2 point = panel_->toNodeSpace(gl);
  if (no_ && no_->boundingBox().contains(point)) return Button::No;
  if (yes_ && yes_->boundingBox().contains(point)) return Button::Yes;
  return Button::None;
}
