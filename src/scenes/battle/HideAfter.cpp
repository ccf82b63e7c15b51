/*
 * Adds up unscaled frame time and hides its object at the limit.
 */
#include "scenes/battle/HideAfter.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

void HideAfter::Update() {
    shownFor_ += Time::unscaledDeltaTime();
    if (shownFor_ >= seconds) gameObject().SetActive(false);
}
