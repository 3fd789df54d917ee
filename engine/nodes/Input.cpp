// Input routing.
#include "engine/nodes/Input.hpp"

#include <algorithm>

#include "engine/nodes/DrawOrder.hpp"
#include "engine/nodes/Node.hpp"
#include "engine/nodes/Scene.hpp"
#include "engine/nodes/Screen.hpp"
#include "engine/nodes/Stage.hpp"

namespace engine {

// Routes touches and keys to registered listeners. Each event works through a list of ids and
// looks each one up again before calling its handler, because an earlier handler may have removed
// it; ids rise and are not reused. A touch listener that returns true from down is noted in
// claims_, and later moves and the end of that touch go only to the noted ones. Events are dropped
// while open() is false, and delivery stops once a handler has ended the game.
ListenerId InputRouter::add(Listener listener) {
  const ListenerId id = nextId_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

ListenerId InputRouter::addTouchListener(Node& owner, TouchHandlers handlers, bool swallow) {
  Listener l;
  l.sceneGraph = true;
  l.owner = &owner;
  l.swallow = swallow;
  l.touch = std::move(handlers);
  return add(std::move(l));
}

ListenerId InputRouter::addTouchListener(int priority, TouchHandlers handlers, bool swallow,
                                         Node* owner) {
  Listener l;
  l.priority = priority;
  l.owner = owner;
  l.swallow = swallow;
  l.touch = std::move(handlers);
  return add(std::move(l));
}

ListenerId InputRouter::addKeyListener(Node& owner, KeyHandlers handlers) {
  Listener l;
  l.isTouch = false;
  l.sceneGraph = true;
  l.owner = &owner;
  l.key = std::move(handlers);
  return add(std::move(l));
}

ListenerId InputRouter::addKeyListener(int priority, KeyHandlers handlers, Node* owner,
                                       bool swallow) {
  Listener l;
  l.isTouch = false;
  l.priority = priority;
  l.owner = owner;
  l.swallow = swallow;
  l.key = std::move(handlers);
  return add(std::move(l));
}

void InputRouter::remove(ListenerId id) {
  listeners_.erase(id);
}

void InputRouter::removeAll() {
  listeners_.clear();
  claims_.clear();
}

// Claims may still name the erased ids; the touch methods skip ids they cannot find. The owner
// must not be null, since that would match the listeners registered without a node.
void InputRouter::forgetNode(const Node* owner) {
  std::erase_if(listeners_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

// A listener without an owner hears whatever scene runs; one with an owner, fixed priority
// included, hears only while that node is on the running scene.
bool InputRouter::hears(const Listener& l) const {
  if (l.owner == nullptr) return true;
  const Scene* running = stage_.runningScene();
  return l.owner->onStage() && running != nullptr && l.owner->scene() == running;
}

std::vector<ListenerId> InputRouter::orderedListeners(bool touch) const {
  std::vector<std::pair<ListenerId, const Listener*>> before, graph, after;
  for (const auto& [id, l] : listeners_) {
    if (l.isTouch != touch || !hears(l)) continue;
    if (l.sceneGraph)
      graph.emplace_back(id, &l);
    else
      (l.priority < 0 ? before : after).emplace_back(id, &l);
  }
  // Lower priority goes first; at equal priority the listener added earlier does.
  auto byPriority = [](const auto& a, const auto& b) {
    return a.second->priority != b.second->priority ? a.second->priority < b.second->priority
                                                    : a.first < b.first;
  };
  std::stable_sort(before.begin(), before.end(), byPriority);
  std::stable_sort(after.begin(), after.end(), byPriority);
  if (!graph.empty() && stage_.runningScene() != nullptr) {
    // Topmost first: the later a node is drawn, the earlier its listener hears.
    const std::vector<Node*> order = drawOrder(*const_cast<Scene*>(stage_.runningScene()));
    auto rank = [&order](const Node* n) {
      return std::find(order.begin(), order.end(), n) - order.begin();
    };
    // If a panel is drawn first and its button second, the button ranks 1 against 0 and is asked
    // first; listeners on one node keep the order in which they were added.
    std::stable_sort(graph.begin(), graph.end(), [&](const auto& a, const auto& b) {
      const auto ra = rank(a.second->owner), rb = rank(b.second->owner);
      return ra != rb ? ra > rb : a.first < b.first;
    });
  }
  std::vector<ListenerId> ids;
  for (const auto* group : {&before, &graph, &after})
    for (const auto& entry : *group) ids.push_back(entry.first);
  return ids;
}

Touch InputRouter::makeTouch(int id, Vec2 view) const {
  return {id, view, screen_.viewToGl(view)};
}

bool InputRouter::open() const {
  return enabled_ && !stage_.ended();
}

void InputRouter::touchDown(int id, Vec2 view) {
  if (!open()) return;
  const Touch touch = makeTouch(id, view);
  // A touch whose end was dropped while input was closed leaves its claims behind; a new touch
  // with that id starts without them.
  claims_.erase(id);
  for (ListenerId lid : orderedListeners(true)) {
    auto it = listeners_.find(lid);
    if (it == listeners_.end() || !it->second.touch.down) continue;
    const bool swallow = it->second.swallow;
    const auto down = it->second.touch.down;  // the handler may remove its own listener
    const bool claimed = down(touch);
    if (stage_.ended()) return;  // the game has just ended: nobody else hears this touch
    if (!claimed) continue;
    claims_[id].push_back(lid);
    if (swallow) break;
  }
}

void InputRouter::touchMove(int id, Vec2 view) {
  if (!open()) return;
  const Touch touch = makeTouch(id, view);
  const auto claimed = claims_.find(id);
  if (claimed == claims_.end()) return;
  // Copied, because a handler may call removeAll(), which clears claims_ during the loop.
  const std::vector<ListenerId> ids = claimed->second;
  for (ListenerId lid : ids) {
    auto it = listeners_.find(lid);
    if (it == listeners_.end() || !it->second.touch.move) continue;
    const auto move = it->second.touch.move;
    move(touch);
    if (stage_.ended()) return;
  }
}

void InputRouter::finishTouch(int id, Vec2 view, bool cancelled) {
  const Touch touch = makeTouch(id, view);
  const auto claimed = claims_.find(id);
  if (claimed == claims_.end()) return;
  const std::vector<ListenerId> ids = claimed->second;
  // Erased before any handler runs, so the iterator is not used after a handler has changed
  // claims_, and a second end for this touch finds nothing.
  claims_.erase(claimed);
  for (ListenerId lid : ids) {
    auto it = listeners_.find(lid);
    if (it == listeners_.end()) continue;
    const auto handler = cancelled ? it->second.touch.cancel : it->second.touch.up;
    if (handler) handler(touch);
    if (stage_.ended()) return;
  }
}

void InputRouter::touchUp(int id, Vec2 view) {
  if (open()) finishTouch(id, view, false);
}

void InputRouter::touchCancel(int id, Vec2 view) {
  if (open()) finishTouch(id, view, true);
}

void InputRouter::keyPressed(Key key) {
  if (!open()) return;
  for (ListenerId lid : orderedListeners(false)) {
    auto it = listeners_.find(lid);
    if (it == listeners_.end()) continue;
    const bool swallow = it->second.swallow;
    if (const auto handler = it->second.key.pressed) handler(key);
    // Swallowing counts even if the listener has no handler for a press.
    if (swallow || stage_.ended()) return;
  }
}

// Releases are routed afresh and not tied to the press, so a key may be released to other
// listeners than those that heard it go down.
void InputRouter::keyReleased(Key key) {
  if (!open()) return;
  for (ListenerId lid : orderedListeners(false)) {
    auto it = listeners_.find(lid);
    if (it == listeners_.end()) continue;
    const bool swallow = it->second.swallow;
    if (const auto handler = it->second.key.released) handler(key);
    if (swallow || stage_.ended()) return;
  }
}

}  // namespace engine
