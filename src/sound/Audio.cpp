/*
 * Plays the clip on the object's sound source, if it has one, and destroys the object after the
 * clip's length either way.
 */
#include "sound/Audio.h"

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Template.h"

void Audio::OnPlay(AudioClip clip) {
    Clip = std::move(clip);
    if (auto* source = GetComponent<AudioSource>()) {
        source->clip = Clip;
        source->Play();
    }
    StartCoroutine(cliplength());
}

Routine Audio::cliplength() {
    co_await WaitSeconds{Clip.length};
    Destroy(&gameObject());
}
