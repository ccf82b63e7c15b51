/*
 * Keeps the indicator in step with the audio system's pause flag. No copy of the flag is held
 * here, so a press flips whatever it is at that moment.
 */
#include "sound/AudioUI.h"

#include "platform/Audio.h"
#include "platform/GameObject.h"

void AudioUI::Start() { ShowSoundOff(AudioSystem::paused()); }

void AudioUI::SoundOnOff() {
    bool pauseNow = !AudioSystem::paused();
    ShowSoundOff(pauseNow);
    AudioSystem::SetPaused(pauseNow);
}

void AudioUI::ShowSoundOff(bool visible) {
    if (GameObject* indicator = soundOff.get()) indicator->SetActive(visible);
}
