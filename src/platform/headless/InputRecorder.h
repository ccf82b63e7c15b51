// Records a run's input as a scenario script that replays it exactly (--record FILE):
// the seed, the length of every frame ("steps" lines) and, at each frame's start, what
// the frame took in: the keys that went down, the pointer's position, the presses and
// releases of each button, wheel turns, the pointer movement when the moves alone would
// not give it bit for bit, and the screen size. It reads the engine's input just before
// the frame runs, so whatever filled it (a window's events, a script, the monkey) is
// recorded the same way. Not recorded: touches (a warning says so once) and how long a
// key is held (the game reads keys only as they go down). A replay is exact when the
// headless run is otherwise the same as the recorded one: a host that covers the game
// with its own screen (the window's simulated advert) is not replayed.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/headless/ScenarioScript.h"

class InputRecorder {
public:
    // Opens `path` for writing and writes the seed line; ok() tells whether it opened.
    InputRecorder(const std::string& path, uint64_t seed);
    bool ok() const { return static_cast<bool>(out_); }
    const std::string& path() const { return path_; }

    // Just before the engine runs a frame of `unscaledDt` seconds on its input as it is now.
    void Record(Engine& engine, float unscaledDt);
    // Writes what is still held back; false when the file could not be written.
    bool Finish();

private:
    // The commands that turn the replay's input at the frame's start into `now`.
    std::vector<ScriptCommand> CommandsFor(const InputState& now, glm::ivec2 screen);
    void AddButtonCommands(const InputState& now, int button, std::vector<ScriptCommand>& out) const;
    void WarnOnce(Engine& engine, const InputState& now);
    void Write(const ScriptCommand& command);
    void FlushSteps();

    std::string path_;
    std::ofstream out_;
    // The input the replay will have once it applied what was recorded so far.
    InputState replayed_;
    glm::ivec2 screen_{0, 0};
    double time_ = 0.0;
    long frames_ = 0;
    std::vector<float> steps_;
    bool warned_ = false;
};
