/*
 * Plugs the reaper's table, kill chance and test key into TurretDesign.
 */
#include "turrets/Turret4.h"

#include "config/DataCtrl.h"
#include "platform/Input.h"

const RecordMap<Turret4::Row>& Turret4::Table() { return DataCtrl::Instance().dicTurretDownData; }

// ApplyLevelRow calls Remember after this, so the new chance is kept.
void Turret4::TakeExtras(const Row& row) { SecKill = row.Extra; }

void Turret4::TestKeys() {
    if (Input::GetKeyDown(KeyCode::C)) Upgrades();
}
