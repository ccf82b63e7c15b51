/*
 * Keeps three lists of pending work in game time: calls to components, removals of objects and
 * suspended coroutines. RunDue makes the due calls first and then resumes the due routines, while
 * removals are only handed out, through TakeDueDestroys, for the caller to carry out. Entries
 * dropped while a list may be in the middle of a pass are only marked, by a flag or an empty
 * handle, and swept when the pass ends. The scheduler owns the frame of each routine it keeps and
 * must destroy it exactly once.
 */
#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/GameObject.h"

Scheduler::~Scheduler() { Clear(); }

// The entries hold bare handles, so the frames are destroyed before the vectors are emptied. A
// routine already killed has an empty handle and is skipped.
void Scheduler::Clear() {
    for (auto* list : {&routines_, &startedWhileRunning_})
        for (auto& r : *list)
            if (r.handle) r.handle.destroy();
    routines_.clear();
    startedWhileRunning_.clear();
    invokes_.clear();
    destroys_.clear();
}

// ---- delayed calls ----

void Scheduler::AddInvoke(Component& target, MessageId method, double due, float repeat) {
    invokes_.push_back(InvokeEntry{Ref<Component>(&target), method, due, repeat});
}

// Compares slot ids without resolving the handle, and only marks, since a handler may call this
// while RunInvokes walks the list.
void Scheduler::CancelInvokes(const Component& target, MessageId method) {
    for (auto& e : invokes_)
        if (e.target.id() == target.slot() && e.method == method) e.cancelled = true;
}

void Scheduler::CancelInvokes(const Component& target) {
    for (auto& e : invokes_)
        if (e.target.id() == target.slot()) e.cancelled = true;
}

// A one-time call is marked before its handler runs, so from inside that handler it no longer
// counts.
bool Scheduler::IsInvoking(const Component& target, MessageId method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.target.id() == target.slot() && e.method == method;
    });
}

void Scheduler::RunInvokes(double now) {
    // Calls may add or cancel invokes; index over a growing vector and sweep after.
    for (size_t i = 0; i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled || invokes_[i].due > now) continue;
        // Copied because the handler may add calls and so reallocate the vector.
        InvokeEntry entry = invokes_[i];
        // Settled before the call, so that a handler cancelling its own repeat is not overruled.
        // The next time counts from the planned one: due 1.0 with repeat 0.5, run at 1.2, gives
        // 1.5.
        if (entry.repeat >= 0.0f)
            invokes_[i].due = entry.due + std::max(entry.repeat, 1e-4f);
        else
            invokes_[i].cancelled = true;
        Component* target = entry.target.get();
        if (!target) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (const MessageHandler* h = target->messageTable().Find(entry.method))
            h->call(*target, MessageArg{}, entry.method.name);
        else
            Debug::LogError(std::string("Invoke: '") + entry.method.name + "' has no handler on '" +
                            target->gameObject().name() + "'");
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---- delayed destruction ----

void Scheduler::AddDelayedDestroy(GameObject& object, double due, SourceLocation where) {
    destroys_.push_back({ObjectRef(&object), due, where});
}

std::vector<Scheduler::DueDestroy> Scheduler::TakeDueDestroys(double now) {
    std::vector<DueDestroy> due;
    // The time first: the handle of a removal not yet due is not looked up (one that went
    // earlier stays listed, harmlessly, until its time).
    std::erase_if(destroys_, [&](const DestroyEntry& e) {
        if (e.due > now) return false;
        // An object that is already gone leaves the list without being reported.
        if (e.object) due.push_back({e.object, e.where});
        return true;
    });
    return due;
}

// ---- routines ----

// Resumes the routine; true while it is still waiting for something.
// A routine stopped while it runs (it deactivated its own object, say) is only
// marked, and its frame is destroyed here once it has suspended.
bool Scheduler::Step(RoutineEntry& entry, double now, long frame) {
    // Steps nest when a routine starts another, so the outer routine's state is put back
    // afterwards.
    Routine::Handle saved = running_;
    bool savedStop = stopRunning_;
    running_ = entry.handle;
    stopRunning_ = false;
    entry.handle.resume();
    bool stopped = stopRunning_;
    running_ = saved;
    stopRunning_ = savedStop;
    // A finished routine stays suspended at its end; on false the caller destroys the frame.
    if (stopped || entry.handle.done()) return false;
    const RoutineWait& wait = entry.handle.promise().wait;
    // Both limits must pass. WaitSeconds of 0.5 at time 2.0 in frame 10 gives frame 11 and time
    // 2.5.
    entry.dueFrame = frame + 1;
    entry.due = wait.kind == RoutineWait::Kind::Seconds ? now + wait.seconds : now;
    return true;
}

// The first step runs inside this call. A routine that still waits goes to the side list during
// RunRoutines, whose references into routines_ must stay valid.
void Scheduler::StartRoutine(Component& owner, Routine routine, double now, long frame) {
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    RoutineEntry entry{Ref<Component>(&owner), ObjectRef(&owner.gameObject()), handle, now, frame};
    if (!Step(entry, now, frame)) {
        handle.destroy();
        return;
    }
    (runningRoutines_ ? startedWhileRunning_ : routines_).push_back(entry);
}

void Scheduler::Kill(RoutineEntry& entry) {
    if (!entry.handle) return;
    // A frame cannot be destroyed while it executes; RunRoutines does it later through its own
    // copy of the handle.
    if (entry.handle == running_)
        stopRunning_ = true;
    else
        entry.handle.destroy();
    entry.handle = {};
}

void Scheduler::StopRoutines(const Component& owner) {
    auto stop = [&](RoutineEntry& e) {
        if (e.owner.id() == owner.slot()) Kill(e);
    };
    std::for_each(routines_.begin(), routines_.end(), stop);
    std::for_each(startedWhileRunning_.begin(), startedWhileRunning_.end(), stop);
}

void Scheduler::StopRoutinesOf(const GameObject& object) {
    auto stop = [&](RoutineEntry& e) {
        if (e.object.id() == object.slot()) Kill(e);
    };
    std::for_each(routines_.begin(), routines_.end(), stop);
    std::for_each(startedWhileRunning_.begin(), startedWhileRunning_.end(), stop);
}

void Scheduler::RunRoutines(double now, long frame) {
    runningRoutines_ = true;
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (!e.handle || e.dueFrame > frame || e.due > now) continue;
        // The owner is gone, so the routine ends without being resumed.
        if (!e.owner) {
            e.handle.destroy();
            e.handle = {};
            continue;
        }
        RoutineEntry copy = e;  // resuming may start routines; they go to a side list
        bool waiting = Step(copy, now, frame);
        RoutineEntry& after = routines_[i];
        if (waiting && after.handle) {
            after = copy;
        } else {
            copy.handle.destroy();
            after.handle = {};
        }
    }
    runningRoutines_ = false;
    std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
    std::erase_if(startedWhileRunning_, [](const RoutineEntry& e) { return !e.handle; });
    // These have already taken their first step, so joining now costs them no turn.
    routines_.insert(routines_.end(), startedWhileRunning_.begin(), startedWhileRunning_.end());
    startedWhileRunning_.clear();
}

void Scheduler::RunDue(double now, long frame) {
    RunInvokes(now);
    RunRoutines(now, frame);
}
