// The flight step shared by everything that homes in on a target along an arc (enemy
// projectiles, coin and energy pickups, turret projectiles): face the target, pitch
// the nose up by an amount that shrinks with the remaining distance, then arrive or
// advance. The path leaves steeply and flattens out as it closes in.
#pragma once
#include <glm/glm.hpp>

class Transform;

struct HomingStep {
    // Largest nose-up pitch in degrees, whatever the distance.
    static constexpr float kMaxPitch = 42.0f;
    // Pitch in degrees per unit of remaining distance fraction.
    static constexpr float kPitchPerFraction = 45.0f;
    // Within this distance of the target a flight has arrived.
    static constexpr float kArrivalRadius = 0.5f;

    // Nose-up pitch for the remaining fraction of the launch distance (1 at launch).
    static float PitchFor(float remaining, float distanceAtLaunch);

    // One frame of flight towards `targetPosition`: true when the mover has arrived
    // (it then stays where it is), else it has advanced by min(speed * dt, distance).
    static bool Advance(Transform& mover, glm::vec3 targetPosition, float distanceAtLaunch, float speed, float dt,
                        float arrivalRadius = kArrivalRadius);

    // A flight that faces a point `height` above its target but measures the remaining
    // distance (for the pitch and the arrival) to the target itself; without `arc` it
    // flies straight at the point.
    struct Aim {
        glm::vec3 target{0.0f};
        float height = 0.0f;
        float distanceAtLaunch = 0.0f;
        float arrivalRadius = kArrivalRadius;
        bool arc = true;
    };
    static bool Advance(Transform& mover, const Aim& aim, float speed, float dt);
};
