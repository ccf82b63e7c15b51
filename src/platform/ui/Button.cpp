/*
 * Turns left-button pointer hooks into a pressed flag and a click notification, and works the
 * state out from that flag and the current interactability on each call.
 */
#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Button::State Button::state() const {
    if (!IsInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

Graphic* Button::graphic() const {
    if (Graphic* target = targetGraphic.get()) return target;
    return GetComponent<Graphic>();
}

void Button::OnPointerDown(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp(PointerEventData& data) {
    // Interactability isn't asked here, so a button turned off mid-press still drops its flag.
    if (data.button == PointerButton::Left) pressed_ = false;
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) onClick.Invoke();
}

// A disabled button gets no OnPointerUp, so the flag would otherwise outlast the press.
void Button::OnDisable() { pressed_ = false; }
