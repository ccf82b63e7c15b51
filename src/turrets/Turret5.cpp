/*
 * Supplies the lightning tower's table values, test keys and strike position to TurretDesign.
 */
#include "turrets/Turret5.h"

#include "config/DataCtrl.h"
#include "platform/Input.h"

const RecordMap<Turret5::Row>& Turret5::Table() { return DataCtrl::Instance().dicThunderboltData; }

void Turret5::TakeExtras(const Row& row) {
    AttackEnemys = row.Extra;
    SecKill = row.Extra2;
}

void Turret5::TestKeys() {
    if (Input::GetKeyDown(KeyCode::Space)) Upgrades();
    if (Input::GetKeyDown(KeyCode::Z)) Sell();
}

std::string Turret5::ReturnLV() const {
    const auto row = LevelRow();
    return row ? std::to_string(row->LV) : "0";
}

// Hides the shared Placement, which reads firePosition, a field this kind does not have.
ShotPlace Turret5::Placement(GameObject& enemy) const {
    // glm::quat takes w first, so this is the identity rotation.
    return {enemy.transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
}
