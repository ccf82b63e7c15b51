// The world of a battle: the ground on the layer "Character" (which aimed spells ray
// cast against), the four gates where the waves come in, scenery, the castle "My" with
// its health bar, and the camera rig "Main Camera" with the pickup targets "Coin" and
// "Energy" under its camera.
#pragma once

class GameObject;

// The layer of the ground.
inline constexpr int kCharacterLayer = 8;
inline constexpr const char* kCharacterLayerName = "Character";

void BuildBattlefield();
// The castle at the centre of the field.
GameObject& BuildCastle();
// The rig that AndroidTouch pans, with the main camera as its child "Main Camera".
GameObject& BuildCameraRig();
