// The daily leaderboard's screen (screens/LeaderboardPanel.h): the opt-in and nickname at
// the top, the day's top 20 in two columns, the player's standing, yesterday's top 3, the
// streak with the 8-week calendar and the share card at the bottom.
#include <string>

#include "data/DailyRecord.h"
#include "engine/TextMesh.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/PanelTransition.h"
#include "scenes/Common.h"
#include "screens/LeaderboardPanel.h"
#include "services/LeaderboardLink.h"

using namespace eng;

namespace scene {

void buildLeaderboard(World& w) {
    camera(w);
    GameObject* bg = background(w, "ui/background");
    GameObject* screen = w.createObject("Leaderboard");
    auto* board = screen->addComponent<LeaderboardPanel>();
    board->back = bg;
    screen->addComponent<LeaderboardLink>();
    GameObject* layer = w.createObject("lb_layer");
    panel(w, layer, kHud, 1.5f);
    // Grows with the text size and, in a small window, down a tall one's height, as the
    // menu's panels do (it opens with their short fade too).
    layer->addComponent<PanelTransition>();

    auto style = [](int size, float width) {
        LabelStyle s{size, kInk, false};
        s.order = kHud + 3;
        s.maxWidth = width;
        return s;
    };
    label(w, "L_lb_title", "", layer, {-0.15f, 2.62f, 0}, style(36, 3.9f));
    // The mode whose top is shown; a tap shows the other's.
    // Wide enough for a mode's name on one line at the least readable size.
    MButton* mode =
        button(w, "B_lb_mode", "ui/button_wide", layer, {2.5f, 2.62f, 0}, 0.42f, kHud + 2);
    mode->gameObject()->localScale.x = 0.55f;
    LabelStyle modeWord{24, kInk, false};
    modeWord.order = kHud + 4;
    modeWord.maxWidth = 1.25f;
    label(w, "L_lb_mode", "", layer, {2.5f, 2.63f, 0}, modeWord);
    // The opt-in: a box with its mark, its words beside it.
    MButton* box = button(w, "B_lb_on", "ui/checkbox", layer, {-2.55f, 2.2f, 0}, 0.45f, kHud + 2);
    sprite(w, "lb_check", "ui/checkmark", box->gameObject(), {}, "ui", kHud + 3);
    MLabel* on = label(w, "L_lb_on", "", layer, {-2.2f, 2.2f, 0}, style(26, 4.8f));
    on->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::MiddleLeft;
    label(w, "L_lb_nick", "", layer, {-0.4f, 1.85f, 0}, style(26, 4.0f));
    button(w, "B_lb_roll", "ui/btn_restart", layer, {2.4f, 1.85f, 0}, 0.42f, kHud + 2);
    // Wrapped by the panel, its lines downwards from under the nickname.
    MLabel* sent = label(w, "L_lb_sent", "", layer, {0, 1.68f, 0}, style(18, 0));
    sent->gameObject()->getComponent<TextMesh>()->anchor = TextAnchor::UpperCenter;
    label(w, "L_lb_status", "", layer, {0, 1.14f, 0}, style(24, 5.8f));
    // The top 20: two columns of ten.
    for (int k = 0; k < LeaderboardPanel::kRows; ++k) {
        const float x = k < 10 ? -1.5f : 1.5f;
        const float y = 0.92f - 0.215f * float(k % 10);
        label(w, "L_lb_row" + std::to_string(k), "", layer, {x, y, 0}, style(20, 2.8f));
    }
    label(w, "L_lb_you", "", layer, {0, -1.3f, 0}, style(22, 5.8f));
    label(w, "L_lb_yesterday_t", "", layer, {-2.0f, -1.62f, 0}, style(20, 1.8f));
    for (int k = 0; k < 3; ++k)
        label(w, "L_lb_y" + std::to_string(k), "", layer, {-0.35f + 1.55f * float(k), -1.62f, 0},
              style(18, 1.5f));
    // The streak and the calendar: eight columns of a week each, oldest first.
    label(w, "L_lb_streak", "", layer, {-2.2f, -2.05f, 0}, style(24, 1.8f));
    label(w, "L_lb_calendar_t", "", layer, {-2.2f, -2.38f, 0}, style(16, 1.8f));
    for (int k = 0; k < DailyRecord::kCalendarDays; ++k) {
        GameObject* d = sprite(w, "lb_day" + std::to_string(k), "ui/dot", layer,
                               {-1.05f + 0.17f * float(k / 7), -1.9f - 0.12f * float(k % 7), 0},
                               "ui", kHud + 3);
        d->localScale = {0.5f, 0.5f, 1};
    }
    // The share card: its button, and whether it was copied.
    button(w, "B_lb_share", "ui/button_wide", layer, {1.55f, -2.05f, 0}, 0.5f, kHud + 2);
    label(w, "B_lb_share_label", "", layer, {1.55f, -2.05f, 0}, style(22, 1.3f));
    // Hangs from under the plate: a second line of it grows down, away from the plate.
    label(w, "L_lb_copied", "", layer, {1.55f, -2.3f, 0}, style(18, 3.3f))
        ->gameObject()
        ->getComponent<TextMesh>()
        ->anchor = TextAnchor::UpperCenter;
    // The card's text is kept here but not drawn: it goes to the clipboard or the share
    // sheet, and at any size it fits nowhere on the panel.
    label(w, "L_lb_card", "", layer, {1.55f, -3.3f, 0}, style(1, 0.1f))
        ->gameObject()
        ->getComponent<TextMesh>()
        ->setEnabled(false);
    button(w, "B_lb_back", "ui/btn_back", layer, {-2.75f, 2.62f, 0}, 0.5f, kHud + 2);
    sound(w, "Click", "Click", w.createObject("sounds"));
    music(w, "music", "sounds/music");
    buttonFocus(w);
}

}  // namespace scene
