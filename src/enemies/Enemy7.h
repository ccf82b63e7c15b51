// A soldier whose slowed look stays on while it is slowed, even when an aimed spell
// marks or unmarks it.
#pragma once
#include "enemies/ProjectileMeleeEnemy.h"

class Enemy7 final : public ProjectileMeleeEnemy {
protected:
    void WhileSlowed() override { SetColor(kLookSlowed); }
};
