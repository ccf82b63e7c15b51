// The first scene's component: after 3 seconds it loads the tutorial scene
// "GreenHand" on the very first launch and the battle scene "Game" on every later one.
#pragma once
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"

class Loading : public Component {
public:
    static constexpr float kWaitSeconds = 3.0f;

    void Start() override;

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::loading, Loading, Loda),
                     ON_NAMED_MESSAGE(messages::loading, Loading, LodaGreenHands))

private:
    void Loda();
    void LodaGreenHands();
};
