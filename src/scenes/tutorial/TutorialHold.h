// Keeps the tutorial going on whatever the player does meanwhile, on the tutorial
// scene's "Novice" object:
// - While the tutorial waits for the player (an intro page, a hint card's button, the
//   highlight mask), the showcase battle holds (time scale 0), so a player who reads
//   one page for ten minutes still finds every step; once the steps are done it runs.
// - The settings (Escape, or the menu's gear) open over the tutorial: its canvas is
//   put away while they are open and given back when they close, the hole measured
//   again on its control.
// - A highlighted control that an open panel covers gets that panel closed, and a mask
//   whose control went away (its panel closed by Escape) goes too, so the bright spot
//   is always the control itself.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class TutorialEnd;

class TutorialHold : public Component {
public:
    // The tutorial's canvas "Canvas", and the battle canvas "Canvasui".
    ObjectRef tutorialCanvas;
    ObjectRef battleCanvas;
    // The battle screen's settings panel.
    ObjectRef settings;
    ObjectRef mask;
    // What waits for the player when shown: the pages, the hint cards' buttons, the mask.
    std::vector<ObjectRef> waits;
    Ref<TutorialEnd> end;

    void Update() override;
    // The showcase battle is held now.
    bool battleHeld() const { return battleHeld_; }

private:
    bool WaitingForPlayer() const;
    void HoldForSettings();
    void GiveBack();
    void HoldTheBattle();
    void DropMaskOfHiddenControl();
    void UncoverTarget();

    bool heldForSettings_ = false;
    bool waitedWhenHeld_ = false;
    bool battleHeld_ = false;
};
