// The player's keys: which key of the keyboard (by the name the desktop gives it: "Left",
// "A", "Return") stands for each action. The defaults are the keys the game always had;
// while none is changed the backend reads the keyboard as it always did. A key taken for
// an action another one had swaps the two. Also the wait for the next key a settings
// panel asks for.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/Input.h"

namespace eng {

class KeyMap {
  public:
    // The actions a key can be chosen for, in the panel's order.
    static constexpr std::array<Key, 8> kActions{Key::Left,  Key::Right, Key::Up,  Key::Down,
                                                 Key::Enter, Key::Back,  Key::Tab, Key::Undo};
    // "left", "enter", ...: the stored names of the actions.
    static const char* actionName(Key action);
    static std::string defaultKey(Key action);

    std::string keyOf(Key action) const;
    // Binds `key` to the action; the action that had it takes this one's old key.
    // An empty name or an action not among kActions is ignored.
    void bind(Key action, const std::string& key);
    void reset() { *this = KeyMap(); }
    bool remapped() const;

    // A key of the keyboard went down. True when it was taken here: as the key a panel
    // waits for, or, with keys changed, as the action it stands for (or as nothing: a
    // default key the player gave away). False leaves it to the backend's own reading.
    bool pressed(Input& in, const std::string& key, bool shift, bool repeat);

    // The next key pressed is kept for whoever waits instead of acting (Escape cancels).
    void awaitKey() {
        awaiting_ = true;
        captured_.reset();
    }
    bool awaiting() const { return awaiting_; }
    void stopAwaiting() { awaiting_ = false; }
    // The key pressed while awaited, once.
    std::optional<std::string> takeCaptured() {
        auto k = std::move(captured_);
        captured_.reset();
        return k;
    }

  private:
    static int indexOf(Key action);
    std::array<std::string, kActions.size()> keys_ = defaults();
    static std::array<std::string, kActions.size()> defaults();
    bool awaiting_ = false;
    std::optional<std::string> captured_;
};

}  // namespace eng
