/*
 * Plays a clip by copying the sound template and broadcasting the clip to the copy; without a
 * template it logs an error and plays nothing.
 */
#include "names/Messages.h"
#include "sound/MusicPlayer.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"

void MusicPlayer::Awake() { _Instance = this; }

void MusicPlayer::OnDestroy() {
    if (_Instance.Is(this)) _Instance = nullptr;
}

void MusicPlayer::PlayMusic(AudioClip clip) {
    if (!ga) {
        Debug::LogError("MusicPlayer: the sound template ga is not set");
        return;
    }
    Instantiate(ga).BroadcastMessage(messages::sound::OnPlay, MessageArg{std::move(clip)});
}
