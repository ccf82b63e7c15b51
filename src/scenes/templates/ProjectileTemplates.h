// The projectile templates of the six turret kinds ("Bullets" .. "Bullets6"), each with
// its model, its trigger volume (the mortars' blast, the ricochet orb's bounce reach; the
// cannon shell has none) and its look (looks/ShotLook.h), which shows the hit effects of
// TurretEffects.h. Launch and hit sounds are the projectile classes' own.
#pragma once
#include <array>

#include "platform/Template.h"
#include "progress/PrefKeys.h"

// Entry k - 1 is the projectile of turret kind k.
using ProjectileTemplates = std::array<TemplateRef, prefs::kTurretKinds>;

// Builds fresh templates and their effects; the turret templates call it once.
ProjectileTemplates MakeProjectileTemplates();
