// A soldier: a blow on every attack, and a projectile too when it has a projectile template.
#pragma once
#include "enemies/ProjectileMeleeEnemy.h"

class Enemy9 final : public ProjectileMeleeEnemy {};
