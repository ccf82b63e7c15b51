// Delayed calls, routines, and the global time scale.
#include <gtest/gtest.h>

#include "platform/Engine.h"

namespace {

// Steps the engine in tenths of a second and checks when delayed calls, routines and delayed
// destruction come due. They all follow scaled game time, so a time scale of zero holds them while
// frames go on. Routines also depend on their object: deactivating or destroying it removes them
// from the scheduler. The last test checks the seeded random generator by itself, without an
// engine.
constexpr float kDt = 0.1f;

struct Timed : Component {
    int closes = 0;
    int ticks = 0;
    std::vector<double> wakeTimes;
    void Close() { ++closes; }
    void Tick() { ++ticks; }
    // Records the time at the start, after the wait and one frame later, so the size of wakeTimes
    // tells how far the routine has come.
    Routine Waiter(double seconds) {
        wakeTimes.push_back(Time::time());
        co_await WaitSeconds{seconds};
        wakeTimes.push_back(Time::time());
        co_await NextFrame{};
        wakeTimes.push_back(Time::time());
    }
    // Ticks before it waits, so starting it counts once and each later frame once more.
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    MESSAGE_HANDLERS(ON_MESSAGE(Timed, Close), ON_MESSAGE(Timed, Tick))
};

void Step(Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) e.RunFrame(kDt);
}

TEST(Scheduler, InvokeFiresOnceWhenDueAndCanBeCancelled) {
    Engine engine;
    auto& t = GameObject::Create("o").AddComponent<Timed>();
    // Frames end at 0.1, 0.2 and 0.3, so a delay of 0.25 comes due in the third.
    t.Invoke("Close", 0.25f);
    t.InvokeRepeating("Tick", 0.0f, 0.2f);
    Step(engine, 2);
    EXPECT_EQ(t.closes, 0);
    EXPECT_TRUE(t.IsInvoking("Close"));
    Step(engine, 1);
    EXPECT_EQ(t.closes, 1);
    EXPECT_FALSE(t.IsInvoking("Close"));
    int ticks = t.ticks;
    t.CancelInvoke("Tick");
    Step(engine, 5);
    EXPECT_EQ(t.ticks, ticks);
    EXPECT_EQ(t.closes, 1);
}

TEST(Scheduler, RoutineRunsAtOnceToItsFirstWaitThenInGameTime) {
    Engine engine;
    auto& t = GameObject::Create("o").AddComponent<Timed>();
    t.StartCoroutine(t.Waiter(0.3));
    ASSERT_EQ(t.wakeTimes.size(), 1u) << "ran up to its first wait at once";
    Step(engine, 2);
    EXPECT_EQ(t.wakeTimes.size(), 1u);
    Step(engine, 1);
    ASSERT_EQ(t.wakeTimes.size(), 2u);
    // The tolerance is needed because the step is a float and 0.1f is not exactly 0.1.
    EXPECT_NEAR(t.wakeTimes[1], 0.3, 1e-6);
    Step(engine, 1);
    ASSERT_EQ(t.wakeTimes.size(), 3u);
    EXPECT_NEAR(t.wakeTimes[2], 0.4, 1e-6);
    // A routine that has run to its end must leave the scheduler by itself.
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST(Scheduler, TimeScaleZeroFreezesInvokesRoutinesAndDelayedDestroy) {
    Engine engine;
    GameObject& o = GameObject::Create("o");
    auto& t = o.AddComponent<Timed>();
    ObjectRef doomed(&GameObject::Create("doomed"));
    Destroy(doomed.get(), 0.2f);
    t.Invoke("Close", 0.2f);
    t.StartCoroutine(t.Waiter(0.2));
    Time::SetTimeScale(0.0f);
    // Twenty frames would be two seconds at normal scale, ten times the delays set above.
    Step(engine, 20);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(t.closes, 0);
    EXPECT_EQ(t.wakeTimes.size(), 1u);
    EXPECT_TRUE(doomed);
    Time::SetTimeScale(1.0f);
    // Two frames use up the 0.2 s and the third passes the routine's NextFrame wait, giving three
    // wake times.
    Step(engine, 3);
    EXPECT_EQ(t.closes, 1);
    EXPECT_EQ(t.wakeTimes.size(), 3u);
    EXPECT_FALSE(doomed);
}

TEST(Scheduler, RoutinesStopOnDeactivationAndDestruction) {
    Engine engine;
    GameObject& o = GameObject::Create("o");
    auto& t = o.AddComponent<Timed>();
    t.StartCoroutine(t.Forever());
    Step(engine, 3);
    // One tick at the start plus three frames.
    EXPECT_EQ(t.ticks, 4);
    o.SetActive(false);
    Step(engine, 3);
    EXPECT_EQ(t.ticks, 4);
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
    // The old routine is already gone, so activating the object again needs a new one to be
    // started.
    o.SetActive(true);
    t.StartCoroutine(t.Forever());
    Destroy(&o);
    Step(engine, 2);
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST(Scheduler, RoutineThatDeactivatesItsOwnObjectStopsSafely) {
    Engine engine;
    struct SelfStop : Component {
        int after = 0;
        Routine Body() {
            co_await NextFrame{};
            // The routine is still executing during this call, so the scheduler must not free its
            // frame until it next suspends.
            gameObject().SetActive(false);
            ++after;  // the routine finishes this step, then never resumes
            co_await NextFrame{};
            ++after;
        }
    };
    GameObject& o = GameObject::Create("o");
    auto& s = o.AddComponent<SelfStop>();
    s.StartCoroutine(s.Body());
    // More frames than the routine needs, so a wrong second resume would raise the count to 2.
    Step(engine, 4);
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST(Random, SeededRangesAreReproducibleAndRespectTheirBounds) {
    RandomGenerator a(42), b(42);
    bool sawLo = false, sawHiMinus1 = false;
    for (int i = 0; i < 2000; ++i) {
        int x = a.RangeInt(-20, 20);
        // The same seed must give the same sequence in both generators.
        EXPECT_EQ(x, b.RangeInt(-20, 20));
        ASSERT_GE(x, -20);
        ASSERT_LT(x, 20);
        sawLo |= x == -20;
        // The upper bound is excluded for whole numbers, so 19 is the largest result; with 2000
        // draws over 40 values both ends should turn up.
        sawHiMinus1 |= x == 19;
        float f = a.RangeFloat(0.0f, 1.0f);
        // The result is dropped, but the draw keeps b in step with a for the next comparison.
        b.RangeFloat(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLo && sawHiMinus1);
    // An empty range returns its lower bound.
    EXPECT_EQ(a.RangeInt(5, 5), 5);
}

}  // namespace
