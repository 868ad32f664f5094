// Game: the day's game, Classic or Journey. It plays the day's deal of its mode
// (model/Daily.h) as the leaderboard server deals it, saves under the mode's own daily
// prefix and keeps its end in the store (data/DailyRecord.h); the keys, level, money and
// records of the modes played from the menu are never written.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "board/GL.h"
#include "board/Game.h"
#include "data/DailyRecord.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "data/StoreSaves.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/TextWrap.h"
#include "level/PanelTexts.h"
#include "level/WinCelebration.h"
#include "model/Daily.h"
#include "model/LevelEnd.h"
#include "services/Leaderboard.h"
#include "services/LeaderboardLink.h"

using namespace eng;

namespace {
SettingsStore& store() {
    return World::current().store();
}

void fitText(MLabel* l, const std::string& text) {
    l->translateThis = false;
    Localize::instance().Fit(l, text);
}
}  // namespace

void Game::requestDaily(const std::string& date, const std::string& mode) {
    pendingDaily_ = date;
    pendingDailyMode_ = model::knownMode(mode) ? mode : DailyRecord::kClassic;
}

model::DailyParams Game::dayParams() const {
    return model::dailyParams(date_, dailyMode_);
}

model::SavedGame Game::saveCodec() const {
    if (daily())
        return model::SavedGame(play().plan.shape, DailyRecord::gameKeys(dailyMode_).prefix);
    const model::WayPlan& plan = play().plan;
    if (plan.way == model::Way::Classic) return model::SavedGame();
    return model::SavedGame(plan.shape, plan.prefix());
}

void Game::beginDaily() {
    SettingsStore& st = store();
    // Classic's free-bonus mode is kept for Classic; the day's game is played for a score.
    if (!classicGod_) classicGod_ = mode_god;
    mode_god = false;
    StoreSaves saves(st);
    const model::DailyParams p = dayParams();
    const DailyRecord::GameKeys k = DailyRecord::gameKeys(dailyMode_);
    st.setString(DailyRecord::kLastMode, dailyMode_);
    dailyResume_ = st.getString(k.date) == date_;
    if (dailyResume_) {
        play().LEVEL = p.level;
        saveCodec().readLevel(saves, play());
        dailyBonuses_ = std::max(0, st.getInt(k.bonuses));
        dailyBest_ = std::max(0, st.getInt(k.best));
        // The log and the generator go on where the save left them: the bombs and
        // reshuffles after the stop draw what they would have drawn without it.
        std::optional<model::MoveLog> log = model::MoveLog::load(st.getString(k.log));
        dailyLogLost_ = !log || !st.hasKey(k.draws);
        dailyLog_ = log.value_or(model::MoveLog());
        world().random.seed(p.seed, uint64_t(std::max(0, st.getInt(k.draws))));
        // The screen starts without a selection; the log's is cleared the same way.
        const int selected = st.hasKey(k.selected) ? st.getInt(k.selected) : -1;
        if (selected >= 0 && selected < p.cols * p.rows && !dailyLogLost_)
            dailyLog_.deselect(timer1, selected / p.cols, selected % p.cols);
    } else {
        play().newGame();
        play().LEVEL = p.level;
        play().SCORE = std::max(p.startMoney, 0);
        dailyBonuses_ = dailyBest_ = 0;
    }
    getLabel("L_level")->text(std::to_string(LEVEL));
    getLabel("L_money")->text(std::to_string(SCORE));
    getLabel("L_combo")->text(combo >= 2 ? chainText(combo) : "");
    if (combo >= 2) play_combo = true;
}

void Game::dealDaily() {
    const model::DailyParams p = dayParams();
    play().LEVEL = p.level;
    ico_count = p.kinds;
    tim_count = timer1 = p.clockSeconds;
    SCORE = std::max(p.startMoney, 0);
    dailyBonuses_ = dailyBest_ = 0;
    world().random.seed(p.seed);
    dailyLog_.start(timer1);
    dailyLogLost_ = false;
    getLabel("L_money")->text(std::to_string(SCORE));
}

void Game::saveDailyCounters() {
    if (!daily()) return;
    SettingsStore& st = store();
    const DailyRecord::GameKeys k = DailyRecord::gameKeys(dailyMode_);
    st.setString(k.date, date_);
    st.setInt(k.bonuses, dailyBonuses_);
    st.setInt(k.best, dailyBest_);
    st.setString(k.log, dailyLog_.save());
    st.setInt(k.draws, int32_t(std::min<uint64_t>(world().random.draws(), INT32_MAX)));
    const GameObject* sel = CLICK_1.get();
    st.setInt(k.selected, sel ? placeOf(sel) : -1);
}

void Game::noteBonus(model::Bonus b) {
    if (!daily()) return;
    ++dailyBonuses_;
    dailyLog_.bonus(timer1, b);
}

void Game::noteClock() {
    if (daily()) dailyLog_.clockSet(timer1);
}

bool Game::noteTap(int row, int col) {
    if (!daily() || boardEnded_) return true;
    if (!dailyLog_.tapAllowed(timer1)) return false;
    dailyLog_.tap(timer1, row, col);
    return true;
}

void Game::noteUndo() {
    if (daily()) dailyLog_.undo(timer1);
}

void Game::notePutBack(GameObject* now, GameObject* before) {
    if (!daily() || boardEnded_) return;
    // The put-back is one more tap: on the tile selected before (selecting it again), or
    // with none before, on the tile the press selected (clearing it).
    GameObject* on = before ? before : now;
    const GL* g = on ? on->getComponent<GL>() : nullptr;
    if (!g || !g->active_on) return;
    dailyLog_.deselect(timer1, g->Y, g->X);
}

void Game::endDaily(bool won) {
    SettingsStore& st = store();
    play_on = false;
    DailyRecord::Result r;
    r.money = SCORE;
    r.timeLeft = std::max(0.0f, timer1);
    r.bonusesUsed = dailyBonuses_;
    r.bestCombo = std::max(dailyBest_, combo);
    // The attempt and its keeping go in one commit: a kill cannot score it twice.
    const DailyRecord::GameKeys k = DailyRecord::gameKeys(dailyMode_);
    st.setString(k.date, "");
    st.setString(k.log, "");
    const bool first = DailyRecord::finish(st, date_, r, dailyMode_);
    const char* outcome = won ? "won" : model::clockRanOut(timer1) ? "time" : "stuck";
    if (first) st.setString(DailyRecord::key(date_, "outcome", dailyMode_), outcome);
    if (first && !dailyLogLost_ && !dailyLog_.overflowed()) {
        DailyRecord::Played game;
        game.log = dailyLog_.json();
        game.endMs = dailyLog_.at(timer1);
        game.outcome = outcome;
        DailyRecord::keepPlayed(st, date_, game, dailyMode_);
    }
    const std::string& code = LocalizationText::Language();
    const std::string& said =
        (first ? panel_texts::dailyScored : panel_texts::dailyPractice).in(code);
    if (won) {
        for (const char* name : {"s_bonus1", "s_bonus2", "s_bonus3", "s_bonus4"})
            require(require(GF(name), name)->getComponent<BoxCollider2D>(), "bonus collider")
                ->setEnabled(false);
        require(winlayer.get(), "winlayer")->setActive(true);
        playSound("win");
        getLabel("L_money_w")->text(std::to_string(SCORE));
        MLabel* done = getLabel("L_complet");
        fitText(done, wrapToWidth(said, code, done->mesh()->fontSize, 4.2f));
        for (auto* party : winlayer->getComponentsInChildren<WinCelebration>())
            party->play(levelStartMoney_, SCORE, false);
        addLeaderboardButton("B_menu_W");
    } else {
        require(loselayer.get(), "loselayer")->setActive(true);
        playSound("lose");
        MLabel* over = getLabel("L_gameover");
        fitText(over, wrapToWidth(said, code, over->mesh()->fontSize, 4.7f));
        getLabel("L_completed")->text("");
        getLabel("L_rec")->text("");
        getLabel("L_score_l")->text(std::to_string(SCORE));
        addLeaderboardButton("B_menu_L");
    }
    // The day's game goes out now if the player takes part (and later from any screen
    // with the leaderboard's link, if it cannot).
    if (!gameObject()->getComponent<LeaderboardLink>())
        gameObject()->addComponent<LeaderboardLink>();
}

void Game::addLeaderboardButton(const char* beside) {
    GameObject* menu = GF(beside);
    if (!menu || GF("B_board")) return;
    GameObject* o = world().createObject("B_board", menu->parent());
    o->localPosition = {0, menu->localPosition.y, menu->localPosition.z};
    o->localScale = {0.55f, 0.55f, 1};
    const SpriteRenderer* like = menu->getComponent<SpriteRenderer>();
    auto* r = o->addComponent<SpriteRenderer>();
    r->sprite = Sprite::load("ui/btn_best");
    if (like) {
        r->sortingLayerName = like->sortingLayerName;
        r->sortingOrder = like->sortingOrder;
    }
    o->addComponent<BoxCollider2D>();
    o->addComponent<MButton>()->onClick = [this](MButton*) {
        playSound("Click");
        leaderboard::openOn(date_, dailyMode_);
        world().loadScene("Leaderboard");
    };
}

void Game::againDaily() {
    std::string date = date_;
    if (!boardEnded_) store().setString(DailyRecord::gameKeys(dailyMode_).date, "");  // given up
    requestDaily(date, dailyMode_);
    world().loadScene("Game");
}

void Game::leaveDaily() {
    world().loadScene("Menu");
}
