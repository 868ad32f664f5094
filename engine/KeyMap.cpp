/*
 * Keeps one key name per action and turns presses, given by key name, into actions queued on the
 * input. A fixed table holds each action's name and default key, and its row number also indexes
 * the current bindings, so lookup, rebinding and press handling share one order. A press goes
 * first to a waiting capture, then to the bindings, but only once they differ from the defaults.
 */
#include "engine/KeyMap.h"

namespace eng {

namespace {
struct Named {
    Key action;
    const char* name;
    const char* key;
};
// Row i describes the action bound in keys_[i]. BackTab has no row: it comes from the Tab row with
// Shift held.
constexpr std::array<Named, KeyMap::kActions.size()> kNamed{{{Key::Left, "left", "Left"},
                                                             {Key::Right, "right", "Right"},
                                                             {Key::Up, "up", "Up"},
                                                             {Key::Down, "down", "Down"},
                                                             {Key::Enter, "enter", "Return"},
                                                             {Key::Back, "back", "Escape"},
                                                             {Key::Tab, "next", "Tab"},
                                                             {Key::Undo, "undo", "Z"}}};
}  // namespace

int KeyMap::indexOf(Key action) {
    for (size_t i = 0; i < kNamed.size(); ++i)
        if (kNamed[i].action == action) return int(i);
    return -1;
}

const char* KeyMap::actionName(Key action) {
    int i = indexOf(action);
    return i < 0 ? "" : kNamed[size_t(i)].name;
}

std::string KeyMap::defaultKey(Key action) {
    int i = indexOf(action);
    return i < 0 ? std::string() : kNamed[size_t(i)].key;
}

std::array<std::string, KeyMap::kActions.size()> KeyMap::defaults() {
    std::array<std::string, kActions.size()> out;
    for (size_t i = 0; i < kNamed.size(); ++i)
        out[i] = kNamed[i].key;
    return out;
}

std::string KeyMap::keyOf(Key action) const {
    int i = indexOf(action);
    return i < 0 ? std::string() : keys_[size_t(i)];
}

// Swaps keys so that two actions don't end up sharing one: from the defaults, binding Left to
// "Right" leaves Right on "Left". An empty key or an action without a row changes nothing.
void KeyMap::bind(Key action, const std::string& key) {
    int i = indexOf(action);
    if (i < 0 || key.empty()) return;
    for (std::string& k : keys_)
        if (k == key) k = keys_[size_t(i)];  // the other action takes this one's old key
    // Must follow the loop, which still reads the old key from this slot.
    keys_[size_t(i)] = key;
}

bool KeyMap::remapped() const {
    return keys_ != defaults();
}

// True means the press is used up here, even if nothing was queued.
bool KeyMap::pressed(Input& in, const std::string& key, bool shift, bool repeat) {
    if (awaiting_) {
        awaiting_ = false;
        // Escape ends the capture and leaves captured_ as it was.
        if (key != "Escape") captured_ = key;
        return true;
    }
    if (!remapped()) return false;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] != key) continue;
        Key action = kNamed[i].action;
        // Only the arrows repeat while held, as they always did.
        bool repeats = action == Key::Left || action == Key::Right || action == Key::Up ||
                       action == Key::Down || action == Key::Tab;
        if (repeat && !repeats) return true;
        in.queueKey(action == Key::Tab && shift ? Key::BackTab : action);
        return true;
    }
    // A default key given away to nothing does nothing now.
    for (const Named& n : kNamed)
        if (key == n.key) return true;
    // With Left moved to "A", "Left" is swallowed above; only keys neither bound nor a default get
    // here.
    return false;
}

}  // namespace eng
