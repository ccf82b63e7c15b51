// The heading of a walker that turns every frame to face its aim point and then steps
// along its own forward axis. Such a walk is a straight line to the aim: while nothing
// but the walker's own steps has moved or turned it (or its parents) and the aim stayed
// where it was, turning again gives the heading it already has. So the turn is made only
// when a walk starts or has been disturbed, and after every kStepsKept steps; in a crowd
// of thousands that turn was the costliest part of an enemy's frame. Steps along a kept
// heading all round the same way; renewed every few steps, the heading keeps the walker
// as close to its line as turning every frame does, and the two walks differ by float
// rounding only (under a ten-thousandth of a unit).
#pragma once
#include <cstdint>
#include <glm/glm.hpp>

class Transform;

class WalkHeading {
public:
    // Steps made along one heading before it is taken anew.
    static constexpr uint8_t kStepsKept = 16;

    // Faces `aim`, unless the walker still has the heading it took toward this very aim
    // and nothing but its own steps has changed its place since.
    void TurnToward(Transform& walker, glm::vec3 aim);
    // After the walker's own step: the place it is left at, undisturbed.
    void Stepped(const Transform& walker);

private:
    glm::vec3 aim_{0.0f};
    // The walker's world version after its last step; any later change of its world
    // values (its own, or a parent's) moves it on.
    uint32_t steppedVersion_ = 0;
    // Steps since the last turn; a walk starts with a turn.
    uint8_t steps_ = kStepsKept;
};
