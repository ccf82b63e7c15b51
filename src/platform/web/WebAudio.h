// The browser's audio back end, on Web Audio (WebAudio.js): every clip of the data
// package decoded at start, one-shots as many at once as are asked for, spatial plays
// fading out with the distance to the listener as on the desktop, a background music
// track, the player's volumes, and the global pause (which also stands for a hidden tab).
// The player's pause silences the effects under way rather than holding them.
// Browsers let a page make sound only after a press or a tap: Unlock() is called then,
// and until that first gesture the one-shots are dropped and the music waits to start.
#pragma once
#include <string>

#include "platform/Audio.h"
#include "platform/AudioMusic.h"
#include "platform/ClipCatalog.h"

class WebAudio : public AudioBackend, public MusicCapable {
public:
    // Reads the clips of `<dataDir>/Sounds` and hands them to the page to decode.
    explicit WebAudio(const std::string& dataDir);

    // The page's first press, tap or key: the sound may start.
    void Unlock();
    bool unlocked() const;

    std::optional<AudioClip> FindClip(std::string_view name) const override { return catalog_.Find(name); }
    // Dropped while paused: a one-shot started under the pause would be stale by its end.
    void Play(const PlayRequest& request, double gameTime) override;
    void SetPaused(bool paused) override;
    bool paused() const override { return paused_; }
    void SetListener(glm::vec3 position) override { listener_ = position; }
    void SetMix(const AudioMix& mix) override;
    void SetHeld(bool held) override;
    const AudioMix& mix() const { return mix_; }

    bool PlayMusic(std::string_view clipName, bool loop) override;
    void StopMusic() override;
    bool musicPlaying() const override;

    // Volume of a spatial play at `distance` from the listener: full within one unit,
    // falling linearly to silence at `maxDistance`.
    static float Attenuation(float distance, float maxDistance);

private:
    int IndexOf(std::string_view clipName) const;
    void ApplyVolumes() const;

    ClipCatalog catalog_;
    glm::vec3 listener_{0.0f};
    AudioMix mix_;
    bool paused_ = false;
    bool held_ = false;
};
