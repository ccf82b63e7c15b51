// The hints between the tutorial's highlight steps: short cards with one button each,
// shown without the mask. All but one lie on the tutorial's canvas "Canvas", drawn
// over the battle screen and its mask; the hint about the turret panel lies in the
// panel ("Canvasui/Reinforce/Hint"), so it comes up with the panel.
//   "Canvas/NewbieClose"          after the first close of the turret panel
//   "Canvas/Xinshoumf/Hint"       the damage boost (FirstCloseBtnBtn inside Xinshoumf)
//   "Canvas/BoostRunning"         while the first boost runs, until the aimed spells'
//                                 hint comes (no button: the battle runs meanwhile)
//   "Canvas/FirstNewMoFa"         the aimed spells; its button waits for the energy
// Each card's button is its child "Btn".
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "scenes/UiKit.h"

class GameObject;
class Novice;
class SpellButton;

struct TutorialHints {
    ObjectRef panelHint;
    ObjectRef newbieClose;
    ObjectRef xinshoumf;
    ObjectRef boostHint;
    ObjectRef aimedHint;
    ObjectRef boostRunning;
};

// Hides its object once `other` shows: a card that fills a wait until the next one.
class HideWhenShown : public Component {
public:
    ObjectRef other;

    void Update() override;
};

// What a hint card's button does besides running its step.
enum class HintButton { Stays, HidesCard };

// A hint card, hidden: the text and, when `caption` is not empty, the button "Btn"
// below it, which runs `onClick` (after hiding the card, for HidesCard).
GameObject& HintCard(
    std::string_view name, GameObject& parent, ui_kit::Spot spot, std::string_view text, std::string_view caption = {},
    std::function<void()> onClick = [] {}, HintButton button = HintButton::Stays);

// Builds the hints, all hidden; `aimedSpell` is the spell the aimed-spell hint offers.
TutorialHints BuildTutorialHints(GameObject& hintCanvas, GameObject& infoPanel, Novice& novice,
                                 SpellButton& aimedSpell);
