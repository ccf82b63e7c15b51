#include "scenes/tutorial/TutorialHints.h"

#include <algorithm>
#include <string>

#include "names/ReinforceWidgets.h"
#include "names/Texts.h"
#include "names/TutorialWidgets.h"
#include "platform/GameObject.h"
#include "platform/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/tutorial/TutorialEnergyGate.h"
#include "spells/SpellButton.h"
#include "tutorial/Novice.h"

namespace {

constexpr glm::vec2 kButtonSize{190, 52};
// Inside the panel picture's wooden rim.
constexpr float kInset = 38.0f;
constexpr float kButtonRise = 24.0f;
constexpr int kTextSize = 24;
// A line of the game font, in ems (7/6), rounded up.
constexpr float kLineEms = 1.2f;
// Above the spell bar and its tip line, at the right edge of the screen.
constexpr CardPlace kOverSpells{{1, 0}, {-16, 210}, 460};
// Left of the information panel, level with its foot: clear of the castle's hit-point
// bar and the forecast above.
constexpr float kPanelHintWidth = 380.0f;
constexpr CardPlace kBesidePanel{{0, 0}, {-kPanelHintWidth - 10, 0}, kPanelHintWidth};

// A letter's width in ems, the game font's rounded up to its class: Latin letters and
// signs by how wide they run, Chinese characters, full-width signs and anything else
// one em.
float LetterEms(char32_t c) {
    auto among = [c](std::string_view letters) { return c < 0x80 && letters.find(static_cast<char>(c)) != std::string_view::npos; };
    if (among(" .,:;'!|ijlIJ")) return 0.27f;
    if (among("ftr()-?/\"[]")) return 0.42f;
    if (among("acegksvxyzEFLSTY")) return 0.53f;
    if (among("DGHNOQUVw")) return 0.75f;
    if (among("mMW")) return 0.90f;
    return c < 0x80 ? 0.62f : 1.0f;
}

// Chinese, Japanese and Korean characters and full-width signs: a line may break on
// either side of them.
bool BreaksFreely(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

GameObject* ButtonOf(GameObject& hint) {
    Transform* button = hint.transform().Find(widgets::tutorial::kCardButton);
    return button ? &button->gameObject() : nullptr;
}

// Beside the information panel, on its left; it comes and goes with the panel.
GameObject& PanelHint(GameObject& infoPanel, Ref<Novice> steps) {
    GameObject& hint = HintCard(widgets::reinforce::kHint, infoPanel, kBesidePanel,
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
        HintCard(widgets::tutorial::kBoostRunning, canvas, kOverSpells, texts::tutorial::kBoostRunning.With(10));
    card.AddComponent<HideWhenShown>().other = &aimedHint;
    return card;
}

}  // namespace

void HideWhenShown::Update() {
    if (other && other->activeInHierarchy()) gameObject().SetActive(false);
}

int TextLines(std::string_view text, float width, float fontSize) {
    const std::u32string letters = DecodeUtf8(text);
    // A line filled to the last hair may go either way in the renderer's arithmetic.
    const float room = width / fontSize - 1e-3f;
    int lines = 1;
    size_t begin = 0, lastBreak = 0;
    float ems = 0.0f;
    // As the labels break lines: at the last space or Chinese character before the
    // line runs over, or inside a word longer than the line.
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t c = letters[i];
        if (c == U'\n') {
            ++lines;
            begin = lastBreak = i + 1;
            ems = 0.0f;
            continue;
        }
        if (c == U' ') lastBreak = i + 1;
        else if (BreaksFreely(c) || (i > begin && BreaksFreely(letters[i - 1]))) lastBreak = i;
        ems += LetterEms(c);
        if (ems <= room || c == U' ' || i == begin) continue;
        ++lines;
        begin = lastBreak = lastBreak > begin ? lastBreak : i;
        while (begin < letters.size() && letters[begin] == U' ') ++begin;
        ems = 0.0f;
        for (size_t k = begin; k <= i; ++k) ems += LetterEms(letters[k]);
    }
    return lines;
}

void CardFitsText::Fit() {
    const Text* text = label ? label->GetComponent<Text>() : nullptr;
    if (!text || text->text == fitted_) return;
    fitted_ = text->text;
    RectTransform& box = RectTransform::Of(*label);
    const float width = box.sizeDelta().x;
    const float height = static_cast<float>(TextLines(fitted_, width, static_cast<float>(text->fontSize))) * kLineEms *
                         static_cast<float>(text->fontSize);
    box.SetSizeDelta({width, height});
    RectTransform& card = RectTransform::Of(gameObject());
    card.SetSizeDelta({card.sizeDelta().x, height + chrome});
}

GameObject& HintCard(std::string_view name, GameObject& parent, CardPlace place, std::string_view text,
                     std::string_view caption, std::function<void()> onClick, HintButton button) {
    const float buttonRoom = caption.empty() ? 0.0f : kButtonRise + kButtonSize.y;
    GameObject& card =
        ui_kit::Picture(name, parent, {place.anchor, place.offset, {place.width, 2 * kInset + buttonRoom}}, pictures::kPanel)
            .gameObject();
    if (button == HintButton::HidesCard) {
        ObjectRef self(&card);
        onClick = [self, step = std::move(onClick)] {
            if (self) self->SetActive(false);
            step();
        };
    }
    Text& label = ui_kit::Label(widgets::tutorial::kText, card, {{0.5f, 1}, {0, -kInset}, {place.width - 2 * kInset, 0}},
                                text, kTextSize, ui_kit::kInk, TextAnchor::UpperLeft);
    CardFitsText& fit = card.AddComponent<CardFitsText>();
    fit.label = &label.gameObject();
    fit.chrome = 2 * kInset + buttonRoom;
    fit.Fit();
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
