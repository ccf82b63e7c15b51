// The tutorial's own canvas "Canvas", drawn over the battle screen: the intro pages
// "Intro/Page0".."Page3" (each a "Card" with its "Title", "Text" and "Picture"; the
// last page is the card itself, with "ShowMe") and the "Next" button, the highlight
// mask "Mask" with its "Caption", the hint cards (each with its "Text" and its button
// "Btn"), the closing card "TutorialEnd" with the spotlight's place "SpotlightPlace",
// and "Start", the way into the game.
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
// A page's card and its parts; the hint cards have their "Text" too.
inline constexpr std::string_view kCard = "Card";
inline constexpr std::string_view kTitle = "Title";
inline constexpr std::string_view kText = "Text";
inline constexpr std::string_view kPicture = "Picture";
// What the mask asks the player to do.
inline constexpr std::string_view kMaskCaption = "Caption";
// The hint cards and the button each card carries.
inline constexpr std::string_view kCardButton = "Btn";
inline constexpr std::string_view kCloseHint = "NewbieClose";
inline constexpr std::string_view kSpellHintHolder = "Xinshoumf";
inline constexpr std::string_view kSpellHint = "Hint";
inline constexpr std::string_view kBoostRunning = "BoostRunning";
inline constexpr std::string_view kAimedSpellHint = "FirstNewMoFa";
// The aimed spells' hint says so while the energy is short, in place of its button.
inline constexpr std::string_view kWaiting = "Waiting";
// The end: its card, and where the darkened screen with a hole on "Start" is made.
inline constexpr std::string_view kEndCard = "TutorialEnd";
inline constexpr std::string_view kSpotlightPlace = "SpotlightPlace";
inline constexpr std::string_view kSpotlight = "Spotlight";

inline constexpr std::string_view kNextPath = Path<kCanvas, kIntro, kNext>;
inline constexpr std::string_view kMaskPath = Path<kCanvas, kMask>;
inline constexpr std::string_view kMaskCaptionPath = Path<kCanvas, kMask, kMaskCaption>;
inline constexpr std::string_view kStartPath = Path<kCanvas, kStart>;
inline constexpr std::string_view kCloseHintButtonPath = Path<kCanvas, kCloseHint, kCardButton>;
inline constexpr std::string_view kSpellHintButtonPath = Path<kCanvas, kSpellHintHolder, kSpellHint, kCardButton>;
inline constexpr std::string_view kAimedSpellHintButtonPath = Path<kCanvas, kAimedSpellHint, kCardButton>;
inline constexpr std::string_view kAimedSpellHintWaitingPath = Path<kCanvas, kAimedSpellHint, kWaiting>;
inline constexpr std::string_view kSpotlightPlacePath = Path<kCanvas, kSpotlightPlace>;

inline std::string PageName(int page) { return Numbered(kPagePrefix, page); }
inline std::string PagePath(int page) { return Under(Path<kCanvas, kIntro>, PageName(page)); }
inline std::string ShowMePath(int lastPage) { return Under(PagePath(lastPage), kShowMe); }
// A page's card: below the page for the dimmed pages, the last page itself.
inline std::string CardPath(int page, int lastPage) {
    return page == lastPage ? PagePath(page) : Under(PagePath(page), kCard);
}

}  // namespace widgets::tutorial
