/*
 * Gathers the steps that casts have in common, acting on the stored energy and on scene objects
 * reached through _Instance. A missing tip line or touch handler is passed over, so a refusal is
 * still logged without them.
 */
#include "spells/SpellSupport.h"

#include <string>

#include "battle/GameManager.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "progress/PrefKeys.h"
#include "spells/MagicTips.h"
#include "ui/AndroidTouch.h"

namespace spells {

namespace {

void ShowTip(std::string_view tip) {
    if (MagicTips* tips = MagicTips::_Instance.get()) tips->ShowMagicTips(std::string(tip));
}

}  // namespace

void RefuseCooling() {
    GameManager::DebugLog(kSkillCooling);
    ShowTip(kSkillCooling);
}

bool PayEnergy(int cost, std::string_view lowEnergyLog) {
    int energy = prefs::Energy.Get();
    // Energy equal to the cost is enough: 30 stored against a cost of 30 leaves 0.
    if (energy < cost) {
        GameManager::DebugLog(lowEnergyLog);
        ShowTip(kMpLow);
        return false;
    }
    prefs::Energy.Set(energy - cost);
    return true;
}

void SetFieldAttention(bool onField) {
    if (AndroidTouch* touch = AndroidTouch::_Instance.get()) touch->UIBool = onField;
}

GameObject* SpawnEffect(const TemplateRef& effect, glm::vec3 position, GameObject* parent, std::string_view what) {
    // Instantiate yields a reference, so an unset template has to be caught here to reach the
    // caller as null.
    if (!effect) {
        Debug::LogError("the scene gives the spell no template for " + std::string(what));
        return nullptr;
    }
    return &Instantiate(effect, position, kNoRotation, parent);
}

}  // namespace spells
