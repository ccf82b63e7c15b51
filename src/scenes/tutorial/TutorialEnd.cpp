#include "scenes/tutorial/TutorialEnd.h"

#include "battle/My.h"
#include "platform/GameObject.h"
#include "ui/UIManager.h"

namespace {

void LetTheCastleFall() {
    if (My* castle = My::_Instance.get()) castle->canFall = true;
}

}  // namespace

void TutorialEnd::Finish() {
    if (finished_) return;
    finished_ = true;
    LetTheCastleFall();
    if (GameObject* shown = card.get()) shown->SetActive(true);
    if (GameObject* shown = start.get()) shown->SetActive(true);
    if (GameObject* place = spotlightPlace.get(); place && spotlight) Instantiate(spotlight, place);
}

// Leaving is the same as the restart after a defeat: time runs again, "Game" loads.
void TutorialEnd::StartGame() {
    if (UIManager* ui = UIManager::_Instance.get()) ui->OverBtn();
}
