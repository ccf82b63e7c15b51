// The turret purchase panel "Purchase" in the centre: in its "Box", the buy buttons
// "Buy1".."Buy6" (each with its "Price") of the turret kinds 1..6, and the close badge.
#pragma once
#include <string>
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/WidgetPath.h"

namespace widgets::purchase {

inline constexpr std::string_view kPanel = "Purchase";
inline constexpr std::string_view kBox = "Box";
inline constexpr std::string_view kBuyPrefix = "Buy";
inline constexpr std::string_view kPrice = "Price";
inline constexpr std::string_view kClose = "Close";

inline constexpr std::string_view kPanelPath = Path<kCanvas, kPanel>;
inline constexpr std::string_view kBoxPath = Path<kCanvas, kPanel, kBox>;
inline constexpr std::string_view kClosePath = Path<kCanvas, kPanel, kBox, kClose>;

// The button of turret kind 1..6: "Buy3".
inline std::string BuyName(int kind) { return Numbered(kBuyPrefix, kind); }
inline std::string BuyPath(int kind) { return Under(kBoxPath, BuyName(kind)); }

}  // namespace widgets::purchase
