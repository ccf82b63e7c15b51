// The homing flight step: a flight without parent takes its own short way to the same
// values, bit for bit, as turning with LookAt and Rotate and moving with Translate; a
// flight under a parent goes through the world values.
#include <algorithm>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "enemies/HomingStep.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace {

template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The flight step as the transform's own operations make it.
bool StepByTransformCalls(Transform& mover, const HomingStep::Aim& aim, float speed, float dt) {
    mover.LookAt(aim.target + glm::vec3(0.0f, aim.height, 0.0f));
    const float remaining = glm::distance(mover.position(), aim.target);
    if (aim.arc)
        mover.Rotate(glm::vec3(-HomingStep::PitchFor(remaining, aim.distanceAtLaunch), 0.0f, 0.0f), Space::Self);
    if (remaining < aim.arrivalRadius) return true;
    mover.Translate(glm::vec3(0.0f, 0.0f, std::min(speed * dt, remaining)), Space::Self);
    return false;
}

struct Flight {
    glm::vec3 from;
    glm::quat facing;
    HomingStep::Aim aim;
    float speed;
    float dt;
};

// Flies both movers frame by frame and compares what each frame left; false at the first
// difference.
::testing::AssertionResult FlySideBySide(Transform& quick, Transform& reference, const Flight& f) {
    for (Transform* t : {&quick, &reference}) {
        t->SetPosition(f.from);
        t->SetRotation(f.facing);
    }
    for (int frame = 0; frame < 600; ++frame) {
        const bool arrived = HomingStep::Advance(quick, f.aim, f.speed, f.dt);
        const bool expected = StepByTransformCalls(reference, f.aim, f.speed, f.dt);
        if (arrived != expected || !SameBits(quick.position(), reference.position()) ||
            !SameBits(quick.rotation(), reference.rotation()))
            return ::testing::AssertionFailure() << "frame " << frame << " arrived " << arrived << "/" << expected;
        if (arrived) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionSuccess();
}

TEST(HomingStepTest, AFlightWithoutParentMatchesTheTransformCallsBitForBit) {
    Engine engine;
    Transform& quick = GameObject::Create("quick").transform();
    Transform& reference = GameObject::Create("reference").transform();
    std::mt19937 random(7);
    auto uniform = [&random](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    auto place = [&] { return glm::vec3(uniform(-40, 40), uniform(-2, 12), uniform(-40, 40)); };
    const glm::quat level(1.0f, 0.0f, 0.0f, 0.0f);

    // Edge cases first: launched at the target, straight below it (the look-at changes its
    // up axis), no launch distance (no pitch, a zero turned negative), within arrival.
    std::vector<Flight> flights = {
        {{0, 0, 0}, level, {{0, 0, 0}, 0.0f, 10.0f, 0.5f, true}, 10.0f, 1.0f / 60.0f},
        {{3, 0, 4}, level, {{3, 9, 4}, 0.0f, 9.0f, 0.5f, true}, 10.0f, 1.0f / 60.0f},
        {{3, 0, 4}, level, {{3, 9, 4}, 0.0f, 9.0f, 0.5f, false}, 10.0f, 1.0f / 60.0f},
        {{5, 1, -7}, level, {{0, 0, 0}, 1.5f, 0.0f, 2.0f, true}, 30.0f, 1.0f / 60.0f},
        {{0.2f, 0, 0.1f}, level, {{0, 0, 0}, 0.0f, 0.3f, 0.5f, true}, 10.0f, 1.0f / 60.0f},
        {{2, 0, 0}, level, {{2, 0, 0}, 1.0f, 0.0f, 1.5f, false}, 10.0f, 0.0f},
    };
    for (int i = 0; i < 400; ++i) {
        Flight f{place(), glm::normalize(glm::quat(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1), uniform(-1, 1))),
                 {place(), uniform(0, 2), 0.0f, uniform(0.3f, 2.5f), i % 3 != 0}, uniform(4, 45), uniform(0, 0.05f)};
        if (i % 4 != 0) f.aim.distanceAtLaunch = glm::distance(f.from, f.aim.target);
        flights.push_back(f);
    }
    for (size_t i = 0; i < flights.size(); ++i) EXPECT_TRUE(FlySideBySide(quick, reference, flights[i])) << "flight " << i;
}

TEST(HomingStepTest, AFlightUnderAParentHomesInOnTheWorldTarget) {
    Engine engine;
    GameObject& still = GameObject::Create("still");
    GameObject& turned = GameObject::Create("turned");
    turned.transform().SetPosition({4.0f, 1.0f, -3.0f});
    turned.transform().SetEulerAngles({0.0f, 70.0f, 10.0f});
    turned.transform().SetLocalScale(glm::vec3(2.0f));
    Transform& alone = GameObject::Create("alone").transform();
    Transform& underStill = GameObject::Create("under still", &still).transform();
    Transform& underTurned = GameObject::Create("under turned", &turned).transform();
    const glm::vec3 from{12.0f, 0.0f, 9.0f};
    for (Transform* t : {&alone, &underStill, &underTurned}) t->SetPosition(from);
    const HomingStep::Aim aim{{0.0f, 0.0f, 0.0f}, 0.0f, glm::length(from), 0.5f, true};

    int frames = 0;
    bool arrived = false;
    while (!arrived && frames++ < 200) {
        arrived = HomingStep::Advance(underTurned, aim, 10.0f, 1.0f / 60.0f);
        EXPECT_EQ(HomingStep::Advance(underStill, aim, 10.0f, 1.0f / 60.0f),
                  HomingStep::Advance(alone, aim, 10.0f, 1.0f / 60.0f));
        // A parent at rest changes nothing of the flight but the last bits of rounding.
        EXPECT_LT(glm::distance(underStill.position(), alone.position()), 1e-4f) << frames;
    }
    ASSERT_TRUE(arrived);
    EXPECT_LT(glm::length(underTurned.position()), aim.arrivalRadius);
    EXPECT_NEAR(glm::length(underTurned.position() - alone.position()), 0.0f, 0.05f);
}

}  // namespace
