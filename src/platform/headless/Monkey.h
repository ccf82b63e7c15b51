// Careless input for soak runs (--monkey): taps, drags and stray releases of the primary
// button over the widgets that catch the pointer and over the open field, middle-button
// pans, wheel turns and keys, fed to the engine's input as a player's would come, one
// gesture at a time with short pauses between. Seeded: the same seed and scene give the
// same run. It draws from a generator of its own, so the game's random numbers stay the
// game's and a run with the monkey differs from one without only by what it pressed.
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessRunner.h"

class Monkey : public FrameInput {
public:
    explicit Monkey(uint64_t seed);
    // After the frame's input began: the next step of the gesture under way, or, after a
    // pause, a new one. Never fails.
    bool Play(Engine& engine, double seconds, std::string& error) override;

private:
    // A button held from `from` to `to`, moving there in even steps.
    struct Stroke {
        bool active = false;
        int button = 0;
        glm::vec2 from{0.0f}, to{0.0f};
        int frames = 0;  // frames from the press to the release
        int frame = 0;
    };

    void Begin(Engine& engine);
    void BeginStroke(InputState& input, int button, glm::vec2 from, glm::vec2 to, int frames);
    void Continue(InputState& input);
    void PressKey(InputState& input);
    // A point inside a widget that catches the pointer now, or anywhere on the screen
    // when there is none.
    glm::vec2 PointOnAControl(Engine& engine);
    glm::vec2 PointOnTheScreen(const Engine& engine);
    int Frames(int lo, int hi) { return random_.RangeInt(lo, hi + 1); }
    bool Chance(float p) { return random_.RangeFloat(0.0f, 1.0f) < p; }

    RandomGenerator random_;
    Stroke stroke_;
    int pause_ = 0;
};
