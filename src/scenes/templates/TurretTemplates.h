// The six turret templates "T1" .. "T6" of a battle (cannon, mortar, frost mortar,
// reaper, lightning tower, ricochet tower), with their projectiles and hit effects.
// A copy is the turret object itself: the turret component, its range volume (a
// capsule trigger on the object, its radius set by the turret from its level row), the
// model with a head that turns to the enemy last fired at, the fire position (none for
// the lightning tower, whose strike appears at the target) and an inactive child
// "RangeRing" that the selection panel activates to show the range. The copy's pivot is
// its foot, its scale 1 (the range radius is in world units). See docs/turrets.md.
#pragma once
#include <array>

#include "platform/Template.h"
#include "progress/PrefKeys.h"

// Entry k - 1 is the template of kind k ("T1" at 0 ... "T6" at 5).
using TurretTemplates = std::array<TemplateRef, prefs::kTurretKinds>;

// Builds fresh templates (and their projectile and effect templates); a scene calls it once.
TurretTemplates MakeTurretTemplates();

// The name of the range ring's child, for the panel that shows it.
inline constexpr const char* kRangeRingName = "RangeRing";
