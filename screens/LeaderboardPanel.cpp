/*
 * Shows one day's leaderboard for one mode, along with the player's opt-in, streak, calendar and
 * share card. InitGui() settles the day and mode, fills the labels and asks the shared client for
 * the top; the answer comes later. update() compares the client's state with what was last drawn
 * and calls fillBoard() when they differ. Setting shownState_ to -1 forces that redraw. Text
 * heights matter to the layout, so the texts are set before keepApart() measures them.
 */
#include "screens/LeaderboardPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/MSound.h"
#include "data/DailyRecord.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/TextWrap.h"
#include "model/Daily.h"
#include "services/Leaderboard.h"

using namespace eng;
namespace lb = leaderboard;

namespace {

std::string text(const std::string& key) {
    return LocalizationText::GetText(key);
}

// A text with "#" (and "$") filled in.
std::string filled(const std::string& key, const std::string& hash,
                   const std::string& dollar = "") {
    std::string t = text(key);
    // Only the first of each sign is replaced: "Your rank: # of $" with 3 and 120 becomes "Your
    // rank: 3 of 120".
    if (size_t at = t.find('#'); at != std::string::npos) t.replace(at, 1, hash);
    if (size_t at = t.find('$'); at != std::string::npos) t.replace(at, 1, dollar);
    return t;
}

void show(MLabel* l, const std::string& t) {
    // The text is translated and filled in already, so the label's own translation is switched
    // off.
    l->translateThis = false;
    Localize::instance().Fit(l, t);
}

// A caption held at the least readable size can be wider than its plate ("Compartilhar"
// on a narrow phone): the plate widens about its middle to hold it.
void widenPlate(GameObject* plate, const TextMesh& caption, float pad) {
    auto* r = plate ? plate->getComponent<SpriteRenderer>() : nullptr;
    if (!r || caption.text.empty()) return;
    const float have = r->bounds().width(), want = caption.bounds().width() + 2 * pad;
    // Both widths are measured as drawn, so their ratio can be applied to whatever scale the plate
    // has. A plate 1.0 wide with a caption of 0.9 and a pad of 0.16 needs 1.22 and is stretched
    // 1.22 times. A plate is never narrowed, and one with no width is left alone, which also
    // avoids dividing by zero.
    if (have > 0 && want > have) plate->localScale.x *= want / have;
}

std::string row(const lb::Entry& e) {
    return std::to_string(e.rank) + ". " + e.nickname + "  " + std::to_string(e.score);
}

}  // namespace

void LeaderboardPanel::InitGui() {
    // The labels fitted below measure against this screen's background (the scene base
    // hands it to the translator only after this step).
    if (back) Localize::instance().Back = back;
    VLab::InitGui();
    date_ = lb::takeOpenDate();
    // A date that gives no day number falls back to today. The day then stays fixed while the
    // screen is open, so the title, the requests and the share card all speak of the same one.
    if (!model::dayNumber(date_)) date_ = model::dateOfDay(model::today());
    SettingsStore& st = world().store();
    mode_ = lb::takeOpenMode(st);
    check_ = GF("lb_check");
    roll_ = GF("B_lb_roll");
    getButton("B_lb_on")->onClick = [this](MButton*) {
        getSound("Click")->play();
        SettingsStore& s = world().store();
        lb::setOn(s, !lb::on(s));
        fillOptIn();
        lb::Client::shared().requestTop(s, date_, mode_);
        // The new request may end in the state already drawn, which a plain comparison would miss.
        // -1 makes update() redraw in any case.
        shownState_ = -1;
    };
    // The mode button is optional, so its presence is checked before it is wired. reopenPanels()
    // makes the same check before it switches.
    if (GF("B_lb_mode"))
        getButton("B_lb_mode")->onClick = [this](MButton*) {
            getSound("Click")->play();
            switchMode();
        };
    getButton("B_lb_roll")->onClick = [this](MButton*) {
        getSound("Click")->play();
        // The new name goes straight to the store, and fillOptIn() reads it back from there, so
        // the label shows what was saved.
        world().store().setString(lb::kNickname, lb::rollNickname());
        fillOptIn();
    };
    getButton("B_lb_share")->onClick = [this](MButton*) {
        getSound("Click")->play();
        share();
    };
    getButton("B_lb_back")->onClick = [this](MButton*) { OnBackClick(); };
    show(getLabel("L_lb_title"), text("Daily leaderboard") + "  " + date_);
    show(getLabel("L_lb_on"), text("Take part in the daily leaderboard"));
    wrapInLines(
        getLabel("L_lb_sent"),
        text("Sent when on: the day's moves, your nickname and a random device id. Nothing else."),
        kSentWidth, 2);
    show(getLabel("L_lb_yesterday_t"), text("Yesterday's top 3"));
    show(getLabel("L_lb_calendar_t"), text("The last 8 weeks"));
    show(getLabel("B_lb_share_label"), text("Share"));
    // Comes after the caption is set, because its measured width decides how wide the plate must
    // be.
    widenPlate(GF("B_lb_share"), *getLabel("B_lb_share_label")->mesh(), 0.16f);
    show(getLabel("L_lb_copied"), "");
    fillOptIn();
    // Has to run before fillBoard(), which places the calendar's title under the streak line
    // filled here.
    fillCalendar();
    fillMode();
    lb::Client::shared().requestTop(st, date_, mode_);
    fillBoard();
    // Left to the end because reopenPanels() compares against mode_ and writes over labels that
    // the steps above fill.
    world().service<PanelRefit>().take(this);
}

void LeaderboardPanel::keepPanels(PanelRefit::Kept& kept) {
    kept.open["lb_layer"] = 1;
    kept.words["mode"] = mode_;
    // The card and its message are kept as shown texts, with the refusal count beside them, so a
    // copy still waiting for its answer can be followed after the rebuild.
    kept.words["card"] = getLabel("L_lb_card")->text();
    kept.words["copied"] = getLabel("L_lb_copied")->text();
    kept.open["copiedAt"] = copiedAt_;
}

void LeaderboardPanel::reopenPanels(const PanelRefit::Kept& kept) {
    // The mode goes first because switchMode() clears the card and its message, and would wipe
    // them if they were put back earlier. With two modes, one switch is enough to reach the kept
    // one.
    if (auto m = kept.words.find("mode");
        m != kept.words.end() && m->second != mode_ && GF("B_lb_mode"))
        switchMode();
    // The card as made, not made again: making it copies it once more.
    if (auto c = kept.words.find("card"); c != kept.words.end() && !c->second.empty()) {
        show(getLabel("L_lb_card"), c->second);
        // keepPanels() writes this entry whenever it writes the card, so at() finds it here.
        show(getLabel("L_lb_copied"), kept.words.at("copied"));
        copiedAt_ = kept.open.at("copiedAt");
    }
    PanelRefit::shownAtOnce(gameObject()->world().find("lb_layer"));
}

void LeaderboardPanel::switchMode() {
    mode_ = mode_ == "journey" ? "classic" : "journey";
    fillMode();
    show(getLabel("L_lb_copied"), "");
    // The card belongs to the mode just left, so it goes together with its message.
    show(getLabel("L_lb_card"), "");
    lb::Client::shared().requestTop(world().store(), date_, mode_);
    shownState_ = -1;
    fillBoard();
}

void LeaderboardPanel::fillMode() {
    if (GameObject* o = GF("L_lb_mode"))
        if (auto* l = o->getComponent<MLabel>())
            show(l, text(mode_ == "journey" ? "Journey" : "Classic"));
}

void LeaderboardPanel::update() {
    VLab::update();
    lb::Client& c = lb::Client::shared();
    // The player's game has just gone: the top is asked again to hold it.
    if (shownSending_ && !c.sending()) c.requestTop(world().store(), date_, mode_);
    // fillBoard() also records whether a game is being sent, so the request above is made once for
    // each finished sending and not in every frame.
    if (int(c.state()) != shownState_ || c.sending() != shownSending_) fillBoard();
    // The page's clipboard answers later: a refusal takes "Copied" back.
    if (copiedAt_ >= 0 && world().time.realtime < copyAnswerBy_) world().wakeWithin(0.1);
    // copiedAt_ holds the refusal count from the moment of copying, and -1 means no answer is
    // awaited. Any change in the count means a refusal. The five seconds limit only the extra
    // wake-ups: a later refusal is still noticed in the next frame that runs.
    if (copiedAt_ >= 0 && world().platform.copyRefusals() != copiedAt_) {
        copiedAt_ = -1;
        show(getLabel("L_lb_copied"), text("Could not copy"));
    }
}

void LeaderboardPanel::OnBackClick() {
    getSound("Click")->play();
    world().loadScene("Menu");
}

void LeaderboardPanel::fillOptIn() {
    const SettingsStore& st = world().store();
    const bool on = lb::on(st);
    // Shown or hidden by their renderers: a lookup by name finds only active objects.
    if (GameObject* mark = check_.get())
        if (auto* r = mark->getComponent<SpriteRenderer>()) r->setEnabled(on);
    if (GameObject* roll = roll_.get()) {
        if (auto* r = roll->getComponent<SpriteRenderer>()) r->setEnabled(on);
        // The collider is switched along with the picture, otherwise the hidden button would still
        // take taps.
        if (auto* c = roll->getComponent<BoxCollider2D>()) c->setEnabled(on);
    }
    const std::string name = lb::nickname(st);
    // A stored nickname stays out of sight while the player is not taking part.
    show(getLabel("L_lb_nick"), on && !name.empty() ? filled("Nickname: #", name) : "");
}

void LeaderboardPanel::fillBoard() {
    const SettingsStore& st = world().store();
    const lb::Client& c = lb::Client::shared();
    shownState_ = int(c.state());
    shownSending_ = c.sending();
    std::string status;
    switch (c.state()) {
        case lb::State::Off:
            status = text("Turn it on to see the day's best");
            break;
        case lb::State::NotConnected:
            status = text("Not connected");
            break;
        case lb::State::Loading:
            status = text("Loading");
            break;
        case lb::State::Unreachable:
            status = text("The leaderboard cannot be reached now");
            break;
        case lb::State::Ready:
            // With games to show, the status stays empty, and the notes below then start without a
            // dash.
            if (c.today().top.empty()) status = text("No games yet today");
            break;
    }
    // The player's own game of the day, while it waits or once refused.
    const auto queue = DailyRecord::queued(st, mode_);
    // A waiting game takes precedence over a refused one, so at most one note is added, as in "No
    // games yet today - Your game waits to be sent".
    if (lb::on(st) && std::find(queue.begin(), queue.end(), date_) != queue.end())
        status += (status.empty() ? "" : " - ") + text("Your game waits to be sent");
    else if (st.hasKey(DailyRecord::key(date_, "refused", mode_)))
        status += (status.empty() ? "" : " - ") + text("The leaderboard refused your game");
    show(getLabel("L_lb_status"), status);
    keepApart();

    const bool ready = c.state() == lb::State::Ready;
    const auto& top = c.today().top;
    // Each row is written, the unused ones with an empty text, so names from another mode or an
    // earlier answer do not stay behind.
    for (int k = 0; k < kRows; ++k)
        show(getLabel("L_lb_row" + std::to_string(k)),
             ready && size_t(k) < top.size() ? row(top[size_t(k)]) : "");
    std::string you;
    // The standing is optional even when the board is ready. Its percentile is rounded to the
    // nearest whole number, so 87.5 is shown as 88.
    if (ready && c.today().you) {
        const lb::Standing& s = *c.today().you;
        you = filled("Your rank: # of $", std::to_string(s.rank), std::to_string(s.of)) + "  " +
              filled("As good as or better than #% of the day's games",
                     std::to_string(int(std::lround(s.percentile))));
    }
    show(getLabel("L_lb_you"), you);
    const auto& before = c.yesterday().top;
    for (int k = 0; k < lb::kYesterdayCount; ++k)
        show(getLabel("L_lb_y" + std::to_string(k)),
             ready && size_t(k) < before.size() ? row(before[size_t(k)]) : "");
}

void LeaderboardPanel::keepApart() {
    // Lines grown to a readable size push the text under them down, from where it was made.
    auto mesh = [this](const char* name) { return getLabel(name)->mesh(); };
    const std::pair<const char*, const char*> stacked[] = {{"L_lb_sent", "L_lb_status"},
                                                           {"L_lb_streak", "L_lb_calendar_t"}};
    // The places are noted once, on the first call, before anything has been pushed. Their order
    // follows the table above, as the loop below pairs the two by index.
    if (homes_.empty())
        for (const auto& [upper, lower] : stacked)
            homes_.push_back(mesh(lower)->gameObject()->localPosition);
    constexpr float kGap = 0.03f;
    for (size_t k = 0; k < std::size(stacked); ++k) {
        TextMesh* lower = mesh(stacked[k].second);
        // Each call starts from the original place. Otherwise the pushes would add up over
        // repeated calls, and a line would not move back up when the text above it got shorter.
        lower->gameObject()->localPosition = homes_[k];
        keepBelow(*mesh(stacked[k].first), *lower, kGap);
    }
}

void LeaderboardPanel::fillCalendar() {
    const SettingsStore& st = world().store();
    show(getLabel("L_lb_streak"), filled("Streak: #", std::to_string(DailyRecord::streak(st))));
    const auto days = DailyRecord::calendar(st, model::today());
    // The day list is indexed without a check, so it must hold at least kCalendarDays entries. A
    // dot absent from the scene is skipped.
    for (int k = 0; k < DailyRecord::kCalendarDays; ++k)
        if (GameObject* o = GF("lb_day" + std::to_string(k)))
            Vsprite(o, days[size_t(k)] ? "ui/dot_active" : "ui/dot");
}

void LeaderboardPanel::share() {
    const std::string card = DailyRecord::shareCard(world().store(), date_, mode_);
    // An empty card means there is no game to share; the message takes the place of "Copied" and
    // nothing is sent to the clipboard.
    if (card.empty()) {
        show(getLabel("L_lb_copied"), text("Play the day's game to share it"));
        return;
    }
    show(getLabel("L_lb_card"), card);
    const bool copied = world().platform.copyText(card);
    // Read after the copy call, so refusals counted up to then are not blamed on this copy. A copy
    // that fails at once needs no watching and gets -1.
    copiedAt_ = copied ? world().platform.copyRefusals() : -1;
    copyAnswerBy_ = world().time.realtime + 5;
    show(getLabel("L_lb_copied"), copied ? text("Copied") : text("Could not copy"));
}
