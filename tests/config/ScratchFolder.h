// A data folder of the running test's own, with its Cfg/ inside, removed afterwards.
// Named after the test, so tests running side by side never share one.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

class ScratchFolder {
public:
    ScratchFolder() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("gatehold_") + test->test_suite_name() + "_" + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = std::filesystem::path(testing::TempDir()) / name;
        std::filesystem::create_directories(path_ / "Cfg");
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Where LoadText("Cfg/<name>") looks.
    std::filesystem::path Table(const std::string& name) const { return path_ / "Cfg" / (name + ".csv"); }

private:
    std::filesystem::path path_;
};
