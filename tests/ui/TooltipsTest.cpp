// The tooltips of the battle screen, in the battle the game builds: the mouse resting on
// a control names it, a long press on touch names it where a press does nothing else
// and its release then clicks nothing, the aimed spells and the cards keep their press,
// the tip stays on the screen clear of the pointer at every size, in both languages, and
// not under the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "names/ShopBarWidgets.h"
#include "names/SpeedBarWidgets.h"
#include "names/SpellBarWidgets.h"
#include "names/Tags.h"
#include "names/TooltipWidgets.h"
#include "names/TutorialWidgets.h"
#include "platform/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"
#include "scenes/battle/TooltipPlacement.h"
#include "scenes/battle/Tooltips.h"
#include "scenes/language/TextTable.h"
#include "ui/UDragMove.h"
#include "upgrade_scene.h"

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a at x
// 0 and width 10 and b at x 10, the test 10 < 10 fails. A tip may therefore touch the area the
// pointer covers.
bool Overlap(const UIRect& a, const UIRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

using texts::GameText;
using widgets::Path;
namespace tips = texts::tooltips;
namespace tip_names = widgets::tooltips;

// The tests bracket this moment instead of hitting it exactly: 24 frames (0.4 s) must show
// nothing, 32 frames (0.53 s) must show the tip.
constexpr int kRestFrames = 30;  // 0.5 s at 60 frames a second
// Open ground in front of the castle at 1280 x 720: no control.
constexpr glm::vec2 kGround{600.0f, 380.0f};

// The shapes run from 4:3 (2048 x 1536) over 16:9 to 20:9 (2400 x 1080), so both a tall and a very
// wide screen are covered.
constexpr std::array<glm::ivec2, 5> kScreens{
    {{1024, 576}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2048, 1536}}};

// Drives the battle with a mouse or with one simulated finger and reads back what the Tooltips
// component on the canvas shows. The finger helpers write straight into the engine's touch list
// and run a frame after each change, so they must be called in the order down, move, up.
class TooltipScreen : public upgrade_test::UpgradeScene {
protected:

    static Tooltips& Tips() { return find_widget::Part<Tooltips>(find_widget::Widget(widgets::kCanvas)); }
    // Gives the tip's English text whatever language is set, which makes it a stable name for the
    // tip. LabelText reads what is really written in the box. The copy into a string keeps the
    // result valid after later frames.
    static std::string Shown() { return std::string(Tips().shownText()); }
    static std::string LabelText() {
        GameObject* box = GameObject::Find(tip_names::kBoxPath);
        // A box that is not found counts as an empty label, so callers can compare with "" whether
        // or not a tip has been shown.
        return box ? find_widget::Part<Text>(find_widget::WidgetIn(*box, tip_names::kLabel)).text : "";
    }
    static glm::vec2 Centre(std::string_view path) {
        auto centre = EventSystem::WidgetCenter(find_widget::Widget(path));
        if (!centre) find_widget::Missing(path);
        return *centre;
    }
    // The mouse comes from open ground to `at` and stays there `frames` frames.
    void RestAt(glm::vec2 at, int frames) {
        // The detour over open ground makes the pointer leave whatever it was on. Without it,
        // resting again on the same control after a click would bring no tip.
        mouse.Move(kGround);
        mouse.Move(at);
        Frame(frames);
    }

    // One finger: down at `at`, held still, moved, lifted.
    void FingerDown(glm::vec2 at) {
        // BeginFrame comes before the touch is edited and RunFrame after it, so the engine sees
        // one change of the finger in each frame.
        engine.input().BeginFrame();
        engine.input().touches.push_back(Touch{0, at, glm::vec2(0.0f), TouchPhase::Began});
        engine.RunFrame(kDt);
    }
    void FingerMove(glm::vec2 to) {
        engine.input().BeginFrame();
        Touch& t = engine.input().touches.at(0);
        // The delta is taken from the old position, so it must be computed before the position is
        // overwritten.
        t.deltaPosition = to - t.position;
        t.position = to;
        t.phase = TouchPhase::Moved;
        engine.RunFrame(kDt);
    }
    void FingerUp() {
        engine.input().BeginFrame();
        engine.input().touches.at(0).phase = TouchPhase::Ended;
        engine.RunFrame(kDt);
        Frame();  // the ended touch leaves the input
    }
    void LongPress(glm::vec2 at) {
        FingerDown(at);
        // With the frame of FingerDown the finger has been held 1 + 32 = 33 frames, a little past
        // the half second.
        Frame(kRestFrames + 2);
    }

    // The frame after the change lets the screen be laid out at the new size before a test asks
    // for a control's centre.
    void Resize(glm::ivec2 screen) {
        engine.SetScreenSize(screen.x, screen.y);
        Frame();
    }
    // What the pointer at `at` covers, as the placement sees it.
    static TooltipPlacement Pointer(glm::vec2 at, glm::ivec2 screen, float scale, bool finger) {
        // The control's rectangle and the tip's size stay empty, since the tests ask this
        // placement only for Covered().
        return {{}, at, {}, glm::vec2(screen), scale, finger};
    }
    static bool Inside(const UIRect& r, glm::ivec2 screen) {
        // The bounds are inclusive, so a tip flush with the screen's edge counts as inside.
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(screen.x) &&
               r.y + r.height <= static_cast<float>(screen.y);
    }

    // The path of the first cell slot carrying `tag` with no card on it.
    static std::string EmptyCell(std::string_view tag) {
        for (int cell = 0; cell < tip_names::kCellPlaces; ++cell) {
            std::string path = widgets::shop_bar::CellSlotPath(cell);
            GameObject& slot = find_widget::Widget(path);
            if (slot.CompareTag(tag) && slot.transform().childCount() == 0) return path;
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with an
        // empty path.
        ADD_FAILURE() << "no empty cell tagged " << tag;
        return "";
    }
    // The card of the one turret the player owns, in the first cell.
    static std::string FirstCard() { return widgets::card::InSlot(widgets::shop_bar::CellSlotPath(0), 1); }
};

// A returning player's battle with one cannon.
class TooltipsTest : public TooltipScreen {
protected:
    // The turret's prefs are written before Open builds the battle, so that the cannon and its
    // card are there when FirstCard looks for them.
    TooltipsTest() {
        PlayerPrefs::SetString("T1", "1");
        PlayerPrefs::SetInt("T1Name", 1);
        Open({{"Coin", 0}});
    }
};

// The tutorial's battle, the first launch's.
class TutorialTooltipsTest : public TooltipScreen {
protected:
    // Loads the tutorial's scene directly instead of through Open, so ui has to be taken from the
    // new scene's UIManager here.
    TutorialTooltipsTest() {
        EXPECT_TRUE(engine.LoadSceneNow("GreenHand"));
        Frame(2);
        ui = UIManager::_Instance.get();
    }
};

TEST_F(TooltipsTest, TheMouseRestingHalfASecondOnAControlNamesItAndLeavingHidesIt) {
    struct Case {
        std::string path;
        // Null means that the control must show no tip at all.
        const GameText* text;
    };
    const std::vector<Case> cases{
        {std::string(Path<widgets::kCanvas, widgets::canvas::kCoinCounter>), &tips::kCoins},
        {std::string(Path<widgets::kCanvas, widgets::canvas::kEnergyCounter>), &tips::kEnergy},
        {std::string(widgets::forecast::kStripPath), &tips::kForecast},
        // The forecast's pictures name their kinds themselves.
        {widgets::Under(widgets::forecast::kStripPath, widgets::forecast::BadgeIn(0)), nullptr},
        {std::string(widgets::canvas::kMenuButtonPath), &tips::kUpgrades},
        {std::string(widgets::canvas::kVideoButtonPath), &texts::help::kVideoButton},
        {widgets::spell_bar::ButtonPath(1), &tips::kWarCry},
        {widgets::spell_bar::ButtonPath(2), &tips::kHeal},
        {widgets::spell_bar::ButtonPath(3), &tips::kMeteor},
        {widgets::spell_bar::ButtonPath(4), &tips::kFrost},
        {widgets::speed_bar::SpeedPath(2), &tips::kSpeed2},
        {std::string(widgets::speed_bar::kPausePath), &tips::kPause},
        {EmptyCell(tags::shop::kCell), &texts::help::kCellButton},
        {EmptyCell(tags::shop::kLockedCell), &tips::kLockedCell},
        {widgets::shop_bar::DepotSlotPath(1), &texts::help::kCellButton},
        {FirstCard(), &texts::help::kCardDrag},
        {widgets::card::BadgeInSlot(widgets::shop_bar::CellSlotPath(0), 1), &texts::help::kCardBadge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // 24 frames, 0.4 s, are too short. The 8 frames that follow make 32, just past the half
        // second.
        RestAt(Centre(c.path), kRestFrames - 6);
        EXPECT_EQ(Shown(), "") << "too early";
        Frame(8);
        const std::string_view english = c.text ? c.text->english : "";
        EXPECT_EQ(Shown(), english);
        // Shown and LabelText are both checked, so a tip that is chosen but not written in its box
        // fails too. The game starts in English here, so the two texts agree.
        EXPECT_EQ(LabelText(), c.text ? english : "") << "nothing is written while no tip shows";
        mouse.Move(kGround);
        Frame();
        EXPECT_EQ(Shown(), "");
    }
}

TEST_F(TooltipsTest, APressHidesTheTipAndItComesBackOnlyAfterThePointerLeftTheControl) {
    const glm::vec2 at = Centre(widgets::speed_bar::SpeedPath(2));
    RestAt(at, kRestFrames + 2);
    ASSERT_EQ(Shown(), tips::kSpeed2.english);
    mouse.Press(at);
    EXPECT_EQ(Shown(), "");
    mouse.Release(at);
    // A full second on the same control, twice the usual wait, shows that the tip is held back and
    // not merely late.
    Frame(kRestFrames * 2);
    EXPECT_EQ(Shown(), "") << "the control just clicked is not explained again";
    // RestAt passes over open ground first, and that leaving is what lets the tip return.
    RestAt(at, kRestFrames + 2);
    EXPECT_EQ(Shown(), tips::kSpeed2.english);
}

TEST_F(TooltipsTest, ThePanelsControlsAreNamedOnceTheirPanelsOpen) {
    Click(EmptyCell(tags::shop::kCell));
    RestAt(Centre(widgets::purchase::BuyPath(3)), kRestFrames + 2);
    EXPECT_EQ(Shown(), tips::kBuyTurret.english);
    RestAt(Centre(widgets::purchase::kClosePath), kRestFrames + 2);
    EXPECT_EQ(Shown(), tips::kClose.english);
    // The purchase panel is closed before the menu is opened, so that it does not lie over the
    // controls tried next.
    Click(widgets::purchase::kClosePath);
    Click(widgets::canvas::kMenuButtonPath);
    RestAt(Centre(widgets::main_menu::kSpellsTabPath), kRestFrames + 2);
    EXPECT_EQ(Shown(), tips::kSpellsTab.english);
    RestAt(Centre(Path<widgets::kCanvas, widgets::canvas::kCoinCounter>), kRestFrames + 2);
    EXPECT_EQ(Shown(), "") << "the counters lie under the menu's shade";
}

// The table names controls the battle builds: a clickable one for a click, and every
// card in a slot has its entry and its badge's.
TEST_F(TooltipsTest, EveryPathOfTheTableIsAControlOfTheBattleScreen) {
    Click(EmptyCell(tags::shop::kCell));  // the purchase panel, for its buttons' places
    GameObject& canvas = find_widget::Widget(widgets::kCanvas);
    const std::string prefix = std::string(widgets::kCanvas) + "/";
    std::vector<std::string> paths;
    for (const tip_names::Entry& entry : tip_names::Table()) {
        paths.push_back(entry.path);
        // Cards come and go with the turrets; they are checked below.
        if (entry.path.find(std::string("/") + std::string(widgets::shop_bar::kSlot) + "/") != std::string::npos) continue;
        SCOPED_TRACE(entry.path);
        // rfind with position 0 finds the prefix only at the very start of the path. The assertion
        // also guards the substr below, which cuts that prefix off to get a path relative to the
        // canvas.
        ASSERT_EQ(entry.path.rfind(prefix, 0), 0u);
        GameObject& control = find_widget::WidgetIn(canvas, entry.path.substr(prefix.size()));
        // Only entries whose press is a click need a Button or a Toggle; the others may be plain
        // pictures or counters.
        if (entry.press == tip_names::Press::Click) {
            EXPECT_TRUE(control.GetComponent<Button>() || control.GetComponent<Toggle>()) << "clickable";
        }
    }
    // Cards are checked in the other direction: from the cards that stand in the battle to the
    // table, since the table also lists places that hold no card now.
    auto listed = [&](const std::string& path) { return std::find(paths.begin(), paths.end(), path) != paths.end(); };
    int cards = 0;
    for (std::string_view tag : {tags::shop::kCardOnCell, tags::shop::kCardInWarehouse})
        for (GameObject* card : GameObject::FindGameObjectsWithTag(tag)) {
            const std::string path = card->path();
            EXPECT_TRUE(listed(path)) << path;
            EXPECT_TRUE(listed(widgets::Under(path, widgets::card::kBadge))) << path;
            ++cards;
        }
    // Without a card the loop above would pass while checking nothing.
    EXPECT_GT(cards, 0);
}

TEST_F(TooltipsTest, ALongPressOnAPlainControlNamesItAndItsReleaseClicksNothing) {
    struct Case {
        std::string path;
        const GameText* text;
        // clicked tells whether the control's effect is there now, and undo takes it away again,
        // so that each case starts and ends with the effect absent.
        std::function<bool()> clicked;
        std::function<void()> undo;
    };
    // Looked up once, before any case runs, so the path stays the same through the long press, the
    // tap and the undo.
    const std::string cell = EmptyCell(tags::shop::kCell);
    const std::string pause(widgets::speed_bar::kPausePath);
    // The undo differs with the control: Escape closes the menu and the purchase panel, while the
    // pause is ended by a second click on its own button.
    const std::vector<Case> cases{
        {std::string(widgets::canvas::kMenuButtonPath), &tips::kUpgrades, [this] { return MenuShown(); },
         [this] { Escape(); }},
        {pause, &tips::kPause, [] { return Time::paused(); }, [this, pause] { Click(pause); }},
        {cell, &texts::help::kCellButton, [this] { return ui->Purchase->activeSelf(); }, [this] { Escape(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const glm::vec2 at = Centre(c.path);
        FingerDown(at);
        // 1 + 24 = 25 frames held, still under the half second. After the next 8 it is 33 and the
        // tip must be there.
        Frame(kRestFrames - 6);
        EXPECT_EQ(Shown(), "") << "too early";
        Frame(8);
        EXPECT_EQ(Shown(), c.text->english);
        FingerUp();
        // Once a long press has shown the tip, lifting the finger over the control no longer
        // counts as a click.
        EXPECT_FALSE(c.clicked()) << "the player only asked";
        EXPECT_EQ(Shown(), c.text->english) << "the tip stays a moment after the finger lifts";
        // kLinger is in seconds, so it is turned into frames at 60 a second, with two more to be
        // past the end.
        Frame(static_cast<int>(Tooltips::kLinger * 60) + 2);
        EXPECT_EQ(Shown(), "");
        // Down and up in consecutive frames is far too short for a tip, so the click goes through
        // as usual.
        FingerDown(at);
        FingerUp();
        EXPECT_TRUE(c.clicked()) << "a short tap still clicks";
        c.undo();
        // Checks that the undo worked. Otherwise the next press on this screen would start from an
        // open panel or a paused game.
        ASSERT_FALSE(c.clicked());
    }
}

TEST_F(TooltipsTest, APressThatMovesAsksNothingAndStillEndsAsItWould) {
    const glm::vec2 at = Centre(widgets::speed_bar::SpeedPath(4));
    FingerDown(at);
    // Two pixels beyond the drag threshold make this a moved press. The finger then returns to the
    // button and rests for 32 frames, long enough for a tip if the move had not ruled it out.
    FingerMove(at + glm::vec2(EventSystem::current().dragThreshold + 2, 0));
    FingerMove(at);
    Frame(kRestFrames + 2);
    EXPECT_EQ(Shown(), "");
    FingerUp();
    // The finger is lifted over the button it went down on, so speed 4 is chosen although the
    // press wandered in between.
    EXPECT_EQ(Time::playerSpeed(), 4.0f) << "the release over the button clicks it";
}

TEST_F(TooltipsTest, TheAimedSpellsAndTheCardsKeepTheirLongPress) {
    prefs::Energy.Set(300);
    // Spells 3 and 4 do have tips for a resting mouse, but on touch holding the button is how they
    // are aimed, so the long press must stay theirs.
    for (int spell : {3, 4}) {
        SCOPED_TRACE(spell);
        LongPress(Centre(widgets::spell_bar::ButtonPath(spell)));
        EXPECT_EQ(Shown(), "");
        EXPECT_FALSE(AndroidTouch::_Instance->UIBool) << "the spell aims while held";
        // Still eligible for a click means that the tooltips have not taken the press over, as
        // they do on a plain control.
        EXPECT_TRUE(EventSystem::current().pointer().eligibleForClick);
        FingerUp();
        EXPECT_TRUE(AndroidTouch::_Instance->UIBool);
    }
    GameObject& card = find_widget::Widget(FirstCard());
    // Taken before the drag, because the card itself moves with the finger.
    const glm::vec2 at = Centre(FirstCard());
    LongPress(at);
    EXPECT_EQ(Shown(), "");
    const glm::vec2 to = at + glm::vec2(150.0f, 120.0f);
    // Moved in two steps, as a real drag arrives over several frames. The card must end at the
    // last position, within a pixel.
    FingerMove(at + glm::vec2(60.0f, 50.0f));
    FingerMove(to);
    EXPECT_NEAR(card.transform().position().x, to.x, 1.0f) << "the card follows the finger";
    EXPECT_NEAR(card.transform().position().y, to.y, 1.0f);
    FingerUp();
}

// At the screen's corners, at every size, in both languages, by mouse and by finger.
TEST_F(TooltipsTest, TheTipStaysOnTheScreenAndClearOfThePointerAtEveryCorner) {
    // Controls near different edges of the screen, so that the tip has to be placed to different
    // sides of the pointer to stay inside.
    const std::array<std::string, 4> corners{std::string(Path<widgets::kCanvas, widgets::canvas::kCoinCounter>),
                                             std::string(widgets::canvas::kMenuButtonPath),
                                             widgets::card::BadgeInSlot(widgets::shop_bar::CellSlotPath(0), 1),
                                             widgets::spell_bar::ButtonPath(2)};
    for (Language language : {Language::English, Language::Chinese}) {
        TextTable::Current().SetLanguage(language);
        for (glm::ivec2 screen : kScreens) {
            Resize(screen);
            for (const std::string& path : corners) {
                SCOPED_TRACE(path + " at " + std::to_string(screen.x) + "x" + std::to_string(screen.y));
                // Asked for after Resize, since the control's place in pixels changes with the
                // screen.
                const glm::vec2 at = Centre(path);
                const float scale = Canvas::ScaleFactorFor(screen.x, screen.y);
                RestAt(at, kRestFrames + 2);
                ASSERT_NE(Shown(), "");
                EXPECT_TRUE(Inside(Tips().shownRect(), screen));
                // The cursor and the finger cover different areas, so the tip is checked against
                // each with its own placement.
                EXPECT_FALSE(Overlap(Tips().shownRect(), Pointer(at, screen, scale, false).Covered())) << "the cursor";
                RectTransform& box = RectTransform::Of(find_widget::Widget(tip_names::kBoxPath));
                // GetWorldCorners starts at the bottom left and goes round to the top right at
                // index 2. One left edge and one top edge tie the drawn box to the rectangle that
                // shownRect reports.
                EXPECT_NEAR(box.GetWorldCorners()[0].x, Tips().shownRect().x, 0.5f) << "drawn where placed";
                EXPECT_NEAR(box.GetWorldCorners()[2].y, Tips().shownRect().max().y, 0.5f);
                // The mouse leaves first, so the tip checked next comes from the finger and not
                // from the earlier rest.
                mouse.Move(kGround);
                LongPress(at);
                ASSERT_NE(Shown(), "");
                EXPECT_TRUE(Inside(Tips().shownRect(), screen));
                EXPECT_FALSE(Overlap(Tips().shownRect(), Pointer(at, screen, scale, true).Covered())) << "the finger";
                FingerUp();
                // Waits until the finger's tip has gone, so that it cannot be taken for the tip of
                // the next control.
                Frame(static_cast<int>(Tooltips::kLinger * 60) + 2);
            }
        }
    }
}

TEST_F(TooltipsTest, TheTipShowsInThePlayersLanguageInABoxItFits) {
    TextTable::Current().SetLanguage(Language::Chinese);
    Frame();
    RestAt(Centre(widgets::spell_bar::ButtonPath(3)), kRestFrames + 2);
    // Shown still gives the English text, which identifies the tip, while the label carries the
    // Chinese one.
    EXPECT_EQ(Shown(), tips::kMeteor.english);
    EXPECT_EQ(LabelText(), tips::kMeteor.chinese);
    const UIRect tip = Tips().shownRect();
    EXPECT_NEAR(tip.width, Tooltips::SizeFor(tips::kMeteor.chinese).x, 0.5f) << "sized for the Chinese";
    // Makes the width check above meaningful: if both languages had the same width, a box sized
    // for the English would pass too.
    EXPECT_LT(Tooltips::SizeFor(tips::kMeteor.chinese).x, Tooltips::SizeFor(tips::kMeteor.english).x);
}

TEST_F(TutorialTooltipsTest, UnderTheTutorialsCanvasNothingIsNamed) {
    GameObject& tutorial = find_widget::Widget(widgets::tutorial::kCanvas);
    // As if the whole screen were the mask's hole: every press reaches the battle.
    for (Graphic* g : tutorial.GetComponentsInChildren<Graphic>()) g->raycastTarget = false;
    const glm::vec2 at = Centre(widgets::canvas::kMenuButtonPath);
    RestAt(at, kRestFrames + 2);
    EXPECT_EQ(Shown(), "");
    LongPress(at);
    EXPECT_EQ(Shown(), "");
    FingerUp();
    ASSERT_NE(ui, nullptr);
    // No tip took the press, so lifting the finger opens the menu, unlike in the battle without
    // the tutorial.
    EXPECT_TRUE(MenuShown()) << "the long press stays a click";
    // The menu is closed before the tutorial is switched off, so that it does not cover the button
    // for the last check.
    Escape();
    tutorial.SetActive(false);
    RestAt(at, kRestFrames + 2);
    EXPECT_EQ(Shown(), tips::kUpgrades.english) << "the same control, once the tutorial is gone";
}

// The placement alone, for tips from the smallest to the widest.
TEST(TipPlacement, InsideTheScreenAndClearOfThePointerAtEveryCornerAndSize) {
    // Sizes are in canvas units and are multiplied by the screen's scale when the placement is
    // built: a short one-line tip, and a box of the greatest width.
    const std::array<glm::vec2, 2> tips{Tooltips::SizeFor("Pause, or play on (P)"), {Tooltips::kMaxWidth, 70.0f}};
    for (glm::ivec2 s : kScreens) {
        const glm::vec2 screen(s);
        const float scale = Canvas::ScaleFactorFor(s.x, s.y);
        // A square button of 90 canvas units, scaled like the tips, is pushed into each corner.
        // Subtracting its size from the screen's keeps it wholly on the screen.
        const glm::vec2 button = glm::vec2(90.0f) * scale;
        const std::array<glm::vec2, 4> corners{
            glm::vec2(0.0f), glm::vec2(screen.x - button.x, 0.0f), screen - button, glm::vec2(0.0f, screen.y - button.y)};
        for (glm::vec2 corner : corners)
            for (glm::vec2 size : tips)
                for (bool finger : {false, true}) {
                    SCOPED_TRACE(std::to_string(s.x) + "x" + std::to_string(s.y) + " corner " +
                                 std::to_string(corner.x) + "," + std::to_string(corner.y) + (finger ? " finger" : " mouse"));
                    // The pointer is at the button's centre. Five screens, four corners, two sizes
                    // and two kinds of pointer give 80 placements, each of which must be inside
                    // the screen and clear of the pointer.
                    TooltipPlacement place{{corner.x, corner.y, button.x, button.y}, corner + button * 0.5f,
                                           size * scale, screen, scale, finger};
                    const UIRect tip = place.Place();
                    EXPECT_GE(tip.x, 0.0f);
                    EXPECT_GE(tip.y, 0.0f);
                    EXPECT_LE(tip.x + tip.width, screen.x);
                    EXPECT_LE(tip.y + tip.height, screen.y);
                    EXPECT_FALSE(Overlap(tip, place.Covered()));
                }
    }
}

}  // namespace
