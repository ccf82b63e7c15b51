// The turret card template: the turret's picture (set by UPickup) carrying the drag
// component, child 0 the info badge that opens the turret panel (its press never drags
// the card), child 1 the level text. Tagged "UItem"; UPickup names each copy "1".."6".
#pragma once
#include "platform/Template.h"

TemplateRef MakeTurretCardTemplate();
