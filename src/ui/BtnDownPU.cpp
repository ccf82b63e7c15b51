/*
 * Suspends a card's dragging from press to release, looking the drag component up each time and
 * skipping a missing one.
 */
#include "ui/BtnDownPU.h"

#include "platform/GameObject.h"
#include "ui/UDragMove.h"

void BtnDownPU::OnPointerDown(PointerEventData&) { SetDragEnabled(false); }

void BtnDownPU::OnPointerUp(PointerEventData&) { SetDragEnabled(true); }

void BtnDownPU::SetDragEnabled(bool enabled) {
    if (GameObject* card = TA.get())
        if (UDragMove* drag = card->GetComponent<UDragMove>()) drag->SetEnabled(enabled);
}
