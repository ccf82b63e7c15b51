/*
 * Builds the win and game-over panels as trees of pictures, labels and buttons, each on a dimming
 * curtain with a parchment box, and leaves both hidden. The buttons hand their presses to GameWin
 * and UIManager through checked handles, and no battle logic runs here. What depends on the next
 * battle is left blank at building and written by NextBattleNote when the panel is enabled. On the
 * game-over panel the order of creation fixes the child places, so new children belong after the
 * existing ones.
 */
#include "scenes/panels/EndPanels.h"

#include "battle/GameWin.h"
#include "battle/NextBattle.h"
#include "names/EndPanelWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureSet.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/panels/Summary.h"
#include "scenes/panels/UnderEndPanel.h"
#include "scenes/UiKit.h"
#include "ui/UIManager.h"

namespace {

constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kWhite{1.0f};
// The game-over panel's box, in the middle between the summary and the damage share.
constexpr glm::vec2 kOverBox{560.0f, 460.0f};

// A panel over the whole screen that dims the battle and keeps presses off it.
GameObject& Curtain(std::string_view name, GameObject& canvas) {
    GameObject& curtain = ui_kit::Fill(name, canvas);
    curtain.AddComponent<Image>().color = kDim;
    return curtain;
}

// The parchment box in the middle of a panel, its title at the top and a line of text
// under the title, named `lineName`.
GameObject& Box(GameObject& panel, glm::vec2 size, const texts::GameText& title, const char* lineName,
                std::string_view line) {
    // The texts follow the box's width with 20 units free on each side: a box 560 wide gets labels
    // 520 wide. The title ends 86 below the top edge, 6 above the line under it.
    GameObject& box = ui_kit::Picture("Box", panel, {kCentre, {0, 0}, size}, pictures::kPanel).gameObject();
    ui_kit::Label("Title", box, {kTop, {0, -30}, {size.x - 40, 56}}, title.english, 48);
    ui_kit::Label(lineName, box, {kTop, {0, -92}, {size.x - 40, 40}}, line, 24);
    return box;
}

// The frame carries the Toggle and takes the presses; the tick is only its graphic, shown while
// the toggle is on. The caption is a separate label beside it in the box, and its number is the
// product of two GameWin constants, so it follows when either changes.
Toggle& VideoToggle(GameObject& box) {
    Image& frame = ui_kit::Picture(widgets::win::kVideoTick, box, {kCentre, {-150, -30}, {40, 40}}, pictures::kTickBox);
    Image& mark = ui_kit::Picture("Checkmark", frame.gameObject(), {kCentre, {0, 2}, {36, 36}}, pictures::kTick);
    // The tick lies over the frame, so it must let presses through to the toggle beneath it.
    mark.raycastTarget = false;
    Toggle& toggle = frame.gameObject().AddComponent<Toggle>();
    toggle.graphic = &mark;
    ui_kit::Label("Label", box, {kCentre, {56, -30}, {340, 40}},
                  texts::win::kVideo.With(GameWin::kDirectEnergy * GameWin::kVideoNumber), 22, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
    return toggle;
}

}  // namespace

GameObject& BuildWinPanel(GameObject& canvas) {
    GameObject& panel = Curtain(widgets::win::kPanel, canvas);
    GameObject& box =
        Box(panel, {520, 330}, texts::win::kTitle, "Reward", texts::win::kReward.With(GameWin::kDirectEnergy));
    GameWin& win = panel.AddComponent<GameWin>();
    win.MyTogg = &VideoToggle(box);
    // The button keeps a handle rather than a bare pointer, so a press after the GameWin is gone
    // does nothing.
    Ref<GameWin> handle(&win);
    ui_kit::TextButton(widgets::win::kClaim, box, {kBottom, {0, 28}, {200, 60}}, texts::win::kClaim.english, [handle] {
        if (handle) handle->Btn();
    });
    panel.SetActive(false);
    // Added hidden, so that only an opening of the panel clears under it.
    panel.AddComponent<ClearUnderEndPanel>();
    return panel;
}

// Looks its two lines up by name at each enabling and asks next_battle for fresh values, so
// nothing is carried over from an earlier defeat. A line that is absent or has no Text is skipped
// without affecting the other.
void NextBattleNote::OnEnable() {
    Transform& note = transform();
    if (Transform* level = note.Find(widgets::over::kNextLevel))
        if (Text* text = level->gameObject().GetComponent<Text>())
            text->text = texts::over::kNextLevel.With(next_battle::Level());
    if (Transform* castle = note.Find(widgets::over::kNextCastle))
        if (Text* text = castle->gameObject().GetComponent<Text>())
            text->text = texts::over::kCastleWhole.With(next_battle::CastleHp());
}

namespace {

// Under the box's title and note: the level of the next battle and its castle.
void NextBattleLines(GameObject& panel) {
    // The strip is 72 high and its lines take 38 from the top and 32 from the bottom, which leaves
    // 2 units between them; a larger line needs a taller strip.
    GameObject& note = ui_kit::Rect(widgets::over::kNextBattle, panel, {kCentre, {0, 60}, {kOverBox.x - 40, 72}});
    ui_kit::Label(widgets::over::kNextLevel, note, {kTop, {0, 0}, {kOverBox.x - 40, 38}}, "", 26);
    ui_kit::Label(widgets::over::kNextCastle, note, {kBottom, {0, 0}, {kOverBox.x - 40, 32}}, "", 20);
    note.AddComponent<NextBattleNote>();
}

}  // namespace

GameObject& BuildGameOverPanel(GameObject& canvas, UIManager& manager) {
    GameObject& panel = Curtain(widgets::over::kPanel, canvas);
    Box(panel, kOverBox, texts::over::kTitle, "Note", texts::over::kNote.english);
    Image& clock = ui_kit::Picture(widgets::over::kClock, panel, {kCentre, {0, -50}, {130, 130}}, pictures::kClock);
    // A radial fill starting at the top makes the clock sweep like a dial from twelve o'clock. How
    // much of it is filled is left to whoever runs the countdown.
    clock.type = ImageType::Filled;
    clock.fillMethod = FillMethod::Radial360;
    clock.fillOrigin = static_cast<int>(FillOrigin::Top);
    // The number has to be the first thing put on the clock, as it is reached as child 0.
    ui_kit::Label("Number", clock.gameObject(), {kCentre, {0, 0}, {130, 130}}, "", 60, kWhite);
    Ref<UIManager> ui(&manager);
    ui_kit::TextButton(widgets::over::kRestart, panel, {kCentre, {0, -172}, {220, 60}}, texts::over::kRestart.english,
                       [ui] {
                           if (ui) ui->OverBtn();
                       });
    BuildBattleSummary(panel, kOverBox);
    NextBattleLines(panel);
    BuildDamageShare(panel, kOverBox);
    // Checks the two places that are reached by index, once all the children are in. A child
    // inserted before the clock or the button would shift them.
    ui_kit::RequireChildAt(panel, widgets::over::kClockChild, widgets::over::kClock);
    ui_kit::RequireChildAt(panel, widgets::over::kRestartChild, widgets::over::kRestart);
    panel.SetActive(false);
    // The component joins a hidden panel, so the flag is already set when the panel first opens.
    // The win panel leaves this flag at its default.
    panel.AddComponent<ClearUnderEndPanel>().keepFieldOff = true;
    return panel;
}

namespace pictures {
namespace {

constexpr glm::vec4 kBoxEdge{0.12f, 0.11f, 0.10f, 1.0f};
constexpr glm::vec4 kBoxFace{0.99f, 0.97f, 0.92f, 1.0f};
constexpr glm::vec4 kTickGreen{0.10f, 0.55f, 0.16f, 1.0f};

Picture TickBox() {
    // The face is inset by 6 on each side of the 64 unit square, which leaves the dark edge
    // showing as a rim 6 wide.
    return {kTickBox, 64, 64, {PictureShape::RoundedRect({0, 0}, {64, 64}, 10, kBoxEdge),
                               PictureShape::RoundedRect({6, 6}, {58, 58}, 6, kBoxFace)}};
}

// A check mark: a short stroke down to the right, a long one up to the right.
Picture Tick() {
    // Heights count upwards here: from 34 to 18 is the stroke going down, from 18 to 50 the one
    // going up. Both strokes share the point (27, 18), so they join without a gap.
    return {kTick, 64, 64, {PictureShape::Line({13, 34}, {27, 18}, 10, kTickGreen),
                            PictureShape::Line({27, 18}, {52, 50}, 10, kTickGreen)}};
}

}  // namespace

void RegisterEndPanelPictures(PictureSet& set) {
    set.Add(TickBox());
    set.Add(Tick());
}

}  // namespace pictures
