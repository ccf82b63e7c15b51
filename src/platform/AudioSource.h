// A sound source on a scene object: a clip, a volume and a hearing distance, played once
// through the engine's audio back end. Flat sources are heard at full volume anywhere;
// spatial ones fade out with the distance to the listener.
#pragma once
#include "platform/Component.h"
#include "platform/Message.h"

class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1.0f;
    // Beyond this many units from the listener a spatial source is no longer heard.
    float maxDistance = 500.0f;
    bool spatial = false;

    // Plays `clip` once from the object's current position; nothing without a clip.
    void Play();
};
