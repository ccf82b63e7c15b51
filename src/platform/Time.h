// Frame time of the engine. deltaTime is scaled by the one global time scale; with
// the scale at 0 nothing that waits on game time advances.
#pragma once

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since the engine started.
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
};

// The clock the engine owns; Time reads the current engine's clock.
struct Clock {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    long frameCount = 0;

    void Advance(float unscaledDt) {
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * timeScale;
        time += deltaTime;
        unscaledTime += unscaledDt;
        ++frameCount;
    }
};
