// Touch and key input: listeners by priority, one finger's claim, swallowing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/basics/Geometry.hpp"

namespace engine {

class Node;
class Screen;
class Stage;

struct Touch {
  int id = 0;
  Vec2 view;      // screen pixels, origin top left
  Vec2 location;  // design points, origin bottom left
};

enum class Key { Back, Backspace, Other };
// The phone's back key and a desktop's escape key are one code.
inline constexpr Key kEscape = Key::Back;

struct TouchHandlers {
  std::function<bool(const Touch&)> down;  // true claims the touch
  std::function<void(const Touch&)> move;
  std::function<void(const Touch&)> up;
  std::function<void(const Touch&)> cancel;
};

struct KeyHandlers {
  std::function<void(Key)> pressed;
  std::function<void(Key)> released;
};

using ListenerId = std::uint64_t;

class InputRouter {
 public:
  InputRouter(const Screen& screen, const Stage& stage) : screen_(screen), stage_(stage) {}

  // Scene-graph priority: the listener of the node drawn on top is asked first. It hears
  // only while its node is on the running scene; it goes away with the node.
  ListenerId addTouchListener(Node& owner, TouchHandlers handlers, bool swallow);
  // Fixed priority: negative ones before all scene-graph listeners, the others after, lower
  // numbers first.
  ListenerId addTouchListener(int priority, TouchHandlers handlers, bool swallow,
                              Node* owner = nullptr);
  ListenerId addKeyListener(Node& owner, KeyHandlers handlers);
  // A swallowing key listener keeps the keys it hears from every listener after it.
  ListenerId addKeyListener(int priority, KeyHandlers handlers, Node* owner = nullptr,
                            bool swallow = false);

  void remove(ListenerId id);
  // Every listener of every kind; safe from inside a handler.
  void removeAll();
  void forgetNode(const Node* owner);
  std::size_t listenerCount() const { return listeners_.size(); }

  // The stage closes input while a scene change runs.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  // Platform side: one event each, in view pixels.
  void touchDown(int id, Vec2 view);
  void touchMove(int id, Vec2 view);
  void touchUp(int id, Vec2 view);
  void touchCancel(int id, Vec2 view);
  void keyPressed(Key key);
  void keyReleased(Key key);

 private:
  struct Listener {
    bool isTouch = true;
    bool sceneGraph = false;
    int priority = 0;
    Node* owner = nullptr;
    bool swallow = false;
    TouchHandlers touch;
    KeyHandlers key;
  };

  ListenerId add(Listener listener);
  bool hears(const Listener& listener) const;
  std::vector<ListenerId> orderedListeners(bool touch) const;
  void finishTouch(int id, Vec2 view, bool cancelled);
  Touch makeTouch(int id, Vec2 view) const;
  // Open while no scene change runs and the game has not ended.
  bool open() const;

  const Screen& screen_;
  const Stage& stage_;
  std::map<ListenerId, Listener> listeners_;
  std::map<int, std::vector<ListenerId>> claims_;  // touch id -> listeners that claimed it
  ListenerId nextId_ = 1;
  bool enabled_ = true;
};

}  // namespace engine
