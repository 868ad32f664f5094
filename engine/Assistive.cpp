/*
 * Keeps a bounded queue of spoken texts and a one-place mailbox each for presses and focus.
 * Readers pass back the count or revision they last saw, which tells new texts from old and
 * rejects stale indexes.
 */
#include "engine/Assistive.h"

#include <utility>

#include "engine/store/SettingsStore.h"

namespace eng {

void Assistive::announce(const std::string& text) {
    if (text.empty()) return;
    said_.push_back(text);
    ++count_;
    while (said_.size() > kKept)
        said_.pop_front();
}

std::vector<std::string> Assistive::announcedSince(std::uint64_t seen) const {
    std::vector<std::string> out;
    if (seen >= count_) return out;
    std::uint64_t fresh = count_ - seen;
    // With 250 announced, 200 kept and 240 seen, the last 10 start at 190; a reader further behind
    // than the queue gets all of it.
    std::size_t from = fresh >= said_.size() ? 0 : said_.size() - std::size_t(fresh);
    out.assign(said_.begin() + long(from), said_.end());
    return out;
}

void Assistive::showControls(std::vector<Control> controls) {
    if (controls == controls_) return;
    controls_ = std::move(controls);
    ++revision_;
}

void Assistive::press(std::uint64_t revision, std::size_t index) {
    if (revision != revision_ || index >= controls_.size()) return;
    pressed_ = controls_[index].id;
}

std::optional<std::string> Assistive::takePress() {
    auto p = std::move(pressed_);
    // A moved-from optional still counts as holding a value, so it is cleared explicitly.
    pressed_.reset();
    return p;
}

void Assistive::focus(std::uint64_t revision, std::size_t index) {
    if (revision != revision_ || index >= controls_.size()) return;
    focused_ = controls_[index].id;
}

std::optional<std::string> Assistive::takeFocus() {
    auto f = std::move(focused_);
    focused_.reset();
    return f;
}

bool followSystemMotion(SettingsStore& store, bool systemAsks) {
    if (!systemAsks || store.hasKey(kReduceMotionKey)) return false;
    store.setInt(kReduceMotionKey, 1);
    return true;
}

}  // namespace eng
