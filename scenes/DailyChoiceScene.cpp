#include "scenes/DailyChoiceScene.h"

#include "engine/TextMesh.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "model/Daily.h"
#include "scenes/Common.h"
#include "screens/DailyChoice.h"

using namespace eng;

namespace scene {

// A row for each mode: its button, and beside it what the day holds (the movement, the
// score or that it has not been played).
GameObject* dailyChoiceLayer(World& w) {
    GameObject* layer = overlay(w, "dailyLayer", kOverlay, true);
    panel(w, layer, kOverlay + 1, 1.0f)->localScale = {1.15f, 1.0f, 1};
    LabelStyle head = onPanel(36, 4.6f, false);
    label(w, "L_daily_t", "", layer, {0, 1.45f, 0}, head);
    const float rows[] = {0.65f, -0.2f};
    for (size_t k = 0; k < std::size(model::kDailyModes); ++k) {
        const std::string mode = model::kDailyModes[k];
        const float y = rows[k];
        button(w, DailyChoice::modeButton(mode), "ui/button_wide", layer, {-1.9f, y, 0}, 0.55f,
               kOverlay + 2);
        LabelStyle name{26, kInk, false};
        name.order = kOverlay + 4;
        name.maxWidth = 1.25f;
        label(w, DailyChoice::wordLabel(mode), "", layer, {-1.9f, y + 0.01f, 0}, name);
        LabelStyle about = onPanel(22, 0, false);
        // No width limit of its own: wrapped by the panel, it grows as the panel does.
        MLabel* a = label(w, DailyChoice::aboutLabel(mode), "", layer, {-1.0f, y, 0}, about);
        a->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
        a->gameObject()->getComponent<TextMesh>()->alignment = TextAlignment::Left;
    }
    // The day's leaderboard, for either mode.
    MButton* board =
        button(w, "B_daily_board", "ui/button_wide", layer, {0, -1.1f, 0}, 1, kOverlay + 2);
    board->gameObject()->localScale = {1.15f, 0.5f, 1};
    LabelStyle caption{26, kInk};
    caption.order = kOverlay + 4;
    caption.maxWidth = 2.6f;
    label(w, "L_daily_board", "Daily leaderboard", layer, {0, -1.08f, 0}, caption);
    button(w, "B_back_d", "ui/btn_close", layer, {2.6f, 1.6f, 0}, 0.5f, kOverlay + 3);
    DailyChoice::attach(layer);
    return layer;
}

}  // namespace scene
