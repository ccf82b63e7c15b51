#include "platform/headless/ScenarioScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/Input.h"

namespace {

// A screen side beyond any display's (and what the layout counts in whole pixels).
constexpr int kLargestScreen = 16384;
// The player's fastest speed, as on the command line.
constexpr float kMostSpeed = 16.0f;

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

class LineParser {
public:
    LineParser(std::vector<std::string> words, std::string_view file, int line)
        : words_(std::move(words)), file_(file), line_(line) {}

    // Button ends in this call without returning a value, which the noreturn mark makes legal.
    [[noreturn]] void Fail(const std::string& reason) const {
        throw ScriptError(ScriptErrorText(file_, line_, reason));
    }
    bool AtEnd() const { return pos_ >= words_.size(); }
    const std::string& Word(const char* what) {
        if (AtEnd()) Fail(std::string("missing ") + what);
        return words_[pos_++];
    }
    double Number(const char* what) {
        const std::string& w = Word(what);
        double value = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        // The whole word has to be used up, so "1.5x" fails at the x. from_chars also reads "inf"
        // and "nan", hence the finite check.
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value))
            Fail(std::string("'") + w + "' is not a number (" + what + ")");
        return value;
    }
    // A real number read straight as a float, so a recorded value comes back bit for bit.
    float Float(const char* what) {
        const std::string& w = Word(what);
        float value = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value))
            Fail(std::string("'") + w + "' is not a number (" + what + ")");
        return value;
    }
    void Expect(const char* word) {
        if (Word(word) != word) Fail(std::string("expected '") + word + "'");
    }
    std::string Rest() {
        std::string out;
        for (; pos_ < words_.size(); ++pos_) out += (out.empty() ? "" : " ") + words_[pos_];
        return out;
    }
    // A word that is no number names a widget (press PATH); numbers are pixels.
    bool NextIsPath() const {
        if (AtEnd()) return false;
        const std::string& w = words_[pos_];
        double value = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        // Looks without moving the cursor. "Menu/Play" and "12abc" are paths because no number
        // fills the word; "inf" counts as a number here and is then refused by Float.
        return ec != std::errc() || end != w.data() + w.size();
    }
    void End() {
        if (!AtEnd()) Fail("unexpected '" + words_[pos_] + "'");
    }

    ScriptCommand Command(double time) {
        ScriptCommand c;
        c.time = time;
        c.line = line_;
        const std::string verb = Word("command");
        if (verb == "key") {
            c.kind = ScriptCommand::Kind::Key;
            c.key = Word("key name");
            if (KeyCodeFromName(c.key) == KeyCode::None) Fail("unknown key '" + c.key + "'");
        } else if (verb == "click") {
            c.kind = ScriptCommand::Kind::Click;
            c.path = Word("widget path");
        } else if (verb == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            c.path = Word("widget path");
            c.target = Word("target widget path");
        } else if (verb == "press" || verb == "move" || verb == "release") {
            c.kind = verb == "press" ? ScriptCommand::Kind::Press
                     : verb == "move" ? ScriptCommand::Kind::Move : ScriptCommand::Kind::Release;
            if (c.kind == ScriptCommand::Kind::Press && NextIsPath()) {
                c.path = Word("widget path");
            } else if (c.kind != ScriptCommand::Kind::Release || !AtEnd()) {
                c.x = Float("x");
                c.y = Float("y");
                c.hasPosition = true;
                if (c.kind != ScriptCommand::Kind::Move && !AtEnd()) c.button = Button();
            }
        } else if (verb == "wheel") {
            c.kind = ScriptCommand::Kind::Wheel;
            c.x = Float("wheel turn");
        } else if (verb == "axes") {
            c.kind = ScriptCommand::Kind::Axes;
            c.x = Float("Mouse X");
            c.y = Float("Mouse Y");
        } else if (verb == "screen") {
            c.kind = ScriptCommand::Kind::Screen;
            c.x = Float("width");
            c.y = Float("height");
            if (c.x < 1 || c.y < 1 || c.x > kLargestScreen || c.y > kLargestScreen || c.x != std::floor(c.x) ||
                c.y != std::floor(c.y))
                Fail("a screen size is two whole numbers of pixels, 1 to " + std::to_string(kLargestScreen));
        } else if (verb == "speed") {
            c.kind = ScriptCommand::Kind::Speed;
            c.x = Float("speed");
            if (c.x <= 0.0f || c.x > kMostSpeed) Fail("a speed is above 0, at most 16");
        } else if (verb == "host") {
            c.kind = ScriptCommand::Kind::Host;
            c.path = Word("object name");
            c.method = Word("method");
            c.text = Word("text argument");  // every callback of the host carries one
            if (!AtEnd()) c.text += " " + Rest();
        } else {
            Fail("unknown command '" + verb + "'");
        }
        End();
        return c;
    }

private:
    int Button() {
        const std::string& w = Word("button");
        if (w == "left") return 0;
        if (w == "right") return 1;
        if (w == "middle") return 2;
        Fail("unknown button '" + w + "' (left, right or middle)");
    }

    std::vector<std::string> words_;
    size_t pos_ = 0;
    std::string_view file_;
    int line_;
};

uint64_t ParseSeed(LineParser& p, const std::optional<uint64_t>& seed) {
    if (seed) p.Fail("a second seed line");
    const std::string& w = p.Word("seed");
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    // Parsed as unsigned 64-bit, so a minus sign, a fraction or a value too large for the type
    // fails.
    if (ec != std::errc() || end != w.data() + w.size()) p.Fail("'" + w + "' is not a whole number (seed)");
    p.End();
    return value;
}

// Frame lengths as the engine took them; 0 is a frame that ran no time (a host's advert).
void ParseSteps(LineParser& p, std::vector<float>& steps) {
    // Reads before it tests, so a steps line needs at least one length. Further steps lines append
    // to the same list.
    do {
        float step = p.Float("frame length");
        if (step < 0.0f || step > 1.0f) p.Fail("a frame length is between 0 and 1 second");
        steps.push_back(step);
    } while (!p.AtEnd());
}

// What `every` lines may add to one script in all: a command in each frame of almost
// half an hour's play, some 20 MB.
constexpr long kMostRepetitions = 100000;

// "every PERIOD from T0 to T1 COMMAND": the command at T0, T0 + PERIOD, ... up to T1.
// The repetitions are counted before they are made, so that neither a period too small
// for the times (T0 + PERIOD == T0) nor a count beyond what the script may still repeat
// (`repeatsLeft`) gets any further than this line.
void ParseEvery(LineParser& p, std::vector<ScriptCommand>& out, long& repeatsLeft) {
    double period = p.Number("period");
    p.Expect("from");
    double from = p.Number("start time");
    p.Expect("to");
    double to = p.Number("end time");
    if (period <= 0) p.Fail("period must be positive");
    if (from < 0 || to < from) p.Fail("times must satisfy 0 <= from <= to");
    double repetitions = std::floor((to - from + 1e-9) / period) + 1.0;
    if (repetitions > static_cast<double>(repeatsLeft))
        p.Fail("too many repetitions: a script repeats at most " + std::to_string(kMostRepetitions) +
               " commands in all");
    if (repetitions > 1.0 && from + period == from) p.Fail("period too small for times this large");
    ScriptCommand c = p.Command(from);
    const long count = static_cast<long>(repetitions);
    repeatsLeft -= count;
    for (long i = 0; i < count; ++i) {
        c.time = from + period * static_cast<double>(i);
        out.push_back(c);
    }
}

void ParseLine(std::string_view raw, std::string_view file, int lineNo, std::vector<ScriptCommand>& out,
               std::optional<uint64_t>& seed, std::vector<float>& steps, long& repeatsLeft) {
    std::string_view line = raw.substr(0, raw.find('#'));
    auto words = Words(line);
    if (words.empty()) return;
    LineParser p(std::move(words), file, lineNo);
    const std::string first = p.Word("at, every, seed or steps");
    if (first == "seed") {
        seed = ParseSeed(p, seed);
    } else if (first == "steps") {
        ParseSteps(p, steps);
    } else if (first == "at") {
        double t = p.Number("time");
        if (t < 0) p.Fail("time must not be negative");
        out.push_back(p.Command(t));
    } else if (first == "every") {
        ParseEvery(p, out, repeatsLeft);
    } else {
        p.Fail("a line starts with 'at' or 'every' (or, in a recording, 'seed' or 'steps'), not '" + first + "'");
    }
}

}  // namespace

std::string ScriptErrorText(std::string_view fileName, int line, std::string_view reason) {
    return std::string(fileName) + ":" + std::to_string(line) + ": " + std::string(reason);
}

ScenarioScript ScenarioScript::Parse(std::string_view text, std::string_view fileName) {
    ScenarioScript script;
    script.fileName_ = fileName;
    int lineNo = 0;
    long repeatsLeft = kMostRepetitions;
    while (!text.empty()) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ParseLine(line, fileName, ++lineNo, script.commands_, script.seed_, script.steps_, repeatsLeft);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    }
    std::stable_sort(script.commands_.begin(), script.commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return script;
}

// A folder opens like a file and reads as nothing: it is refused by name. Any other
// file is read to its end (a pipe too), and a read that fails is no empty script.
ScenarioScript ScenarioScript::Load(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw ScriptError(path + ": a folder, not a script");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": cannot read the script");
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::ios_base::failure&) {
        throw ScriptError(path + ": cannot read the script");
    }
    return Parse(text, path);
}
