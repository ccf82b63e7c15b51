// The audio interface: clips by name with their length, played once (at a point or
// flat). The desktop back end plays them through SDL2_mixer; the recording back end of
// headless runs counts what was played and keeps the latest plays.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Message.h"

struct PlayRequest {
    std::string clip;
    glm::vec3 position{0.0f};
    bool positional = false;   // false: heard at full volume wherever the listener is
    float volume = 1.0f;
    float maxDistance = 500.0f;  // hearing distance for positional plays
};

// The player's volumes (0 to 1) and mute, set from the settings; the global audio pause
// is apart from them.
struct AudioMix {
    float master = 1.0f;
    float music = 1.0f;
    float effects = 1.0f;
    bool muted = false;
    bool operator==(const AudioMix&) const = default;

    float EffectsGain() const { return muted ? 0.0f : master * effects; }
    float MusicGain() const { return muted ? 0.0f : master * music; }
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // The clip with this exact name, or nothing.
    virtual std::optional<AudioClip> FindClip(std::string_view name) const = 0;
    virtual void Play(const PlayRequest& request, double gameTime) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool paused() const = 0;
    virtual void SetListener(glm::vec3 position) { (void)position; }
    // The player's volumes and mute.
    virtual void SetMix(const AudioMix& mix) { (void)mix; }
    // The player's pause: the clips playing now wait until it ends; clips started
    // meanwhile (a panel's click) are heard. Independent of the global pause.
    virtual void SetHeld(bool held) { (void)held; }
};

struct RecordedPlay {
    std::string clip;
    double time = 0.0;
    glm::vec3 position{0.0f};
    bool positional = false;
};

// Headless back end: knows a list of clip names and lengths, counts every play and keeps
// the latest ones, so that a run of any length holds a fixed amount of them.
class RecordingAudio : public AudioBackend {
public:
    // plays() keeps at least this many of the latest plays (and at most twice as many).
    static constexpr size_t kRecentPlays = 4096;

    void AddClip(AudioClip clip) { clips_.push_back(std::move(clip)); }
    std::optional<AudioClip> FindClip(std::string_view name) const override;
    void Play(const PlayRequest& request, double gameTime) override;
    void SetPaused(bool paused) override { paused_ = paused; }
    bool paused() const override { return paused_; }
    void SetMix(const AudioMix& mix) override { mix_ = mix; }
    void SetHeld(bool held) override { held_ = held; }
    // The latest plays, oldest first: every play until kRecentPlays have been made.
    const std::vector<RecordedPlay>& plays() const { return plays_; }
    // Every play of the run, however many plays() still holds.
    uint64_t playCount() const { return playCount_; }
    const AudioMix& mix() const { return mix_; }
    bool held() const { return held_; }

private:
    std::vector<AudioClip> clips_;
    std::vector<RecordedPlay> plays_;
    uint64_t playCount_ = 0;
    bool paused_ = false;
    AudioMix mix_;
    bool held_ = false;
};

// The game's view of the audio back end of the current engine.
class AudioSystem {
public:
    static std::optional<AudioClip> FindClip(std::string_view name);
    static void PlayClipAtPoint(const AudioClip& clip, glm::vec3 position, float volume = 1.0f);
    static void Play(const PlayRequest& request);
    // The global pause of all audio.
    static void SetPaused(bool paused);
    static bool paused();
};
