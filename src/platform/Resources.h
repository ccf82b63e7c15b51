// Resource texts of the data folder: LoadText("Cfg/LevelData") reads
// <data>/Cfg/LevelData.csv (or the path itself when it has an extension).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ResourceFolder {
public:
    explicit ResourceFolder(std::string root = "data") : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    void SetRoot(std::string root) { root_ = std::move(root); }
    // Text of the resource, or nothing when it does not exist. Paths that leave the
    // data folder ("..", absolute) are refused.
    std::optional<std::string> LoadText(std::string_view path) const;
    // Overrides a resource with a text in memory (tests, generated content).
    void SetText(std::string path, std::string text);

private:
    std::string root_;
    std::vector<std::pair<std::string, std::string>> overrides_;
};

class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view path);
    // Frees unreferenced assets; nothing to free in this engine, kept for the game's calls.
    static void UnloadUnusedAssets() {}
};
