/*
 * Compares the saved energy with the spell's cost each frame and shows either the button or the
 * waiting line; without a spell, the button shows.
 */
#include "scenes/tutorial/TutorialEnergyGate.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "spells/SpellButton.h"

void TutorialEnergyGate::Update() {
    SpellButton* cast = spell.get();
    bool ready = !cast || prefs::Energy.Get() >= cast->Expend;
    if (GameObject* shown = button.get()) shown->SetActive(ready);
    if (Text* line = waiting.get()) line->SetEnabled(!ready);
}
