#include "scenes/tutorial/TutorialHints.h"

#include "names/ReinforceWidgets.h"
#include "names/Texts.h"
#include "names/TutorialWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/tutorial/TutorialEnergyGate.h"
#include "spells/SpellButton.h"
#include "tutorial/Novice.h"

using ui_kit::Spot;

namespace {

constexpr glm::vec2 kButtonSize{190, 52};
// Inside the panel picture's wooden rim.
constexpr float kInset = 38.0f;
constexpr float kButtonRise = 24.0f;
// Above the spell bar and its tip line, at the right edge of the screen.
constexpr Spot kOverSpells{{1, 0}, {-16, 210}, {460, 210}};
// A card of text alone, no button under it: as high as its three lines.
constexpr Spot kNoteOverSpells{{1, 0}, {-16, 210}, {460, 140}};

GameObject* ButtonOf(GameObject& hint) {
    Transform* button = hint.transform().Find(widgets::tutorial::kCardButton);
    return button ? &button->gameObject() : nullptr;
}

// Beside the information panel, on its left; it comes and goes with the panel.
GameObject& PanelHint(GameObject& infoPanel, Ref<Novice> steps) {
    GameObject& hint = HintCard(widgets::reinforce::kHint, infoPanel, {{0, 1}, {-350, 0}, {340, 250}},
                                texts::tutorial::kTurretHint.english, texts::tutorial::kGotIt.english, [steps] {
                                    if (steps) steps->FirstTaBtn2();
                                });
    hint.SetActive(true);
    return hint;
}

// Its button takes it away before the spell hint follows.
GameObject& CloseHint(GameObject& canvas, Ref<Novice> steps) {
    return HintCard(
        widgets::tutorial::kCloseHint, canvas, kOverSpells, texts::tutorial::kWellDone.english,
        texts::tutorial::kNext.english,
        [steps] {
            if (steps) steps->FirstClose();
        },
        HintButton::HidesCard);
}

// Xinshoumf holds the hint; FirstCloseBtn hides the hint, not the holder.
GameObject& BoostHint(GameObject& holder, Ref<Novice> steps) {
    GameObject& hint = HintCard(widgets::tutorial::kSpellHint, holder, kOverSpells,
                                texts::tutorial::kBoostHint.With(10), texts::tutorial::kShowMe.english, [steps] {
                                    if (steps) steps->FirstCloseBtn();
                                });
    hint.SetActive(true);
    return hint;
}

GameObject& AimedHint(GameObject& canvas, Ref<Novice> steps, SpellButton& spell) {
    GameObject& hint = HintCard(widgets::tutorial::kAimedSpellHint, canvas, kOverSpells,
                                texts::tutorial::kAimedHint.english, texts::tutorial::kShowMe.english, [steps] {
                                    if (steps) steps->ShowNewMofaBtn();
                                });
    Text& waiting =
        ui_kit::Label(widgets::tutorial::kWaiting, hint, {{0.5f, 0}, {0, kButtonRise}, {400, kButtonSize.y}},
                      texts::tutorial::kWaitingForEnergy.english, 24, ui_kit::kInk);
    TutorialEnergyGate& gate = hint.AddComponent<TutorialEnergyGate>();
    gate.spell = &spell;
    gate.waiting = &waiting;
    gate.button = ButtonOf(hint);
    // The gate shows it when the energy is there.
    gate.button->SetActive(false);
    return hint;
}

// Fills the wait between the boost and the aimed spells' hint.
GameObject& BoostRunning(GameObject& canvas, GameObject& aimedHint) {
    GameObject& card =
        HintCard(widgets::tutorial::kBoostRunning, canvas, kNoteOverSpells, texts::tutorial::kBoostRunning.With(10));
    card.AddComponent<HideWhenShown>().other = &aimedHint;
    return card;
}

}  // namespace

void HideWhenShown::Update() {
    if (other && other->activeInHierarchy()) gameObject().SetActive(false);
}

GameObject& HintCard(std::string_view name, GameObject& parent, Spot spot, std::string_view text,
                     std::string_view caption, std::function<void()> onClick, HintButton button) {
    GameObject& card = ui_kit::Picture(name, parent, spot, pictures::kPanel).gameObject();
    if (button == HintButton::HidesCard) {
        ObjectRef self(&card);
        onClick = [self, step = std::move(onClick)] {
            if (self) self->SetActive(false);
            step();
        };
    }
    float buttonRoom = caption.empty() ? 0.0f : kButtonRise + kButtonSize.y;
    ui_kit::Label(widgets::tutorial::kText, card,
                  {{0.5f, 1}, {0, -kInset}, {spot.size.x - 2 * kInset, spot.size.y - 2 * kInset - buttonRoom}}, text,
                  24, ui_kit::kInk, TextAnchor::UpperLeft);
    if (!caption.empty())
        ui_kit::TextButton(widgets::tutorial::kCardButton, card, {{0.5f, 0}, {0, kButtonRise}, kButtonSize}, caption, std::move(onClick));
    card.SetActive(false);
    return card;
}

TutorialHints BuildTutorialHints(GameObject& hintCanvas, GameObject& infoPanel, Novice& novice,
                                 SpellButton& aimedSpell) {
    Ref<Novice> steps(&novice);
    TutorialHints hints;
    hints.panelHint = &PanelHint(infoPanel, steps);
    hints.newbieClose = &CloseHint(hintCanvas, steps);
    GameObject& holder = ui_kit::Fill(widgets::tutorial::kSpellHintHolder, hintCanvas);
    hints.boostHint = &BoostHint(holder, steps);
    holder.SetActive(false);
    hints.xinshoumf = &holder;
    GameObject& aimed = AimedHint(hintCanvas, steps, aimedSpell);
    hints.aimedHint = &aimed;
    hints.boostRunning = &BoostRunning(hintCanvas, aimed);
    return hints;
}
