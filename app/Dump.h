// The object tree as JSON, with every field of every component by its name in the code.
#pragma once
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"

nlohmann::json dumpObject(const eng::GameObject& obj);
// Every active root object and its active descendants.
nlohmann::json dumpTree(const eng::World& world);
nlohmann::json dumpComponent(eng::Component& c);
