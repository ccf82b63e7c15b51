// The reaper (kind 4, TurretDown table): fires a `Bullets4` shell that kills outright
// with a chance of SecKill in 101 (SecKill = Extra, read by every reaper shell from the
// reaper created last). Volley first. Test key C (upgrade).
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

// What the reaper shells read from the last-created reaper.
struct Turret4Kept {
    float SecKill = 0.0f;
};

class Turret4 : public TurretDesign<Turret4, Turret4Kept> {
public:
    using Row = TurretDownCsv;
    static constexpr int kKind = 4;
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
    // Instant-kill chance in percent.
    float SecKill = 0.0f;
    int32_t SellNum = 0;
    std::string TurretName = "Turret";

    static const RecordMap<Row>& Table();
    void TakeExtras(const Row& row);
    void TestKeys();
    static Turret4Kept KeepOf(const Turret4& turret) { return {turret.SecKill}; }

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::turret, Turret4, SetName),
                     ON_NAMED_MESSAGE(messages::turret, Turret4, Upgrades),
                     ON_NAMED_MESSAGE(messages::turret, Turret4, Sell))
};
