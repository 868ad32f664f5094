// Game: the level state when the screen starts, the frame tick (level clock, warning
// tick, combo window, back key), pause-and-save, the combo-and-score step, the combo
// pop-up, AddCoins, and how a level ends. A board ends once: the first outcome wins and
// later calls for it do nothing.
#include "board/Game.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "audio/MMusic.h"
#include "audio/MSound.h"
#include "board/GL.h"
#include "data/BestGames.h"
#include "data/FirstRun.h"
#include "data/Keys.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "data/StoreSaves.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/Motion.h"
#include "framework/TextWrap.h"
#include "level/WinCelebration.h"
#include "model/LevelEnd.h"
#include "model/LevelRules.h"
#include "model/SavedGame.h"

using namespace eng;

namespace {
SettingsStore& store() {
    return World::current().store();
}

// Translates `key` onto a label afresh with its numbers and their plural forms.
// translateThis is set again: the scene start has already translated the hidden overlays.
void translateWith(MLabel* l, const std::string& key, long long hash,
                   std::optional<long long> dollar = std::nullopt) {
    l->translateThis = true;
    Localize::instance().TranslateCounted(l, key, hash, dollar);
}

void enableRenderer(GameObject* o) {
    require(require(o, "record mark")->getComponent<Renderer>(), "renderer of ", o->name)
        ->setEnabled(true);
}
}  // namespace

model::Play& Game::play() {
    static model::Play p;
    return p;
}

bool Game::shown(const ObjRef& layer) {
    return layer && layer->activeSelf();
}

// Appended rather than built with operator+, which GCC 12 wrongly flags (-Wrestrict).
std::string Game::chainText(int combo) {
    std::string t = "X";
    t += std::to_string(combo);
    return t;
}

void Game::playSound(const std::string& name) {
    getSound(name)->play();
}

void Game::InitGui() {
    VLab::InitGui();
    for (auto* layer : {pauselayer.get(), loselayer.get(), winlayer.get()})
        if (layer) layer->setActive(false);
    world().time.timeScale = 1;
    instance = this;
    // The bonus badges do not grow with the text size: their prices keep the badge's size.
    for (const char* name :
         {"s_bonus1_price", "s_bonus2_price", "s_bonus3_price", "s_bonus4_price"})
        if (GameObject* o = GF(name))
            if (auto* t = o->getComponent<TextMesh>())
                t->characterSize = 1 / std::max(1.0f, TextMesh::textScale);
    CLICK_1.reset();
    CLICK_2.reset();
    x1 = y1 = x2 = y2 = 0;
    god1 = god2 = 0;
    turn_on = true;
    play_combo = false;
    ico_count = model::kFewestKinds;
    play_on = true;
    SettingsStore& st = store();
    // Started first on a fresh install (no menu before it): a new game, not level 0.
    FirstRun::writeDefaultsIfMissing(st);
    StoreSaves saves(st);
    date_ = std::exchange(pendingDaily_, std::string());
    dailyMode_ = std::exchange(pendingDailyMode_, std::string("classic"));
    chooseWay();
    if (!daily() && classicGod_) mode_god = *std::exchange(classicGod_, std::nullopt);
    const int startAt = std::exchange(pendingLevel_, 0);
    // A slower clock is Classic's alone; the game keeps the slowest pace it has had.
    play().clockPace =
        mode_ == "classic"
            ? float(choices::startGamePace(st, startAt > 0 || newGamePending())) / 100
            : 1;
    if (daily()) {
        beginDaily();
    } else if (startAt > 0) {
        // A chosen level on a fresh deal: the level's board is dealt by START.
        play().newGame();
        LEVEL = model::storedLevel(startAt);
        getLabel("L_level")->text(std::to_string(LEVEL));
        st.setInt(gameKey("newgames"), 0);
        st.setInt(gameKey("new"), 1);
        saveCodec().writeLevel(saves, play());
    } else if (newGamePending()) {
        play().newGame();
        getLabel("L_level")->text("1");
        // START saves the fresh board at once; the values it belongs with go with it.
        // A mode's first game has no mark yet: START deals it by this one.
        if (st.getInt(gameKey("newgames")) != 1) st.setInt(gameKey("newgames"), 1);
        saveCodec().writeLevel(saves, play());
    } else {
        // A damaged or edited store must not give a level without a clock or money
        // that overflows: every value is brought into its range, and one that cannot be
        // read is the level's own (a full clock), never one that loses the game.
        saveCodec().readLevel(saves, play());
        getLabel("L_level")->text(std::to_string(LEVEL));
        getLabel("L_money")->text(std::to_string(SCORE));
        getLabel("L_combo")->text(combo >= 2 ? chainText(combo) : "");
        if (combo >= 2) play_combo = true;
    }
    MMusic::playOnly("music_level");
    lowTimeShown_ = false;
    START(1);
    // A chain resumed from the store shows its window; none shows no bar.
    if (GameObject* bar = ob_timer2.get()) bar->localScale = {play().comboBarLength(), 1, 1};
    bonus_on();
    getButton("B_pause")->onClick = [this](MButton*) {
        playSound("Click");
        pauseAndSave();
    };
    require(require(b_close.get(), "b_close")->getComponent<MButton>(), "button of b_close")
        ->onClick = [this](MButton*) { closeNoMoves(); };
    getButton("s_bonus1")->onClick = [this](MButton* b) { bonusHint(b); };
    getButton("s_bonus2")->onClick = [this](MButton* b) { bonusBomb(b); };
    getButton("s_bonus3")->onClick = [this](MButton* b) { bonusTime(b); };
    getButton("s_bonus4")->onClick = [this](MButton* b) { bonusShuffle(b); };
    getButton("god1")->onClick = [this](MButton*) { godPress(1); };
    getButton("god2")->onClick = [this](MButton*) { godPress(2); };
    if (GF("B_undo"))
        getButton("B_undo")->onClick = [this](MButton*) {
            playSound("Click");
            undo();
        };
}

void Game::update() {
    World& w = world();
    if (w.time.timeScale == 0) return;
    // Leaving the window (or closing it) saves the game as the pause button does.
    if (w.input.focusLost() && !shown(winlayer) && !shown(loselayer)) {
        pauseAndSave();
        return;
    }
    if (play_on) {
        const model::TickResult tick = play().tick(w.time.deltaTime);
        float ratio = tim_count > 0 ? std::clamp(timer1 / tim_count, 0.0f, 1.0f) : 0.0f;
        if (GameObject* bar = ob_timer1.get()) bar->localScale = {ratio, 1, 1};
        if (tick.lostByTime) LOSE();
        if (timer1 >= 2.9f && timer1 <= 3.0f) playSound("snd_tik");
        if (timer1 > 3.0f) tickSound()->stop();
        if (play_combo || tick.chainEnded)
            if (GameObject* bar = ob_timer2.get())
                bar->localScale = {play().comboBarLength(), 1, 1};
        if (tick.chainEnded) getLabel("L_combo")->text("");
        showLowTime();
        if (play().plan.timed())
            askNextFrame(ratio);
        else if (play_combo)
            w.wakeWithin(0);  // no clock to count: only a chain's bar moves
    }
    saveWhilePlaying();
    if (unsaved_) w.wakeWithin(std::max(0.0, kPlaySaveEvery - (w.time.realtime - lastPlaySave_)));
    if (w.input.pending(Key::Undo) && canUndo()) {
        w.input.take(Key::Undo);
        undo();
    }
    // The win and lose overlays answer the back key themselves.
    if (!shown(winlayer) && !shown(loselayer) && w.input.takeEscape()) {
        if (!shown(endlayer)) {
            pauseAndSave();
        } else {
            endlayer->setActive(false);
            play_on = true;
        }
    }
}

MSound* Game::tickSound() {
    GameObject* o = require(tick_.get(world()), "sound \"snd_tik\"");
    return require(o->getComponent<MSound>(), "sound component on \"snd_tik\"");
}

void Game::askNextFrame(float ratio) {
    // The world rests between changes: the next frame this tick needs is the time bar's
    // next whole pixel, the last seconds (the tick sound, the number and the blink), or
    // the clock's end; a running chain's bar moves every frame.
    World& w = world();
    const double t = w.time.time;
    if (play_combo) w.wakeWithin(0);
    if (GameObject* bar = ob_timer1.get())
        if (auto* r = bar->getComponent<Renderer>(); r && ratio > 0 && tim_count > 0) {
            const Camera* cam = Camera::main();
            const float perUnit = cam && cam->orthographicSize > 0
                                      ? float(w.screenHeight) / (2 * cam->orthographicSize)
                                      : 100.0f;
            const float full = r->bounds().width() / ratio * perUnit;  // pixels
            const double toPixel = secondsToNextPixel(ratio * full, -full / tim_count);
            w.wakeAtGameTime(t + toPixel);
        }
    if (timer1 > 10)
        w.wakeAtGameTime(t + (timer1 - 10));
    else
        w.wakeWithin(1.0 / 30);
    if (timer1 > 2.95f) w.wakeAtGameTime(t + (timer1 - 2.95));
    w.wakeAtGameTime(t + std::max(0.0f, timer1));
}

void Game::showNotice(const std::string& text) {
    if (GameObject* o = notice_.get(world()))
        if (auto* l = o->getComponent<MLabel>()) l->text(text);
}

namespace {
// The width the no-moves layer's advice wraps at, world units (the panel's inner width).
constexpr float kNoMovesWrap = 3.2f;
constexpr int kNoMovesFont = 26;  // as the scene sets it
}  // namespace

void Game::fillNoMovesHelp() {
    GameObject* o = GF("L_nomoves_help");
    if (!o) return;
    using model::Bonus;
    const char* key = model::affordable(Bonus::Shuffle, SCORE)
                          ? "The bomb (#) or the reshuffle ($) can help"
                      : model::affordable(Bonus::Bomb, SCORE)
                          ? "The bomb (#) can help; the reshuffle costs $"
                          : "Your coins buy neither the bomb (#) nor the reshuffle ($)";
    MLabel* l = require(o->getComponent<MLabel>(), "label of L_nomoves_help");
    l->mayWrap = false;  // wrapped here, from the one-line translation
    translateWith(l, key, model::price(Bonus::Bomb), model::price(Bonus::Shuffle));
    // Wrapped to the panel at its own size rather than shrunk to one line, never below
    // the least readable size.
    const std::string& code = LocalizationText::Language();
    l->mesh()->fontSize = kNoMovesFont;
    const int size = std::max(kNoMovesFont, Localize::leastFontSize(*l->mesh()));
    Localize::instance().Fit(l, wrapToWidth(l->text(), code, size, kNoMovesWrap));
}

void Game::showLowTime() {
    // The last seconds are told by a number and a blinking red bar, not by colour or
    // the tick sound alone.
    constexpr float kLowTime = 10;
    const bool low = timer1 > 0 && timer1 <= kLowTime;
    GameObject* bar = ob_timer1.get();
    if (low) {
        const std::string secs = std::to_string(int(std::ceil(timer1)));
        if (GameObject* o = timeLabel_.get(world()))
            if (auto* l = o->getComponent<MLabel>(); l && l->text() != secs) l->text(secs);
        const bool dim = int(std::floor(timer1 * 4)) % 2 == 0;
        if (bar) VcolorSprite(bar, 235, 60, 40, dim ? 120 : 255);
        lowTimeShown_ = true;
    } else if (lowTimeShown_) {
        if (GameObject* o = timeLabel_.get(world()))
            if (auto* l = o->getComponent<MLabel>()) l->text("");
        if (bar) VcolorSprite(bar, 255, 255, 255, 255);
        lowTimeShown_ = false;
    }
}

void Game::saveWhilePlaying() {
    if (!unsaved_ || boardEnded_) return;
    // An empty board is the win's to store, with the next level, in its own commit.
    if (play().board.left() == 0) return;
    const double now = world().time.realtime;
    if (now - lastPlaySave_ < kPlaySaveEvery) return;
    lastPlaySave_ = now;
    unsaved_ = false;
    saveGame();
}

void Game::saveGame() {
    saveBoard();
    StoreSaves saves(store());
    saveCodec().writeLevel(saves, play());
    saveDailyCounters();
}

void Game::pauseAndSave() {
    unsaved_ = false;
    require(pauselayer.get(), "pauselayer")->setActive(true);
    world().time.timeScale = 0;
    if (boardEnded_ && daily()) return;  // the day's attempt is kept as it ended
    saveGame();
}

void Game::showChain(const model::ChainStep& step) {
    if (step.popUp) startRoutine(ie_combo(), "ie_combo");
    if (step.showCount) getLabel("L_combo")->text(chainText(combo));
    if (daily())
        dailyBest_ = std::max(dailyBest_, combo);
    else
        BestGames::noteCombo(store(), combo, bestPrefix());
    getLabel("L_money")->text(std::to_string(SCORE));
    if (combo - 1 >= 0 && combo - 1 < int(l_snd_ochko.size()))
        if (GameObject* s = l_snd_ochko[size_t(combo - 1)].get())
            require(s->getComponent<MSound>(), "combo sound")->play();
}

void Game::combo_step(const model::ChainStep& step) {
    showChain(step);
    bonus_on();
}

Routine Game::ie_combo() {
    Ref<GameObject> pop = s_combo;
    if (!pop || motion::reduced()) co_return;  // the combo label says it without a flight
    const Color orange{0.93333334f, 0.49803922f, 0, 1};
    pop->localScale = {4, 4, 4};
    if (auto* r = pop->getComponent<Renderer>()) r->setEnabled(true);
    if (auto* t = pop->getComponent<TextMesh>()) t->color = orange;
    double start = world().time.time;
    float distance = std::fabs(pop->localScale.x - 0.5f);
    const float speed = 1;
    float alpha = 1;
    pop->localPosition = {-1.5f, 0.5f, -1};
    Vec3 target = require(GF("L_combo"), "L_combo")->position();
    startRoutine(transLERP(pop, target, speed));
    for (int i = 0; i < 2000; ++i) {
        if (!pop) co_return;
        float d = distance == 0 ? 0.0001f : distance;
        float t = std::clamp(float((world().time.time - start) * speed / d), 0.0f, 1.0f);
        pop->localScale = Vec3::lerp(pop->localScale, {0.5f, 0.5f, 1}, t);
        if (std::fabs(pop->localScale.x - 0.5f) <= 1) {
            alpha -= 0.02f;
            if (auto* tm = pop->getComponent<TextMesh>())
                tm->color = {orange.r, orange.g, 0, alpha};
        }
        if (std::fabs(double(pop->localScale.x) - 0.5) <= 0.01) {
            pop->localScale = {0.5f, 0.5f, 1};
            if (auto* r = pop->getComponent<Renderer>()) r->setEnabled(false);
            co_return;
        }
        co_await Wait(0.01f);
    }
}

void Game::AddCoins(int value) {
    SCORE = model::addMoney(SCORE, value);
    if (!daily()) store().setInt(gameKey("money"), SCORE);
    getLabel("L_money")->text(std::to_string(SCORE));
    bonus_on();
}

bool Game::claimEnd() {
    if (boardEnded_) return false;
    boardEnded_ = true;
    play().ended = true;
    return true;
}

bool Game::keepRecord() {
    SettingsStore& st = store();
    // The record is the plain clock's.
    if (mode_ == "classic" && choices::gamePace(st) != 100) return false;
    auto record =
        model::beatenRecord(SCORE, model::levelsCompleted(LEVEL), st.getInt(gameKey("moneyr")));
    if (!record) return false;
    st.setInt(gameKey("moneyr"), record->money);
    st.setInt(gameKey("levelr"), record->levels);
    return true;
}

Routine Game::WINS() {
    if (!claimEnd()) co_return;
    play_on = false;
    if (daily()) {
        endDaily(true);
        co_return;
    }
    for (const char* name : {"s_bonus1", "s_bonus2", "s_bonus3", "s_bonus4"})
        require(require(GF(name), name)->getComponent<BoxCollider2D>(), "bonus collider")
            ->setEnabled(false);
    co_await Wait(0.1f);
    require(winlayer.get(), "winlayer")->setActive(true);
    playSound("win");
    LEVEL = model::nextCount(LEVEL);
    getLabel("L_money_w")->text(std::to_string(SCORE));
    MLabel* done = getLabel("L_complet");
    translateWith(done, "Level # completed!", model::levelsCompleted(LEVEL));
    // The next level, its money and the fresh-board mark go together (one commit at
    // the end of this frame): a kill on the win screen must not bring the won board
    // back under the new level's number.
    SettingsStore& st = store();
    st.setInt(gameKey("level"), LEVEL);
    st.setInt(gameKey("money"), SCORE);
    st.setInt(gameKey("new"), 1);
    bool record = keepRecord();
    for (auto* party : winlayer->getComponentsInChildren<WinCelebration>())
        party->play(levelStartMoney_, SCORE, record);
}

void Game::LOSE() {
    if (!claimEnd()) return;
    if (daily()) {
        endDaily(false);
        return;
    }
    SettingsStore& st = store();
    st.setInt(gameKey("newgames"), 1);
    require(loselayer.get(), "loselayer")->setActive(true);
    playSound("lose");
    translateWith(getLabel("L_completed"), "# levels completed", model::levelsCompleted(LEVEL));
    BestGames::recordGame(st, {model::levelsCompleted(LEVEL), SCORE, BestGames::today()},
                          bestPrefix());
    if (keepRecord()) {
        enableRenderer(GF("s_marki"));
        enableRenderer(GF("l_record"));
    }
    getLabel("L_score_l")->text(std::to_string(SCORE));
    translateWith(getLabel("L_rec"), "R # l, $ p!",
                  model::storedRecord(st.getInt(gameKey("levelr"))),
                  model::storedRecord(st.getInt(gameKey("moneyr"))));
}

// allturn stopped the clock when it put the layer up; closing it leaves the board as it is and
// sets the clock going.
void Game::closeNoMoves() {
    playSound("Click");
    require(endlayer.get(), "endlayer")->setActive(false);
    play_on = true;
}
