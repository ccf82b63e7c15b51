// Every screen and panel of the game, opened as the player opens it, in both languages
// at a small laptop, a laptop, a full-HD screen, a phone held sideways and a 4:3 tablet:
// no text runs out of its box or off the screen, and no text covers, or is covered by,
// a control or a text that is not its own (layout_check.h gives the rule). Each fault
// names the widgets' paths, the resolution and the language.
//
// One row of kScreens a screen: the scene it is in, what the store holds, and how the
// player opens it.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "battle/EnemyManager.h"
#include "battle/GameWin.h"
#include "battle/My.h"
#include "enemies/EnemyBase.h"
#include "battle_screen.h"
#include "layout_check.h"
#include "names/EndPanelWidgets.h"
#include "names/HelpWidgets.h"
#include "names/MainMenuWidgets.h"
#include "names/Messages.h"
#include "names/PurchaseWidgets.h"
#include "names/ReinforceWidgets.h"
#include "names/ShopBarWidgets.h"
#include "names/SpeedBarWidgets.h"
#include "names/WaveForecastWidgets.h"
#include "names/SpellBarWidgets.h"
#include "names/SettingsWidgets.h"
#include "names/TooltipWidgets.h"
#include "names/TutorialWidgets.h"
#include "platform/gl/FontAtlas.h"
#include "platform/gl/TextLayout.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "scenes/language/TextTable.h"
#include "scenes/tutorial/TutorialEnd.h"
#include "scenes/tutorial/TutorialHints.h"
#include "tutorial/Novice.h"

namespace battle_screen {
namespace {

using widgets::Under;
namespace tutorial = widgets::tutorial;

struct Resolution {
    int width, height;
};
constexpr Resolution kResolutions[] = {{1024, 576}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2048, 1536}};
constexpr Language kLanguages[] = {Language::English, Language::Chinese};

class LayoutTest;
struct ScreenCase;
void PrintTo(const ScreenCase& screen, std::ostream* out);

// A screen of the game and how it is reached.
struct ScreenCase {
    const char* name;
    const char* scene;
    // The store as the case opens (a battle adds a returning player with the starter cannon).
    upgrade_test::StoreValues store;
    std::function<void(LayoutTest&)> open;
    // What the case opens, which must be shown then ("" for the screen as it opens).
    std::string shows;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

const std::string kFirstBadge = widgets::card::BadgeInSlot(widgets::shop_bar::CellSlotPath(0), 1);
const std::string kSecondCell = widgets::shop_bar::CellSlotPath(1);
constexpr int kLastPage = 3;

std::string kMenuPage(std::string_view tab) { return Under(widgets::main_menu::kMenuPath, tab); }

class LayoutTest : public BattleScreen, public ::testing::WithParamInterface<ScreenCase> {
public:
    // The game's font, shared by every case: it renders each glyph once.
    static FontAtlas& Font() {
        static FontAtlas font = GameFont();
        return font;
    }

    void Run(int frames = 1) { Frame(frames); }
    void Seconds(float seconds) { Frame(static_cast<int>(seconds / kDt) + 1); }
    void Press(std::string_view path) { Click(path); }
    void PressKey(KeyCode key) { Key(key); }
    UIManager& Ui() { return *UIManager::_Instance.get(); }
    using BattleScreen::Shown;
    using BattleScreen::mouse;
    void PressEscape() { Escape(); }

    // Runs the battle (at four times the speed) until `done`, for at most `seconds` of it.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        float speed = Time::playerSpeed();
        Time::SetPlayerSpeed(4.0f);
        for (int frame = 0; frame < static_cast<int>(seconds / (4 * kDt)) && !done(); ++frame) Frame();
        Time::SetPlayerSpeed(speed);
        return done();
    }

    // Takes the first enemy that comes to the ground where its damage number shows at the
    // screen point `at`, and hits it there.
    void HitAnEnemyAt(glm::vec2 at) {
        auto spawned = [] { return EnemyManager::_Instance && EnemyManager::_Instance->transform().childCount() > 0; };
        ASSERT_TRUE(RunUntil(spawned, 30.0f)) << "no enemy came";
        Frame();  // its first frame: it finds the canvas its numbers go on
        GameObject& enemy = EnemyManager::_Instance->transform().GetChild(0).gameObject();
        Ray ray = Camera::main()->ScreenPointToRay(at - glm::vec2(find_widget::Part<EnemyBase>(enemy).offset));
        float height = enemy.transform().position().y;
        ASSERT_LT(ray.direction.y, 0.0f);
        enemy.transform().SetPosition(ray.origin + ray.direction * ((height - ray.origin.y) / ray.direction.y));
        enemy.SendMessage(messages::enemy::TakeDamage, 1);
        Frame();
    }
    // The same at the centre of the widget at `path`, shown or not yet (its canvas is).
    void HitAnEnemyUnder(std::string_view path) {
        const size_t root = path.find('/');
        GameObject& widget = find_widget::WidgetIn(find_widget::Widget(path.substr(0, root)), path.substr(root + 1));
        HitAnEnemyAt(glm::vec2(RectTransform::Of(widget).worldCenter()));
    }

    void OpenIn(Resolution r, Language language) {
        engine.SetScreenSize(r.width, r.height);
        TextTable::Current().SetLanguage(language);
        const ScreenCase& c = GetParam();
        // Each run starts from the store of its case (the settings stay).
        PlayerPrefs::DeleteAll();
        if (std::string_view(c.scene) == "Game") {
            // A returning player with the starter cannon on the first cell.
            prefs::Init.Set(prefs::kInitNormal);
            prefs::greenhand.Set(1);
            PlayerPrefs::SetString("T1", "1");
            PlayerPrefs::SetInt("T1Name", 1);
        }
        for (const auto& [key, value] : c.store) PlayerPrefs::SetInt(key, value);
        // As the game changes scenes: the last one goes at the end of a frame.
        engine.RequestScene(c.scene);
        Frame(2);
        ui = UIManager::_Instance.get();
        opening_ = layout_check::Paths(layout_check::Screen(Font(), {}));
        c.open(*this);
        // The labels take the language after the frame's updates.
        Frame();
        if (!c.shows.empty()) {
            ASSERT_TRUE(Shown(c.shows)) << c.name << " did not open " << c.shows;
        }
    }

    std::vector<std::string> FaultsIn(Resolution r, Language language) {
        OpenIn(r, language);
        if (HasFatalFailure()) return {};
        std::vector<std::string> faults = layout_check::Faults(layout_check::Screen(Font(), opening_),
                                                               glm::vec2(static_cast<float>(r.width), static_cast<float>(r.height)));
        const std::string where = ", at " + std::to_string(r.width) + "x" + std::to_string(r.height) + " in " +
                                  TextTable::Code(language);
        for (std::string& fault : faults) fault += where;
        return faults;
    }

private:
    std::set<std::string> opening_;
};

void Nothing(LayoutTest&) {}

void Tab(LayoutTest& t, std::string_view tab) {
    t.Press(widgets::canvas::kMenuButtonPath);
    t.Press(Under(widgets::main_menu::kMenuPath, tab));
}

void TurretPanel(LayoutTest& t) { t.Press(kFirstBadge); }

void GameOver(LayoutTest& t) {
    My::_Instance->TakeDamage(FLT_MAX);
    t.Seconds(1.5f);
}

// The castle left to the enemies until it falls: the panel shares its damage out.
void CastleFalls(LayoutTest& t) {
    ASSERT_TRUE(t.RunUntil([] { return LayoutTest::Shown(widgets::over::kClockPath); }, 120.0f)) << "the castle held";
}

void LastEnemiesPage(LayoutTest& t) {
    Tab(t, widgets::main_menu::kEnemiesTab);
    for (int page = 0; page < 20 && LayoutTest::Shown(widgets::main_menu::enemies::kNextPath); ++page)
        t.Press(widgets::main_menu::enemies::kNextPath);
}

// The mouse rests on the control at `path` until its tip shows.
void TipOver(LayoutTest& t, std::string_view path) {
    std::optional<glm::vec2> at = EventSystem::WidgetCenter(find_widget::Widget(path));
    ASSERT_TRUE(at) << path;
    t.mouse.Move(*at + glm::vec2(30.0f, 0.0f));
    t.mouse.Move(*at);
    t.Seconds(1.0f);
    // It names the control, and leaves it in view.
    GameObject* box = GameObject::Find(widgets::tooltips::kBoxPath);
    ASSERT_TRUE(box && box->activeInHierarchy()) << "no tip over " << path;
    auto rect = [](GameObject& o) {
        auto c = RectTransform::Of(o).GetWorldCorners();
        return std::pair{glm::vec2(c[0]), glm::vec2(c[2])};
    };
    auto [tipMin, tipMax] = rect(*box);
    auto [controlMin, controlMax] = rect(find_widget::Widget(path));
    EXPECT_TRUE(tipMax.x <= controlMin.x || controlMax.x <= tipMin.x || tipMax.y <= controlMin.y || controlMax.y <= tipMin.y)
        << "the tip covers " << path;
}

// The intro put away (its first page and its button): the battle runs behind no page.
void IntroPutAway(LayoutTest&) {
    find_widget::Widget(tutorial::PagePath(0)).SetActive(false);
    find_widget::Widget(tutorial::kNextPath).SetActive(false);
}

void TurnTo(LayoutTest& t, int page) {
    for (int n = 0; n < page; ++n) t.Press(tutorial::kNextPath);
}

// The pages read and "ShowMe" pressed: the mask lies on the first turret's badge.
void Mask(LayoutTest& t) {
    TurnTo(t, kLastPage);
    t.Press(tutorial::ShowMePath(kLastPage));
    t.Run(30);
}

void TurretHint(LayoutTest& t) {
    Mask(t);
    t.Press(kFirstBadge);
    t.Seconds(0.5f);
}

void CloseHint(LayoutTest& t) {
    TurretHint(t);
    t.Press(widgets::reinforce::kHintButtonPath);
    t.Run(30);
    t.Press(widgets::reinforce::kClosePath);
}

void SpellHint(LayoutTest& t) {
    CloseHint(t);
    t.Press(tutorial::kCloseHintButtonPath);
}

// The boost cast where the hint points: the aimed spells' hint comes a while later, and
// waits for the energy.
void AimedSpellHint(LayoutTest& t) {
    SpellHint(t);
    t.Press(tutorial::kSpellHintButtonPath);
    t.Seconds(0.5f);
    t.Press(widgets::spell_bar::ButtonPath(1));
    t.Seconds(Novice::kAimedSpellHintDelay + 1.0f);
}

// The last step done (the steps between are each a case of their own): the mask is
// down and the closing card comes.
void ClosingCard(LayoutTest& t) {
    Mask(t);
    find_widget::Widget(tutorial::kMaskPath).SetActive(false);
    find_widget::Part<TutorialEnd>(find_widget::Widget(tutorial::kCanvas)).Finish();
    t.Run(30);
}

const std::vector<ScreenCase> kScreens = {
    {"Battle", "Game", {}, Nothing, ""},
    {"Paused", "Game", {}, [](LayoutTest& t) { t.PressKey(KeyCode::P); }, std::string(widgets::speed_bar::kPausedNotePath)},
    {"TurretPanel", "Game", {}, TurretPanel, std::string(widgets::reinforce::kInfoPath)},
    {"SaleQuestion", "Game", {},
     [](LayoutTest& t) {
         TurretPanel(t);
         t.Press(widgets::reinforce::kSellPath);
     },
     std::string(widgets::reinforce::kSellConfirmPath)},
    {"Purchase", "Game", {}, [](LayoutTest& t) { t.Press(kSecondCell); }, std::string(widgets::purchase::kBoxPath)},
    {"TurretsTab", "Game", {}, [](LayoutTest& t) { Tab(t, widgets::main_menu::kTurretsTab); }, kMenuPage(widgets::main_menu::kTurretsTab)},
    {"SpellsTab", "Game", {}, [](LayoutTest& t) { Tab(t, widgets::main_menu::kSpellsTab); }, kMenuPage(widgets::main_menu::kSpellsTab)},
    {"CastleTab", "Game", {}, [](LayoutTest& t) { Tab(t, widgets::main_menu::kCastleTab); }, kMenuPage(widgets::main_menu::kCastleTab)},
    {"Settings", "Game", {}, [](LayoutTest& t) { t.PressEscape(); }, std::string(widgets::settings::kPanelPath)},
    {"Help", "Game", {}, [](LayoutTest& t) { t.PressKey(KeyCode::F1); }, std::string(widgets::help::kBoxPath)},
    {"Message", "Game", {}, [](LayoutTest& t) { t.Ui().ShowMessage("Short Coins"); }, std::string(widgets::message::kPanelPath)},
    // The boost pressed without the energy for it: the tip line says so.
    {"SpellTip", "Game", {}, [](LayoutTest& t) { t.Press(widgets::spell_bar::ButtonPath(1)); },
     Under(widgets::kCanvas, widgets::canvas::kSpellTips)},
    {"Win", "Game", {}, [](LayoutTest&) { GameWin::_Instance->gameObject().SetActive(true); }, std::string(widgets::win::kClaimPath)},
    {"EnemiesTab", "Game", {{"Leve", 241}}, [](LayoutTest& t) { Tab(t, widgets::main_menu::kEnemiesTab); },
     Under(widgets::main_menu::enemies::kBoxPath, widgets::main_menu::enemies::RowPartIn(6, widgets::main_menu::enemies::kName))},
    {"EnemiesLastPage", "Game", {{"Leve", 241}}, LastEnemiesPage, std::string(widgets::main_menu::enemies::kPreviousPath)},
    // The forecast's picture tapped: its kind's name over the waves row.
    {"ForecastName", "Game", {{"Leve", 125}},
     [](LayoutTest& t) { t.Press(Under(widgets::forecast::kStripPath, widgets::forecast::BadgeIn(1))); },
     std::string(widgets::forecast::kNameTextPath)},
    // The choices of the settings' new rows taken: merged numbers, the battle not held.
    {"SettingsChoices", "Game", {},
     [](LayoutTest& t) {
         t.PressEscape();
         t.Press(widgets::settings::ControlPath(widgets::settings::kDamageNumbers, widgets::settings::kMerged));
         t.Press(widgets::settings::ControlPath(widgets::settings::kMenuHold, widgets::settings::kOff));
     },
     widgets::settings::ControlPath(widgets::settings::kMenuHold, widgets::settings::kOff)},
    // A turret at its last level: the panel's preview says so, with no arrows.
    {"TurretPanelTopLevel", "Game", {{"T10", 100}}, TurretPanel, std::string(widgets::reinforce::kInfoPath)},
    // Tips near the screen's corners: the menu button's (top right), the coins' (top
    // left) and the first card's badge (bottom left).
    {"TipTopRight", "Game", {}, [](LayoutTest& t) { TipOver(t, widgets::canvas::kMenuButtonPath); },
     std::string(widgets::tooltips::kBoxPath)},
    {"TipTopLeft", "Game", {},
     [](LayoutTest& t) { TipOver(t, Under(widgets::kCanvas, widgets::canvas::kCoinCounter)); },
     std::string(widgets::tooltips::kBoxPath)},
    {"TipBottomLeft", "Game", {}, [](LayoutTest& t) { TipOver(t, kFirstBadge); }, std::string(widgets::tooltips::kBoxPath)},
    {"BossBanner", "Game", {}, [](LayoutTest& t) { t.Ui().BoosAnima->SetActive(true); }, Under(widgets::kCanvas, "BoosAnima")},
    {"GameOver", "Game", {}, GameOver, std::string(widgets::over::kClockPath)},
    {"GameOverOverThePurchase", "Game", {},
     [](LayoutTest& t) {
         t.Press(kSecondCell);
         GameOver(t);
     },
     std::string(widgets::over::kClockPath)},
    {"LastWave", "Game", {},
     [](LayoutTest& t) {
         EnemyManager& waves = *EnemyManager::_Instance.get();
         ASSERT_TRUE(t.RunUntil([&] { return waves.WavesReleased() >= waves.WaveCount() && waves.WaveCount() > 0; }, 120.0f))
             << "the level's last wave never came";
     },
     std::string(widgets::forecast::kStripPath)},
    // A level-25 castle of 600 hit points falls to a few kinds: who hurt it most.
    {"GameOverWithItsCauses", "Game", {{"Leve", 25}, {"BigCB", 0}, {"MyHP", 600}}, CastleFalls,
     Under(widgets::over::kDamagePath, "Line2")},
    {"CastleOfEightDigits", "Game", {{"MyHP", 12345678}}, Nothing, "My/HpCanvas/Hp"},
    {"CastleAtItsLargest", "Game", {},
     [](LayoutTest& t) {
         My::_Instance->hp = My::_Instance->totalHp = FLT_MAX;
         t.Run();
     },
     "My/HpCanvas/Hp"},
    // A number made just before the panel opens stays over it.
    {"DamageOverThePurchase", "Game", {},
     [](LayoutTest& t) {
         t.HitAnEnemyUnder(widgets::purchase::kBoxPath);
         t.Press(kSecondCell);
     },
     std::string(widgets::purchase::kBoxPath)},
    {"Loading", "Loading", {}, Nothing, ""},
    {"TutorialPage0", "GreenHand", {}, Nothing, tutorial::CardPath(0, kLastPage)},
    {"TutorialPage1", "GreenHand", {}, [](LayoutTest& t) { TurnTo(t, 1); }, tutorial::CardPath(1, kLastPage)},
    {"TutorialPage2", "GreenHand", {}, [](LayoutTest& t) { TurnTo(t, 2); }, tutorial::CardPath(2, kLastPage)},
    {"TutorialPage3", "GreenHand", {}, [](LayoutTest& t) { TurnTo(t, 3); }, tutorial::CardPath(3, kLastPage)},
    {"TutorialMask", "GreenHand", {}, Mask, std::string(tutorial::kMaskCaptionPath)},
    {"TutorialTurretHint", "GreenHand", {}, TurretHint, std::string(widgets::reinforce::kHintButtonPath)},
    {"TutorialCloseHint", "GreenHand", {}, CloseHint, std::string(tutorial::kCloseHintButtonPath)},
    {"TutorialSpellHint", "GreenHand", {}, SpellHint, std::string(tutorial::kSpellHintButtonPath)},
    // The boost cast: a note fills the wait for the aimed spells' hint.
    {"TutorialBoostRunning", "GreenHand", {},
     [](LayoutTest& t) {
         SpellHint(t);
         t.Press(tutorial::kSpellHintButtonPath);
         t.Seconds(0.5f);
         t.Press(widgets::spell_bar::ButtonPath(1));
         t.Seconds(1.0f);
     },
     Under(tutorial::kCanvas, tutorial::kBoostRunning)},
    {"TutorialAimedSpellHint", "GreenHand", {}, AimedSpellHint, Under(tutorial::kCanvas, tutorial::kAimedSpellHint)},
    {"TutorialClosingCard", "GreenHand", {}, ClosingCard, Under(tutorial::kCanvas, tutorial::kEndCard)},
    // The tutorial holds the battle while a step waits: a number made just before stays.
    {"DamageOverTheTutorialMask", "GreenHand", {},
     [](LayoutTest& t) {
         IntroPutAway(t);
         t.HitAnEnemyUnder(kFirstBadge);
         Novice::_Instance->FirstTaBtn();
         t.Run(30);
     },
     std::string(tutorial::kMaskPath)},
    {"DamageOverTheTurretHint", "GreenHand", {},
     [](LayoutTest& t) {
         IntroPutAway(t);
         t.HitAnEnemyUnder(Under(widgets::reinforce::kPanelPath, widgets::reinforce::kHint));
         Novice::_Instance->FirstTaBtn();
         t.Run(30);
         t.Press(kFirstBadge);
         t.Seconds(0.5f);
     },
     std::string(widgets::reinforce::kHintButtonPath)},
    {"DamageOverTheClosingCard", "GreenHand", {},
     [](LayoutTest& t) {
         IntroPutAway(t);
         t.HitAnEnemyUnder(Under(tutorial::kCanvas, tutorial::kEndCard));
         find_widget::Part<TutorialEnd>(find_widget::Widget(tutorial::kCanvas)).Finish();
     },
     Under(tutorial::kCanvas, tutorial::kEndCard)},
};

TEST_P(LayoutTest, NoTextRunsOutOfItsBoxOrOverAnotherControl) {
    std::vector<std::string> faults;
    for (Resolution r : kResolutions)
        for (Language language : kLanguages) {
            std::vector<std::string> found = FaultsIn(r, language);
            if (HasFatalFailure()) return;
            faults.insert(faults.end(), found.begin(), found.end());
        }
    std::string report;
    for (const std::string& fault : faults) report += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:" << report;
}

// A hint card shown when the player changes the language takes the height of the new text.
class HintCardLanguage : public LayoutTest {};

TEST_F(HintCardLanguage, ACardShownFollowsTheLanguageItShows) {
    TextTable::Current().SetLanguage(Language::English);
    engine.RequestScene("GreenHand");
    Frame(2);
    CloseHint(*this);
    Frame();
    const std::string card = std::string(tutorial::kCloseHintButtonPath.substr(0, tutorial::kCloseHintButtonPath.rfind('/')));
    ASSERT_TRUE(Shown(card));
    auto height = [&] { return RectTransform::Of(Find(card)).sizeDelta().y; };
    const float english = height();
    TextTable::Current().SetLanguage(Language::Chinese);
    Frame(2);
    EXPECT_EQ(find_widget::Part<Text>(Find(Under(card, tutorial::kText))).text, texts::tutorial::kWellDone.chinese);
    EXPECT_LT(height(), english) << "the shorter Chinese text takes a line less";
    const std::vector<std::string> faults =
        layout_check::Faults(layout_check::Screen(Font(), {}), glm::vec2(engine.screenWidth(), engine.screenHeight()));
    for (const std::string& fault : faults) EXPECT_EQ(fault.find(card), std::string::npos) << fault;
}

// A turret card covers its slot exactly, whatever the screen's size when it was made.
class CardsInSlots : public BattleScreen {};

TEST_F(CardsInSlots, ACardCoversItsSlotAtEverySize) {
    for (Resolution r : kResolutions) {
        engine.SetScreenSize(r.width, r.height);
        PlayerPrefs::DeleteAll();
        prefs::Init.Set(prefs::kInitNormal);
        prefs::greenhand.Set(1);
        PlayerPrefs::SetString("T1", "1");
        PlayerPrefs::SetInt("T1Name", 1);
        engine.RequestScene("Game");
        Frame(2);
        GameObject& slot = Find(widgets::shop_bar::CellSlotPath(0));
        ASSERT_GT(slot.transform().childCount(), 0) << "no card on the first cell";
        auto slotCorners = RectTransform::Of(slot).GetWorldCorners();
        auto cardCorners = RectTransform::Of(slot.transform().GetChild(0).gameObject()).GetWorldCorners();
        for (int corner : {0, 2}) {
            EXPECT_NEAR(cardCorners[corner].x, slotCorners[corner].x, 0.5f) << r.width << "x" << r.height;
            EXPECT_NEAR(cardCorners[corner].y, slotCorners[corner].y, 0.5f) << r.width << "x" << r.height;
        }
    }
}

// The tutorial's cards are as high as the lines their texts are reckoned to take: never
// fewer than the game font lays out, and at most one more, in both languages, at the
// widths the cards give their texts and a few more.
TEST(HintCardLines, NoFewerThanTheFontLaysOutAndAtMostOneMore) {
    FontAtlas& font = LayoutTest::Font();
    constexpr float kSize = 24.0f;
    const float line = font.lineHeight() * kSize / FontAtlas::kBasePixels;
    for (const texts::GameText* text : texts::tutorial::kAll)
        for (std::string_view words : {text->english, text->chinese})
            for (float width : {240.0f, 304.0f, 384.0f, 464.0f}) {
                TextBox box;
                box.size = {width, 1000.0f};
                box.fontSize = kSize;
                const int laidOut = static_cast<int>(std::lround(LayoutText(font, DecodeUtf8(words), box).extent.y / line));
                const int reckoned = TextLines(words, width, kSize);
                EXPECT_GE(reckoned, laidOut) << words << " at " << width;
                EXPECT_LE(reckoned, laidOut + 1) << words << " at " << width;
            }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LayoutTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace battle_screen
