// The design every turret kind shares. A turret keeps the enemies inside its range
// volume in order of entry (a destroyed one leaves an empty entry, the dying are
// skipped), attacks every `attackRateTime` seconds by firing projectiles at the
// eligible enemies that entered first, and takes its statistics from the level row of
// its kind's table; its level lives in the store under its name ("T" + kind + id).
// It upgrades itself against coins and, by a test key, sells itself.
//
// A kind derives as `class TurretN : public TurretDesign<TurretN>` (with its Kept values
// as the second argument when its projectiles read some through `_Instance`). The
// fields that lead every kind's list, in the same order, are declared here; the kind
// declares the rest of its fields after them (names and order are the kind's) and what
// makes it differ:
//   using Row;                      its table's record type
//   static constexpr int kKind;     1 .. 6: the level-key prefix "T" + kKind
//   static constexpr AttackOrder kOrder;
//   static constexpr bool kLogsRange;   debug print of the range on start, SetName, Sell
//   static const RecordMap<Row>& Table();
//   void TakeExtras(const Row&);    what the table's Extra/Extra2 feed
//   void TestKeys();                its keyboard test keys
// and, where it differs from the default: Enemies() (the list `enemys`) and
// Placement() (at `firePosition`, or at the turret when the template has none).
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStats.h"
#include "battle/GameManager.h"
#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/Component.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Store.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "progress/PrefKeys.h"
#include "progress/Wallet.h"
#include "turrets/EnemyTags.h"
#include "turrets/TurretInstance.h"
#include "turrets/TurretLevels.h"

// The two orders in which the kinds run the steps of an attack.
enum class AttackOrder {
    // One eligible enemy alone in range is shot once; else a volley of AttackEnemys.
    SingleEnemyFirst,
    // The volley first, then (one enemy in range) one more shot at it; resets only on an empty list.
    VolleyFirst,
};

// Where a turret's projectile appears.
struct ShotPlace {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

template <typename Self, typename Kept = NoKeptValues>
class TurretDesign : public Component {
public:
    // The turret of this kind created last.
    static inline TurretInstance<Self, Kept> _Instance;
    // Seconds between two attacks: 100 / AttackSpeed of the level row.
    float attackRateTime = 1.0f;
    // Seconds since the last attack.
    float timer = 0.0f;
    // The projectile template.
    TemplateRef bulletPrefab;

    // Registers as the kind's last-created turret and finds the range volume.
    void Awake() override;
    // Active turrets are counted for the battle report.
    void OnEnable() override;
    // A parked turret hears no one leave its range, so it forgets the list; brought
    // back, it hears every enemy inside its range enter anew.
    void OnDisable() override;
    // The timer starts full, then the level row is applied: a turret that was named
    // before its start attacks on the first frame that finds an enemy.
    void Start() override;
    void Update() override;
    // Enemies (the eight enemy tags) join the range list, duplicates included.
    void OnTriggerEnter(Collider& other) override;
    // An enemy leaving takes its first entry out of the list.
    void OnTriggerExit(Collider& other) override;

    // "SetName": the level key becomes "T" + kind + `str`; the level row is applied.
    void SetName(std::string str);
    // Upgrade against coins: the price is Gold of the current row. Refused with "Max
    // level" at the last row of the table, and with "金币不足" without the coins or
    // when the price is one no purchase can pay (below 0); either refusal changes nothing.
    void Upgrades();
    // Credits 60 % of the Gold of rows 1 .. level (the last row standing in for levels
    // without one), the coins saturating at the int limit, and goes back to level 1,
    // staying in the scene.
    void Sell();
    // One attack on the enemies in the range list (the list holds at least one entry).
    void Attack();
    // Removes every empty entry from the range list, keeping the order of the rest.
    void UpdateEnemys();

    // The stored level of this turret (1 when its key is absent or below 1).
    int Level() const;
    // The level row of the stored level, the last row when that level has none.
    auto LevelRow() const;

    // The range list.
    std::vector<ObjectRef>& Enemies() { return self().enemys; }
    // Where a projectile aimed at `enemy` appears.
    ShotPlace Placement(GameObject& enemy) const;

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }

    void ApplyLevelRow(bool printRange);
    void AttackSingleEnemyFirst();
    void AttackVolleyFirst();
    // False (timer set full) when the list holds no enemy any more.
    bool DropEmptyEntries();
    // `passes` times: fire at the next entry that is neither empty nor dying.
    void FirePasses(size_t passes);
    // The volley of AttackEnemys passes, rounded up; none for 0 or less.
    void FireVolley();
    // Fires at the first entry that is neither empty nor dying; false when there is none.
    bool FireAtFirstLiving();
    void FireAt(GameObject& enemy);
};

// ---- The shared steps ----

namespace turret_detail {

inline constexpr MessageId kSetTarget{messages::projectile::SetTarget};
inline constexpr MessageId kSetTA{messages::projectile::SetTA};
inline std::string RangeText(float range) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(range));
    return buffer;
}

inline bool Eligible(const ObjectRef& entry) { return entry && !entry->CompareTag(tags::enemy::kDying); }

}  // namespace turret_detail

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::Awake() {
    _Instance = &self();
    self().AttackRanger = GetComponent<CapsuleCollider>();
    _Instance.Remember(self());
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::OnEnable() {
    ++BattleStats::Current().turretsActive;
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::OnDisable() {
    --BattleStats::Current().turretsActive;
    self().Enemies().clear();
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::Start() {
    self().timer = self().attackRateTime;
    ApplyLevelRow(Self::kLogsRange);
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::Update() {
    // An AttackSpeed of 0 makes the wait endless: such a turret never attacks, even
    // though its timer starts full.
    if (!self().useLaser && std::isfinite(self().attackRateTime)) {
        self().timer += Time::deltaTime();
        if (!self().Enemies().empty() && self().timer >= self().attackRateTime) {
            self().timer = 0.0f;
            Attack();
        }
    }
    self().TestKeys();
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::OnTriggerEnter(Collider& other) {
    enemy_tags::AppendOnEntry(self().Enemies(), other);
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::OnTriggerExit(Collider& other) {
    enemy_tags::RemoveOnExit(self().Enemies(), other);
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::SetName(std::string str) {
    self().TurretName = "T" + std::to_string(Self::kKind) + str;
    ApplyLevelRow(Self::kLogsRange);
}

template <typename Self, typename Kept>
int TurretDesign<Self, Kept>::Level() const {
    return turret_levels::StoredLevel(self().TurretName);
}

template <typename Self, typename Kept>
auto TurretDesign<Self, Kept>::LevelRow() const {
    return turret_levels::RowOrLast(Self::Table(), Level());
}

template <typename Self, typename Kept>
ShotPlace TurretDesign<Self, Kept>::Placement(GameObject&) const {
    // A template without a fire point fires from the turret itself.
    const GameObject* point = self().firePosition.get();
    const Transform& from = point ? point->transform() : transform();
    return {from.position(), from.rotation()};
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::ApplyLevelRow(bool printRange) {
    const auto row = LevelRow();
    // An empty table leaves the turret as it is; the bootstrap has reported the table.
    if (!row) return;
    self().Harm = row->Attack;
    // An AttackSpeed of 0 gives an endless wait: the turret never attacks.
    self().attackRateTime = 100.0f / row->AttackSpeed;
    self().TakeExtras(*row);
    if (printRange) GameManager::DebugLog(turret_detail::RangeText(row->AttackRange));
    // A range of 0 or less was reported when the table loaded; the template's range stays.
    if (self().AttackRanger && row->AttackRange > 0.0f) self().AttackRanger->SetRadius(row->AttackRange);
    _Instance.Remember(self());
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::Upgrades() {
    const int level = Level();
    const auto row = LevelRow();
    if (!row) return;
    // The table has no row to go to: refused before anything is charged.
    if (!turret_levels::HasNextLevel(Self::Table(), level)) {
        GameManager::ShowNotice("Max level");
        return;
    }
    if (!prefs::TryPay(prefs::Coin, row->Gold)) {
        if (GameManager::DebugOn()) Debug::LogError("金币不足");
        GameManager::ShowNotice("金币不足");
        return;
    }
    PlayerPrefs::SetInt(self().TurretName, level + 1);
    ApplyLevelRow(false);
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::Sell() {
    const int64_t sum = turret_levels::PaidUpTo(Self::Table(), Level());
    self().SellNum = prefs::SaturateToInt(sum);
    prefs::Credit(prefs::Coin, turret_levels::SaleCredit(sum));
    PlayerPrefs::SetInt(self().TurretName, prefs::kTurretLevelDefault);
    ApplyLevelRow(Self::kLogsRange);
    if (GameManager::DebugOn()) Debug::LogError("SellNum==" + std::to_string(self().SellNum));
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::Attack() {
    if constexpr (Self::kOrder == AttackOrder::SingleEnemyFirst)
        AttackSingleEnemyFirst();
    else
        AttackVolleyFirst();
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::UpdateEnemys() {
    auto& list = self().Enemies();
    std::erase_if(list, [](const ObjectRef& entry) { return !entry; });
}

template <typename Self, typename Kept>
bool TurretDesign<Self, Kept>::DropEmptyEntries() {
    auto& list = self().Enemies();
    if (!list.empty() && !list.front()) UpdateEnemys();
    if (!list.empty()) return true;
    self().timer = self().attackRateTime;
    return false;
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::AttackSingleEnemyFirst() {
    if (!DropEmptyEntries()) return;
    auto& list = self().Enemies();
    if (list.size() == 1 && turret_detail::Eligible(list.front())) {
        FireAt(*list.front());
        return;
    }
    if (self().AttackEnemys <= static_cast<float>(list.size()))
        FireVolley();
    else
        FirePasses(list.size());
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::AttackVolleyFirst() {
    if (!DropEmptyEntries()) return;
    auto& list = self().Enemies();
    const auto count = static_cast<float>(list.size());
    if (self().AttackEnemys <= count) FireVolley();
    if (self().AttackEnemys > count) {
        FirePasses(list.size());
        return;
    }
    if (list.size() == 1) FireAtFirstLiving();
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::FireVolley() {
    // A fractional count rounds up: the passes run while their counter is below it.
    if (self().AttackEnemys > 0.0f) FirePasses(static_cast<size_t>(std::ceil(self().AttackEnemys)));
}

// Each pass takes the next eligible entry in order of entry, so the volley goes to
// the first eligible enemies, and an enemy listed twice can be shot twice.
template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::FirePasses(size_t passes) {
    auto& list = self().Enemies();
    size_t next = 0;
    for (size_t pass = 0; pass < passes; ++pass) {
        while (next < list.size() && !turret_detail::Eligible(list[next])) ++next;
        if (next >= list.size()) return;
        FireAt(*list[next++]);
    }
}

template <typename Self, typename Kept>
bool TurretDesign<Self, Kept>::FireAtFirstLiving() {
    for (const ObjectRef& entry : self().Enemies())
        if (turret_detail::Eligible(entry)) {
            FireAt(*entry);
            return true;
        }
    return false;
}

template <typename Self, typename Kept>
void TurretDesign<Self, Kept>::FireAt(GameObject& enemy) {
    if (!self().bulletPrefab) return;
    const ShotPlace place = self().Placement(enemy);
    GameObject& shot = Instantiate(self().bulletPrefab, place.position, place.rotation);
    ++BattleStats::Current().shots;
    shot.BroadcastMessage(turret_detail::kSetTarget, ObjectRef(&enemy));
    shot.BroadcastMessage(turret_detail::kSetTA, ObjectRef(&gameObject()));
}
