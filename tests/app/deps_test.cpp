// scripts/deps.sh, the package step of run.sh and test.sh, against a stand-in apt-get:
// it waits (bounded) for another package manager's lock, gives up at once on any other
// failure, and says everything on standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameProcess.h"

namespace fs = std::filesystem;

namespace {

class DepsScript : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(bin_);
        Tool("dpkg-query", "exit 1");  // nothing is installed
        Tool("id", "echo 0");          // as root
        Tool("sleep", "exit 0");       // the waits pass at once
    }
    void Tool(const std::string& name, const std::string& body) {
        fs::path path = bin_ / name;
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(path, fs::perms::owner_all);
    }
    // An apt-get whose update fails with `updateError` for the first `failures` calls.
    void AptGet(int failures, const std::string& updateError) {
        Tool("apt-get", "echo \"$*\" >> '" + Log() + "'\n"
                        "case \"$*\" in *update*)\n"
                        "  n=$(grep -c update '" + Log() + "')\n"
                        "  if [ \"$n\" -le " + std::to_string(failures) + " ]; then echo '" + updateError + "' >&2; exit 100; fi;;\n"
                        "esac\n"
                        "echo done");
    }
    // Runs the package step for two packages; returns its exit code.
    int EnsurePackages(const std::string& environment = "") {
        std::string script = std::string(GATEHOLD_TEST_DIR) + "/../../scripts/deps.sh";
        std::string cmd = "PATH='" + bin_.string() + "':\"$PATH\" env -u GATEHOLD_APT_LOCK_WAIT " + environment + " sh -c '. \"" + script +
                          "\" && gatehold_ensure_packages pkg-a pkg-b' > '" + Out() + "' 2> '" + Err() + "'";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Calls(const std::string& word) const {
        std::ifstream in(Log());
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(word) != std::string::npos;
        return n;
    }
    std::string Log() const { return folder_.File("apt.log"); }
    std::string Out() const { return folder_.File("out.txt"); }
    std::string Err() const { return folder_.File("err.txt"); }

    ProcessTempDir folder_{"deps"};
    fs::path bin_ = folder_.path() / "bin";
};

constexpr const char* kLocked = "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 42 (apt-get)";

TEST_F(DepsScript, WaitsForAnotherPackageManagersLockThenInstalls) {
    AptGet(2, kLocked);
    ASSERT_EQ(EnsurePackages(), 0) << Slurp(Err());
    EXPECT_EQ(Calls("update"), 3);
    EXPECT_EQ(Calls("-o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends pkg-a pkg-b"), 1) << Slurp(Log());
    EXPECT_NE(Slurp(Err()).find("waiting"), std::string::npos) << Slurp(Err());
    EXPECT_EQ(Slurp(Out()), "") << "standard output is the game's";
}

TEST_F(DepsScript, GivesUpOnALockHeldTooLongOrAnyOtherFailure) {
    AptGet(1000, kLocked);
    EXPECT_NE(EnsurePackages("GATEHOLD_APT_LOCK_WAIT=10"), 0);
    EXPECT_EQ(Calls("update"), 3);  // after 0, 5 and 10 seconds of waiting
    EXPECT_EQ(Calls("install"), 0);

    fs::remove(Log());
    AptGet(1000, "E: Failed to fetch the package lists");
    EXPECT_NE(EnsurePackages(), 0);
    EXPECT_EQ(Calls("update"), 1);
    EXPECT_NE(Slurp(Err()).find("Failed to fetch"), std::string::npos) << Slurp(Err());
}

}  // namespace
