/*
 * Runs a pickup from its drop to its payout. Start sets its height and schedules MoveCoin, which
 * finds the counter, has the subclass fix the value and starts the Fly routine. Fly steps toward
 * the counter once a frame until Arrive credits the value, plays the sound and removes the object.
 */
#include "enemies/RewardPickup.h"

#include "enemies/HomingStep.h"
#include "names/Messages.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "sound/Audioman.h"

namespace {
constexpr float kWaitSeconds = 1.0f;
constexpr float kWaitingHeight = 0.5f;
}  // namespace

void RewardPickup::Start() {
    Invoke(messages::pickup::MoveCoin, kWaitSeconds);
    glm::vec3 position = transform().position();
    position.y = kWaitingHeight;
    transform().SetPosition(position);
}

void RewardPickup::MoveCoin() {
    target = GameObject::Find(CounterPath());
    if (target) distanceToTarget = glm::distance(transform().position(), target->transform().position());
    // The value is fixed before the first flight step, which may already arrive.
    TakeValue();
    StartCoroutine(Fly());
}

Routine RewardPickup::Fly() {
    while (move) {
        // Without a counter the pickup waits where it is.
        const GameObject* counter = target.get();
        if (counter && HomingStep::Advance(transform(), counter->transform().position(), distanceToTarget, speed,
                                           Time::deltaTime()))
            Arrive();
        co_await NextFrame{};
    }
}

void RewardPickup::Arrive() {
    // Ends the loop in Fly, so a further resume cannot credit the value twice.
    move = false;
    Credit();
    Audioman::PlayHeard("Coin");
    Destroy(&gameObject());
}
