/*
 * Builds the battle's interface tree under one canvas and wires it up. Small helpers each make one
 * piece and return the part that others need, which BuildBattleCanvas stores either in UIManager's
 * fields or in the struct it returns. The UIManager is added before any piece, because the video
 * button, the shop bar and the game-over panel are handed it. The win, game-over, message and boss
 * pieces switch themselves off as the last step of being built, so they stay hidden until
 * something activates them. Button handlers keep a handle and test it on each press, so a press
 * does nothing once the handle is empty.
 */
#include "scenes/BattleCanvas.h"

#include "battle/BoosMain.h"
#include "battle/GameWin.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "scenes/HideAfter.h"
#include "scenes/Pictures.h"
#include "scenes/PurchasePanel.h"
#include "scenes/ReinforcePanel.h"
#include "scenes/ShopBar.h"
#include "scenes/UiKit.h"
#include "ui/UIManager.h"

using ui_kit::Spot;

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Black at 55 percent opacity, so the battle still shows through a curtain.
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kWhite{1.0f};
// Long enough to read, short of the banner's 5-second limit.
constexpr float kBannerClipSeconds = 2.5f;

// A panel over the whole screen that dims the battle and keeps presses off it.
GameObject& Curtain(const char* name, GameObject& canvas) {
    GameObject& curtain = ui_kit::Fill(name, canvas);
    curtain.AddComponent<Image>().color = kDim;
    return curtain;
}

Text& LevelLabel(GameObject& canvas) {
    // The text starts empty. The boss picture has to stay the first child of this label, so add
    // any further child after it.
    Text& label = ui_kit::Label("EnemyText", canvas, {kTop, {0, -12}, {360, 56}}, "", 40, ui_kit::kPaper);
    // The label's first child, shown instead of the title on boss levels.
    ui_kit::Picture("BossImage", label.gameObject(), {kCentre, {0, 0}, {56, 56}}, pictures::kBossSkull)
        .gameObject()
        .SetActive(false);
    return label;
}

Text& Counter(const char* name, GameObject& canvas, float y, const char* icon) {
    GameObject& row = ui_kit::Rect(std::string(name) + "Counter", canvas, {kTopLeft, {16, y}, {250, 44}});
    // The icon takes the first 44 units of the row and the number starts at 54, a gap of 10. Its
    // width of 196 then ends exactly at the row's 250, so a change to one of these numbers needs
    // the others adjusted.
    ui_kit::Picture("Icon", row, {{0, 0.5f}, {0, 0}, {44, 44}}, icon);
    return ui_kit::Label(name, row, {{0, 0.5f}, {54, 0}, {196, 44}}, "0", 30, ui_kit::kPaper, TextAnchor::MiddleLeft);
}

void EnergyVideoButton(GameObject& canvas, UIManager& manager) {
    Ref<UIManager> ui(&manager);
    // Sits just right of the energy counter: that row starts at x 16 and is 250 wide, so it ends
    // at 266 and the button begins at 270.
    ui_kit::TextButton("AdMagicBtn", canvas, {kTopLeft, {270, -66}, {110, 40}}, "+ Video", [ui] {
        if (ui) ui->AdMagicBtn();
    });
}

Toggle& VideoToggle(GameObject& box) {
    Image& frame = ui_kit::Picture("MyTogg", box, {kCentre, {-150, -30}, {40, 40}}, "", ui_kit::kInk);
    Image& mark = ui_kit::Picture("Checkmark", frame.gameObject(), {kCentre, {0, 0}, {28, 28}}, "", ui_kit::kGold);
    // The mark lies over the frame, and the Toggle is on the frame. With the mark out of the ray
    // cast, a press in the middle lands on the frame.
    mark.raycastTarget = false;
    Toggle& toggle = frame.gameObject().AddComponent<Toggle>();
    toggle.graphic = &mark;
    ui_kit::Label("Label", box, {kCentre, {56, -30}, {340, 40}}, "Watch a video for 60 energy", 22, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
    return toggle;
}

GameObject& WinPanel(GameObject& canvas) {
    GameObject& panel = Curtain("Win", canvas);
    GameObject& box = ui_kit::Picture("Box", panel, {kCentre, {0, 0}, {520, 330}}, pictures::kPanel).gameObject();
    ui_kit::Label("Title", box, {kTop, {0, -24}, {480, 60}}, "Victory!", 48);
    // The 30 here and the 60 beside the toggle are only words in labels. Nothing in this function
    // passes them to GameWin, so changing them alters the text and not the amount paid.
    ui_kit::Label("Reward", box, {kTop, {0, -92}, {480, 40}}, "Six levels held: take 30 energy", 24);
    GameWin& win = panel.AddComponent<GameWin>();
    // GameWin is given the toggle itself, so it can read the player's choice when Claim calls Btn.
    win.MyTogg = &VideoToggle(box);
    Ref<GameWin> handle(&win);
    ui_kit::TextButton("Btn", box, {{0.5f, 0}, {0, 28}, {200, 60}}, "Claim", [handle] {
        if (handle) handle->Btn();
    });
    panel.SetActive(false);
    return panel;
}

// Child 0 the title, child 1 the countdown clock with its number as child 0, child 2
// the button that restarts at once.
GameObject& GameOverPanel(GameObject& canvas, UIManager& manager) {
    GameObject& panel = Curtain("Over", canvas);
    ui_kit::Label("Title", panel, {kCentre, {0, 150}, {800, 80}}, "The castle has fallen", 56, ui_kit::kPaper);
    Image& clock = ui_kit::Picture("Clock", panel, {kCentre, {0, 0}, {160, 160}}, pictures::kClock);
    clock.type = ImageType::Filled;
    clock.fillMethod = FillMethod::Radial360;
    clock.fillOrigin = static_cast<int>(FillOrigin::Top);
    // Empty until the countdown writes it. It must remain the clock's first child, because the
    // number is found by position and not by name.
    ui_kit::Label("Number", clock.gameObject(), {kCentre, {0, 0}, {160, 160}}, "", 72, kWhite);
    Ref<UIManager> ui(&manager);
    ui_kit::TextButton("Again", panel, {kCentre, {0, -150}, {240, 64}}, "Fight again", [ui] {
        if (ui) ui->OverBtn();
    });
    panel.SetActive(false);
    return panel;
}

// Seconds a message stays up unless a press closes it first.
constexpr float kMessageSeconds = 2.0f;

// A press anywhere closes it; the message is the text of its first grandchild.
GameObject& MessagePanel(GameObject& canvas) {
    GameObject& panel = ui_kit::Fill("NoCoin", canvas);
    // Fully transparent, so the battle is not dimmed, yet the image still covers the whole screen
    // and gives the Button a surface to be pressed on.
    panel.AddComponent<Image>().color = glm::vec4(0.0f);
    ObjectRef self(&panel);
    panel.AddComponent<Button>().onClick.AddListener([self] {
        if (self) self->SetActive(false);
    });
    GameObject& box = ui_kit::Picture("Box", panel, {kCentre, {0, 0}, {420, 110}}, pictures::kPanel).gameObject();
    ui_kit::Label("Message", box, {kCentre, {0, 0}, {380, 80}}, "", 34);
    // HideAfter restarts its count in OnEnable, so a message gets its full 2 seconds each time the
    // panel is enabled, even if a press closed the last one early.
    panel.AddComponent<HideAfter>().seconds = kMessageSeconds;
    panel.SetActive(false);
    return panel;
}

GameObject& BossBanner(GameObject& canvas) {
    GameObject& banner = ui_kit::Picture("BoosAnima", canvas, {kCentre, {0, 120}, {640, 160}}, pictures::kBanner)
                             .gameObject();
    // The banner picture lies over the middle of the field, so it is kept from catching presses
    // meant for what is behind it.
    banner.GetComponent<Image>()->raycastTarget = false;
    ui_kit::Label("Text", banner, {kCentre, {0, 0}, {600, 120}}, "BOSS!", 72, ui_kit::kGold);
    Animator& animator = banner.AddComponent<Animator>();
    // The clip's name appears twice, once in the clip list and once as the separate second
    // argument; rename both together.
    animator.SetController(AnimatorController::Make({{"BoosAnimation", kBannerClipSeconds, false}}, "BoosAnimation"));
    banner.AddComponent<BoosMain>().Anima = &animator;
    banner.SetActive(false);
    return banner;
}

}  // namespace

BattleCanvas BuildBattleCanvas(const std::vector<ObjectRef>& mounts) {
    GameObject& canvas = GameObject::Create("Canvasui");
    canvas.AddComponent<Canvas>();
    UIManager& manager = canvas.AddComponent<UIManager>();

    BattleCanvas built;
    built.canvas = &canvas;
    built.levelLabel = &LevelLabel(canvas);
    built.coinCounter = &Counter("CoinText", canvas, -12, pictures::kCoin);
    built.energyCounter = &Counter("EnergyText", canvas, -64, pictures::kEnergy);
    EnergyVideoButton(canvas, manager);
    built.pickup = &BuildShopBar(canvas, manager, mounts);
    manager.Reinforce = &BuildReinforcePanel(canvas);
    manager.Purchase = &BuildPurchasePanel(canvas);
    manager.BoosAnima = &BossBanner(canvas);
    // The win panel goes back to the caller in the struct, while the panels assigned to the
    // manager are reached through its fields.
    built.winPanel = &WinPanel(canvas);
    manager.Over = &GameOverPanel(canvas, manager);
    manager.NoCoin = &MessagePanel(canvas);
    return built;
}
