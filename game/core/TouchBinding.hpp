// A scene's own touch handlers on one swallowing listener at its place in the scene graph;
// a cancelled touch is handled as a release.
#pragma once

#include "engine/context/Engine.hpp"
#include "engine/nodes/Input.hpp"

template <typename Scene>
void listenToTouches(Scene& scene, bool (Scene::*down)(const engine::Touch&),
                     void (Scene::*move)(const engine::Touch&),
                     void (Scene::*up)(const engine::Touch&)) {
  engine::TouchHandlers handlers;
  handlers.down = [&scene, down](const engine::Touch& t) { return (scene.*down)(t); };
  handlers.move = [&scene, move](const engine::Touch& t) { (scene.*move)(t); };
  handlers.up = [&scene, up](const engine::Touch& t) { (scene.*up)(t); };
  handlers.cancel = handlers.up;
  engine::Engine::current().input().addTouchListener(scene, std::move(handlers), true);
}
