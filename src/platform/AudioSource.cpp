/*
 * Copies the source's fields into a request, which later moves leave unchanged.
 */
#include "platform/AudioSource.h"

#include "platform/Audio.h"
#include "platform/Transform.h"

void AudioSource::Play() {
    if (clip.name.empty()) return;
    AudioSystem::Play(PlayRequest{clip.name, transform().position(), spatial, volume, maxDistance});
}
