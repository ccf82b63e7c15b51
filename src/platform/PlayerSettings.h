// The player's own settings of the platform, kept in the store's settings table (so the
// wipe of the progress keys never touches them): the volumes and mute, the frame cap,
// vsync and fullscreen. A value that cannot be read, or is not one the setting takes,
// reads as the setting's default, with one warning per key; the file keeps it until the
// player sets it again.
#pragma once
#include <cstdint>

#include "platform/Audio.h"

class Engine;
class StoreTable;

namespace setting_keys {
inline constexpr const char* kMasterVolume = "master_volume";
inline constexpr const char* kMusicVolume = "music_volume";
inline constexpr const char* kEffectsVolume = "effects_volume";
inline constexpr const char* kMute = "mute";
inline constexpr const char* kFrameCap = "frame_cap";
inline constexpr const char* kVsync = "vsync";
inline constexpr const char* kFullscreen = "fullscreen";
}  // namespace setting_keys

struct PlayerSettings {
    static constexpr int kUnlimitedFrames = 0;

    // Percent, 0 to 100.
    int masterVolume = 100;
    int musicVolume = 100;
    int effectsVolume = 100;
    bool muted = false;
    // Frames a second at most: 30, 60 or kUnlimitedFrames.
    int frameCap = 60;
    bool vsync = true;
    bool fullscreen = false;

    static PlayerSettings Read(const StoreTable& table);
    void Write(StoreTable& table) const;
    AudioMix Mix() const;
    bool operator==(const PlayerSettings&) const = default;
};

// Follows the settings table of an engine's store: reads the settings again only after
// the table changed, so a front end can ask every frame.
class SettingsFollower {
public:
    explicit SettingsFollower(Engine& engine) : engine_(engine) {}
    // The settings as they stand; true in `changed` on the first call and after a change.
    const PlayerSettings& Current(bool& changed);
    // Gives the engine's audio back end the mix, when the settings changed.
    void FollowAudio();

private:
    Engine& engine_;
    const StoreTable* table_ = nullptr;
    uint64_t version_ = 0;
    PlayerSettings settings_;
};
