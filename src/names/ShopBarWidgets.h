// The shop bar at the bottom left: sixteen cell places "Cell0".."Cell15" and four
// warehouse places "Depot0".."Depot3", each holding its slot "Slot" as first child;
// and the turret card that lies in a slot, named by its kind ("1".."6"), with its info
// badge and its level text as its first two children.
#pragma once
#include <string>
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/WidgetPath.h"

namespace widgets {

namespace shop_bar {
inline constexpr std::string_view kBar = "ShopBar";
inline constexpr std::string_view kCells = "Cells";
inline constexpr std::string_view kWarehouse = "Warehouse";
inline constexpr std::string_view kCellPrefix = "Cell";
inline constexpr std::string_view kDepotPrefix = "Depot";
inline constexpr std::string_view kSlot = "Slot";
// Where a new card appears before it moves to its slot: the bar's first child.
inline constexpr std::string_view kNewCard = "NewCard";
inline constexpr int kNewCardChild = 0;
// A place holds its slot as its first child.
inline constexpr int kSlotChild = 0;
// A slot holds at most one card, as its first child.
inline constexpr int kCardChild = 0;

inline constexpr std::string_view kCellsPath = Path<kCanvas, kBar, kCells>;
inline constexpr std::string_view kWarehousePath = Path<kCanvas, kBar, kWarehouse>;

// "Canvasui/ShopBar/Cells/Cell3/Slot"
inline std::string CellSlotPath(int cell) { return Under(Under(kCellsPath, Numbered(kCellPrefix, cell)), kSlot); }
// "Canvasui/ShopBar/Warehouse/Depot1/Slot"
inline std::string DepotSlotPath(int depot) {
    return Under(Under(kWarehousePath, Numbered(kDepotPrefix, depot)), kSlot);
}
}  // namespace shop_bar

namespace card {
inline constexpr std::string_view kBadge = "Btn";
inline constexpr std::string_view kLevel = "Level";
// The badge and the level text are the card's first two children; a drag hides both.
inline constexpr int kBadgeChild = 0;
inline constexpr int kLevelChild = 1;
inline constexpr int kShownWhileResting = 2;

// A card is named by its turret's kind 1..6.
inline std::string Name(int kind) { return std::to_string(kind); }
// The card of kind `kind` in the slot at `slotPath`, and its parts.
inline std::string InSlot(std::string_view slotPath, int kind) { return Under(slotPath, Name(kind)); }
inline std::string BadgeInSlot(std::string_view slotPath, int kind) { return Under(InSlot(slotPath, kind), kBadge); }
inline std::string LevelInSlot(std::string_view slotPath, int kind) { return Under(InSlot(slotPath, kind), kLevel); }
}  // namespace card

}  // namespace widgets
