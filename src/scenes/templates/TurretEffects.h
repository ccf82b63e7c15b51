// The hit effects of the turrets' projectiles, each a template whose copy plays once
// and removes itself (a HitFlash, see looks/HitFlash.h). Every one is laid out for
// radius 1; the projectile's look gives the copy the radius it covers, so the mortar's
// blast ring and the frost burst are exactly as wide as the shell's blast.
#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/Template.h"

class Material;

struct TurretEffects {
    TemplateRef spark;          // cannon shell: a bright spark
    TemplateRef blastRing;      // mortar shell: a fire ring running out to the blast radius
    TemplateRef frostBurst;     // frost shell: frost and ice spikes over the blast radius
    TemplateRef reaperHit;      // reaper shard, ordinary hit: a small violet flash
    TemplateRef killFlash;      // reaper shard, instant kill: a pillar of violet light
    TemplateRef lightningBolt;  // lightning strike: a bolt from the sky onto the target
    TemplateRef orbHop;         // ricochet orb: a green flash at each enemy it hops to
};

// Builds fresh effect templates; a scene calls it once.
TurretEffects MakeTurretEffects();

// A material for the turret content's glowing parts: lit, mixed towards its flat colour
// by `emission` (1: glows in its own colour); below alpha 1 it is drawn see-through.
std::shared_ptr<Material> GlowMaterial(glm::vec4 color, float emission = 1.0f);
