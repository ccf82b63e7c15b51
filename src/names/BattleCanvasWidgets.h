// The battle screen's canvas and the widgets that lie straight on it: the counters,
// the message panel, the menu and video buttons, the spell tip line and the level
// label; and the drag layer a card is drawn on while it moves.
#pragma once
#include <string_view>

#include "names/WidgetPath.h"

namespace widgets {

inline constexpr std::string_view kCanvas = "Canvasui";

namespace canvas {
inline constexpr std::string_view kCoinCounter = "CoinTextCounter";
inline constexpr std::string_view kCoinText = "CoinText";
inline constexpr std::string_view kEnergyCounter = "EnergyTextCounter";
inline constexpr std::string_view kEnergyText = "EnergyText";
inline constexpr std::string_view kMenuButton = "MenuBtn";
inline constexpr std::string_view kVideoButton = "AdMagicBtn";
inline constexpr std::string_view kSpellTips = "MagicTips";
inline constexpr std::string_view kLevelLabel = "EnemyText";

inline constexpr std::string_view kCoinsPath = Path<kCanvas, kCoinCounter, kCoinText>;
inline constexpr std::string_view kEnergyPath = Path<kCanvas, kEnergyCounter, kEnergyText>;
inline constexpr std::string_view kMenuButtonPath = Path<kCanvas, kMenuButton>;
inline constexpr std::string_view kVideoButtonPath = Path<kCanvas, kVideoButton>;
}  // namespace canvas

// The one-line message panel: a click anywhere closes it. Its line is its first
// grandchild, "Box/Message", which the game reaches by index.
namespace message {
inline constexpr std::string_view kPanel = "NoCoin";
inline constexpr std::string_view kBox = "Box";
inline constexpr std::string_view kLine = "Message";
inline constexpr int kBoxChild = 0;
inline constexpr int kLineChild = 0;

inline constexpr std::string_view kPanelPath = Path<kCanvas, kPanel>;
}  // namespace message

// The layer a dragged card is moved to, drawn over everything.
namespace drag_layer {
inline constexpr std::string_view kRoot = "Main";
inline constexpr std::string_view kLayer = "InitCanvas";
inline constexpr std::string_view kPath = Path<kRoot, kLayer>;
}  // namespace drag_layer

}  // namespace widgets
