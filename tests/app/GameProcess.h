// Runs the built game binary as a player would, for the tests of its command line and
// its front ends: exit code back, standard output and error kept in files.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

// Runs `environment gatehold args` (environment: "" or an `env ...` prefix) with
// standard output to `output` and standard error to `errors` (the same file when
// `errors` is empty); returns the exit code, -1 when the binary did not exit.
inline int RunGame(const std::string& args, const std::string& output, const std::string& errors = "",
                   const std::string& environment = "") {
    std::string redirect = errors.empty() ? " 2>&1" : " 2>'" + errors + "'";
    std::string cmd = environment + " '" + GATEHOLD_BINARY + "' " + args + " > '" + output + "'" + redirect;
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
