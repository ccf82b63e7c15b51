// The battle's two end panels as the game content builds them: the game-over panel keeps
// the layout the castle's countdown writes to and sits it on its box; the win panel's
// video toggle shows a drawn tick.
#include <gtest/gtest.h>

#include "battle/GameWin.h"
#include "battle/My.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/GameContent.h"
#include "ui/UIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Box {
    glm::vec2 min, max;
    // Shared edges count as inside, so a child stretched to the full size of the box still passes.
    bool Holds(const Box& inner) const {
        return inner.min.x >= min.x && inner.min.y >= min.y && inner.max.x <= max.x && inner.max.y <= max.y;
    }
};

// Corners 0 and 2 are the lower-left and upper-right, which bound the widget as long as it is not
// rotated.
Box BoxOf(GameObject& widget) {
    auto corners = RectTransform::Of(widget).GetWorldCorners();
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

GameObject& Child(GameObject& parent, int index) { return parent.transform().GetChild(index).gameObject(); }

class EndPanelsTest : public ::testing::Test {
protected:
    EndPanelsTest() {
        engine.log().SetEcho(false);
        RegisterGameContent(engine);
        // Stored before the scene loads, so that the battle finds this progress from its first
        // frame.
        PlayerPrefs::SetInt("Init", 2);
        PlayerPrefs::SetInt("greenhand", 1);
        engine.LoadSceneNow("Game");
        Run(0.1f);
    }
    void Run(float seconds) {
        // The cast drops any part of a frame: 1.2 seconds come to 72 frames, and less than one
        // frame runs none.
        for (int i = 0, n = static_cast<int>(seconds / kFrame); i < n; ++i) engine.RunFrame(kFrame);
    }

    // Members are built before the constructor's body runs, so the engine is ready there although
    // it is declared last.
    Engine engine{EngineSettings{.dataDir = GATEHOLD_DATA_DIR}};
};

TEST_F(EndPanelsTest, GameOverCountdownSitsOnThePanelsBoxAndSaysTheBattleRestarts) {
    My::_Instance->TakeDamage(1e9f);
    // This passes the 1.1 s delay by only about 0.1 s, so the number still reads 3 while the fill
    // has already begun to drop.
    Run(1.2f);
    GameObject* over = UIManager::_Instance->Over.get();
    ASSERT_NE(over, nullptr);
    ASSERT_TRUE(over->activeInHierarchy()) << "the panel shows 1.1 s after the castle falls";

    GameObject& box = Child(*over, 0);
    GameObject& clock = Child(*over, 1);
    auto* fill = clock.GetComponent<Image>();
    ASSERT_NE(fill, nullptr) << "child 1 is the countdown's image";
    EXPECT_EQ(fill->type, ImageType::Filled);
    EXPECT_LT(fill->fillAmount(), 1.0f);
    auto* number = Child(clock, 0).GetComponent<Text>();
    ASSERT_NE(number, nullptr) << "the countdown's number is child 0 of the image";
    EXPECT_EQ(number->text, "3");

    Box panelBox = BoxOf(box);
    EXPECT_TRUE(panelBox.Holds(BoxOf(clock))) << "the clock sits on the box, not on the crowd";
    // The texts are joined so that the phrase may stand in whichever child carries it, but the
    // line breaks mean it must lie within one line of text.
    std::string lines;
    for (int i = 0; i < box.transform().childCount(); ++i) {
        GameObject& line = Child(box, i);
        EXPECT_TRUE(panelBox.Holds(BoxOf(line))) << line.name() << " runs off the box";
        if (auto* text = line.GetComponent<Text>()) lines += text->text + "\n";
    }
    EXPECT_NE(lines.find("restarts by itself"), std::string::npos) << lines;
}

TEST_F(EndPanelsTest, WinPanelOpensWithADrawnTickThatTheToggleHides) {
    GameWin* win = GameWin::_Instance.get();
    ASSERT_NE(win, nullptr);
    win->gameObject().SetActive(true);
    Toggle* toggle = win->MyTogg.get();
    ASSERT_NE(toggle, nullptr);
    // The cast gives null both for a missing graphic and for one that is not an Image, so the next
    // check covers both.
    auto* tick = dynamic_cast<Image*>(toggle->graphic.get());
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(tick->enabled());
    // An image whose picture is missing is drawn as a flat square of its colour.
    EXPECT_NE(engine.System<PictureSet>().Find(tick->sprite), nullptr) << "no picture called '" << tick->sprite << "'";
    // Switching off is expected to disable the Image component, so enabled() is checked and not
    // whether the object is active.
    toggle->SetIsOn(false);
    EXPECT_FALSE(tick->enabled());
}

}  // namespace
