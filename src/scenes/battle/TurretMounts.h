// Where the turrets stand: sixteen mount points on the castle's keep roof, one per cell
// place, inside the castle's footprint so a turret's range reaches about as far as
// from the middle of the castle. The first four (the cells unlocked at the start) are
// the inner square; the others ring them.
#pragma once
#include <vector>

#include "platform/Ref.h"

class GameObject;

// Mount points "Mount0".."Mount15" under a child "Mounts" of the castle, in cell order.
std::vector<ObjectRef> BuildTurretMounts(GameObject& castle);
