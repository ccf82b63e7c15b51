// The lightning tower (kind 5, ThunderBolt table): has no fire position; its `Bullets5`
// appears on the enemy and strikes it. AttackEnemys = Extra. Test keys Space (upgrade)
// and Z (sale).
#pragma once
#include <string>
#include <vector>

#include "config/TableConverter.h"
#include "config/TurretRecords.h"
#include "names/Messages.h"
#include "platform/Message.h"
#include "platform/Template.h"
#include "turrets/TurretDesign.h"

class CapsuleCollider;

class Turret5 : public TurretDesign<Turret5> {
public:
    using Row = ThunderboltCsv;
    static constexpr int kKind = 5;
    static constexpr AttackOrder kOrder = AttackOrder::SingleEnemyFirst;
    static constexpr bool kLogsRange = true;

    // Its fields after those every kind leads with (TurretDesign: _Instance .. bulletPrefab).

    float AttackEnemys = 0.0f;
    float Harm = 0.0f;
    // Holds Extra2 of the level row; nothing reads it.
    float SecKill = 0.0f;
    bool useLaser = false;
    ObjectRef laserEffect;
    std::vector<ObjectRef> enemys;
    Ref<CapsuleCollider> AttackRanger;
    int32_t SellNum = 0;
    std::string TurretName = "Turret";

    // LV of the level row as decimal text.
    std::string ReturnLV() const;

    static const RecordMap<Row>& Table();
    void TakeExtras(const Row& row);
    void TestKeys();
    // The strike appears at the enemy's position, unrotated.
    ShotPlace Placement(GameObject& enemy) const;

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::turret, Turret5, SetName),
                     ON_NAMED_MESSAGE(messages::turret, Turret5, Upgrades),
                     ON_NAMED_MESSAGE(messages::turret, Turret5, Sell))
};
