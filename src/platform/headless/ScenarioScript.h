// Scenario scripts of headless runs: timed input and host callbacks, one command a
// line, "#" starts a comment; times are unscaled simulated seconds since the start.
//   at 2.5 key Space | at 3 click /Canvasui/Main/Btn | at 4 press 100 200 (move, release)
//   at 4 press /Canvasui/Btn (held on the widget's centre until a release)
//   at 5 host IosData Call ok | every 0.2 from 1 to 60 key A
//   at 6 drag PATH PATH: pointer down on the first widget, moved over several frames,
//   released over the second
// Recordings of played sessions (InputRecorder.h) use a few more lines:
//   seed 42 (the run's seed when --seed is not given) | steps 0.016 0.017 ... (the
//   lengths of the frames, in order: the run plays exactly those) | at 7 press 10 20
//   middle (release too: the button, left when not named) | at 7 wheel 0.1 | at 7 axes
//   0.2 -0.1 (this frame's "Mouse X"/"Mouse Y" movement) | at 0 screen 1280 720 |
//   at 0 speed 4 (the player's game speed from then on)
#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct ScriptCommand {
    enum class Kind { Key, Click, Press, Move, Release, Host, Drag, Wheel, Axes, Screen, Speed } kind = Kind::Key;
    double time = 0.0;
    std::string key;      // Key: key name
    std::string path;     // Click, Drag, Press (optional): widget path; Host: object name
    std::string target;   // Drag: widget path of the release
    float x = 0, y = 0;   // Press/Move/Release: screen pixels (Release: optional); Wheel: x;
                          // Axes: the movement; Screen: width and height; Speed: x
    bool hasPosition = false;
    int button = 0;       // Press/Release: 0 left, 1 right, 2 middle
    std::string method;   // Host: callback method
    std::string text;     // Host: its text argument
    int line = 0;
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every error about a script line reads "file:line: reason", whether the line does not
// parse or its command fails while the run plays it.
std::string ScriptErrorText(std::string_view fileName, int line, std::string_view reason);

class ScenarioScript {
public:
    // Parses a whole script; throws ScriptError("file:line: reason") on the first bad line.
    static ScenarioScript Parse(std::string_view text, std::string_view fileName);
    static ScenarioScript Load(const std::string& path);
    // Commands sorted by time (stable: same-time commands keep their order).
    const std::vector<ScriptCommand>& commands() const { return commands_; }
    const std::string& fileName() const { return fileName_; }
    // The "seed" line, if any.
    const std::optional<uint64_t>& seed() const { return seed_; }
    // The frame lengths of "steps" lines in order; empty when the run keeps its fixed step.
    const std::vector<float>& steps() const { return steps_; }

private:
    std::vector<ScriptCommand> commands_;
    std::optional<uint64_t> seed_;
    std::vector<float> steps_;
    std::string fileName_;
};
