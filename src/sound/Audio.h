// The behaviour of a sound template copy: told which clip to play by the named message
// "OnPlay", it plays the clip once and removes its object when the clip has run its
// length in game time (so the copy stays while game time stands still).
#pragma once
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"

class Audio : public Component {
public:
    AudioClip Clip;

    // Plays `clip` on this object's sound source, then destroys the object after its length.
    void OnPlay(AudioClip clip);

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::sound, Audio, OnPlay))

private:
    Routine cliplength();
};
