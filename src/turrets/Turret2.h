// The mortar (kind 2, Turret table): fires a `Bullets2` shell that hurts every enemy
// its blast sphere touched on the way; Extra is the blast radius, which the shells of
// every mortar read from the one created last. Test key X (upgrade).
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

// What the mortar shells read from the last-created mortar.
struct Turret2Kept {
    float BlowRange = 0.0f;
};

class Turret2 : public TurretDesign<Turret2, Turret2Kept> {
public:
    using Row = TurretCsv;
    static constexpr int kKind = 2;
    static constexpr AttackOrder kOrder = AttackOrder::SingleEnemyFirst;
    static constexpr bool kLogsRange = false;

    // Its fields after those every kind leads with (TurretDesign: _Instance .. bulletPrefab).

    ObjectRef firePosition;
    // Never set by code: the template's value.
    float AttackEnemys = 0.0f;
    float Harm = 0.0f;
    // Blast radius of its shell.
    float BlowRange = 0.0f;
    bool useLaser = false;
    ObjectRef laserEffect;
    // The range list, under this kind's name.
    std::vector<ObjectRef> enemys2;
    Ref<CapsuleCollider> AttackRanger;
    int32_t SellNum = 0;
    std::string TurretName = "Turret";

    static const RecordMap<Row>& Table();
    void TakeExtras(const Row& row);
    void TestKeys();
    static Turret2Kept KeepOf(const Turret2& turret) { return {turret.BlowRange}; }
    std::vector<ObjectRef>& Enemies() { return enemys2; }

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::turret, Turret2, SetName),
                     ON_NAMED_MESSAGE(messages::turret, Turret2, Upgrades),
                     ON_NAMED_MESSAGE(messages::turret, Turret2, Sell))
};
