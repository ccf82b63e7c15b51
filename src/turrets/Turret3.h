// The frost mortar (kind 3, TurretSpeed table): fires a `Bullets3` shell whose blast
// hurts and slows; Extra is the blast radius (read by every frost shell from the
// frost mortar created last), Extra2 / 100 the speed each hit takes off. Volley first.
// Test key S (upgrade).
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

// What the frost shells read from the last-created frost mortar.
struct Turret3Kept {
    float BlowRanger = 0.0f;
};

class Turret3 : public TurretDesign<Turret3, Turret3Kept> {
public:
    using Row = TurretSpeedCsv;
    static constexpr int kKind = 3;
    static constexpr AttackOrder kOrder = AttackOrder::VolleyFirst;
    static constexpr bool kLogsRange = false;

    // Its fields after those every kind leads with (TurretDesign: _Instance .. bulletPrefab).

    ObjectRef firePosition;
    // Never set by code: the template's value.
    float AttackEnemys = 0.0f;
    float Harm = 0.0f;
    bool useLaser = false;
    ObjectRef laserEffect;
    std::vector<ObjectRef> enemys;
    Ref<CapsuleCollider> AttackRanger;
    // Blast radius of its shell.
    float BlowRanger = 0.0f;
    // Speed taken off each enemy hit.
    float Setspeed = 0.0f;
    int32_t SellNum = 0;
    std::string TurretName = "Turret";

    static const RecordMap<Row>& Table();
    void TakeExtras(const Row& row);
    void TestKeys();
    static Turret3Kept KeepOf(const Turret3& turret) { return {turret.BlowRanger}; }

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::turret, Turret3, SetName),
                     ON_NAMED_MESSAGE(messages::turret, Turret3, Upgrades),
                     ON_NAMED_MESSAGE(messages::turret, Turret3, Sell))
};
