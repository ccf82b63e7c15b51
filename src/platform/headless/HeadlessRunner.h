// Runs the engine without a window: fixed frame time, input from a scenario script,
// host callbacks from the script, and a JSON report at the end.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/headless/ScenarioScript.h"

// Input decided while the run goes on (the autoplay player), applied after the
// script's commands of each frame.
class FrameInput {
public:
    virtual ~FrameInput() = default;
    // Applies this frame's input at `seconds`; false with `error` set when it fails.
    virtual bool Play(Engine& engine, double seconds, std::string& error) = 0;
    // True once the run has what it came for: it ends before the next frame.
    virtual bool Done() const { return false; }
};

class InputRecorder;

struct HeadlessOptions {
    // The run ends after `seconds`, or, for a script with recorded frame lengths, once
    // they are all played if that comes first; the frames are `dt` long unless recorded.
    double seconds = 10.0;
    double dt = 1.0 / 60.0;
    ScenarioScript script;
    double speed = 1.0;  // the player's game speed at the start (Time::SetPlayerSpeed)
    FrameInput* player = nullptr;
    // Records the input each frame took in (--record).
    InputRecorder* recorder = nullptr;
    // Writes "frame N" on standard error once frame N (counted from 1) and its store
    // commit are done, so a run killed from outside tells how far its store got.
    bool traceFrames = false;
    // Called after each frame (tests watch the game through it); false ends the run there.
    std::function<bool()> afterFrame;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(Engine& engine) : engine_(engine) {}
    // Runs the frames; returns false with `error` set ("file:line: reason", also logged
    // as an error of the run) when the script names a widget that does not exist: the
    // run stops there.
    bool Run(const HeadlessOptions& options, std::string& error);
    std::string ReportJson() const;
    long frames() const { return frames_; }

private:
    // The length of the frame that starts at `now`; none once the run is over.
    static std::optional<float> FrameLength(const HeadlessOptions& options, long frame, double now);

    Engine& engine_;
    long frames_ = 0;
    double simSeconds_ = 0.0;
    double wallMs_ = 0.0;
};
