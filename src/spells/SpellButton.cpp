/*
 * Holds what the spell buttons share: level values, upgrades, payment and the cooldown. Awake must
 * set the level values before Start copies m_CD_0 into the time left. StartCooldown then only
 * raises CD_Trigger, and Update counts down until it clears the flag and calls OnCooldownOver.
 */
#include "spells/SpellButton.h"

#include <string>

#include "battle/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "progress/Wallet.h"
#include "spells/CooldownView.h"
#include "spells/SpellSupport.h"

// Even at the int limits the product stays far inside the 64-bit range.
std::int64_t SpellButton::PriceAt(int level, int priceBase) {
    // The cast drops any fraction; level 2 with a base of 300 costs 2 × 1.2 × 300 = 720.
    return static_cast<std::int64_t>(static_cast<double>(level) * 1.2 * static_cast<double>(priceBase));
}

void SpellButton::Awake() { SetLevelValues(Level()); }

void SpellButton::Start() {
    CD_Trigger = false;
    m_CD_Left = m_CD_0;
    m_Masks = cooldown_view::OverlayOf(gameObject());
    m_Texts = cooldown_view::CountdownOf(gameObject());
    cooldown_view::Hide(m_Masks, m_Texts);
}

void SpellButton::Update() {
    if (CD_Trigger) CountDown();
}

void SpellButton::CountDown() {
    m_CD_Left -= Time::deltaTime();
    cooldown_view::Write(m_Masks, m_Texts, m_CD_Left, m_CD_0);
    if (m_CD_Left >= 0.0f) return;
    CD_Trigger = false;
    // Refilled here because StartCooldown does not set the time; the next cooldown relies on it.
    // The state is reset before the hook runs, so OnCooldownOver sees a ready spell.
    m_CD_Left = m_CD_0;
    cooldown_view::Hide(m_Masks, m_Texts);
    OnCooldownOver();
}

int SpellButton::Level() const { return LevelKey().Get(); }

std::int64_t SpellButton::UpgradePrice() const { return PriceAt(Level(), PriceBase()); }

bool SpellButton::Upgrades() {
    int level = Level();
    std::int64_t price = PriceAt(level, PriceBase());
    GameManager::DebugLog(std::to_string(price));
    // A payable price keeps the level far below INT_MAX, so level + 1 cannot wrap.
    if (!prefs::TryPay(prefs::Coin, price)) return false;
    LevelKey().Set(level + 1);
    // Applies the new level to this button at once, without waiting for another Awake.
    SetLevelValues(level + 1);
    return true;
}

void SpellButton::StartCooldown() {
    CD_Trigger = true;
    cooldown_view::Show(m_Masks, m_Texts);
}

void SpellButton::BindClickToCast() {
    Button* button = GetComponent<Button>();
    if (!button) return;
    // The listener holds a handle rather than a bare `this`, so a click after the spell is
    // destroyed does nothing.
    Ref<SpellButton> self(this);
    // Leaves one listener, so one click cannot cast twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
        if (SpellButton* spell = self.get()) spell->SpellCast();
    });
}

bool SpellButton::PayForCast(std::string_view lowEnergyLog) {
    // Checked before paying, so a click during the cooldown costs no energy.
    if (CD_Trigger) {
        spells::RefuseCooling();
        return false;
    }
    if (!spells::PayEnergy(Expend, lowEnergyLog)) return false;
    StartCooldown();
    GameManager::DebugLog("可以释放技能");
    return true;
}
