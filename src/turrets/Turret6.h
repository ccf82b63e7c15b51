// The ricochet tower (kind 6, Bounce table): fires a `Bullets6` orb that bounces on to
// enemies near the one it hit. AttackEnemys = Extra. Volley first. Test key C (upgrade).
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

class Turret6 : public TurretDesign<Turret6> {
public:
    using Row = BounceCsv;
    static constexpr int kKind = 6;
    static constexpr AttackOrder kOrder = AttackOrder::VolleyFirst;
    static constexpr bool kLogsRange = false;

    // Its fields after those every kind leads with (TurretDesign: _Instance .. bulletPrefab).

    ObjectRef firePosition;
    float AttackEnemys = 0.0f;
    float Harm = 0.0f;
    bool useLaser = false;
    ObjectRef laserEffect;
    std::vector<ObjectRef> enemys;
    Ref<CapsuleCollider> AttackRanger;
    // Never written or read by code.
    float SecKill = 0.0f;
    // Holds Extra2 of the level row; nothing reads it.
    float SecKill2 = 0.0f;
    int32_t SellNum = 0;
    std::string TurretName = "Turret";

    static const RecordMap<Row>& Table();
    void TakeExtras(const Row& row);
    void TestKeys();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::turret, Turret6, SetName),
                     ON_NAMED_MESSAGE(messages::turret, Turret6, Upgrades),
                     ON_NAMED_MESSAGE(messages::turret, Turret6, Sell))
};
