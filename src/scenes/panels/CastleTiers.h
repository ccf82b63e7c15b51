// The castle's five tier models: each shows what its tier adds round the keep, from a
// wooden palisade (tier 1) to a stone wall with its gatehouse (2), round towers on the
// wall (3), banners on every tower (4) and a white and gold citadel (5). They stay
// inside the ring where enemies stop, so the fighting in front of the walls stays in view.
#pragma once
#include <vector>

#include "platform/Ref.h"

class GameObject;
class UIManager;

// The five models under the castle's "Model" (so they shake and redden with the walls
// when hit), all hidden, and their pictures, given to `manager` as MainCBMoedl and
// MainCBMoedlImage; the manager shows the one of the stored tier when it starts.
void BuildCastleTiers(GameObject& castle, UIManager& manager);
