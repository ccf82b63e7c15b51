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

// Keeps a hint card as high as the text its label shows now, in the player's language:
// the label gets the text's lines, the card those and `chrome` (its rim and button).
class CardFitsText : public Component {
public:
    ObjectRef label;
    float chrome = 0.0f;

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();

private:
    std::string fitted_;
};

// What a hint card's button does besides running its step.
enum class HintButton { Stays, HidesCard };

// Where a hint card hangs: the point of its parent, and of the card, that stays put, the
// offset between them, and the card's width. The card is as high as its text needs in
// the language it shows, with its button under it.
struct CardPlace {
    glm::vec2 anchor{0.5f};
    glm::vec2 offset{0.0f};
    float width = 400.0f;
};

// The lines `text` takes when broken as the labels break it (at spaces, and between
// Chinese characters) in a box `width` wide at `fontSize`, reckoned from the widths of
// the game font's letters rounded up: never fewer lines than the font lays out.
int TextLines(std::string_view text, float width, float fontSize);

// A hint card, hidden: the text and, when `caption` is not empty, the button "Btn"
// below it, which runs `onClick` (after hiding the card, for HidesCard).
GameObject& HintCard(
    std::string_view name, GameObject& parent, CardPlace place, std::string_view text, std::string_view caption = {},
    std::function<void()> onClick = [] {}, HintButton button = HintButton::Stays);

// Builds the hints, all hidden; `aimedSpell` is the spell the aimed-spell hint offers.
TutorialHints BuildTutorialHints(GameObject& hintCanvas, GameObject& infoPanel, Novice& novice,
                                 SpellButton& aimedSpell);
