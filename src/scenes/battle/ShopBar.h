// The shop bar along the bottom of the battle screen: 16 cell places in two rows and
// 4 warehouse places, each place's first child its slot (a locked cell slot is tagged
// "Lock" and shows a padlock; every slot's click goes to UIManager::ShowBuyTaUI), and
// UPickup on the bar, its first child the point where new cards appear. Also the
// always-active drag layer "Main" with its child "InitCanvas", drawn over everything.
#pragma once
#include <vector>

#include "platform/Ref.h"

class GameObject;
class UIManager;
class UPickup;

inline constexpr int kCellPlaces = 16;

// The bar on `canvas`, with UPickup wired to its places, the card template and `mounts`.
UPickup& BuildShopBar(GameObject& canvas, UIManager& manager, const std::vector<ObjectRef>& mounts);
void BuildDragLayer();
