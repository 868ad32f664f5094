// A screen whose whole state lives in the store (the menu, the level pager, the day's
// leaderboard) is built again once the window has stood at a new size for a moment: its
// panels are then grown, wrapped and fitted for that size exactly as a start there fits
// them, which a layout made for another size cannot be brought to in place. The panels
// that were open open again at once, without their opening motion, and the keyboard focus
// stays on the control it was on. A drag that sends many sizes builds once, at its end.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/Ref.h"
#include "engine/WorldService.h"

namespace eng {
class World;
class GameObject;
class Component;
}  // namespace eng
class MScene;

class PanelRefit : public eng::WorldService {
  public:
    // Real seconds the size must stand still before the screen is built again.
    static constexpr double kSettle = 0.25;

    // What a screen hands over its rebuild: the panels open (by their layer's name, with
    // the page or table shown), and what else it showed.
    struct Kept {
        std::map<std::string, int> open;
        std::map<std::string, int> numbers;
        std::map<std::string, std::string> words;
        bool has(const std::string& layer) const { return open.count(layer) > 0; }
    };

    explicit PanelRefit(eng::World& w) : world_(w) {}
    // The screen takes part: built for the window's size now. Called at its start; a
    // rebuild it asked for is opened as it was once every start of the scene has run.
    void take(MScene* screen);
    // A part of a screen whose state is not all in the store (a level in play under its
    // pause) builds its own panels again in place instead; `reopen` runs once the
    // panels built have started, in the same frame.
    struct InPlace {
        std::function<void(Kept&)> keep;
        std::function<void()> rebuild;
        std::function<void(const Kept&)> reopen;
    };
    void take(eng::Component* owner, InPlace hooks);

    void beginFrame() override;
    double secondsUntilDue() const override;

    // Shows a layer opened by a rebuild at once, without its opening motion.
    static void shownAtOnce(eng::GameObject* layer);

  private:
    friend class PanelReopen;
    void reopen();

    eng::World& world_;
    eng::Ref<eng::Component> screen_;
    InPlace inPlace_;              // empty for a screen built again whole
    int builtW_ = 0, builtH_ = 0;  // the size the screen was built for
    int seenW_ = 0, seenH_ = 0;    // the size last seen, and since when
    double seenAt_ = 0;
    bool pending_ = false;  // built again, to be reopened
    Kept kept_;
    std::string focus_;
};
