#include "scenes/panels/ReinforcePanel.h"

#include "battle/BattleStats.h"
#include "names/ReinforceWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/battle/TurretInsight.h"
#include "scenes/pictures/TurretPictures.h"
#include "scenes/UiKit.h"

using ui_kit::Spot;
namespace names = widgets::reinforce;

namespace {

constexpr glm::vec2 kPanelSize{420, 410};
// Inside the panel picture's wooden rim, which grows with the panel.
constexpr float kInset = 38.0f;
constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.35f};
constexpr glm::vec4 kMuted{0.35f, 0.30f, 0.25f, 1.0f};

// A button without a handler: UPickup binds it whenever the panel shows a turret.
GameObject& PlainButton(std::string_view name, GameObject& parent, Spot spot) {
    GameObject& button = ui_kit::Picture(name, parent, spot, pictures::kButton).gameObject();
    button.AddComponent<Button>();
    return button;
}

void CaptionButton(std::string_view name, GameObject& parent, Spot spot, const texts::GameText& caption) {
    ui_kit::Label("Caption", PlainButton(name, parent, spot), {kCentre, {0, 0}, spot.size}, caption.english, 22);
}

void StatRow(GameObject& content, const texts::GameText& label, std::string_view value, float y) {
    ui_kit::Label(std::string(value) + "Label", content, {kTopLeft, {kInset, y}, {130, 30}}, label.english, 20, kMuted,
                  TextAnchor::MiddleLeft);
    ui_kit::Label(value, content, {kTopLeft, {kInset + 140, y}, {190, 30}}, "", 24, ui_kit::kInk, TextAnchor::MiddleLeft);
}

// One column of the battle's numbers: a small caption over the value.
Text& BattleColumn(GameObject& content, std::string_view caption, std::string_view value, int column, float y) {
    constexpr float kColumnWidth = (kPanelSize.x - 2 * kInset) / 3.0f;
    const float x = kInset + static_cast<float>(column) * kColumnWidth;
    ui_kit::Label(std::string(value) + "Label", content, {kTopLeft, {x, y}, {kColumnWidth, 20}}, caption, 16, kMuted,
                  TextAnchor::MiddleLeft);
    return ui_kit::Label(value, content, {kTopLeft, {x, y - 20}, {kColumnWidth, 32}}, "0", 24, ui_kit::kInk,
                         TextAnchor::MiddleLeft);
}

// What the turret did in this battle, filled while the panel shows.
TurretInsight& BattleNumbers(GameObject& panel, GameObject& content) {
    constexpr float kTop = -kInset - 202;
    ui_kit::Picture("Rule", content, {kTopLeft, {kInset, kTop + 6}, {kPanelSize.x - 2 * kInset, 2}}, "", kMuted * 0.6f)
        .raycastTarget = false;
    TurretInsight& insight = panel.AddComponent<TurretInsight>();
    insight.kills = &BattleColumn(content, texts::turret::kKills.english, names::kKills, 0, kTop);
    insight.dealt = &BattleColumn(content, texts::turret::kDamageDealt.english, names::kDealt, 1, kTop);
    insight.dps =
        &BattleColumn(content, texts::turret::kRecentDps.With(BattleStats::kDpsSeconds), names::kDps, 2, kTop);
    return insight;
}

GameObject& UpgradeButton(GameObject& content) {
    GameObject& button = PlainButton(names::kUpgrade, content, {{0, 0}, {kInset, kInset}, {222, 56}});
    ui_kit::Label("Caption", button, {{0, 0.5f}, {12, 0}, {100, 40}}, texts::turret::kUpgrade.english, 22, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
    ui_kit::Picture("Coin", button, {{0, 0.5f}, {118, 0}, {26, 26}}, pictures::kCoin).raycastTarget = false;
    ui_kit::Label(names::kPrice, button, {{0, 0.5f}, {148, 0}, {70, 40}}, "", 20, ui_kit::kInk, TextAnchor::MiddleLeft);
    return button;
}

void Content(GameObject& panel, GameObject& info) {
    GameObject& content = ui_kit::Fill(names::kContent, info);
    Image& picture = ui_kit::Picture(names::kPicture, content, {kTopLeft, {kInset, -kInset}, {104, 104}}, pictures::kTurrets[0]);
    picture.raycastTarget = false;
    // On the picture's dark strip, as on a card.
    ui_kit::Label(names::kLevel, picture.gameObject(), {{0.5f, 0}, {0, 2}, {104, 24}}, "", 20, ui_kit::kPaper);
    ui_kit::Label(names::kDescribe, content, {kTopLeft, {kInset + 116, -kInset}, {kPanelSize.x - 2 * kInset - 116, 110}}, "", 17, ui_kit::kInk, TextAnchor::UpperLeft);
    StatRow(content, texts::turret::kDamage, names::kAttack, -kInset - 122);
    StatRow(content, texts::turret::kFireRate, names::kAttackSpeed, -kInset - 160);
    BattleNumbers(panel, content).upgrade = &UpgradeButton(content);
    CaptionButton(names::kSell, content, {{1, 0}, {-kInset, kInset}, {106, 56}}, texts::turret::kSell);
}

GameObject& Info(GameObject& panel) {
    GameObject& info = ui_kit::Fill(names::kInfo, panel);
    info.AddComponent<Image>().sprite = pictures::kPanel;
    ui_kit::Picture(names::kClose, info, {{1, 1}, {10, 10}, {40, 40}}, pictures::kCloseBadge).gameObject().AddComponent<Button>();
    Content(panel, info);
    return info;
}

// Over the info, so its buttons cannot be pressed while the sale waits for an answer.
void SellConfirm(GameObject& panel) {
    GameObject& shade = ui_kit::Fill(names::kSellConfirm, panel);
    shade.AddComponent<Image>().color = kShade;
    GameObject& box = ui_kit::Picture("Box", shade, {kCentre, {0, 0}, {330, 170}}, pictures::kPanel).gameObject();
    box.GetComponent<Image>()->raycastTarget = false;
    ui_kit::Label(names::kText, shade, {kCentre, {0, 35}, {300, 50}}, "", 26);
    CaptionButton(names::kConfirm, shade, {kCentre, {-75, -35}, {130, 52}}, texts::turret::kSell);
    CaptionButton(names::kCancel, shade, {kCentre, {75, -35}, {130, 52}}, texts::turret::kKeep);
    shade.SetActive(false);
}

}  // namespace

GameObject& BuildReinforcePanel(GameObject& canvas) {
    GameObject& panel = ui_kit::Rect(names::kPanel, canvas, {{1, 0.5f}, {-12, 70}, kPanelSize});
    Info(panel);
    SellConfirm(panel);
    panel.SetActive(false);
    return panel;
}
