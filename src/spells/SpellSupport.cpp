/*
 * Backs a spell's cast with its refusals, payment, damage figure and effect copy. Both refusals
 * write a debug line and then show a tip, and a payment turns into a refusal only when the wallet
 * rejects the cost. The tip line and the touch handler are looked up on each call and skipped when
 * absent.
 */
#include "spells/SpellSupport.h"

#include <algorithm>
#include <string>

#include "battle/GameManager.h"
#include "names/Texts.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "progress/PrefKeys.h"
#include "progress/Wallet.h"
#include "spells/MagicTips.h"
#include "ui/AndroidTouch.h"

namespace spells {

namespace {

void ShowTip(std::string_view tip) {
    if (MagicTips* tips = MagicTips::_Instance.get()) tips->ShowMagicTips(std::string(tip));
}

}  // namespace

void RefuseCooling() {
    GameManager::DebugLog(texts::message::kSkillCooling.english);
    ShowTip(texts::message::kSkillCooling.english);
}

bool PayEnergy(std::int64_t cost, std::string_view lowEnergyLog) {
    if (prefs::TryPay(prefs::Energy, cost)) return true;
    GameManager::DebugLog(lowEnergyLog);
    ShowTip(texts::message::kMpLow.english);
    return false;
}

int DamageAt(int level, int perLevel, int base) {
    // Widened before multiplying, so a huge level cannot wrap; level -3 with perLevel 10 and base
    // 5 gives -25, returned as 0.
    std::int64_t damage = static_cast<std::int64_t>(perLevel) * level + base;
    return prefs::SaturateToInt(std::max<std::int64_t>(damage, 0));
}

void SetFieldAttention(bool onField) {
    if (AndroidTouch* touch = AndroidTouch::_Instance.get()) touch->UIBool = onField;
}

GameObject* SpawnEffect(const TemplateRef& effect, glm::vec3 position, GameObject* parent, std::string_view what) {
    if (!effect) {
        Debug::LogError("the scene gives the spell no template for " + std::string(what));
        return nullptr;
    }
    return &Instantiate(effect, position, kNoRotation, parent);
}

}  // namespace spells
