// The settings' "Tiles" row: a plate that steps to the next tile set (the animals,
// fruit, the sea), stored for every mode; the screen in view is loaded again so that
// its pictures follow, the settings open and the focus on the plate. It sits under
// the text size row, wherever that row was moved.
#pragma once
#include "engine/Component.h"

class TilesChoice : public eng::ComponentT<TilesChoice> {
  public:
    void start() override;
    // The set's name as the plate shows it ("Fruit"), in the player's language.
    static std::string shownName(const std::string& set);
};
