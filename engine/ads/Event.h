// An SDK event: handlers subscribe and unsubscribe by id, even from inside a handler of
// the same event (a handler removed during an emit is not called any more).
#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace eng::ads {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    int subscribe(Handler h) {
        handlers_.emplace_back(++lastId_, std::move(h));
        return lastId_;
    }
    void unsubscribe(int id) {
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                       [id](const auto& e) { return e.first == id; }),
                        handlers_.end());
    }
    bool subscribed(int id) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [id](const auto& e) { return e.first == id; });
    }
    size_t size() const { return handlers_.size(); }

    void emit(Args... args) {
        auto snapshot = handlers_;
        for (auto& [id, h] : snapshot)
            if (subscribed(id)) h(args...);
    }

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace eng::ads
