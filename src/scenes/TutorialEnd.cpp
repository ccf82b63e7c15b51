/*
 * Brings up the start control by two routes: Update compares the spawner's level with the first
 * non-zero one it saw, and Finish runs its body once, adding the closing card and spotlight.
 */
#include "scenes/TutorialEnd.h"

#include "battle/EnemyManager.h"
#include "platform/GameObject.h"
#include "ui/UIManager.h"

void TutorialEnd::Update() {
    EnemyManager* spawner = EnemyManager::_Instance.get();
    if (!spawner || spawner->LeveNum == 0) return;
    // Kept from the first non-zero reading: if that is 3, the control appears once LeveNum reaches
    // 4.
    if (firstLevel_ == 0) firstLevel_ = spawner->LeveNum;
    if (spawner->LeveNum > firstLevel_) ShowStart();
}

void TutorialEnd::Finish() {
    if (finished_) return;
    finished_ = true;
    if (GameObject* place = spotlightPlace.get(); place && spotlight) Instantiate(spotlight, place);
    if (GameObject* shown = card.get()) shown->SetActive(true);
    ShowStart();
}

void TutorialEnd::ShowStart() {
    if (GameObject* shown = start.get()) shown->SetActive(true);
}

// Leaving is the same as the restart after a defeat: time runs again, "Game" loads.
void TutorialEnd::StartGame() {
    if (UIManager* ui = UIManager::_Instance.get()) ui->OverBtn();
}
