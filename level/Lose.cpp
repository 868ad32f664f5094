/*
 * Fills the lose overlay and sends its two buttons and Escape through one shared exit. That exit
 * asks the running game whether it is a daily one: a daily game handles its own restart or
 * leaving, otherwise the new-game mark is stored before the scene loads.
 */
#include "level/Lose.h"

#include <algorithm>

#include <string>

#include "board/Game.h"

#include "audio/MSound.h"
#include "data/Keys.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/TextWrap.h"
#include "level/PanelTexts.h"
#include "services/AdmobController.h"

using namespace eng;

namespace {
void newGameAnd(const char* scene) {
    // A daily game's loss leaves Classic as it was; its restart is the day's deal again.
    if (Game* g = Game::instance.get(); g && g->daily()) {
        if (std::string(scene) == "Game")
            g->againDaily();
        else
            g->leaveDaily();
        AdmobController::SceneLoading();
        return;
    }
    Game* g = Game::instance.get();
    // The mark goes under the running game's own key, or the plain one when there is no game.
    World::current().store().setInt(g ? g->gameKey("newgames") : std::string(Keys::newgames), 1);
    World::current().loadScene(scene);
    AdmobController::SceneLoading();
}
}  // namespace

void Lose::InitGui() {
    // A daily game's panel says what the attempt counted for (filled by the game).
    Game* g = Game::instance.get();
    if (!g || !g->daily()) {
        const std::string& code = LocalizationText::Language();
        MLabel* over = getLabel("L_gameover");
        // Lines are broken for no less than the least readable size: a label at 20 with a least of
        // 24 is wrapped as for 24.
        Localize::instance().Fit(over, wrapToWidth(panel_texts::gameOver.in(code), code,
                                                   std::max(over->mesh()->fontSize,
                                                            Localize::leastFontSize(*over->mesh())),
                                                   wrap));
    }
    getButton("B_menu_L")->onClick = [this](MButton*) {
        getSound("Click")->play();
        newGameAnd("Menu");
    };
    getButton("B_restart_L")->onClick = [this](MButton*) {
        getSound("Click")->play();
        newGameAnd("Game");
    };
}

void Lose::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("wrap", wrap);
}

// Escape leaves as the menu button does, without the click sound.
void Lose::update() {
    if (world().input.takeEscape()) newGameAnd("Menu");
}
