// Holds back a hint's button until the player has the energy for the spell the hint
// is about, and says what it waits for meanwhile: a cast pressed short of energy would
// only show "MP Low", and the step would be spent for nothing. Energy comes from the
// enemies that fall, so the wait is short in the showcase battle.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class SpellButton;
class Text;

class TutorialEnergyGate : public Component {
public:
    Ref<SpellButton> spell;
    ObjectRef button;
    // Shown instead of the button while the energy is short.
    Ref<Text> waiting;

    void Update() override;
};
