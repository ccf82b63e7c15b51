// A data folder of the running test's own, with its Cfg/ inside, removed afterwards.
// Named after the test and its process, so tests running side by side never share one.
#pragma once
#include <filesystem>
#include <string>

#include "../app/GameProcess.h"

class ScratchFolder {
public:
    ScratchFolder() { std::filesystem::create_directories(folder_.path() / "Cfg"); }

    const std::filesystem::path& path() const { return folder_.path(); }
    // Where LoadText("Cfg/<name>") looks.
    std::filesystem::path Table(const std::string& name) const { return folder_.path() / "Cfg" / (name + ".csv"); }

private:
    ProcessTempDir folder_;
};
