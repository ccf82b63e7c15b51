// The engine's log with three levels. Lines are kept (the headless report lists the
// errors) and echoed to standard error.
#pragma once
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
    void Write(LogLevel level, std::string text);
    const std::vector<LogLine>& lines() const { return lines_; }
    std::vector<std::string> errors() const;
    void Clear() { lines_.clear(); }
    // Lines at or above this level are echoed to standard error.
    void SetEchoLevel(LogLevel level) { echoLevel_ = level; }
    void SetEcho(bool echo) { echo_ = echo; }

private:
    std::vector<LogLine> lines_;
    LogLevel echoLevel_ = LogLevel::Info;
    bool echo_ = true;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};
