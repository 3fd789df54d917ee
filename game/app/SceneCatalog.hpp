// Every scene class of the game by its class name, so that scenes can start one another
// (and launchers can start any of them) by name.
#pragma once

#include <string>

#include "app/DishList.hpp"
#include "engine/nodes/Scene.hpp"
#include "engine/nodes/SceneRegistry.hpp"

// The menus' classes and those of `dishes`.
void registerScenes(engine::SceneRegistry& registry, const DishList& dishes);

// A new scene of the named class; nothing, with a log line, when there is no such class.
engine::Ref<engine::Scene> makeScene(const std::string& className);
