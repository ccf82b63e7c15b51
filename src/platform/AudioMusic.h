// Background music, for audio back ends that can stream one looping track beside the
// one-shot clips. Back ends without it (headless recording, silent fallback) ignore the calls.
#pragma once
#include <string_view>

#include "platform/Audio.h"

// The optional music part of an audio back end.
class MusicCapable {
public:
    virtual ~MusicCapable() = default;
    // Starts the clip called `clipName` as the music track; false when there is no such clip.
    virtual bool PlayMusic(std::string_view clipName, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual bool musicPlaying() const = 0;
};

// Starts the music on `audio` if it can play music; false otherwise or when the clip is unknown.
inline bool PlayMusic(AudioBackend& audio, std::string_view clipName, bool loop = true) {
    auto* music = dynamic_cast<MusicCapable*>(&audio);
    return music && music->PlayMusic(clipName, loop);
}

inline void StopMusic(AudioBackend& audio) {
    if (auto* music = dynamic_cast<MusicCapable*>(&audio)) music->StopMusic();
}

inline bool MusicPlaying(const AudioBackend& audio) {
    auto* music = dynamic_cast<const MusicCapable*>(&audio);
    return music && music->musicPlaying();
}
