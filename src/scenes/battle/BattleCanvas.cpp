/*
 * Assembles the battle's canvas from widgets built here and panels built by other scene builders.
 * UIManager is added early because many of those builders take it, and its panel fields are filled
 * as the panels are made. What the battle's managers need is gathered in a BattleCanvas and
 * returned. The order of the calls matters twice over: it sets which widget draws over which, and
 * the later set-up steps use panels made before them.
 */
#include "scenes/battle/BattleCanvas.h"

#include "battle/BoosMain.h"
#include "enemies/DamageNumberLayer.h"
#include "names/BattleCanvasWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/panels/EndPanels.h"
#include "scenes/battle/HideAfter.h"
#include "scenes/battle/MenuHold.h"
#include "scenes/panels/MainMenu.h"
#include "scenes/panels/PanelClosing.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/panels/PurchasePanel.h"
#include "scenes/panels/ReinforcePanel.h"
#include "scenes/panels/SettingsPanel.h"
#include "scenes/battle/ShopBar.h"
#include "scenes/battle/SpeedBar.h"
#include "scenes/battle/SpellBar.h"
#include "scenes/battle/Tooltips.h"
#include "scenes/panels/Summary.h"
#include "scenes/UiKit.h"
#include "scenes/battle/WaveForecast.h"
#include "ui/UIManager.h"

using ui_kit::Spot;

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Long enough to read, short of the banner's 5-second limit.
constexpr float kBannerClipSeconds = 2.5f;

Text& LevelLabel(GameObject& canvas) {
    Text& label = ui_kit::Label(widgets::canvas::kLevelLabel, canvas, {kTop, {0, -12}, {360, 56}}, "", 40, ui_kit::kPaper);
    // The label's first child, shown instead of the title on boss levels.
    ui_kit::Picture("BossImage", label.gameObject(), {kCentre, {0, 0}, {56, 56}}, pictures::kBossSkull)
        .gameObject()
        .SetActive(false);
    return label;
}

// Returns the number's label, not the row, since the number is what changes during play. The icon
// takes the first 44 units and the text starts at 54, so its 196 units end exactly at the row's
// width of 250. Rows at y -12 and -64 cover 12 to 56 and 64 to 108 below the top edge, 8 units
// apart.
Text& Counter(std::string_view rowName, std::string_view name, GameObject& canvas, float y, const char* icon) {
    GameObject& row = ui_kit::Rect(rowName, canvas, {kTopLeft, {16, y}, {250, 44}});
    ui_kit::Picture("Icon", row, {{0, 0.5f}, {0, 0}, {44, 44}}, icon);
    return ui_kit::Label(name, row, {{0, 0.5f}, {54, 0}, {196, 44}}, "0", 30, ui_kit::kPaper, TextAnchor::MiddleLeft);
}

void EnergyVideoButton(GameObject& canvas, UIManager& manager) {
    // The listener holds a Ref and tests it at each click, so a click after the manager is gone
    // does nothing. The button begins at 270, 4 units past the counter rows (16 + 250), and is
    // centred on the energy row: both have their middle 86 below the top.
    Ref<UIManager> ui(&manager);
    ui_kit::TextButton(widgets::canvas::kVideoButton, canvas, {kTopLeft, {270, -66}, {110, 40}},
                       texts::battle::kVideo.english, [ui] {
                           if (ui) ui->AdMagicBtn();
                       });
}

// Seconds a message stays up unless a press closes it first.
constexpr float kMessageSeconds = 2.0f;

// A press anywhere closes it; the message is the text of its first grandchild.
GameObject& MessagePanel(GameObject& canvas) {
    using namespace widgets::message;
    GameObject& panel = ui_kit::Fill(kPanel, canvas);
    // Fully transparent, the image is there to give the button a surface over the whole screen, so
    // the battle stays visible behind the message.
    panel.AddComponent<Image>().color = glm::vec4(0.0f);
    // The listener is stored inside the panel it hides, so it captures a checked reference to the
    // panel instead of owning it.
    ObjectRef self(&panel);
    panel.AddComponent<Button>().onClick.AddListener([self] {
        if (self) self->SetActive(false);
    });
    GameObject& box = ui_kit::Picture(kBox, panel, {kCentre, {0, 0}, {420, 110}}, pictures::kPanel).gameObject();
    ui_kit::Label(kLine, box, {kCentre, {0, 0}, {380, 80}}, "", 34);
    // The message is found by position, so a child added ahead of the box or the line stops the
    // scene's construction here instead of sending the text to the wrong object.
    ui_kit::RequireChildAt(panel, kBoxChild, kBox);
    ui_kit::RequireChildAt(box, kLineChild, kLine);
    panel.AddComponent<HideAfter>().seconds = kMessageSeconds;
    panel.SetActive(false);
    return panel;
}

// Over the middle of the field, low enough to leave the castle's hit-point bar (about
// 185 units above the centre on a wide screen) in view while the banner shows.
constexpr ui_kit::Spot kBossBannerSpot{kCentre, {0, 50}, {640, 160}};

GameObject& BossBanner(GameObject& canvas) {
    // At 50 units above the centre and 160 high, the banner reaches from 30 below the centre to
    // 130 above it, which clears the bar at 185.
    GameObject& banner = ui_kit::Picture("BoosAnima", canvas, kBossBannerSpot, pictures::kBanner)
                             .gameObject();
    // The banner lies over the field, so it must let presses through while it shows; its label
    // already does.
    banner.GetComponent<Image>()->raycastTarget = false;
    ui_kit::Label("Text", banner, {kCentre, {0, 0}, {600, 120}}, texts::battle::kBoss.english, 72, ui_kit::kGold);
    Animator& animator = banner.AddComponent<Animator>();
    animator.SetController(AnimatorController::Make({{"BoosAnimation", kBannerClipSeconds, false}}, "BoosAnimation"));
    // The component is handed the animator on its own object, so the pointer stays good as long as
    // the banner keeps both.
    banner.AddComponent<BoosMain>().Anima = &animator;
    banner.SetActive(false);
    return banner;
}

}  // namespace

BattleCanvas BuildBattleCanvas(const std::vector<ObjectRef>& mounts) {
    GameObject& canvas = GameObject::Create(std::string(widgets::kCanvas));
    canvas.AddComponent<Canvas>();
    UIManager& manager = canvas.AddComponent<UIManager>();
    // First, so that every widget made after it draws over the damage numbers.
    BuildDamageNumberLayer(canvas);

    // These are plain pointers to objects that live in the scene; the struct owns none of them and
    // must not be used after the canvas is destroyed.
    BattleCanvas built;
    built.canvas = &canvas;
    built.levelLabel = &LevelLabel(canvas);
    BuildWaveForecast(canvas);
    built.coinCounter = &Counter(widgets::canvas::kCoinCounter, widgets::canvas::kCoinText, canvas, -12, pictures::kCoin);
    built.energyCounter = &Counter(widgets::canvas::kEnergyCounter, widgets::canvas::kEnergyText, canvas, -64, pictures::kEnergy);
    EnergyVideoButton(canvas, manager);
    BuildMenuButton(canvas, manager);
    BuildSpeedBar(canvas);
    built.pickup = &BuildShopBar(canvas, manager, mounts);
    // Under every panel, so none of them leaves a spell button to press.
    BuildSpellBar(canvas);
    // From here on the panels are made after the counters and bars, so an open panel draws over
    // them. Each is stored in the manager at once, so that the steps below find it there.
    manager.Reinforce = &BuildReinforcePanel(canvas);
    manager.Purchase = &BuildPurchasePanel(canvas);
    BuildMainMenu(canvas, manager);
    manager.BoosAnima = &BossBanner(canvas);
    built.winPanel = &BuildWinPanel(canvas);
    manager.Over = &BuildGameOverPanel(canvas, manager);
    manager.NoCoin = &MessagePanel(canvas);
    // Must follow the panels assigned above. The win panel is passed separately because it is kept
    // in the returned struct, not set on the manager here.
    SetUpPanelClosing(canvas, manager, *built.winPanel);
    GameObject& settings = BuildSettingsPanel(canvas, manager);
    // Read after the main menu has been built; if the manager has no menu, the list gets a null
    // entry in its place, not a dereferenced null pointer.
    HoldBattleWhileOpen(canvas, {manager.Main ? &manager.Main->gameObject() : nullptr, &settings});
    canvas.AddComponent<Tooltips>();
    canvas.AddComponent<BattleRecord>();
    return built;
}
