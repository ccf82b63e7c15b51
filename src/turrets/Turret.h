// The cannon (kind 1, Tower table): fires a `Bullets` shell from its fire position at
// each enemy it attacks; AttackEnemys comes from the table. Test keys Space (upgrade)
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

class Turret : public TurretDesign<Turret> {
public:
    using Row = TowerCsv;
    static constexpr int kKind = 1;
    static constexpr AttackOrder kOrder = AttackOrder::SingleEnemyFirst;
    static constexpr bool kLogsRange = true;

    // Its fields after those every kind leads with (TurretDesign: _Instance .. bulletPrefab).

    ObjectRef firePosition;
    float AttackEnemys = 0.0f;
    float Harm = 0.0f;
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

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::turret, Turret, SetName),
                     ON_NAMED_MESSAGE(messages::turret, Turret, Upgrades),
                     ON_NAMED_MESSAGE(messages::turret, Turret, Sell))
};
