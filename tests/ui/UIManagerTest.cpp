// The panels UIManager owns for the battle: the message panel, the restart after a
// defeat, the energy video, and the main menu's tabs on a menu of plain toggles.
#include "ui/UIManager.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/IosData.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/AndroidTouch.h"

namespace {

// No scene is loaded here. Each test creates just the objects it needs and wires them to the
// UIManager by hand.
class UIManagerTest : public ::testing::Test {
protected:
    Engine engine;
    // The engine is declared first because members are initialised in order of declaration, and
    // this initialiser already creates a game object.
    UIManager& ui = GameObject::Create("Canvasui").AddComponent<UIManager>();

    UIManagerTest() { engine.log().SetEcho(false); }
};

TEST_F(UIManagerTest, MessageGoesToTheFirstGrandchildOfTheShownPanel) {
    GameObject& panel = GameObject::Create("NoCoin");
    GameObject& box = GameObject::Create("Box", &panel);
    // The line is child 0 of child 0 of the panel, so Message must be created before Other.
    Text& line = GameObject::Create("Message", &box).AddComponent<Text>();
    GameObject::Create("Other", &box).AddComponent<Text>();
    panel.SetActive(false);
    ui.NoCoin = &panel;
    ui.ShowMessage("Short Coins");
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(line.text, "Short Coins");
}

TEST_F(UIManagerTest, RestartLetsTimeRunAndLoadsTheBattle) {
    int builds = 0;
    engine.scenes().Register("Game", [&builds] { ++builds; });
    Time::SetTimeScale(0.0f);
    ui.OverBtn();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The load is checked after a frame has run, with time already back at full speed.
    engine.RunFrame(0.25f);
    EXPECT_EQ(builds, 1);
}

TEST_F(UIManagerTest, EnergyButtonAsksForVideoOneWhichPaysThirty) {
    auto host = std::make_unique<RecordingHost>();
    // The reference is taken before the move, because the unique_ptr is empty once SetHost has the
    // host.
    RecordingHost& requests = *host;
    engine.SetHost(std::move(host));
    GameObject::Create("IosData").AddComponent<IosData>();
    PlayerPrefs::SetInt("Energy", 5);
    ui.AdMagicBtn();
    ASSERT_EQ(requests.requests().size(), 1u);
    EXPECT_EQ(requests.requests()[0].method, "ShowVideo");
    // The callback finds its receiver by object name and method name, so an object called IosData
    // has to exist. It pays 30 on top of the 5 stored, which makes 35.
    Host::Callback("IosData", "Call", "");
    EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 35);
}

// Children 2, 3, 4 of the menu are the tabs; nothing ties the toggles together here,
// so each one's state is what ShowMP set.
TEST_F(UIManagerTest, ShowMPSetsTheThreeTabsAndASecondCallOnlyCloses) {
    AndroidTouch& touch = GameObject::Create("Main Camera").AddComponent<AndroidTouch>();
    GameObject& menu = GameObject::Create("MainMenu");
    ui.Main = &menu.AddComponent<Image>();
    GameObject::Create("Frame", &menu);
    GameObject::Create("Coins", &menu);
    Toggle* tabs[3];
    // Frame and Coins take child indexes 0 and 1, so the tabs land on 2, 3 and 4.
    for (Toggle*& tab : tabs) tab = &GameObject::Create("Tab", &menu).AddComponent<Toggle>();
    menu.SetActive(false);
    auto states = [&] { return std::vector<bool>{tabs[0]->isOn(), tabs[1]->isOn(), tabs[2]->isOn()}; };

    ui.ShowMP("MF");
    EXPECT_TRUE(menu.activeSelf());
    EXPECT_FALSE(touch.UIBool);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(ui.OpenTab(), "MF");
    ui.ShowMP("CB");
    EXPECT_FALSE(menu.activeSelf()) << "open: the call closes it";
    EXPECT_TRUE(touch.UIBool);
    EXPECT_EQ(states(), (std::vector<bool>{false, true, false}));
    ui.ShowMP("FYT");
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    // This call closes the menu that FYT opened, so that Shop finds it closed and opens it.
    ui.ShowMP("");
    ui.ShowMP("Shop");
    EXPECT_TRUE(menu.activeSelf());
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false})) << "another type leaves the tabs";
    // The first call closes the menu and ignores its type; the second opens it on the third tab.
    ui.ShowMP("CB");
    ui.ShowMP("CB");
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
}

}  // namespace
