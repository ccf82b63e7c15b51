#include "battle/CastleDamage.h"

#include <algorithm>
#include <cmath>

#include "battle/EnemyManager.h"
#include "platform/GameObject.h"

void CastleDamage::Book(double hitPoints) {
    if (!(hitPoints > 0.0)) return;
    total_ += hitPoints;
    if (hitter_.known() && hitter_.kind < static_cast<int>(kKinds))
        byKind_[static_cast<std::size_t>(hitter_.kind)][hitter_.boss ? 1 : 0] += hitPoints;
    else
        unknown_ += hitPoints;
}

double CastleDamage::Of(Attacker who) const {
    if (!who.known() || who.kind >= static_cast<int>(kKinds)) return unknown_;
    return byKind_[static_cast<std::size_t>(who.kind)][who.boss ? 1 : 0];
}

namespace {

// Whole percents that add up to 100: each line gets its share rounded down, and the
// points left go to the lines that lost the most by the rounding (the first on a tie).
void GivePercents(std::vector<CastleDamage::Share>& lines, double total) {
    std::vector<double> lost(lines.size());
    int given = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const double exact = 100.0 * lines[n].damage / total;
        lines[n].percent = static_cast<int>(std::floor(exact));
        lost[n] = exact - lines[n].percent;
        given += lines[n].percent;
    }
    for (; given < 100; ++given) {
        auto most = std::max_element(lost.begin(), lost.end());
        lines[static_cast<std::size_t>(most - lost.begin())].percent += 1;
        *most = -1.0;
    }
}

}  // namespace

std::vector<CastleDamage::Share> CastleDamage::Shares(std::size_t shown) const {
    std::vector<Share> kinds;
    for (std::size_t kind = 0; kind < kKinds; ++kind)
        for (int boss = 0; boss < 2; ++boss)
            if (byKind_[kind][static_cast<std::size_t>(boss)] > 0.0)
                kinds.push_back({{static_cast<int>(kind), boss == 1}, false, byKind_[kind][static_cast<std::size_t>(boss)]});
    // Stable: equal damage keeps the kind order.
    std::stable_sort(kinds.begin(), kinds.end(), [](const Share& a, const Share& b) { return a.damage > b.damage; });
    Share others{{}, true, unknown_};
    for (std::size_t n = shown; n < kinds.size(); ++n) others.damage += kinds[n].damage;
    if (kinds.size() > shown) kinds.resize(shown);
    if (others.damage > 0.0) kinds.push_back(others);
    if (!kinds.empty()) GivePercents(kinds, total_);
    return kinds;
}

// ---- who is hitting -----------------------------------------------------------------

namespace {

// The kind whose template in `templates` is named `name`, or -1.
int KindNamed(const std::vector<TemplateRef>& templates, const std::string& name) {
    for (std::size_t kind = 0; kind < templates.size(); ++kind)
        if (templates[kind] && templates[kind].name() == name) return static_cast<int>(kind);
    return Attacker::kUnknown;
}

}  // namespace

namespace castle_damage {

// An enemy's object keeps the name of the template it was made from, so the spawner's
// two template arrays tell its kind without the enemy having to carry it.
Attacker AttackerOf(const GameObject& object) {
    if (const CastleAttacker* signature = object.GetComponentInParent<CastleAttacker>()) return signature->who;
    const EnemyManager* spawner = EnemyManager::_Instance.get();
    if (!spawner) return {};
    if (int kind = KindNamed(spawner->GameArr, object.name()); kind != Attacker::kUnknown) return {kind, false};
    if (int kind = KindNamed(spawner->GameBoosArr, object.name()); kind != Attacker::kUnknown) return {kind, true};
    return {};
}

void SignShot(GameObject& shot, const GameObject& shooter) {
    CastleAttacker* signature = shot.GetComponent<CastleAttacker>();
    if (!signature) signature = &shot.AddComponent<CastleAttacker>();
    signature->who = AttackerOf(shooter);
}

}  // namespace castle_damage
