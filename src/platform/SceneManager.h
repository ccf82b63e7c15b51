// Scenes are builders registered by name. LoadScene takes effect at the end of the
// frame: every object not kept across scene changes is destroyed, then the builder runs.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

class SceneRegistry {
public:
    void Register(std::string name, std::function<void()> build);
    const SceneEntry* Find(std::string_view name) const;
    std::vector<std::string> names() const;
    const std::vector<SceneEntry>& entries() const { return entries_; }

private:
    std::vector<SceneEntry> entries_;
};

class SceneManager {
public:
    // Asks for a scene change at the end of this frame; an unknown name is logged as an error.
    static void LoadScene(std::string_view name);
    static std::string activeSceneName();
};
