// World: the scheduler of timed routines and the engine's waits.
#include <algorithm>

#include "engine/World.h"
#include "engine/base/Log.h"

namespace eng {

// ---- routines ----

void World::startRoutine(Component* owner, Routine routine, const std::string& name) {
    // After release the coroutine frame is this function's to free: each early return past the
    // null check destroys it, and otherwise the entry holds it until dropFinishedRoutines.
    Routine::Handle h = routine.release();
    if (!h) return;
    if (!owner || owner->destroyed() || !owner->gameObject() ||
        !owner->gameObject()->activeInHierarchy()) {
        // An inactive object cannot run routines, as in the engines this mirrors.
        Log::line("Coroutine couldn't be started because the game object is inactive");
        h.destroy();
        return;
    }
    Component* self = h.promise().self;
    if (self && self != owner && self->destroyed()) {
        h.destroy();  // it would work on a component that is already gone
        return;
    }
    auto e = std::make_unique<RoutineEntry>();
    e->owner = owner;
    e->ownerRaw = owner;
    // An empty worksOn alone could mean either no second component or one that is gone. The flag
    // tells the two apart, so the routine ends with whichever of the two components goes first.
    if (self && self != owner) {
        e->worksOn = self;
        e->boundElsewhere = true;
    }
    e->name = name;
    e->handle = h;
    // The entry lives on the heap, so this pointer stays good when routines_ grows during the
    // first run.
    RoutineEntry* raw = e.get();
    routines_.push_back(std::move(e));
    owner->ranRoutines_ = true;
    // The first stretch runs right here, up to the first wait, before the caller gets control
    // back.
    resume(*raw);
}

// While running is set, resumeRoutines skips the entry and dropFinishedRoutines keeps it, so a
// frame in the middle of executing is neither re-entered nor destroyed.
void World::resume(RoutineEntry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    auto& p = e.handle.promise();
    // An exception ends only this routine: it is logged with the routine's name and goes no
    // further.
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& ex) {
            Log::line(std::string(ex.what()) + " (in routine " +
                      (e.name.empty() ? "unnamed" : e.name) + ")");
        } catch (...) {
            Log::line("unknown error (in routine)");
        }
        p.error = nullptr;
        e.stopped = true;
    }
    if (e.handle.done()) e.stopped = true;
}

// Only marks entries, so a routine may stop itself; its frame is freed later by
// dropFinishedRoutines. A null name matches all routines of the owner.
void World::stopRoutines(Component* owner, const std::string* name) {
    // Most components never own one: a deal retires hundreds of them.
    if (owner && !owner->ranRoutines_) return;
    for (auto& e : routines_)
        if (e->ownerRaw == owner && (!name || e->name == *name)) e->stopped = true;
}

size_t World::routineCount() const {
    size_t n = 0;
    for (auto& e : routines_)
        if (!e->stopped && !(e->boundElsewhere && !e->worksOn)) ++n;
    return n;
}

Routine::promise_type::Awaiter World::await(Routine::promise_type& p, WaitKind kind,
                                            float seconds) {
    // Stamps the wait for resumeRoutines to judge. Two seconds of game time asked for at 10.0 give
    // until = 12.0; the untimed kinds leave until alone.
    p.kind = kind;
    p.setFrame = time.frameCount;
    p.setDuringEnd = inEndOfFramePhase_;
    if (kind == WaitKind::GameTime) p.until = time.time + double(seconds);
    if (kind == WaitKind::RealTime) p.until = time.realtime + double(seconds);
    return {p};
}

void World::resumeRoutines(bool endOfFrame) {
    inEndOfFramePhase_ = endOfFrame;
    // Routines started during this pass are appended past n and not looked at until the next one.
    // Indexing survives the vector growing, but nothing may erase entries inside the loop.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.stopped || e.running) continue;
        if (!e.owner || (e.boundElsewhere && !e.worksOn)) {
            e.stopped = true;
            continue;
        }
        auto& p = e.handle.promise();
        // A timed wait of 0 seconds set in frame 10 still resumes in frame 11 at the earliest.
        bool laterFrame = p.setFrame < time.frameCount;
        bool due = false;
        switch (p.kind) {
            case WaitKind::GameTime:
                due = !endOfFrame && laterFrame && time.timeScale > 0 && time.time >= p.until;
                break;
            case WaitKind::RealTime:
                due = !endOfFrame && laterFrame && time.realtime >= p.until;
                break;
            case WaitKind::NextFrame:
                due = !endOfFrame && laterFrame;
                break;
            case WaitKind::EndOfFrame:
                // Set during the normal part of frame 10, this is due at the end of frame 10; set
                // during the end phase itself, it waits for the end of frame 11, so a loop gets
                // one turn per frame.
                due = endOfFrame && (laterFrame || !p.setDuringEnd);
                break;
            case WaitKind::None:
                break;
        }
        if (due) resume(e);
    }
    inEndOfFramePhase_ = false;
}

void World::dropFinishedRoutines() {
    auto it = std::remove_if(routines_.begin(), routines_.end(), [](auto& e) {
        if (!e->stopped || e->running) return false;
        e->handle.destroy();
        return true;
    });
    routines_.erase(it, routines_.end());
}

// ---- awaiters ----

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait w) {
    return World::current().await(*this, WaitKind::GameTime, w.seconds);
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitRealtime w) {
    return World::current().await(*this, WaitKind::RealTime, w.seconds);
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    return World::current().await(*this, WaitKind::NextFrame, 0);
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(EndOfFrame) {
    return World::current().await(*this, WaitKind::EndOfFrame, 0);
}

}  // namespace eng
