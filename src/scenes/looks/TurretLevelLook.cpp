/*
 * Turns the turret's stored level into a count of steps and switches the marks only when that
 * count changes.
 */
#include "scenes/looks/TurretLevelLook.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "turrets/TurretLevels.h"

std::size_t TurretLevelLook::StepsReached(int level) {
    return static_cast<std::size_t>(std::count_if(kSteps.begin(), kSteps.end(), [level](int step) { return level >= step; }));
}

void TurretLevelLook::Follow() {
    if (!turret) return;
    const std::size_t steps = StepsReached(turret_levels::StoredLevel(turret->name()));
    // shown_ starts at 4, which no count reaches, so the first pass always sets the marks.
    if (steps != shown_) Show(steps);
}

void TurretLevelLook::Show(std::size_t steps) {
    shown_ = steps;
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (GameObject* mark = marks[i].get()) mark->SetActive(i < steps);
}
