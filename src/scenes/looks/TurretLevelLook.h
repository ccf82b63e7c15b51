// Shows how far a turret has been upgraded on its model: a gold band from level 10, a
// pair of banners from level 20 and a glowing gem floating over it from level 30, each
// step keeping the ones below. It reads the turret's stored level (under the turret
// object's name) every frame and when the turret comes back from the warehouse, so an
// upgrade, a test key or a sale shows on the model in the frame it happens. Looks
// only: the turret never reads it.
#pragma once
#include <array>
#include <cstddef>

#include "platform/Component.h"
#include "platform/Ref.h"

class TurretLevelLook : public Component {
public:
    // The levels at which a mark is added, lowest first.
    static constexpr std::array<int, 3> kSteps = {10, 20, 30};

    // The turret whose level is shown (its object's name is its level key), and the
    // mark of each step: shown from kSteps[i] on, hidden below.
    ObjectRef turret;
    std::array<ObjectRef, kSteps.size()> marks;

    // How many steps a turret of `level` has reached (0 .. 3).
    static std::size_t StepsReached(int level);

    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
    void Show(std::size_t steps);
    std::size_t shown_ = kSteps.size() + 1;  // none laid out yet
};
