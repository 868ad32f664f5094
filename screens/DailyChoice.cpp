/*
 * Runs the panel that offers the day's Classic and Journey games. The scene hands its hidden layer
 * to attach(), which keeps a reference and wires the buttons; open() then fills the texts and
 * shows it, and a tap hides it again before it leads on. The layer reference is the one piece of
 * state, so attach() has to come before open(). Without a layer, open() goes straight to the game.
 */
#include "screens/DailyChoice.h"

#include <algorithm>

#include "audio/MSound.h"
#include "board/Game.h"
#include "data/DailyRecord.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/TextWrap.h"
#include "model/Daily.h"

using namespace eng;

namespace DailyChoice {

namespace {

// Shared by attach(), open(), shown() and close(). It outlives a scene, so each reader checks
// get() for null before using it.
Ref<GameObject>& layerRef() {
    static Ref<GameObject> layer;
    return layer;
}

// Searched under the layer rather than through the world, because the panel is still hidden when
// attach() wires it and a world lookup finds only active objects.
GameObject* child(const std::string& name) {
    GameObject* layer = layerRef().get();
    return layer ? layer->child(name) : nullptr;
}

void show(const std::string& name, const std::string& text) {
    if (GameObject* o = child(name))
        if (auto* l = o->getComponent<MLabel>()) {
            // The text arrives already translated, so the label must not translate it again.
            l->translateThis = false;
            Localize::instance().Fit(l, text);
        }
}

void click() {
    if (GameObject* o = World::current().find("Click"))
        if (auto* s = o->getComponent<MSound>()) s->play();
}

std::string filled(const std::string& key, long long n) {
    std::string t = LocalizationText::GetText(key);
    // Only the first "#" is replaced: with 1240 the text reads "Your score: 1240 (later games are
    // practice)". A translation without "#" stays as it is.
    if (size_t at = t.find('#'); at != std::string::npos) t.replace(at, 1, std::to_string(n));
    return t;
}

}  // namespace

std::string modeButton(const std::string& mode) {
    return "B_daily_" + mode;
}

std::string wordLabel(const std::string& mode) {
    return "L_daily_" + mode;
}

std::string aboutLabel(const std::string& mode) {
    return modeButton(mode) + "_value";
}

std::string about(const SettingsStore& st, const std::string& date, const std::string& mode) {
    std::string status = DailyRecord::scored(st, date, mode)
                             ? filled("Your score: # (later games are practice)",
                                      st.getInt(DailyRecord::key(date, "score", mode)))
                             : LocalizationText::GetText("Not played yet");
    if (mode != "journey") return status;
    // The movement is worked out from the date and mode alone. A movement name that gives no value
    // leaves just the status.
    const model::DailyParams p = model::dailyParams(date, mode);
    const auto m = model::movementFromName(p.movement);
    if (!m) return status;
    return LocalizationText::GetText(Game::movementText(*m)) + " - " + status;
}

void attach(GameObject* layer) {
    layerRef() = layer;
    for (const char* mode : model::kDailyModes) {
        GameObject* b = child(modeButton(mode));
        if (!b) continue;
        if (auto* button = b->getComponent<MButton>())
            button->onClick = [m = std::string(mode)](MButton*) {
                // The mode is captured as a string of its own because the handler runs long after
                // this loop. The request is made before the scene loads, so that the game finds it
                // when it starts.
                click();
                close();
                Game::requestDaily(model::dateOfDay(model::today()), m);
                World::current().loadScene("Game");
            };
    }
    if (GameObject* board = child("B_daily_board"))
        if (auto* button = board->getComponent<MButton>())
            button->onClick = [](MButton*) {
                click();
                close();
                World::current().loadScene("Leaderboard");
            };
    if (GameObject* back = child("B_back_d"))
        if (auto* button = back->getComponent<MButton>())
            button->onClick = [](MButton*) {
                click();
                close();
            };
}

void open(World& w) {
    GameObject* layer = layerRef().get();
    if (!layer) {
        // A menu built without the panel plays the day's Classic game, as it always did.
        Game::requestDaily(model::dateOfDay(model::today()));
        w.loadScene("Game");
        return;
    }
    const std::string date = model::dateOfDay(model::today());
    layer->setActive(true);
    show("L_daily_t", LocalizationText::GetText("Pick today's game") + "  " + date);
    for (const char* mode : model::kDailyModes) {
        show(wordLabel(mode),
             LocalizationText::GetText(std::string(mode) == "journey" ? "Journey" : "Classic"));
        // The status is read from the store at each opening, so a game scored since the last one
        // shows its score.
        if (GameObject* o = child(aboutLabel(mode)))
            if (auto* l = o->getComponent<MLabel>())
                wrapInLines(l, about(w.store(), date, mode), kAboutWidth, 2);
    }
}

bool shown() {
    GameObject* layer = layerRef().get();
    return layer && layer->activeSelf();
}

void close() {
    if (GameObject* layer = layerRef().get()) layer->setActive(false);
}

}  // namespace DailyChoice
