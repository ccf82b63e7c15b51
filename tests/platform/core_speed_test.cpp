// The player's game speed and pause on top of the game's own time scale: the frame's
// game time, what waits on it, the physics steps a frame runs, and the held sounds.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(PlayerSpeed, MultipliesTheGamesTimeScaleAndPauseStopsIt) {
    struct Case {
        float timeScale, speed;
        bool paused;
        float gameSeconds;  // of one frame of kDt
    };
    const Case cases[] = {
        {1.0f, 1.0f, false, kDt},          {1.0f, 2.0f, false, 2 * kDt}, {1.0f, 4.0f, false, 4 * kDt},
        {0.0f, 4.0f, false, 0.0f},         // the win panel stands still at every speed
        {0.5f, 4.0f, false, 2 * kDt},      {1.0f, 4.0f, true, 0.0f},   {0.0f, 1.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeScale << " x " << c.speed << (c.paused ? " paused" : ""));
        Engine engine;
        Time::SetTimeScale(c.timeScale);
        Time::SetPlayerSpeed(c.speed);
        Time::SetPaused(c.paused);
        engine.RunFrame(kDt);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.gameSeconds);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), kDt);
        EXPECT_EQ(Time::timeScale(), c.timeScale) << "the player's choice leaves the game's scale alone";
    }
}

TEST(PlayerSpeed, TheGamesScaleBackAtOneRunsAtThePlayersSpeedAgain) {
    Engine engine;
    Time::SetPlayerSpeed(4.0f);
    Time::SetTimeScale(0.0f);
    engine.RunFrame(kDt);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    engine.RunFrame(kDt);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 4 * kDt);
    EXPECT_EQ(Time::playerSpeed(), 4.0f);
    Time::SetPlayerSpeed(0.0f);
    EXPECT_EQ(Time::playerSpeed(), 4.0f) << "no speed of 0: that is what the pause is for";
}

struct Waiting : Component {
    int invoked = 0;
    int woke = 0;
    void Ring() { ++invoked; }
    Routine Sleeper() {
        co_await WaitSeconds{0.5};
        ++woke;
    }
    MESSAGE_HANDLERS(ON_MESSAGE(Waiting, Ring))
};

TEST(PlayerSpeed, PauseFreezesDelayedCallsRoutinesAndDelayedDestructionUntilItEnds) {
    Engine engine;
    auto& w = GameObject::Create("w").AddComponent<Waiting>();
    GameObject& doomed = GameObject::Create("doomed");
    ObjectRef doomedRef(&doomed);
    w.Invoke("Ring", 0.5f);
    w.StartCoroutine(w.Sleeper());
    Destroy(&doomed, 0.5f);
    engine.RunFrame(0.25f);
    Time::SetPaused(true);
    for (int frame = 0; frame < 100; ++frame) engine.RunFrame(0.25f);
    EXPECT_EQ(w.invoked, 0);
    EXPECT_EQ(w.woke, 0);
    EXPECT_TRUE(doomedRef);
    EXPECT_DOUBLE_EQ(Time::time(), 0.25);
    Time::SetPaused(false);
    engine.RunFrame(0.25f);
    EXPECT_EQ(w.invoked, 1);
    EXPECT_EQ(w.woke, 1);
    EXPECT_FALSE(doomedRef);
}

// Each fixed step of the physics world counts once.
long StepsOver(Engine& engine, int frames, float dt) {
    PhysicsWorld& world = PhysicsWorld::Current();
    long before = world.stepCount();
    for (int frame = 0; frame < frames; ++frame) engine.RunFrame(dt);
    return world.stepCount() - before;
}

TEST(PlayerSpeed, PhysicsKeepsItsStepAndTakesMoreStepsAFrame) {
    Engine engine;
    const float step = PhysicsWorld::Current().settings().fixedDeltaTime;
    EXPECT_EQ(StepsOver(engine, 60, kDt), 50) << "one second at 1x";
    Time::SetPlayerSpeed(4.0f);
    EXPECT_EQ(StepsOver(engine, 60, kDt), 200) << "four seconds in the same frames at 4x";
    EXPECT_EQ(PhysicsWorld::Current().settings().fixedDeltaTime, step);
    Time::SetPaused(true);
    EXPECT_EQ(StepsOver(engine, 60, kDt), 0);
}

// A machine that manages ten frames a second at 4x: the frame's game time stops where
// the physics steps of one frame end, so physics and the frame's game time agree and
// the game runs slower than asked (at 1.6x) rather than losing time or falling behind.
TEST(PlayerSpeed, ASlowMachinePlaysSlowerInsteadOfOutrunningThePhysics) {
    Engine engine;
    const PhysicsSettings& physics = PhysicsWorld::Current().settings();
    const float physicsFrame = physics.fixedDeltaTime * static_cast<float>(physics.maxStepsPerFrame);
    EXPECT_FLOAT_EQ(Clock::kLongestSpedUpFrame, physicsFrame) << "the clock's cap is what the physics can step";
    Time::SetPlayerSpeed(4.0f);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(StepsOver(engine, 1, 0.1f), physics.maxStepsPerFrame);
        EXPECT_FLOAT_EQ(Time::deltaTime(), physicsFrame);
    }
    EXPECT_NEAR(Time::time(), 10 * physicsFrame, 1e-5);
    Time::SetPlayerSpeed(1.0f);
    engine.RunFrame(0.25f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f) << "at 1x a long frame is as long as ever";
}

TEST(PlayerSpeed, PauseHoldsTheSoundsButNotTheGlobalAudioPause) {
    Engine engine;
    auto& audio = static_cast<RecordingAudio&>(engine.audio());
    Time::SetPaused(true);
    EXPECT_TRUE(audio.held());
    EXPECT_FALSE(AudioSystem::paused());
    AudioSystem::SetPaused(true);
    Time::SetPaused(false);
    EXPECT_FALSE(audio.held());
    EXPECT_TRUE(AudioSystem::paused()) << "the player's pause never switches the global pause";
    Time::SetPaused(true);
    engine.SetAudio(std::make_unique<RecordingAudio>());
    EXPECT_TRUE(static_cast<RecordingAudio&>(engine.audio()).held()) << "a new back end starts held";
}

}  // namespace
