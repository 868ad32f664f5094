/*
 * Places the tile set row, shows the chosen set's name on it and makes the plate step through the
 * sets. A click stores the next set, leaves two notes in SettingsState for the screen that
 * follows, and loads the current scene again. The new name is therefore shown by start() running
 * anew, not by the click itself.
 */
#include "screens/TilesChoice.h"

#include <algorithm>
#include <iterator>

#include "audio/MSound.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/SettingsState.h"

using namespace eng;

namespace {
// The row's place below the text size row, as the overlay is built.
constexpr float kBelowTextSize = 0.57f;
constexpr const char* kRow[] = {"L_tiles", "B_tiles", "B_tiles_value"};
}  // namespace

std::string TilesChoice::shownName(const std::string& set) {
    if (set == "fruit") return LocalizationText::GetText("Fruit");
    if (set == "sea") return LocalizationText::GetText("Sea");
    // Any other name, an unknown one included, is shown as the animals.
    return LocalizationText::GetText("Animals");
}

void TilesChoice::start() {
    World& w = world();
    // Under the text size row, moved or not.
    if (GameObject* text = w.find("L_textsize"))
        for (const char* name : kRow)
            if (GameObject* o = w.find(name))
                o->localPosition.y = text->localPosition.y - kBelowTextSize;
    GameObject* value = w.find("B_tiles_value");
    if (MLabel* l = value ? value->getComponent<MLabel>() : nullptr)
        Localize::instance().Fit(l, shownName(choices::chosenTileset(w.store())));
    GameObject* plate = w.find("B_tiles");
    MButton* b = plate ? plate->getComponent<MButton>() : nullptr;
    if (!b) return;
    // Captures nothing and looks up the world at the click, so it holds no pointer to this
    // component.
    b->onClick = [](MButton*) {
        World& at = World::current();
        if (GameObject* click = at.find("Click"))
            if (auto* s = click->getComponent<MSound>()) s->play();
        const auto& sets = choices::kTilesets;
        std::string now = choices::chosenTileset(at.store());
        auto it = std::find_if(sets.begin(), sets.end(), [&](const char* s) { return now == s; });
        // Wraps round: of three sets the last gives (2 + 1) % 3 = 0. A stored name that is not in
        // the list also leads to the first.
        size_t next =
            it == sets.end() ? 0 : size_t(std::distance(sets.begin(), it) + 1) % sets.size();
        choices::chooseTileset(at, sets[next]);
        // Every picture of the screen follows: it is built again, the overlay open.
        SettingsState::reopen = true;
        SettingsState::refocus = "B_tiles";
        at.loadScene(at.sceneName());
    };
}
