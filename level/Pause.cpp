/*
 * Stops the game's clock while the panel is enabled and offers sound, music, back, menu and a new
 * game. A new game goes through a question layer first; its yes button stores the results of the
 * game in play and loads the scene again. Leaving for the menu instead clears the new-game mark,
 * except for a daily game. Escape steps back one layer at a time.
 */
#include "level/Pause.h"

#include "audio/MSound.h"
#include "board/Game.h"
#include "data/BestGames.h"
#include "data/Keys.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "data/Plural.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "level/PanelTexts.h"
#include "level/VolumeSwitch.h"
#include "model/LevelEnd.h"
#include "services/AdmobController.h"

using namespace eng;

void Pause::onEnable() {
    world().time.timeScale = 0;
}
// The question is hidden as well, so the panel does not open again with it still up.
void Pause::onDisable() {
    world().time.timeScale = 1;
    if (GameObject* c = confirmlayer.get()) c->setActive(false);
}

void Pause::InitGui() {
    MButton* sound = getButton("B_sound_P");
    MButton* music = getButton("B_music_P");
    showVolume(sound, VolumeKind::Sound);
    showVolume(music, VolumeKind::Music);
    sound->onClick = [this](MButton* b) { switchVolume(*this, b, VolumeKind::Sound); };
    music->onClick = [this](MButton* b) { switchVolume(*this, b, VolumeKind::Music); };
    getButton("B_back_P")->onClick = [this](MButton*) {
        getSound("Click")->play();
        require(pauselayer.get(), "pauselayer")->setActive(false);
        world().time.timeScale = 1;
    };
    getButton("B_menu_P")->onClick = [this](MButton*) {
        getSound("Click")->play();
        // A daily game was saved as the pause came up; Classic's keys are not its own.
        if (Game* g = Game::instance.get(); !g || !g->daily())
            world().store().setInt(g ? g->gameKey("newgames") : std::string(Keys::newgames), 0);
        world().loadScene("Menu");
        AdmobController::SceneLoading();
    };
    getButton("B_restart_P")->onClick = [this](MButton*) {
        getSound("Click")->play();
        askNewGame();
    };
}

// The question's objects are found once it shows (hidden objects are not found).
void Pause::askNewGame() {
    require(confirmlayer.get(), "confirmlayer")->setActive(true);
    getButton("B_confirm_yes")->onClick = [this](MButton*) {
        getSound("Click")->play();
        abandonGame();
    };
    getButton("B_confirm_no")->onClick = [this](MButton*) {
        getSound("Click")->play();
        closeQuestion();
    };
    const std::string& code = LocalizationText::Language();
    Localize& tr = Localize::instance();
    tr.Fit(getLabel("L_confirm"),
           fillCounted(panel_texts::confirmNewGame.in(code), code, Game::LEVEL, Game::SCORE, true));
    tr.Fit(getLabel("L_confirm_yes"), panel_texts::newGame.in(code));
    tr.Fit(getLabel("L_confirm_no"), panel_texts::keepPlaying.in(code));
}

// False too when there is no question layer, so Escape then closes the panel itself.
bool Pause::asking() const {
    GameObject* c = confirmlayer.get();
    return c && c->activeSelf();
}

void Pause::closeQuestion() {
    require(confirmlayer.get(), "confirmlayer")->setActive(false);
}

// A daily game restarts itself and skips the rest: no best game, record or new-game mark is
// written here. Otherwise the results are stored before the scene loads again.
void Pause::abandonGame() {
    if (Game* g = Game::instance.get(); g && g->daily()) {
        g->againDaily();
        AdmobController::SceneLoading();
        return;
    }
    SettingsStore& st = world().store();
    Game* g = Game::instance.get();
    // The running game names its own keys; without one the plain names serve.
    auto key = [&](const char* name) { return g ? g->gameKey(name) : std::string(name); };
    int done = model::levelsCompleted(Game::LEVEL);
    BestGames::recordGame(st, {done, Game::SCORE, BestGames::today()},
                          g ? g->bestPrefix() : std::string());
    // Classic at a pace other than 100 sets no record, though the game has already gone to the
    // best games above. Other modes are not held to this.
    const bool paced = (!g || g->modeName() == "classic") && choices::gamePace(st) != 100;
    if (auto record = model::beatenRecord(Game::SCORE, done, st.getInt(key(Keys::moneyr)));
        record && !paced) {
        // Money and levels are written together, so the stored record describes a single game.
        st.setInt(key(Keys::moneyr), record->money);
        st.setInt(key(Keys::levelr), record->levels);
    }
    st.setInt(key(Keys::newgames), 1);
    world().loadScene("Game");
    AdmobController::SceneLoading();
}

void Pause::update() {
    // With the question up, Escape closes only that and the clock stays stopped; the next one
    // closes the panel and starts the clock.
    if (!world().input.takeEscape()) return;
    if (asking()) {
        closeQuestion();
        return;
    }
    require(pauselayer.get(), "pauselayer")->setActive(false);
    world().time.timeScale = 1;
}

void Pause::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("pauselayer", pauselayer);
    v.field("confirmlayer", confirmlayer);
}
