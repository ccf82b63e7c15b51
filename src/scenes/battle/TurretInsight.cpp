/*
 * Each frame this reads the turret selected in UPickup, writes its battle record into three labels
 * and sets the preview radius on its range ring. A radius of 0 means no preview, which is also
 * what NextLevelRange returns when there is no next level, so Update passes its result straight
 * on. The turret whose ring was last set is remembered, so that ring can be reset when the
 * selection changes or the component is disabled.
 */
#include "scenes/battle/TurretInsight.h"

#include <array>
#include <cstdio>
#include <optional>

#include "battle/BattleStats.h"
#include "platform/GameObject.h"
#include "platform/Store.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "scenes/templates/TurretTemplates.h"
#include "scenes/looks/RangeRing.h"
#include "turrets/TurretLevels.h"
#include "ui/UPickup.h"

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
    // Assigns only when the text differs, so calling this every frame leaves an unchanged label
    // alone.
    if (Text* shown = label.get(); shown && shown->text != text) shown->text = text;
}

RangeRing* RingOf(GameObject* turret) {
    Transform* holder = turret ? turret->transform().Find(kRangeRingName) : nullptr;
    return holder ? holder->gameObject().GetComponent<RangeRing>() : nullptr;
}

}  // namespace

std::string StatAmount(double value, int decimals) {
    static constexpr std::array<const char*, 4> kScales{"", "k", "M", "G"};
    size_t scale = 0;
    // Plain up to 9999; past that, the next scale as soon as a number reaches 1000 of one.
    while (scale + 1 < kScales.size() && value >= (scale == 0 ? 10000.0 : 1000.0)) {
        // 12345 becomes 12.345 and prints as 12.3k; 1234567 takes two rounds to 1.234567 and
        // prints as 1.2M. Past G there is no further scale, so the number just grows longer.
        value /= 1000.0;
        ++scale;
    }
    // Three figures are enough once a number is scaled.
    const int places = scale == 0 ? decimals : value < 100.0 ? 1 : 0;
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*f%s", places, value, kScales[scale]);
    return text.data();
}

float TurretInsight::NextLevelRange(const GameObject& turret) {
    const int kind = prefs::TurretKindOf(turret.name());
    if (kind == 0) return 0.0f;
    const int level = turret_levels::StoredLevel(turret.name());
    if (turret_levels::AtLastLevel(kind, level)) return 0.0f;
    const std::optional<TurretLevelRow2> next = turret_levels::RowOf(kind, level + 1);
    return next ? next->AttackRange : 0.0f;
}

void TurretInsight::Update() {
    const UPickup* pickup = UPickup::_Instance.get();
    GameObject* turret = pickup ? pickup->Selected() : nullptr;
    ShowStats(turret);
    const bool previewing = turret && PointerOnUpgrade();
    Preview(turret, previewing ? NextLevelRange(*turret) : 0.0f);
}

void TurretInsight::ShowStats(const GameObject* turret) {
    // No turret, or one without a record, shows zeros instead of the previous turret's numbers.
    const BattleStats::TurretRecord* record = turret ? BattleStats::Current().RecordOf(turret) : nullptr;
    SetText(kills, std::to_string(record ? record->kills : 0));
    SetText(dealt, StatAmount(record ? record->damage : 0.0));
    SetText(dps, StatAmount(record ? record->DamagePerSecond(Time::time()) : 0.0, 1));
}

// The event system's hit of the last interface pass: the button or a part of it.
bool TurretInsight::PointerOnUpgrade() const {
    const GameObject* hit = EventSystem::current().objectUnderPointer();
    return hit && upgrade && hit->transform().IsChildOf(upgrade->transform());
}

void TurretInsight::Preview(GameObject* turret, float radius) {
    // Moving to another turret clears the old ring first; for the same turret the radius is simply
    // overwritten below.
    if (!(previewed_ == ObjectRef(turret)))
        if (RangeRing* before = RingOf(previewed_.get())) before->previewRadius = 0.0f;
    previewed_ = turret;
    if (RangeRing* ring = RingOf(turret)) ring->previewRadius = radius;
}
