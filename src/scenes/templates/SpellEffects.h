// The effects of the spells, as templates the spell bar hands to the spells: the glow
// around the castle while the damage boost lasts (the boost removes it), the heal's
// column of light, the meteor with its fiery trail, the meteor's impact, the frost
// strike, and the two aim markers: flat rings the size of the spell's area, whose
// trigger volume is that area. The heal, impact and frost copies remove themselves
// once they have played.
#pragma once
#include "platform/Template.h"

namespace spell_effects {

// Radius of the aimed spells' areas, in world units: about a quarter of the ring of
// enemies that stands around the castle, so a well-placed meteor hits a crowd but not
// the whole field.
inline constexpr float kAreaRadius = 4.0f;
// The meteor's fall: 20.2 units at 12 a second land it in 1.7 seconds, well within
// the 5 seconds it lives.
inline constexpr float kMeteorSpeed = 12.0f;
// How long the self-removing effects play.
inline constexpr float kHealSeconds = 1.6f;
inline constexpr float kImpactSeconds = 1.2f;
inline constexpr float kFrostSeconds = 1.8f;

TemplateRef BoostGlow();
TemplateRef HealLight();
// The meteor, carrying Aerolite with kMeteorSpeed and the impact effect.
TemplateRef Meteor();
TemplateRef MeteorImpact();
TemplateRef FrostStrike();
// The markers, carrying Magic3PlanSprite and Magic4PlanSprite.
TemplateRef MeteorMarker();
TemplateRef FrostMarker();

}  // namespace spell_effects
