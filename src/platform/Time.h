// Frame time of the engine. deltaTime is scaled by the one global time scale and by the
// player's own speed and pause on top of it; with either at 0 nothing that waits on game
// time advances.
#pragma once
#include <algorithm>

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since the engine started.
    static double time();
    static double unscaledTime();
    // The game's own time scale (the win panel's 0 and back to 1); the player's speed
    // and pause are apart from it and never change it.
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
    // The player's speed (1, 2, 4...): it multiplies the time scale, so a scale of 0
    // stands still at every speed and a scale set back to 1 runs at the player's speed.
    // At or below 0 it is kept at its last value.
    static float playerSpeed();
    static void SetPlayerSpeed(float speed);
    // The player's pause: no game time passes, and the sounds playing are held (not
    // the global audio pause, which the player's pause never touches).
    static bool paused();
    static void SetPaused(bool paused);
};

// The clock the engine owns; Time reads the current engine's clock.
struct Clock {
    // The most game time one sped-up frame may take: what the physics steps of a frame
    // cover (8 steps of 0.02 s, see PhysicsSettings). Past it a slow machine plays the
    // game slower than asked instead of dropping physics time or spiralling.
    static constexpr float kLongestSpedUpFrame = 0.16f;

    float timeScale = 1.0f;
    float playerSpeed = 1.0f;
    bool paused = false;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    long frameCount = 0;

    void Advance(float unscaledDt) {
        unscaledDeltaTime = unscaledDt;
        deltaTime = GameSeconds(unscaledDt);
        time += deltaTime;
        unscaledTime += unscaledDt;
        ++frameCount;
    }

    // Game time of a frame: the scaled time at the player's speed; a speed-up never
    // takes a frame past kLongestSpedUpFrame (a frame longer at speed 1 stays as long).
    float GameSeconds(float unscaledDt) const {
        const float scaled = unscaledDt * timeScale;
        if (paused) return 0.0f;
        if (playerSpeed <= 1.0f) return scaled * playerSpeed;
        return std::max(scaled, std::min(scaled * playerSpeed, kLongestSpedUpFrame));
    }
};
