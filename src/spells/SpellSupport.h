// What the four spells and the prototype spell share outside their own classes: the
// refusals with their tips, the payment in energy, the field's attention while aiming,
// the spell sounds and the copies of effect templates.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "names/Texts.h"
#include "platform/Template.h"

class GameObject;

namespace spells {

inline const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// A cast refused while the spell cools down: the debug line and the tip "Skill cooling".
void RefuseCooling();
// Takes `cost` from the stored energy. With too little, or a cost no energy can pay
// (below 0 or above INT_MAX), nothing is taken: `lowEnergyLog` goes to the debug log,
// the tip line shows "MP Low", and the result is false.
bool PayEnergy(std::int64_t cost, std::string_view lowEnergyLog = texts::message::kMpLow.english);
// The damage of a spell level: perLevel × level + base, held to 0 .. INT_MAX so that
// no level, however far a hand edit pushed it, heals the enemies it strikes.
int DamageAt(int level, int perLevel, int base);
// UIBool of AndroidTouch: false while an aimed spell's button is held, so a finger
// that aims never pans the camera.
void SetFieldAttention(bool onField);
// A copy of `effect` at a world position, unturned, under `parent` if given; null (and
// an error in the log naming `what`) when the scene left the template unset.
GameObject* SpawnEffect(const TemplateRef& effect, glm::vec3 position, GameObject* parent, std::string_view what);

}  // namespace spells
