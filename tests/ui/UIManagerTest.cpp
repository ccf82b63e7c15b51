// The panels UIManager owns for the battle: the message panel, the restart after a
// defeat and the energy video.
#include "ui/UIManager.h"

#include <memory>

#include <gtest/gtest.h>

#include "bridge/IosData.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace {

class UIManagerTest : public ::testing::Test {
protected:
    Engine engine;
    UIManager& ui = GameObject::Create("Canvasui").AddComponent<UIManager>();

    UIManagerTest() { engine.log().SetEcho(false); }
};

TEST_F(UIManagerTest, MessageGoesToTheFirstGrandchildOfTheShownPanel) {
    GameObject& panel = GameObject::Create("NoCoin");
    GameObject& box = GameObject::Create("Box", &panel);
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
    engine.RunFrame(0.25f);
    EXPECT_EQ(builds, 1);
}

TEST_F(UIManagerTest, EnergyButtonAsksForVideoOneWhichPaysThirty) {
    auto host = std::make_unique<RecordingHost>();
    RecordingHost& requests = *host;
    engine.SetHost(std::move(host));
    GameObject::Create("IosData").AddComponent<IosData>();
    PlayerPrefs::SetInt("Energy", 5);
    ui.AdMagicBtn();
    ASSERT_EQ(requests.requests().size(), 1u);
    EXPECT_EQ(requests.requests()[0].method, "ShowVideo");
    Host::Callback("IosData", "Call", "");
    EXPECT_EQ(PlayerPrefs::GetInt("Energy"), 35);
}

}  // namespace
