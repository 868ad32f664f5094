// Game: the day's game. It plays the day's deal (model/Daily.h) as the leaderboard
// server deals it, saves under the day's own prefix and keeps its end in the store
// (data/DailyRecord.h); Classic's keys, level, money and records are never written.
#include <algorithm>

#include "board/Game.h"
#include "data/DailyRecord.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "data/StoreSaves.h"
#include "engine/BoxCollider2D.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/TextWrap.h"
#include "level/PanelTexts.h"
#include "level/WinCelebration.h"
#include "model/Daily.h"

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

void Game::requestDaily(const std::string& date) {
    pendingDaily_ = date;
}

model::SavedGame Game::saveCodec() const {
    if (daily()) return model::SavedGame(model::kClassicShape, DailyRecord::kGamePrefix);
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
    const model::DailyParams p = model::dailyParams(date_, "classic");
    dailyResume_ = st.getString(DailyRecord::kGameDate) == date_;
    if (dailyResume_) {
        play().LEVEL = p.level;
        saveCodec().readLevel(saves, play());
        dailyBonuses_ = std::max(0, st.getInt(DailyRecord::kGameBonuses));
        dailyBest_ = std::max(0, st.getInt(DailyRecord::kGameBest));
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
    const model::DailyParams p = model::dailyParams(date_, "classic");
    play().LEVEL = p.level;
    ico_count = p.kinds;
    tim_count = timer1 = p.clockSeconds;
    SCORE = std::max(p.startMoney, 0);
    dailyBonuses_ = dailyBest_ = 0;
    world().random.seed(p.seed);
    getLabel("L_money")->text(std::to_string(SCORE));
}

void Game::saveDailyCounters() {
    if (!daily()) return;
    SettingsStore& st = store();
    st.setString(DailyRecord::kGameDate, date_);
    st.setInt(DailyRecord::kGameBonuses, dailyBonuses_);
    st.setInt(DailyRecord::kGameBest, dailyBest_);
}

void Game::noteBonus() {
    if (daily()) ++dailyBonuses_;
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
    st.setString(DailyRecord::kGameDate, "");
    const bool first = DailyRecord::finish(st, date_, r);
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
    } else {
        require(loselayer.get(), "loselayer")->setActive(true);
        playSound("lose");
        MLabel* over = getLabel("L_gameover");
        fitText(over, wrapToWidth(said, code, over->mesh()->fontSize, 4.7f));
        getLabel("L_completed")->text("");
        getLabel("L_rec")->text("");
        getLabel("L_score_l")->text(std::to_string(SCORE));
    }
}

void Game::againDaily() {
    std::string date = date_;
    if (!boardEnded_) store().setString(DailyRecord::kGameDate, "");  // given up
    requestDaily(date);
    world().loadScene("Game");
}

void Game::leaveDaily() {
    world().loadScene("Menu");
}
