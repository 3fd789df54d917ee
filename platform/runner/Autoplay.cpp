// Autoplay.
#include "platform/runner/Autoplay.hpp"

#include <iomanip>
#include <ostream>

#include "app/DishList.hpp"
#include "cooking/DishScene.hpp"
#include "menus/GamePlaySceneSelection.hpp"
#include "menus/MainMenu.hpp"

namespace runner {

namespace {

// Time for a tap's effects to begin before the next look at the offers.
constexpr engine::Seconds kSettle = 0.5;
// A drag goes in this many moves, a frame apart.
constexpr int kDragMoves = 10;
// Offers taken only once in a scene's stay (a photo per dish).
constexpr const char* kOncePerVisit = "photo";

// A null layer or one of another type fails all three casts and gives an empty list, so run simply
// lets time pass on such scenes.
std::vector<Offer> offersOf(engine::Node* layer) {
  if (auto* dish = dynamic_cast<DishScene*>(layer)) return dish->offers();
  if (auto* selection = dynamic_cast<GamePlaySceneSelection*>(layer)) return selection->offers();
  if (auto* menu = dynamic_cast<MainMenu*>(layer)) return menu->offers();
  return {};
}

Command touchAt(Command::Kind kind, engine::Vec2 point) {
  Command command{};
  command.kind = kind;
  command.target.point = point;
  return command;
}

}  // namespace

Autoplay::Autoplay(Session& session, std::ostream& err) : session_(session), err_(err) {}

engine::Seconds Autoplay::now() const {
  return session_.engine().stage().now();
}

int Autoplay::run() {
  wallStart_ = std::chrono::steady_clock::now();
  engine::Stage& stage = session_.engine().stage();
  // The format stays set on the caller's stream after run returns.
  err_ << std::fixed << std::setprecision(2);
  while (!session_.ended()) {
    const engine::Scene* scene = stage.runningScene();
    // The first child is taken as the layer that makes the offers; a scene without children counts
    // as offering nothing.
    engine::Node* layer =
        scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
    // Patience, taken offers and the reported flag belong to one stay, so a new scene starts them
    // afresh, with the clock at the present time rather than at zero.
    if (scene != visit_.scene) {
      visit_ = Visit{};
      visit_.scene = scene;
      visit_.progress = now();
    }
    // Needs visit_ to be up to date already, since it names the dish by visit_.scene.
    noteFinishedDish(layer);
    // The last dish finishes while its own scene still runs, so the loop goes on until the
    // selection is back.
    if (finished_.size() == static_cast<std::size_t>(gameDishes().count()) &&
        dynamic_cast<GamePlaySceneSelection*>(layer))
      break;
    if (!stage.inTransition())
      if (const std::optional<Offer> offer = choose(layer)) {
        act(*offer);
        // Acting has already run frames and may have changed the scene, so the layer is looked up
        // again before anything else.
        continue;
      }
    // With the last progress at 12 s, a pass that takes no offer gives up from 42 s on; the
    // epsilon absorbs rounding in the summed frame times.
    if (now() - visit_.progress >= kPatience - engine::kTimeEpsilon) {
      err_ << "panfable-sim: autoplay: " << session_.runningScene() << " offered nothing new for "
           << kPatience << " s, at " << now() << " s\n";
      return 1;
    }
    session_.runFrames(1);
  }
  summarise();
  return 0;
}

void Autoplay::noteFinishedDish(engine::Node* layer) {
  auto* dish = dynamic_cast<DishScene*>(layer);
  // A finished dish stays on the stage for further passes; the flag keeps it to one report a stay.
  if (dish == nullptr || !dish->finished() || visit_.dishReported) return;
  visit_.dishReported = true;
  const std::string name = engine::sceneName(*visit_.scene);
  // The same name is compared with the selection's offer labels in choose, so the two must match
  // or the dish would be started again. Being a set, it counts a replayed dish once.
  finished_.insert(name);
  err_ << "autoplay: dish " << dish->dishNumber() << " " << name << " finished at " << now()
       << " s\n";
}

// Returns the first offer that passes the filters, so the order in which a scene lists its offers
// is the order of play.
std::optional<Offer> Autoplay::choose(engine::Node* layer) const {
  const bool atSelection = dynamic_cast<GamePlaySceneSelection*>(layer) != nullptr;
  const engine::Rect screen{{0, 0}, engine::Screen::kDesignSize};
  for (const Offer& offer : offersOf(layer)) {
    // A finger reaches only what is on the screen; the rest waits until it has come in.
    if (!screen.contains(offer.at) || (offer.dragTo && !screen.contains(*offer.dragTo))) continue;
    // The selection's areas are named by the dish they start: the first one not yet played.
    if (atSelection && finished_.count(offer.label) != 0) continue;
    if (offer.label == kOncePerVisit && visit_.taken.count(offer.label) != 0) continue;
    return offer;
  }
  return std::nullopt;
}

void Autoplay::act(const Offer& offer) {
  // Built before the touch, because the touch may bring on another scene and the caption should
  // name the one it was made in.
  const Caption caption{session_.runningScene(), (offer.dragTo ? "drag " : "tap ") + offer.label};
  // Repeating the same label is no progress; only a change of label restarts the patience clock.
  if (offer.label != visit_.lastLabel) visit_.progress = now();
  visit_.lastLabel = offer.label;
  visit_.taken.insert(offer.label);
  std::string error;
  if (offer.dragTo) {
    session_.execute(touchAt(Command::Kind::Down, offer.at), error);
    for (int i = 1; i <= kDragMoves; ++i) {
      session_.runFrames(1);
      // Runs from 0.1 to 1, so the last move lands on the target before the finger lifts: from x
      // 100 to 300, the third move is at 160.
      const double f = static_cast<double>(i) / kDragMoves;
      session_.execute(touchAt(Command::Kind::Move, offer.at + (*offer.dragTo - offer.at) * f),
                       error);
    }
    session_.execute(touchAt(Command::Kind::Up, *offer.dragTo), error);
  } else {
    session_.execute(touchAt(Command::Kind::Tap, offer.at), error);
  }
  // Taken before the settling frames, so it shows the scene as the touch left it.
  session_.screenshot(caption, err_);
  session_.runFrames(framesForWait(kSettle));
}

void Autoplay::summarise() {
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart_;
  err_ << "autoplay: " << finished_.size() << " dishes finished, " << now() << " s simulated, "
       << wall.count() << " s wall\n";
}

}  // namespace runner
