// The scene builders, registered with the engine under their scene names.
#pragma once

void registerScenes();
