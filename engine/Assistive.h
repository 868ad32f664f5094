// What the game tells assistive technology (a screen reader, switch access), with no
// platform behind it: short texts to be said, and the controls in view that a player
// can press without seeing or pointing at them. Every backend gets the same; a browser
// page says the texts in a live region and mirrors the controls as page buttons, the
// desktop does nothing with them, and tests and the driver read them here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class SettingsStore;

class Assistive {
  public:
    // Texts kept for whoever reads them later (the driver's dump, a page that missed a
    // frame); the oldest go first.
    static constexpr std::size_t kKept = 200;

    // A text to be said now, in the player's language. Empty texts are dropped.
    void announce(const std::string& text);
    const std::deque<std::string>& announced() const { return said_; }
    // Texts announced since the start, dropped ones included: a reader keeps its own
    // count and takes the ones after it.
    std::uint64_t announcedCount() const { return count_; }
    // The texts after `seen` of announcedCount(), oldest first (as many as are kept).
    std::vector<std::string> announcedSince(std::uint64_t seen) const;

    // A control in view: a stable id within its screen, what it is called, and for a
    // switch whether it is on (1) or off (0); -1 for a plain button.
    struct Control {
        std::string id;
        std::string label;
        int pressed = -1;
        friend bool operator==(const Control&, const Control&) = default;
    };
    // The controls in view, in the order the keyboard walks them; a list that differs
    // from the last one starts a new revision.
    void showControls(std::vector<Control> controls);
    const std::vector<Control>& controls() const { return controls_; }
    std::uint64_t controlsRevision() const { return revision_; }
    // A control pressed from outside (a page button): by its place in the list of
    // `revision`; a press on an older list than the one in view is dropped, as the
    // control under it may be another by now.
    void press(std::uint64_t revision, std::size_t index);
    // The id of the control pressed since the last call, if any.
    std::optional<std::string> takePress();
    // A control the outside put its focus on (a page button focused), so the game can
    // show its own focus there; the same rule of the list in view.
    void focus(std::uint64_t revision, std::size_t index);
    std::optional<std::string> takeFocus();

    // Set by a backend that mirrors the controls (a page): only then are they listed.
    bool mirrorControls = false;
    // What the game is and is called, in the player's language, for the page's name of
    // its canvas.
    std::string name;

  private:
    std::deque<std::string> said_;
    std::uint64_t count_ = 0;
    std::vector<Control> controls_;
    std::uint64_t revision_ = 0;
    std::optional<std::string> pressed_, focused_;
};

// The store key of the game's reduce-motion choice.
inline constexpr const char* kReduceMotionKey = "reduceMotion";
// A system that asks for reduced motion starts the game's reduce-motion choice on, once:
// sets the key to 1 when nothing is stored under it (the player's own choice stands).
// Whether it did.
bool followSystemMotion(SettingsStore& store, bool systemAsks);

}  // namespace eng
