/*
 * Plugs the frost mortar's table, blast and slowing values into TurretDesign.
 */
#include "turrets/Turret3.h"

#include "config/DataCtrl.h"
#include "platform/Input.h"

const RecordMap<Turret3::Row>& Turret3::Table() { return DataCtrl::Instance().dicTurretSpeedData; }

void Turret3::TakeExtras(const Row& row) {
    BlowRanger = row.Extra;
    // The table holds hundredths: 50 gives 0.5.
    Setspeed = row.Extra2 / 100.0f;
}

void Turret3::TestKeys() {
    if (Input::GetKeyDown(KeyCode::S)) Upgrades();
}
