// The sound button: switches the global audio pause on and off, and shows the "sound
// off" indicator while the pause is on. The pause is not saved, so the indicator is
// read from it on start (it may have been switched in an earlier scene).
#pragma once
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class AudioUI : public Component {
public:
    ObjectRef soundOff;

    void Start() override;
    // Button handler (bound to the button in the scene).
    void SoundOnOff();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::sound, AudioUI, SoundOnOff))

private:
    void ShowSoundOff(bool visible);
};
