// The engine's log with three levels, echoed to standard error. It keeps the latest lines
// (a window of kKeptLines to twice that) and the run's errors (the headless report lists
// them; after the first kKeptErrors, a count), so that a run of any length keeps a
// bounded log: the game logs a few lines at every level it begins.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    static constexpr std::size_t kKeptLines = 4096;
    static constexpr std::size_t kKeptErrors = 1000;

    void Write(LogLevel level, std::string text);
    // The latest lines, oldest first.
    const std::vector<LogLine>& lines() const { return lines_; }
    // Every error of the run, oldest first; past kKeptErrors, a last line counts the rest.
    std::vector<std::string> errors() const;
    void Clear() {
        lines_.clear();
        errors_.clear();
        droppedErrors_ = 0;
    }
    // Lines at or above this level are echoed to standard error.
    void SetEchoLevel(LogLevel level) { echoLevel_ = level; }
    void SetEcho(bool echo) { echo_ = echo; }

private:
    std::vector<LogLine> lines_;
    std::vector<std::string> errors_;
    std::size_t droppedErrors_ = 0;
    LogLevel echoLevel_ = LogLevel::Info;
    bool echo_ = true;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};
