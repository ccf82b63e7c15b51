// The help overlay "Help" over the whole battle screen (F1 or H): its "Box" with the
// "Title" and one line per key or control, "Line0", "Line1", ... in the order the
// texts list them. A click anywhere on it closes it.
#pragma once
#include <string>
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/WidgetPath.h"

namespace widgets::help {

inline constexpr std::string_view kPanel = "Help";
inline constexpr std::string_view kBox = "Box";
inline constexpr std::string_view kTitle = "Title";
inline constexpr std::string_view kLinePrefix = "Line";

inline constexpr std::string_view kPanelPath = Path<kCanvas, kPanel>;
inline constexpr std::string_view kBoxPath = Path<kCanvas, kPanel, kBox>;

// Line `index` (from 0): "Line3", "Canvasui/Help/Box/Line3".
inline std::string LineName(int index) { return Numbered(kLinePrefix, index); }
inline std::string LinePath(int index) { return Under(kBoxPath, LineName(index)); }

}  // namespace widgets::help
