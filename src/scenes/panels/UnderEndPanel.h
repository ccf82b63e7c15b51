// On the panels that end a stretch of battle (the game-over and the win panel): when
// one opens, what was open under it closes, so nothing of the battle's interface shows
// through the dimmed screen or waits under it. Every open panel that closes with a button
// (the Upgrades menu, the turret and purchase panels, the sale question, the message, the
// settings, the help) is closed by pressing that button, so each closes the way it
// always does; a turret card the player was dragging goes back to its slot, and an aimed
// spell held down loses its marker and gives back the energy it took (it was never cast).
#pragma once
#include "platform/Component.h"

class ClearUnderEndPanel : public Component {
public:
    // The field keeps no attention afterwards (the castle has fallen), whatever the
    // closed panels gave back.
    bool keepFieldOff = false;

    void OnEnable() override;

private:
    void ClosePanels();
};

namespace under_end_panel {

// Puts back a card that is being dragged and ends the press on it.
void DropDraggedCards();
// Takes away the marker of an aimed spell whose press is held, and refunds its cost.
void CancelHeldAims();

}  // namespace under_end_panel
