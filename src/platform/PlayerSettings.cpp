/*
 * Turns the store's settings table into a PlayerSettings value and back. Read checks each entry
 * against what the setting accepts and puts the default in place of the rest; Write stores the
 * fields as integers. SettingsFollower caches the last result and reads again when the store's
 * table or its version changes, passing a new mix to the audio.
 */
#include "platform/PlayerSettings.h"

#include <initializer_list>

#include "platform/Engine.h"
#include "platform/Store.h"

namespace {

// An entry of 150 is reported and reads as the fallback; it is not clamped to 100.
int Percent(const StoreTable& table, const char* key, int fallback) {
    int value = table.GetInt(key, fallback);
    if (value >= 0 && value <= 100) return value;
    table.ReportUnusable(key, "a volume from 0 to 100");
    return fallback;
}

bool OnOff(const StoreTable& table, const char* key, bool fallback) {
    int value = table.GetInt(key, fallback ? 1 : 0);
    if (value == 0 || value == 1) return value == 1;
    table.ReportUnusable(key, "0 or 1");
    return fallback;
}

int FrameCap(const StoreTable& table, int fallback) {
    int value = table.GetInt(setting_keys::kFrameCap, fallback);
    for (int allowed : {30, 60, PlayerSettings::kUnlimitedFrames})
        if (value == allowed) return value;
    table.ReportUnusable(setting_keys::kFrameCap, "30, 60 or 0 (unlimited)");
    return fallback;
}

}  // namespace

PlayerSettings PlayerSettings::Read(const StoreTable& table) {
    using namespace setting_keys;
    const PlayerSettings defaults;
    PlayerSettings s;
    s.masterVolume = Percent(table, kMasterVolume, defaults.masterVolume);
    s.musicVolume = Percent(table, kMusicVolume, defaults.musicVolume);
    s.effectsVolume = Percent(table, kEffectsVolume, defaults.effectsVolume);
    s.muted = OnOff(table, kMute, defaults.muted);
    s.frameCap = FrameCap(table, defaults.frameCap);
    s.vsync = OnOff(table, kVsync, defaults.vsync);
    s.fullscreen = OnOff(table, kFullscreen, defaults.fullscreen);
    return s;
}

void PlayerSettings::Write(StoreTable& table) const {
    using namespace setting_keys;
    table.SetInt(kMasterVolume, masterVolume);
    table.SetInt(kMusicVolume, musicVolume);
    table.SetInt(kEffectsVolume, effectsVolume);
    table.SetInt(kMute, muted ? 1 : 0);
    table.SetInt(kFrameCap, frameCap);
    table.SetInt(kVsync, vsync ? 1 : 0);
    table.SetInt(kFullscreen, fullscreen ? 1 : 0);
}

AudioMix PlayerSettings::Mix() const {
    return AudioMix{static_cast<float>(masterVolume) / 100.0f, static_cast<float>(musicVolume) / 100.0f,
                    static_cast<float>(effectsVolume) / 100.0f, muted};
}

const PlayerSettings& SettingsFollower::Current(bool& changed) {
    const StoreTable& table = engine_.store().settings();
    // The address is compared too, since another table could carry the same version number; the
    // null start value makes the first call count as a change.
    changed = table_ != &table || version_ != table.version();
    if (changed) {
        table_ = &table;
        version_ = table.version();
        settings_ = PlayerSettings::Read(table);
    }
    return settings_;
}

// Each change is reported once per follower: a direct call to Current on the same follower takes
// it, and this method then leaves the mix alone.
void SettingsFollower::FollowAudio() {
    bool changed = false;
    const PlayerSettings& settings = Current(changed);
    if (changed) engine_.audio().SetMix(settings.Mix());
}
