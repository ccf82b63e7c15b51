// Resource texts of the data folder: LoadText("Cfg/LevelData") reads
// <data>/Cfg/LevelData.csv (or the path itself when it has an extension). A resource
// text is UTF-8 without NUL bytes; anything else is refused with the reason, so a
// table saved in the wrong format reads as an error, never as an empty table.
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
    // Text of the resource, or nothing when there is no such file, it is a folder or
    // another kind of file, it cannot be read, or it is not text; then `problem`, when
    // given, says which in a sentence naming the file. Paths that leave the data folder
    // ("..", absolute) are refused. Overrides are checked as text like files.
    std::optional<std::string> LoadText(std::string_view path, std::string* problem = nullptr) const;
    // Overrides a resource with a text in memory (tests, generated content).
    void SetText(std::string path, std::string text);

private:
    std::optional<std::string> ReadFile(std::string_view path, std::string& problem) const;

    std::string root_;
    std::vector<std::pair<std::string, std::string>> overrides_;
};

class Resources {
public:
    // The current engine's ResourceFolder::LoadText.
    static std::optional<std::string> LoadText(std::string_view path, std::string* problem = nullptr);
    // Frees unreferenced assets; nothing to free in this engine, kept for the game's calls.
    static void UnloadUnusedAssets() {}
};
