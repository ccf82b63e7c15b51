// Runs the game binary as a player would, for the tests of its command line, its front
// ends, its installation and whole games: exit code back, standard output and error kept
// in files, files of the test process's own in the temp folder, the report read back, and
// a run beside the test that it can watch and stop.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>

// Runs a shell command with standard output to `output` and standard error to `errors`
// (the same file when `errors` is empty); returns the exit code, -1 when it did not exit.
inline int RunCommand(const std::string& command, const std::string& output, const std::string& errors = "") {
    std::string redirect = errors.empty() ? " 2>&1" : " 2>'" + errors + "'";
    int status = std::system((command + " > '" + output + "'" + redirect).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `environment gatehold args` (environment: "" or an `env ...` prefix) as RunCommand.
inline int RunGame(const std::string& args, const std::string& output, const std::string& errors = "",
                   const std::string& environment = "") {
    return RunCommand(environment + " '" + GATEHOLD_BINARY + "' " + args, output, errors);
}

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A path in the temp folder that only this test process uses (its id is in the name), so
// two checkouts running the suite at the same time never write each other's files.
inline std::filesystem::path ProcessTempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("gatehold_" + std::to_string(::getpid()) + "_" + name);
}

// A folder at ProcessTempPath(name), emptied when made (a killed run of an earlier process
// with the same id may have left it) and removed with the object.
class ProcessTempDir {
public:
    // Named after the running test.
    ProcessTempDir() : ProcessTempDir(RunningTestName()) {}
    explicit ProcessTempDir(const std::string& name) : path_(ProcessTempPath(name)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ProcessTempDir() { std::filesystem::remove_all(path_); }
    ProcessTempDir(const ProcessTempDir&) = delete;
    ProcessTempDir& operator=(const ProcessTempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of a file in the folder, as text for a command line.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    static std::string RunningTestName() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "_" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }

    std::filesystem::path path_;
};

// A top-level field of a run's JSON report as written (a string with its quotes, a list
// or an object whole); "<missing>" when the report has no such field.
inline std::string ReportField(const std::string& report, const std::string& name) {
    std::smatch match;
    return std::regex_search(report, match, std::regex("\n  \"" + name + "\": ([^\n]*?),?\n")) ? match[1].str()
                                                                                             : "<missing>";
}

// A number field of a run's report; NaN when it is missing or not a number.
inline double ReportNumber(const std::string& report, const std::string& name) {
    const std::string text = ReportField(report, name);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' ? value : std::nan("");
}

// A command (through the shell, which it replaces) running beside the test, killed with
// the object if it is still running then.
class BackgroundProcess {
public:
    explicit BackgroundProcess(const std::string& command) : pid_(fork()) {
        if (pid_ == 0) {
            execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~BackgroundProcess() {
        if (Ended()) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    void Signal(int signal) const { kill(pid_, signal); }
    bool Ended() {
        int status = 0;
        if (!exit_ && waitpid(pid_, &status, WNOHANG) == pid_) exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return exit_.has_value();
    }
    // The exit code once it ended within `limit` (-1 for a signal); none when it did not.
    std::optional<int> WaitFor(std::chrono::milliseconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!Ended() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return exit_;
    }
    // Waits for `text` in the file at `path` while the process runs; false when the
    // process ended or `limit` passed first.
    bool WaitForText(const std::string& path, const std::string& text, std::chrono::milliseconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (Slurp(path).find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline || Ended()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    pid_t pid_;
    std::optional<int> exit_;
};
