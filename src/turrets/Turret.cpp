/*
 * Supplies the cannon's own steps to TurretDesign, which applies the level row and polls the test
 * keys each frame.
 */
#include "turrets/Turret.h"

#include "config/DataCtrl.h"
#include "platform/Input.h"

const RecordMap<Turret::Row>& Turret::Table() { return DataCtrl::Instance().dicTowerCsvData; }

void Turret::TakeExtras(const Row& row) { AttackEnemys = row.Extra; }

void Turret::TestKeys() {
    if (Input::GetKeyDown(KeyCode::Space)) Upgrades();
    if (Input::GetKeyDown(KeyCode::Z)) Sell();
}

std::string Turret::ReturnLV() const {
    const auto row = LevelRow();
    // "0" stands for an empty table, as levels past its end get the last row.
    return row ? std::to_string(row->LV) : "0";
}
