/*
 * Flips a stored state on a left click and enables the mark graphic to match it.
 */
#include "platform/ui/Toggle.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State and graphic change before the listeners run, so a listener reading isOn sees the new
    // value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

bool Toggle::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// Brings the mark in line with the initial state, which no setter has shown.
void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.get()) mark->SetEnabled(isOn_);
}
