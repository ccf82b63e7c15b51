// The world of a battle: the ground on the layer "Character" (which aimed spells ray
// cast against), the four spawn lines where the waves come in (a rift with a row of
// portal stones along each), the ground worn from them to the castle, ruins and
// scenery, the castle "My" with its health bar, and the camera rig "Main Camera" with
// the pickup targets "Coin" and "Energy" under its camera.
#pragma once

class GameObject;

// The layer of the ground.
inline constexpr int kCharacterLayer = 8;
inline constexpr const char* kCharacterLayerName = "Character";
// The castle's own layer, and that of the enemies' fireballs, which collide with it alone:
// a fireball reacts to nothing else, so nothing else stops or slows its flight.
inline constexpr int kCastleLayer = 9;
inline constexpr const char* kCastleLayerName = "Castle";
inline constexpr int kFireballLayer = 10;
inline constexpr const char* kFireballLayerName = "Fireball";

// The object whose children are the worn ground's pieces (flat boxes and discs).
inline constexpr const char* kWornGroundName = "Worn Ground";

void BuildBattlefield();
// The castle at the centre of the field: its meshes under the child "Model", which
// shakes when the castle is hit, and its bar "HpCanvas" with the hit points on it.
GameObject& BuildCastle();
// The rig that AndroidTouch pans, with the main camera as its child "Main Camera", and
// TurretTap, which opens a turret's panel when its model is tapped.
GameObject& BuildCameraRig();
