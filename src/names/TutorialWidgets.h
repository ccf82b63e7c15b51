// The tutorial's own canvas "Canvas", drawn over the battle screen: the intro pages
// "Intro/Page0".."Page3" with the "Next" button and the last page's "ShowMe", the
// highlight mask "Mask", the hint cards (each with its button "Btn") and "Start", the
// way into the game.
#pragma once
#include <string>
#include <string_view>

#include "names/WidgetPath.h"

namespace widgets::tutorial {

inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kIntro = "Intro";
inline constexpr std::string_view kPagePrefix = "Page";
inline constexpr std::string_view kNext = "Next";
inline constexpr std::string_view kShowMe = "ShowMe";
inline constexpr std::string_view kMask = "Mask";
inline constexpr std::string_view kStart = "Start";
// The hint cards and the button each card carries.
inline constexpr std::string_view kCardButton = "Btn";
inline constexpr std::string_view kCloseHint = "NewbieClose";
inline constexpr std::string_view kSpellHintHolder = "Xinshoumf";
inline constexpr std::string_view kSpellHint = "Hint";
inline constexpr std::string_view kBoostRunning = "BoostRunning";
inline constexpr std::string_view kAimedSpellHint = "FirstNewMoFa";

inline constexpr std::string_view kNextPath = Path<kCanvas, kIntro, kNext>;
inline constexpr std::string_view kMaskPath = Path<kCanvas, kMask>;
inline constexpr std::string_view kStartPath = Path<kCanvas, kStart>;
inline constexpr std::string_view kCloseHintButtonPath = Path<kCanvas, kCloseHint, kCardButton>;
inline constexpr std::string_view kSpellHintButtonPath = Path<kCanvas, kSpellHintHolder, kSpellHint, kCardButton>;
inline constexpr std::string_view kAimedSpellHintButtonPath = Path<kCanvas, kAimedSpellHint, kCardButton>;

inline std::string PageName(int page) { return Numbered(kPagePrefix, page); }
inline std::string PagePath(int page) { return Under(Path<kCanvas, kIntro>, PageName(page)); }
inline std::string ShowMePath(int lastPage) { return Under(PagePath(lastPage), kShowMe); }

}  // namespace widgets::tutorial
