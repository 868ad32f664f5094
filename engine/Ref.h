// A reference that outlives a frame: reads as none once its object or component is
// destroyed (or marked for destruction), so it can never dangle.
#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/base/Errors.h"

namespace eng {

// Shared by an object or component and every reference to it.
struct Life {
    bool alive = true;
};

// An object's or component's life. The shared part is made only when a reference first
// asks for it: most cells and their components never get one, and a deal remakes
// hundreds of them.
class LifeMark {
  public:
    LifeMark() = default;
    LifeMark(const LifeMark&) = delete;
    LifeMark& operator=(const LifeMark&) = delete;
    ~LifeMark() { end(); }

    bool alive() const { return alive_; }
    void end() {
        alive_ = false;
        if (shared_) shared_->alive = false;
    }
    // A new life in the same place (an object made over): references to the old one read none.
    void renew() {
        end();
        shared_.reset();
        alive_ = true;
    }
    const std::shared_ptr<Life>& shared() const {
        if (!shared_) shared_ = std::make_shared<Life>(Life{alive_});
        return shared_;
    }

  private:
    bool alive_ = true;
    mutable std::shared_ptr<Life> shared_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            life_ = p->lifeToken();
            ptr_ = p;
            // A component also goes when its object is destroyed.
            if constexpr (requires { p->gameObject(); })
                if (auto* o = p->gameObject()) {
                    objectLife_ = o->lifeToken();
                    hasObject_ = true;
                }
        }
    }
    // Up the class tree only: nothing here could check a downcast.
    template <class U>
    Ref(const Ref<U>& o) requires std::is_convertible_v<U*, T*> : Ref(o.get()) {}

    // The target, or nullptr once it is gone.
    T* get() const {
        if (!ptr_) return nullptr;
        auto l = life_.lock();
        if (!l || !l->alive) return nullptr;
        if (!hasObject_) return ptr_;
        auto ol = objectLife_.lock();
        return (ol && ol->alive) ? ptr_ : nullptr;
    }
    // Dereferencing a gone target raises the null-reference error.
    T* operator->() const { return require(get(), "reference to a destroyed or missing object"); }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

  private:
    std::weak_ptr<Life> life_;
    std::weak_ptr<Life> objectLife_;
    bool hasObject_ = false;
    T* ptr_ = nullptr;
};

}  // namespace eng
