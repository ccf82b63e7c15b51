#include "scenes/tutorial/TutorialPages.h"

#include <string>

#include "names/Texts.h"
#include "names/TutorialWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/pictures/SpellPictures.h"
#include "scenes/pictures/TurretPictures.h"
#include "scenes/tutorial/TutorialPictures.h"
#include "scenes/UiKit.h"
#include "tutorial/Novice.h"

using ui_kit::Spot;

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kCardSize{780, 300};
// Under the waves panel and the mask's caption, over the shop bar.
constexpr float kCardRise = -10.0f;
constexpr glm::vec2 kButtonSize{200, 56};
constexpr float kButtonRise = 30.0f;
// The panel picture is stretched over the card, its wood frame with it: a sixteenth of
// the card's width on either side. Texts and pictures keep clear of it.
constexpr float kInset = kCardSize.x / 16.0f + 12.0f;
constexpr float kPictureBox = 190.0f;
constexpr float kTextTop = 86.0f;
// The text ends above the buttons' row ("Next", "Show me") at the card's bottom right.
constexpr float kTextHeight = kCardSize.y - kTextTop - (kButtonRise + kButtonSize.y) - 4.0f;
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};

// One drawing of a page's picture: a picture placed in the picture box.
struct Piece {
    const char* sprite;
    glm::vec2 offset;  // from the box's centre
    glm::vec2 size;
};

struct PageText {
    const texts::GameText* title;
    const texts::GameText* text;
    std::vector<Piece> picture;
};

const PageText kPages[] = {
    {&texts::tutorial::kCastleTitle, &texts::tutorial::kCastleText, {{pictures::kTutorialCastle, {0, 0}, {180, 155}}}},
    {&texts::tutorial::kCardsTitle,
     &texts::tutorial::kCardsText,
     {{pictures::kTurrets[0], {-58, 30}, {64, 64}},
      {pictures::kTurrets[1], {8, 30}, {64, 64}},
      {pictures::kTurrets[4], {74, 30}, {64, 64}},
      {pictures::kInfoBadge, {96, 52}, {26, 26}},
      {pictures::kCellOpen, {-25, -42}, {64, 64}},
      {pictures::kDepotSlot, {41, -42}, {64, 64}}}},
    {&texts::tutorial::kSpellsTitle,
     &texts::tutorial::kSpellsText,
     {{pictures::kSpells[0], {-45, 40}, {80, 80}},
      {pictures::kSpells[1], {45, 40}, {80, 80}},
      {pictures::kSpells[2], {-45, -45}, {80, 80}},
      {pictures::kSpells[3], {45, -45}, {80, 80}},
      {pictures::kEnergy, {0, 0}, {46, 46}}}},
    {&texts::battle::kUpgrades, &texts::tutorial::kUpgradesText, {{pictures::kTutorialUpgrade, {0, 0}, {150, 150}}}},
};

void PagePicture(GameObject& card, const std::vector<Piece>& pieces) {
    GameObject& box =
        ui_kit::Rect(widgets::tutorial::kPicture, card, {{0, 0.5f}, {kInset, -10}, {kPictureBox, kPictureBox}});
    for (const Piece& piece : pieces)
        ui_kit::Picture(piece.sprite, box, {kCentre, piece.offset, piece.size}, piece.sprite).raycastTarget = false;
}

Image& Card(GameObject& parent, const PageText& page, glm::vec2 offset) {
    Image& card = ui_kit::Picture(widgets::tutorial::kCard, parent, {kCentre, offset, kCardSize}, pictures::kPanel);
    GameObject& object = card.gameObject();
    ui_kit::Label(widgets::tutorial::kTitle, object, {{0.5f, 1}, {0, -24}, {kCardSize.x - 2 * kInset, 50}},
                  page.title->english, 38);
    float textLeft = kInset + kPictureBox + 20;
    ui_kit::Label(widgets::tutorial::kText, object,
                  {{0, 1}, {textLeft, -kTextTop}, {kCardSize.x - textLeft - kInset, kTextHeight}}, page.text->english,
                  25, ui_kit::kInk, TextAnchor::UpperLeft);
    PagePicture(object, page.picture);
    return card;
}

// Pages 0 to 2: the battle dimmed and its presses kept off while the page is read.
GameObject& DimmedPage(GameObject& intro, int index) {
    GameObject& page = ui_kit::Fill(widgets::tutorial::PageName(index), intro);
    page.AddComponent<Image>().color = kDim;
    Card(page, kPages[index], {0, kCardRise});
    page.SetActive(index == 0);
    return page;
}

Image& LastPage(GameObject& intro, Novice& novice) {
    Image& card = Card(intro, kPages[Novice::kLastIntroPage], {0, kCardRise});
    card.gameObject().SetName(widgets::tutorial::PageName(Novice::kLastIntroPage));
    Ref<Novice> steps(&novice);
    ui_kit::TextButton(widgets::tutorial::kShowMe, card.gameObject(), {{1, 0}, {-kInset, kButtonRise}, kButtonSize},
                       texts::tutorial::kShowMe.english, [steps] {
                           if (steps) steps->FirstTaBtn();
                       });
    card.gameObject().SetActive(false);
    return card;
}

}  // namespace

TutorialPages BuildTutorialPages(GameObject& canvas, Novice& novice) {
    GameObject& intro = ui_kit::Fill(widgets::tutorial::kIntro, canvas);
    TutorialPages built;
    for (int i = 0; i < Novice::kLastIntroPage; ++i) built.pages.emplace_back(&DimmedPage(intro, i));
    Image& last = LastPage(intro, novice);
    built.pages.emplace_back(&last.gameObject());
    built.lastCard = &last;
    Ref<Novice> steps(&novice);
    // Where the last page has its own button: the bottom right of the card.
    glm::vec2 corner = glm::vec2(kCardSize.x, -kCardSize.y) * 0.5f + glm::vec2(-kInset, kButtonRise + kCardRise);
    glm::vec2 at = corner + glm::vec2(-kButtonSize.x, kButtonSize.y) * 0.5f;
    built.next =
        &ui_kit::TextButton(widgets::tutorial::kNext, intro, {kCentre, at, kButtonSize}, texts::tutorial::kNext.english,
                            [steps] {
                                if (steps) steps->NoviceBth();
                            })
             .gameObject();
    return built;
}
