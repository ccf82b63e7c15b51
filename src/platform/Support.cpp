// Small engine services: random generator, input state, log, scene registry,
// recording audio.
#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/Engine.h"

// ---- RandomGenerator (xoshiro256**, seeded through splitmix64) ----

void RandomGenerator::Seed(uint64_t seed) {
    // The mixing is one-to-one and the four inputs differ, so at most one word of the state can be
    // zero; from an all-zero state Next would return 0 forever.
    for (auto& s : state_) {
        seed += 0x9E3779B97F4A7C15ull;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        s = z ^ (z >> 31);
    }
}

uint64_t RandomGenerator::Next() {
    auto rotl = [](uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
    uint64_t result = rotl(state_[1] * 5, 7) * 9;
    // Taken before the steps below change state_[1]; their order is part of the generator, and a
    // change of it gives other numbers for the same seed.
    uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

// Draws from lo up to but not including hi: for (-2, 3) the span is 5, and a remainder of 4 gives
// 2. An empty range returns lo without a draw, so the sequence does not move on.
int RandomGenerator::RangeInt(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened to 64 bits first, as hi - lo can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;  // reject the biased tail
    uint64_t x;
    do x = Next();
    while (x >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(x % span));
}

float RandomGenerator::RangeFloat(float lo, float hi) {
    // 24 random bits over 2^24 - 1 steps, so both ends can come up.
    double unit = static_cast<double>(Next() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * unit);
}

// ---- InputState ----

namespace {
// A name's place is its KeyCode's number, so the order here must follow the enum.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kKeyNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7",
    "Alpha8", "Alpha9", "Space", "Return", "Escape", "Tab", "Backspace", "LeftArrow", "RightArrow", "UpArrow",
    "DownArrow", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

// The key must be below Count, as it is the index itself.
std::string_view KeyCodeName(KeyCode key) { return kKeyNames[static_cast<size_t>(key)]; }

// Ends what lasts one frame: held keys and buttons stay, while presses, releases and movement
// start afresh. It has to run before the new frame's input is fed in, or that input is lost.
void InputState::BeginFrame() {
    std::fill(std::begin(keyDown), std::end(keyDown), false);
    std::fill(std::begin(mouseDown), std::end(mouseDown), false);
    std::fill(std::begin(mouseUp), std::end(mouseUp), false);
    mouseAxes = glm::vec2(0.0f);
    wheel = 0.0f;
    // A finished touch stays readable for the frame it ended in and goes here.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
}

void InputState::PressKey(KeyCode key) {
    int k = static_cast<int>(key);
    // A repeated press of a key still held does not count as a new one.
    if (!keyHeld[k]) keyDown[k] = true;
    keyHeld[k] = true;
}

void InputState::ReleaseKey(KeyCode key) { keyHeld[static_cast<int>(key)] = false; }

void InputState::PressMouse(int button) {
    if (button < 0 || button >= kMouseButtons) return;
    if (!mouseHeld[button]) mouseDown[button] = true;
    mouseHeld[button] = true;
}

void InputState::ReleaseMouse(int button) {
    if (button < 0 || button >= kMouseButtons) return;
    // Without a press before it, a release reports nothing. A click within one frame leaves both
    // mouseDown and mouseUp set.
    if (mouseHeld[button]) mouseUp[button] = true;
    mouseHeld[button] = false;
}

void InputState::MoveMouse(glm::vec2 position, float axisScale) {
    // Moves within a frame add up: from x 10 to 13 to 17 at scale 0.5 gives 1.5 + 2 = 3.5.
    mouseAxes += (position - mousePosition) * axisScale;
    mousePosition = position;
}

// ---- LogSink ----

void LogSink::Write(LogLevel level, std::string text) {
    if (echo_ && level >= echoLevel_) {
        static constexpr const char* kPrefix[] = {"[info] ", "[warning] ", "[error] "};
        std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(level)], text.c_str());
    }
    if (level == LogLevel::Error) {
        // The first errors are kept and later ones only counted, since the first tend to show the
        // cause.
        if (errors_.size() < kKeptErrors)
            errors_.push_back(text);
        else
            ++droppedErrors_;
    }
    // Dropping half at once spares moving the whole list on each write; at least the latest
    // kKeptLines remain.
    if (lines_.size() == 2 * kKeptLines) lines_.erase(lines_.begin(), lines_.begin() + kKeptLines);
    lines_.push_back(LogLine{level, std::move(text)});
}

std::vector<std::string> LogSink::errors() const {
    std::vector<std::string> out = errors_;
    if (droppedErrors_ > 0) out.push_back("... and " + std::to_string(droppedErrors_) + " more errors");
    return out;
}

// ---- SceneRegistry ----

void SceneRegistry::Register(std::string name, std::function<void()> build) {
    for (auto& e : entries_)
        if (e.name == name) {
            // A name registered again takes the new recipe but keeps its place in the order.
            e.build = std::move(build);
            return;
        }
    entries_.push_back(SceneEntry{std::move(name), std::move(build)});
}

const SceneEntry* SceneRegistry::Find(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.name);
    return out;
}

// ---- RecordingAudio ----

std::optional<AudioClip> RecordingAudio::FindClip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name == name) return c;
    return std::nullopt;
}

void RecordingAudio::Play(const PlayRequest& request, double gameTime) {
    // Plays asked for while paused are neither recorded nor counted.
    if (paused_) return;
    // Counts dropped plays too, so it can exceed the size of plays_.
    ++playCount_;
    // Dropping the older half at once keeps the cost of a play constant.
    if (plays_.size() >= 2 * kRecentPlays) plays_.erase(plays_.begin(), plays_.begin() + kRecentPlays);
    plays_.push_back(RecordedPlay{request.clip, gameTime, request.position, request.positional});
}
