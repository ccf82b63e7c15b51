// Hides its object a set time after it was shown, in unscaled time, so a message still
// goes away while the game is paused (the win panel sets the time scale to 0). A message
// shown again while it shows ("MessageShown") stays its full time from then.
#pragma once
#include "names/Messages.h"
#include "platform/Component.h"

class HideAfter : public Component {
public:
    float seconds = 2.0f;

    void OnEnable() override { shownFor_ = 0.0f; }
    void Update() override;
    void MessageShown() { shownFor_ = 0.0f; }
    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::notice, HideAfter, MessageShown))

private:
    float shownFor_ = 0.0f;
};
