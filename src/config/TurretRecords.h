// The statistics of one turret level, one record type per turret kind. Kinds 1, 2 and
// 4 share one layout, kinds 3, 5 and 6 add `Extra2`; what `Extra` and `Extra2` mean
// depends on the kind (see docs/data.md).
#pragma once
#include <cstdint>
#include <string>

// Row of the "Tower", "Turret" and "TurretDown" tables.
struct TurretLevelRow {
    int32_t ID = 0;           // the turret level the row describes
    int32_t LV = 0;           // level number shown to the player
    float Attack = 0.0f;      // damage of one hit before the global multiplier
    float AttackSpeed = 0.0f; // the turret fires every 100 / AttackSpeed seconds
    float AttackRange = 0.0f; // radius of the range volume
    float Extra = 0.0f;
    int32_t Gold = 0;         // price of the upgrade to the next level
    std::string Describe;     // text of the turret panel
};

// Row of the "TurretSpeed", "ThunderBolt" and "Bounce" tables.
struct TurretLevelRow2 {
    int32_t ID = 0;
    int32_t LV = 0;
    float Attack = 0.0f;
    float AttackSpeed = 0.0f;
    float AttackRange = 0.0f;
    float Extra = 0.0f;
    float Extra2 = 0.0f;
    int32_t Gold = 0;
    std::string Describe;
};

// Kind 1 (`Turret`): `Extra` = enemies shot at in one attack.
struct TowerCsv : TurretLevelRow {};
// Kind 2 (`Turret2`): `Extra` = blast radius of its shell.
struct TurretCsv : TurretLevelRow {};
// Kind 4 (`Turret4`): `Extra` = instant-kill chance in percent.
struct TurretDownCsv : TurretLevelRow {};
// Kind 3 (`Turret3`): `Extra` = blast radius, `Extra2` = 100 x the speed each hit takes off.
struct TurretSpeedCsv : TurretLevelRow2 {};
// Kind 5 (`Turret5`): `Extra` = enemies struck in one attack; `Extra2` is read but unused.
struct ThunderboltCsv : TurretLevelRow2 {};
// Kind 6 (`Turret6`): `Extra` = enemies shot at in one attack; `Extra2` is read but unused.
struct BounceCsv : TurretLevelRow2 {};
