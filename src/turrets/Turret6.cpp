/*
 * Plugs the ricochet tower's table values and test key into TurretDesign.
 */
#include "turrets/Turret6.h"

#include "config/DataCtrl.h"
#include "platform/Input.h"

const RecordMap<Turret6::Row>& Turret6::Table() { return DataCtrl::Instance().dicBounceData; }

void Turret6::TakeExtras(const Row& row) {
    // Passes per volley: 2 with three living enemies listed shoots the first two.
    AttackEnemys = row.Extra;
    SecKill2 = row.Extra2;
}

void Turret6::TestKeys() {
    if (Input::GetKeyDown(KeyCode::C)) Upgrades();
}
