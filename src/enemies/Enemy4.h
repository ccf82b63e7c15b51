// A spear thrower: blows, and with its skill a skill shot on a fifth of the attacks.
#pragma once
#include "enemies/SkillShotEnemy.h"

class Enemy4 final : public SkillShotEnemy {};
