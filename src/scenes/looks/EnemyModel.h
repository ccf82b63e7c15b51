// The enemy models: each kind's silhouette (build, headgear, weapon, shield, colour
// band) put together from primitive shapes, in each of the three looks, with the parts
// EnemyMotion moves. One look is laid out as
//   look
//     Pose            everything that moves with the body (child 0)
//       Body          the torso, the first mesh of the look (a spell tints its material)
//       ...           legs, mantle, head, headgear, shield
//       Arm           the weapon hand, the pivot the weapon swings about
//         ...         the weapon; "Glow" at its tip, shown while casting
//       Flash         a white shell over the body, shown for a moment when hit
//     Ring / Frost / Aura   the look's marks on the ground (marked, slowed, boss)
#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/MeshRenderer.h"

class GameObject;
class Material;

namespace enemy_model {

enum class Build { Slim, Stocky, Armoured, Robed, Round, Hulking };
enum class Headgear { Bare, Hood, Helmet, Plume, Horns, WizardHat };
enum class Weapon { Sword, Bow, Spear, Staff, Club, Sling, Axe, Bomb };

// What a kind looks like; the look's tint is laid over `color`, `band` and the skin.
struct Silhouette {
    Build build;
    glm::vec4 color;  // clothes or armour
    glm::vec4 band;   // mantle, belt and shield: the colour that tells the kinds apart
    Headgear head;
    Weapon weapon;
    bool shield;
    glm::vec4 glow;  // the staff's orb and the cast glow
};

// The names of the moving parts, as EnemyMotion finds them.
inline constexpr const char* kPose = "Pose";
inline constexpr const char* kArm = "Arm";
inline constexpr const char* kGlow = "Glow";
inline constexpr const char* kFlash = "Flash";
inline constexpr const char* kMarkRing = "Ring";

// The materials every copy of one kind shares, one set per look.
struct KindMaterials {
    std::shared_ptr<Material> body[3], skin[3], band[3];
    std::shared_ptr<Material> legs, wood, metal, horn;
    std::shared_ptr<Material> orb, glow, gold, flash, ice, aura;  // glowing
};

KindMaterials MakeKindMaterials(const Silhouette& s);

// Builds one look (`look` 0 normal, 1 marked, 2 slowed) under `parent`, named `name`.
GameObject& BuildLook(GameObject& parent, const char* name, const Silhouette& s, const KindMaterials& m, int look,
                      bool boss);

}  // namespace enemy_model
