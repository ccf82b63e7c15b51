/*
 * Plays catalog clips through SDL_mixer, whose channels, volumes and music are global to the
 * process. CreateSdlAudio probes for an output first, then Open starts SDL audio and the mixer and
 * loads the chunks, and the destructor takes this down in reverse. Play picks a chunk by its
 * catalog index, works out its gain and claims a free channel. The global pause and the player's
 * hold are separate flags acting on the same channels, so releasing one has to check the other.
 */
#include "platform/desktop/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/desktop/audio/AudioOutputProbe.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
// A battle can set off dozens of effects in one frame; past the last step, plays are dropped.
constexpr int kFirstChannelCount = 32;
constexpr int kMostChannels = 256;
constexpr float kFullVolumeDistance = 1.0f;

void Report(const std::string& text) {
    if (Engine::HasCurrent())
        Debug::LogWarning(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(ClipCatalog catalog, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        // Undoes the subsystem start above, since no SdlAudio exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kFirstChannelCount);
    std::unique_ptr<SdlAudio> audio(new SdlAudio(std::move(catalog)));
    // Loading comes after the device is open because Mix_LoadWAV converts samples to the device's
    // format.
    audio->LoadChunks();
    return audio;
}

SdlAudio::SdlAudio(ClipCatalog catalog) : catalog_(std::move(catalog)) {}

SdlAudio::~SdlAudio() {
    // Playback stops before the chunks and music it reads are freed, and they are freed before the
    // mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (Mix_Chunk* chunk : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::LoadChunks() {
    for (const CatalogClip& entry : catalog_.entries()) {
        Mix_Chunk* chunk = Mix_LoadWAV(entry.path.c_str());
        if (!chunk) Report("Sound clip " + entry.path + " does not load: " + Mix_GetError());
        // A null is stored too, so that chunks_ keeps the same indices as the catalog entries.
        chunks_.push_back(chunk);
    }
}

std::optional<AudioClip> SdlAudio::FindClip(std::string_view name) const { return catalog_.Find(name); }

float SdlAudio::Attenuation(float distance, float maxDistance) {
    if (distance <= kFullVolumeDistance) return 1.0f;
    if (distance >= maxDistance) return 0.0f;
    // With maxDistance 21, a distance of 11 gives 1 - 10 / 20 = 0.5. The returns above leave only
    // distances between 1 and maxDistance, so the divisor is above zero.
    return 1.0f - (distance - kFullVolumeDistance) / (maxDistance - kFullVolumeDistance);
}

float SdlAudio::Gain(const PlayRequest& request) const {
    float gain = std::clamp(request.volume, 0.0f, 1.0f);
    if (request.positional) gain *= Attenuation(glm::length(request.position - listener_), request.maxDistance);
    return gain;
}

void SdlAudio::Play(const PlayRequest& request, double) {
    if (paused_) return;
    const CatalogClip* entry = catalog_.FindEntry(request.clip);
    if (!entry) return;
    // The entry's offset in the catalog's array is the chunk's index, so the catalog must not
    // change after LoadChunks.
    Mix_Chunk* chunk = chunks_[static_cast<size_t>(entry - catalog_.entries().data())];
    float gain = Gain(request);
    // A clip that would be silent returns here and takes no channel.
    if (!chunk || gain <= 0.0f) return;
    int channel = FreeChannel();
    if (channel < 0) return;
    // The volume is set before the channel starts, so no sample is heard too loud.
    Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, chunk, 0);
}

int SdlAudio::FreeChannel() {
    for (;;) {
        // -1 searches all channels. When all are busy the count doubles, 32, 64, 128, 256, and the
        // search runs again; at 256 the play is given up.
        int channel = Mix_GroupAvailable(-1);
        if (channel >= 0) return channel;
        int count = channelCount();
        if (count >= kMostChannels) return -1;
        Mix_AllocateChannels(std::min(count * 2, kMostChannels));
    }
}

// A negative argument only asks for the count and changes nothing; the getters below use -1 in the
// same way.
int SdlAudio::channelCount() const { return Mix_AllocateChannels(-1); }

int SdlAudio::pausedChannels() const { return Mix_Paused(-1); }

int SdlAudio::effectsVolume() const { return Mix_MasterVolume(-1); }

int SdlAudio::musicVolume() const { return Mix_VolumeMusic(-1); }

void SdlAudio::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        // Clips the player's pause holds stay held.
        if (!held_) Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudio::SetMix(const AudioMix& mix) {
    // A gain of 0.5 becomes 64 of 128. The mixer applies the master volume on top of the channel
    // volumes set in Play, so clips already playing change too.
    Mix_MasterVolume(static_cast<int>(std::lround(mix.EffectsGain() * MIX_MAX_VOLUME)));
    Mix_VolumeMusic(static_cast<int>(std::lround(mix.MusicGain() * MIX_MAX_VOLUME)));
}

// Holding pauses the channels playing now; a clip started while held plays on a free
// channel. The music goes on: it is not a sound of the battle.
void SdlAudio::SetHeld(bool held) {
    // A repeated hold must do nothing, or it would also pause clips started since the first one.
    if (held == held_) return;
    held_ = held;
    // Released under the global pause, the channels stay paused; SetPaused(false) resumes them
    // later, as held_ is then false.
    if (held)
        Mix_Pause(-1);
    else if (!paused_)
        Mix_Resume(-1);
}

bool SdlAudio::PlayMusic(std::string_view clipName, bool loop) {
    const CatalogClip* entry = catalog_.FindEntry(clipName);
    if (!entry) return false;
    // musicClip_ names the loaded track. The same name skips loading but still starts from the
    // beginning below; a failed load clears the name, so the next call tries again.
    if (musicClip_ != clipName) {
        StopMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(entry->path.c_str());
        musicClip_ = music_ ? std::string(clipName) : std::string();
        if (!music_) {
            Report("Music " + entry->path + " does not load: " + Mix_GetError());
            return false;
        }
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) return false;
    // Music asked for during the global pause is started and paused at once, so that
    // SetPaused(false) lets it be heard.
    if (paused_) Mix_PauseMusic();
    return true;
}

void SdlAudio::StopMusic() { Mix_HaltMusic(); }

bool SdlAudio::musicPlaying() const { return Mix_PlayingMusic() != 0; }

std::unique_ptr<AudioBackend> CreateSdlAudio(const std::string& dataDir) {
    ClipCatalog catalog = ClipCatalog::Read(dataDir);
    for (const std::string& problem : catalog.problems()) Report(problem);
    // An empty text means the probe found something. Otherwise Open is skipped and the text
    // becomes the reason in the report below.
    std::string error = MissingAudioOutput(AudioPlaces::FromEnvironment());
    if (error.empty()) {
        // Open receives a copy of the catalog, so the original is still there for the silent back
        // end if opening fails.
        if (auto audio = SdlAudio::Open(catalog, error)) return audio;
    }
    Report("No audio device (" + error + "): the game runs without sound");
    return std::make_unique<SilentAudio>(std::move(catalog));
}
