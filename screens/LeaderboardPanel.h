// The daily leaderboard's screen: the opt-in with the nickname (two words the player can
// roll again: the engine has no text field) and a line saying what is sent; the day's top
// 20 of the mode, the player's rank and percentile, yesterday's final top 3, or why there
// are none (off, not connected, unreachable); the streak and the calendar of the last 8
// weeks; the share card of the day's game, copied to the clipboard. The mode shown is the
// one of the day's game played last (or the one a game's end names); its button switches
// between Classic and Journey.
#pragma once
#include <string>
#include <vector>

#include "framework/VLab.h"

class LeaderboardPanel : public eng::ComponentT<LeaderboardPanel, VLab> {
  public:
    static inline constexpr int kRows = 20;
    // What is sent: wrapped to two lines of this width (world units).
    static inline constexpr float kSentWidth = 5.4f;

    void InitGui() override;
    void update() override;
    // The client's answers come in frames the leaderboard's link wakes for.
    bool ticksOnDemand() const override { return true; }
    void OnBackClick() override;
    // Over a rebuild for a new window size: the mode shown and the share card made.
    void keepPanels(PanelRefit::Kept& kept) override;
    void reopenPanels(const PanelRefit::Kept& kept) override;

    const std::string& date() const { return date_; }
    const std::string& mode() const { return mode_; }
    // Shows the other mode's top (the mode button).
    void switchMode();

  private:
    void fillOptIn();
    void fillBoard();
    void fillCalendar();
    void share();

    void fillMode();
    // Moves a text down from under the one above where their lines would meet.
    void keepApart();

    std::string date_;
    std::string mode_ = "classic";
    eng::Ref<eng::GameObject> check_, roll_;
    int shownState_ = -1;
    bool shownSending_ = false;
    // The device's refusals of a copy when "Copied" was last shown; -1: not shown.
    int copiedAt_ = -1;
    double copyAnswerBy_ = 0;       // until when the page's answer to a copy is looked for
    std::vector<eng::Vec3> homes_;  // where the texts keepApart moves were made
};
