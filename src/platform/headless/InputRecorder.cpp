#include "platform/headless/InputRecorder.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "platform/headless/ScriptPlayer.h"

namespace {

using Kind = ScriptCommand::Kind;

constexpr size_t kStepsPerLine = 12;
constexpr std::array<const char*, InputState::kMouseButtons> kButtonNames = {"left", "right", "middle"};

// Enough digits to read back the same float, and the same double for times.
std::string FloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}
std::string TimeText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Line(const ScriptCommand& c) {
    std::string at = "at " + TimeText(c.time) + " ";
    std::string xy = FloatText(c.x) + " " + FloatText(c.y);
    // Button 0 goes unnamed: the script parser takes a press or release that ends after its
    // coordinates.
    std::string button = c.button ? std::string(" ") + kButtonNames[static_cast<size_t>(c.button)] : "";
    switch (c.kind) {
        case Kind::Key: return at + "key " + c.key;
        case Kind::Move: return at + "move " + xy;
        case Kind::Press: return at + "press " + xy + button;
        case Kind::Release: return at + "release " + xy + button;
        case Kind::Wheel: return at + "wheel " + FloatText(c.x);
        case Kind::Axes: return at + "axes " + xy;
        case Kind::Screen: return at + "screen " + xy;
        case Kind::Speed: return at + "speed " + FloatText(c.x);
        default: return "";
    }
}

struct ButtonEdges {
    bool down = false, up = false, held = false;
    bool operator==(const ButtonEdges&) const = default;
};

// What a row of presses ('P') and releases ('R') leaves of a button held or not before.
ButtonEdges AfterPressesAndReleases(bool held, std::string_view order) {
    ButtonEdges e{false, false, held};
    // An edge counts only when the button really changes, and once set it stays set, while `held`
    // follows the last step. From not held, "PR" gives down and up with the button free; from
    // held, "RP" gives the same two edges with the button still held.
    for (char step : order) {
        if (step == 'P' && !e.held) e.down = true;
        if (step == 'R' && e.held) e.up = true;
        e.held = step == 'P';
    }
    return e;
}

bool SameInput(const InputState& a, const InputState& b) {
    for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k)
        if (a.keyDown[k] != b.keyDown[k]) return false;
    for (int n = 0; n < InputState::kMouseButtons; ++n)
        if (a.mouseHeld[n] != b.mouseHeld[n] || a.mouseDown[n] != b.mouseDown[n] || a.mouseUp[n] != b.mouseUp[n])
            return false;
    return a.mousePosition == b.mousePosition && a.mouseAxes == b.mouseAxes && a.wheel == b.wheel;
}

}  // namespace

InputRecorder::InputRecorder(const std::string& path, uint64_t seed) : path_(path), out_(path) {
    out_ << "# A recorded session: gatehold --headless --script " << path << " replays it.\n";
    out_ << "seed " << seed << "\n";
}

void InputRecorder::Record(Engine& engine, float unscaledDt) {
    const InputState& now = engine.input();
    replayed_.BeginFrame();
    std::vector<ScriptCommand> commands = CommandsFor(now, {engine.screenWidth(), engine.screenHeight()});
    // The speed the run was started at; later changes come from the game's own controls.
    if (frames_ == 0 && engine.clock().playerSpeed != 1.0f)
        commands.push_back(ScriptCommand{.kind = Kind::Speed, .time = time_, .x = engine.clock().playerSpeed});
    for (const ScriptCommand& c : commands) ScriptPlayer::ApplyInput(replayed_, c);
    // Several moves in one frame add up their movement in another order than one move.
    if (replayed_.mouseAxes != now.mouseAxes) {
        ScriptCommand axes{.kind = Kind::Axes, .time = time_, .x = now.mouseAxes.x, .y = now.mouseAxes.y};
        ScriptPlayer::ApplyInput(replayed_, axes);
        commands.push_back(axes);
    }
    for (const ScriptCommand& c : commands) Write(c);
    WarnOnce(engine, now);
    steps_.push_back(unscaledDt);
    bool stepsDone = steps_.size() >= kStepsPerLine;
    if (stepsDone) FlushSteps();
    // What a frame wrote goes out with it: a run that is killed, or watched from outside
    // (the window tests wait for their input to be taken in), has its input so far.
    if (stepsDone || !commands.empty()) out_.flush();
    time_ += static_cast<double>(unscaledDt);
    ++frames_;
}

// Compares `now` with the model but leaves the model alone; Record applies the result. `screen_`
// starts at 0 by 0, so the first frame of any real screen writes its size.
std::vector<ScriptCommand> InputRecorder::CommandsFor(const InputState& now, glm::ivec2 screen) {
    std::vector<ScriptCommand> out;
    // The reference points into `out` and is good only until the next add, which may move the
    // elements.
    auto add = [&](Kind kind) -> ScriptCommand& {
        out.push_back(ScriptCommand{.kind = kind, .time = time_});
        return out.back();
    };
    if (screen != screen_) {
        ScriptCommand& c = add(Kind::Screen);
        c.x = static_cast<float>(screen.x);
        c.y = static_cast<float>(screen.y);
        screen_ = screen;
    }
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        if (now.keyDown[k]) add(Kind::Key).key = std::string(KeyCodeName(static_cast<KeyCode>(k)));
    if (now.mousePosition != replayed_.mousePosition) {
        ScriptCommand& c = add(Kind::Move);
        c.x = now.mousePosition.x;
        c.y = now.mousePosition.y;
    }
    for (int button = 0; button < InputState::kMouseButtons; ++button) AddButtonCommands(now, button, out);
    if (now.wheel != 0.0f) add(Kind::Wheel).x = now.wheel;
    return out;
}

// The shortest row of presses and releases that gives the button's edges of the frame
// (a click inside one frame is a press and a release; a release and a new press, both).
void InputRecorder::AddButtonCommands(const InputState& now, int button, std::vector<ScriptCommand>& out) const {
    ButtonEdges wanted{now.mouseDown[button], now.mouseUp[button], now.mouseHeld[button]};
    // Shortest first, so an unchanged button matches "" and writes nothing. If no row fits, for
    // example a button that was held and is now free without an up edge, nothing is added and
    // WarnOnce sees the difference.
    for (std::string_view order : {"", "P", "R", "PR", "RP", "PRP", "RPR"}) {
        if (AfterPressesAndReleases(replayed_.mouseHeld[button], order) != wanted) continue;
        for (char step : order) {
            ScriptCommand c{.kind = step == 'P' ? Kind::Press : Kind::Release, .time = time_};
            // A press line must carry a position or a widget path to parse, so the pointer's place
            // is repeated here even after a move.
            c.x = now.mousePosition.x;
            c.y = now.mousePosition.y;
            c.hasPosition = true;
            c.button = button;
            out.push_back(c);
        }
        return;
    }
}

void InputRecorder::WarnOnce(Engine& engine, const InputState& now) {
    // One flag serves both messages, so a run logs at most one of them.
    if (warned_) return;
    if (!now.touches.empty()) {
        engine.log().Write(LogLevel::Warning, "Recording: touches are not recorded; the replay will go without them");
        warned_ = true;
    } else if (!SameInput(replayed_, now)) {
        engine.log().Write(LogLevel::Warning, "Recording: a frame's input could not be written exactly");
        warned_ = true;
    }
}

void InputRecorder::Write(const ScriptCommand& command) { out_ << Line(command) << "\n"; }

void InputRecorder::FlushSteps() {
    // A "steps" line without a length is refused by the parser, so none is written.
    if (steps_.empty()) return;
    out_ << "steps";
    for (float step : steps_) out_ << " " << FloatText(step);
    out_ << "\n";
    steps_.clear();
}

bool InputRecorder::Finish() {
    FlushSteps();
    out_.close();
    return !out_.fail();
}
