// The gatehold binary's handling of bad input: exit codes, messages, untouched files.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Runs the built game binary; returns its exit code.
int RunGame(const std::string& args, const std::string& output) {
    std::string cmd = std::string(GATEHOLD_BINARY) + " " + args + " > '" + output + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(GameBinary, BadInputExitsWithClearMessages) {
    fs::path dir = fs::temp_directory_path() / ("gatehold-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string out = (dir / "out.txt").string();

    EXPECT_EQ(RunGame("--headless --memory-store --scene Nope", out), 2);
    EXPECT_NE(Slurp(out).find("unknown scene 'Nope'; known scenes: Loading"), std::string::npos) << Slurp(out);

    std::string script = (dir / "bad.txt").string();
    std::ofstream(script) << "at 1 key A\nat 2 explode\n";
    EXPECT_EQ(RunGame("--headless --memory-store --script " + script, out), 2);
    EXPECT_NE(Slurp(out).find("bad.txt:2: unknown command 'explode'"), std::string::npos) << Slurp(out);

    EXPECT_EQ(RunGame("--headless --frobnicate", out), 2);
    EXPECT_NE(Slurp(out).find("usage:"), std::string::npos);

    std::string notDb = (dir / "notes.db").string();
    std::ofstream(notDb) << "plain text";
    EXPECT_EQ(RunGame("--headless --seconds 0.1 --store " + notDb, out), 1);
    EXPECT_NE(Slurp(out).find("notes.db"), std::string::npos);
    EXPECT_EQ(Slurp(notDb), "plain text");
    fs::remove_all(dir);
}

}  // namespace
