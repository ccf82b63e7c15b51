// Delayed calls by name, destruction after a delay, and timed routines, all in
// scaled game time. The engine runs due entries once per frame after Update.
#pragma once
#include "platform/SourceLocation.h"
#include <vector>

#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Component;
class GameObject;

class Scheduler {
public:
    void AddInvoke(Component& target, MessageId method, double due, float repeat);
    void CancelInvokes(const Component& target, MessageId method);
    void CancelInvokes(const Component& target);
    bool IsInvoking(const Component& target, MessageId method) const;

    // `where` is the Destroy call, told when a handle to the object is read after it went.
    void AddDelayedDestroy(GameObject& object, double due, SourceLocation where);
    struct DueDestroy {
        ObjectRef object;
        SourceLocation where;
    };
    // Objects whose delayed destruction fell due by `now`.
    std::vector<DueDestroy> TakeDueDestroys(double now);

    // Runs the routine up to its first wait; keeps it if it is not finished.
    void StartRoutine(Component& owner, Routine routine, double now, long frame);
    void StopRoutines(const Component& owner);
    void StopRoutinesOf(const GameObject& object);

    // Runs invokes and routine steps that are due at scaled time `now`, frame `frame`.
    void RunDue(double now, long frame);
    size_t routineCount() const { return routines_.size(); }
    void Clear();
    ~Scheduler();

private:
    struct InvokeEntry {
        Ref<Component> target;
        MessageId method;
        double due;
        float repeat;  // < 0: once
        bool cancelled = false;
    };
    struct RoutineEntry {
        Ref<Component> owner;
        ObjectRef object;
        Routine::Handle handle;
        double due;
        long dueFrame;
    };
    struct DestroyEntry {
        ObjectRef object;
        double due;
        SourceLocation where;
    };
    bool Step(RoutineEntry& entry, double now, long frame);
    void Kill(RoutineEntry& entry);
    void RunInvokes(double now);
    void RunRoutines(double now, long frame);

    std::vector<InvokeEntry> invokes_;
    std::vector<RoutineEntry> routines_;
    std::vector<DestroyEntry> destroys_;
    bool runningRoutines_ = false;
    Routine::Handle running_;   // the routine being resumed, if any
    bool stopRunning_ = false;  // it was stopped while it ran
    std::vector<RoutineEntry> startedWhileRunning_;
};
