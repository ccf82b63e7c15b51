// The design of the two reward pickups (CoinEff, EnergyEff): dropped at an enemy's
// death, a pickup waits one second at height 0.5, then flies along an arc to its
// counter under the camera rig and adds its value to the stored amount.
#pragma once
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class RewardPickup : public Component {
public:
    // The counter it flies to, found by path when the flight begins.
    ObjectRef target;
    float speed = 10.0f;
    float distanceToTarget = 0.0f;
    bool move = true;

    void Start() override;
    // Begins the flight (a delayed call one second after the start).
    void MoveCoin();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::pickup, RewardPickup, MoveCoin))

protected:
    // Path of the counter object, "Main Camera/Main Camera/...".
    virtual const char* CounterPath() const = 0;
    // Fixes the value credited on arrival; called when the flight begins.
    virtual void TakeValue() = 0;
    // Adds the value to the stored amount.
    virtual void Credit() = 0;

private:
    Routine Fly();
    void Arrive();
};
