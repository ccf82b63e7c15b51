/*
 * Plays the game's sounds by passing clip numbers and gains to C functions that the page provides.
 * A clip's number is its index in catalog_, fixed when the constructor loads the files, and plays
 * by name look it up through IndexOf. The pause, mix and listener are kept here too, so Play can
 * drop or fade a sound before the page hears of it.
 */
#include "platform/web/WebAudio.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/Debug.h"

extern "C" {
void gatehold_audio_open(int clipCount);
void gatehold_audio_load(int clip, const unsigned char* bytes, int length);
void gatehold_audio_unlock();
int gatehold_audio_unlocked();
void gatehold_audio_play(int clip, float gain);
void gatehold_audio_set_paused(int paused);
void gatehold_audio_set_volumes(float effects, float music);
void gatehold_audio_hold(int held);
void gatehold_audio_play_music(int clip, int loop);
void gatehold_audio_stop_music();
int gatehold_audio_music_playing();
}

namespace {

constexpr float kFullVolumeDistance = 1.0f;

// A file that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

WebAudio::WebAudio(const std::string& dataDir) : catalog_(ClipCatalog::Read(dataDir)) {
    for (const std::string& problem : catalog_.problems()) Debug::LogWarning(problem);
    gatehold_audio_open(static_cast<int>(catalog_.entries().size()));
    for (size_t i = 0; i < catalog_.entries().size(); ++i) {
        // The bytes live only until the end of this pass, so the pointer is valid just for the
        // load call.
        const std::vector<unsigned char> bytes = FileBytes(catalog_.entries()[i].path);
        gatehold_audio_load(static_cast<int>(i), bytes.data(), static_cast<int>(bytes.size()));
    }
}

void WebAudio::Unlock() { gatehold_audio_unlock(); }
bool WebAudio::unlocked() const { return gatehold_audio_unlocked() != 0; }

// Past both tests maxDistance is above 1, so the divisor is positive. Distance 4 of 7 gives 1 -
// 3/6 = 0.5.
float WebAudio::Attenuation(float distance, float maxDistance) {
    if (distance <= kFullVolumeDistance) return 1.0f;
    if (distance >= maxDistance) return 0.0f;
    return 1.0f - (distance - kFullVolumeDistance) / (maxDistance - kFullVolumeDistance);
}

int WebAudio::IndexOf(std::string_view clipName) const {
    const CatalogClip* entry = catalog_.FindEntry(clipName);
    // The subtraction needs FindEntry to return a pointer into entries() itself. An unknown name
    // gives -1, which callers must test.
    return entry ? static_cast<int>(entry - catalog_.entries().data()) : -1;
}

void WebAudio::Play(const PlayRequest& request, double) {
    const int clip = IndexOf(request.clip);
    if (paused_ || clip < 0) return;
    // The volume is limited before the fading: a request of 1.6 at half attenuation plays at 0.5,
    // not 0.8.
    float gain = std::clamp(request.volume, 0.0f, 1.0f);
    if (request.positional) gain *= Attenuation(glm::length(request.position - listener_), request.maxDistance);
    if (gain > 0.0f) gatehold_audio_play(clip, gain);
}

void WebAudio::SetPaused(bool paused) {
    paused_ = paused;
    gatehold_audio_set_paused(paused ? 1 : 0);
}

void WebAudio::SetMix(const AudioMix& mix) {
    mix_ = mix;
    ApplyVolumes();
}

// Web Audio cannot pause one source and not another: the player's pause silences the
// effects under way (they run on unheard) while the ones started meanwhile are heard.
void WebAudio::SetHeld(bool held) {
    // The page is told only of changes, so repeated calls cost nothing.
    if (held == held_) return;
    held_ = held;
    gatehold_audio_hold(held ? 1 : 0);
}

void WebAudio::ApplyVolumes() const { gatehold_audio_set_volumes(mix_.EffectsGain(), mix_.MusicGain()); }

// True means the clip is known and was passed on, not that it is heard yet. Unlike Play, this does
// not check paused_.
bool WebAudio::PlayMusic(std::string_view clipName, bool loop) {
    const int clip = IndexOf(clipName);
    if (clip < 0) return false;
    gatehold_audio_play_music(clip, loop ? 1 : 0);
    return true;
}

void WebAudio::StopMusic() { gatehold_audio_stop_music(); }
bool WebAudio::musicPlaying() const { return gatehold_audio_music_playing() != 0; }
