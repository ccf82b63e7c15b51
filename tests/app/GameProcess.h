// Runs the game binary as a player would, for the tests of its command line, its front
// ends and its installation: exit code back, standard output and error kept in files.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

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
