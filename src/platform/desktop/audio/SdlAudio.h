// The desktop audio back end on SDL2_mixer: every clip of the data folder loaded at
// start, one-shots on as many mixer channels as are needed at once, spatial plays
// fading out with the distance to the listener, a background music track, and the
// global pause of everything. When no audio device can be opened (CI, a headless
// server) the front end gets a silent back end that still knows every clip. The player's
// volumes and pause (SetMix, SetHeld) sit beside the global pause and never change it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/AudioMusic.h"
#include "platform/ClipCatalog.h"

struct Mix_Chunk;
struct _Mix_Music;

class SdlAudio : public AudioBackend, public MusicCapable {
public:
    // Opens the audio device and loads the catalog's clips; null (and `error` set) when
    // the device cannot be opened.
    static std::unique_ptr<SdlAudio> Open(ClipCatalog catalog, std::string& error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::optional<AudioClip> FindClip(std::string_view name) const override;
    // Plays the clip once on a free channel (more are allocated when all are busy).
    // Dropped while paused: a one-shot started under the pause would be stale by its end.
    void Play(const PlayRequest& request, double gameTime) override;
    void SetPaused(bool paused) override;
    bool paused() const override { return paused_; }
    void SetListener(glm::vec3 position) override { listener_ = position; }
    // Effects through the mixer's master volume, music through its own.
    void SetMix(const AudioMix& mix) override;
    void SetHeld(bool held) override;

    bool PlayMusic(std::string_view clipName, bool loop) override;
    void StopMusic() override;
    bool musicPlaying() const override;

    int channelCount() const;
    // Channels waiting under a pause (the player's or the global one).
    int pausedChannels() const;
    // The mixer's volumes now, 0 to 128: the effects' (its master volume) and the music's.
    int effectsVolume() const;
    int musicVolume() const;
    // Volume of a spatial play at `distance` from the listener: full within one unit,
    // falling linearly to silence at `maxDistance`.
    static float Attenuation(float distance, float maxDistance);

private:
    explicit SdlAudio(ClipCatalog catalog);
    void LoadChunks();
    // A channel that plays nothing, allocating more when all are busy; -1 at the limit.
    int FreeChannel();
    float Gain(const PlayRequest& request) const;

    ClipCatalog catalog_;
    std::vector<Mix_Chunk*> chunks_;  // by catalog entry; null when the file did not load
    _Mix_Music* music_ = nullptr;
    std::string musicClip_;
    glm::vec3 listener_{0.0f};
    bool paused_ = false;
    bool held_ = false;
};

// The back end of a run without an audio device: knows the clips, plays nothing.
class SilentAudio : public AudioBackend {
public:
    explicit SilentAudio(ClipCatalog catalog) : catalog_(std::move(catalog)) {}
    std::optional<AudioClip> FindClip(std::string_view name) const override { return catalog_.Find(name); }
    void Play(const PlayRequest&, double) override {}
    void SetPaused(bool paused) override { paused_ = paused; }
    bool paused() const override { return paused_; }

private:
    ClipCatalog catalog_;
    bool paused_ = false;
};

// The desktop front end's audio: the SDL2_mixer back end over the clips of
// `<dataDir>/Sounds`, or a silent one when no device is found or opens. Problems go to
// the log.
std::unique_ptr<AudioBackend> CreateSdlAudio(const std::string& dataDir);
