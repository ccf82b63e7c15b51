/*
 * Plugs the mortar's table, blast radius and test key into TurretDesign.
 */
#include "turrets/Turret2.h"

#include "config/DataCtrl.h"
#include "platform/Input.h"

const RecordMap<Turret2::Row>& Turret2::Table() { return DataCtrl::Instance().dicTurretsvData; }

// Runs before ApplyLevelRow calls Remember, so the new radius is kept.
void Turret2::TakeExtras(const Row& row) { BlowRange = row.Extra; }

void Turret2::TestKeys() {
    if (Input::GetKeyDown(KeyCode::X)) Upgrades();
}
