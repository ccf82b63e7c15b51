// Screenshots under a virtual X display with Mesa's software renderer: our own test
// scene in-process, and the game's title and battle scenes through the gatehold binary.
// Where things should be on screen is worked out from the same scene run headless.
#include <gtest/gtest.h>

#include <set>

#include "BattleCrowd.h"
#include "RendererTestScene.h"
#include "Screenshots.h"
#include "VirtualDisplay.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameContent.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct ScreenBox {
    glm::vec2 min, max;  // screen pixels, origin bottom-left
};

// Screen points count y from the bottom and picture rows from the top, so y is flipped: in a
// picture 720 high, y = 0 reads row 719 and y = 719 reads row 0. A point off the screen is clamped
// and reads the nearest edge pixel instead of failing. Channels come back as 0 to 1.
glm::vec3 PixelAt(const RgbaImage& image, glm::vec2 screen) {
    int x = std::clamp(static_cast<int>(screen.x), 0, image.width - 1);
    int y = std::clamp(image.height - 1 - static_cast<int>(screen.y), 0, image.height - 1);
    const uint8_t* p = image.At(x, y);
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

// These three take channels from 0 to 1 and compare them with each other rather than with a fixed
// colour, so light and shade may vary. A margin of 0.08 is about 20 steps of 255, and 0.2 is 51.
bool Greenish(glm::vec3 c) { return c.y > c.x + 0.08f && c.y > c.z + 0.08f; }
bool Reddish(glm::vec3 c) { return c.x > c.y + 0.2f && c.x > c.z + 0.2f; }
// The floor on red keeps black and very dark pixels from passing as grey.
bool Greyish(glm::vec3 c) { return std::abs(c.x - c.y) < 0.12f && std::abs(c.y - c.z) < 0.12f && c.x > 0.2f; }

// Tells a drawn area from a flat one: text or shapes bring many colours, a plain fill few. The
// maximum edges are left out, and alpha is not counted.
size_t DistinctColours(const RgbaImage& image, ScreenBox box) {
    std::set<uint32_t> colours;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
        for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
            glm::vec3 c = PixelAt(image, {x, y}) * 255.0f;
            // The three channels are packed into one number, red highest, so that the set can
            // compare them as a single key.
            colours.insert(static_cast<uint32_t>(c.x) << 16 | static_cast<uint32_t>(c.y) << 8 | static_cast<uint32_t>(c.z));
        }
    return colours.size();
}

ScreenBox WholeScreen(const RgbaImage& image) { return {{0, 0}, {image.width, image.height}}; }

// Uses the main camera of the scene that is live now, so it must be called while the probe engine
// still exists.
glm::vec2 OnScreen(glm::vec3 world) { return glm::vec2(Camera::main()->WorldToScreenPoint(world)); }

// Opposite corners 0 and 2 serve as minimum and maximum. They are copied out, so the box outlives
// the widget.
ScreenBox BoxOf(GameObject& widget) {
    auto corners = RectTransform::Of(widget).GetWorldCorners();
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

// The text must match exactly, and the first match in draw order wins. The pointer belongs to the
// live scene and must not be used after its engine is gone.
Text* FindLabel(const std::string& text) {
    for (Canvas* canvas : Canvas::OverlayCanvasesInDrawOrder())
        for (Graphic* g : canvas->GraphicsInDrawOrder())
            if (auto* label = dynamic_cast<Text*>(g); label && label->text == text) return label;
    return nullptr;
}

class ScreenshotTest : public OnVirtualDisplay<> {};

TEST_F(ScreenshotTest, TestSceneShowsGroundShapesAndText) {
    const RendererTestSceneLayout& layout = RendererTestLayout();
    // Declared outside the probe's block: the points are worked out there, and the probe is gone
    // before the windowed engine is made.
    glm::vec2 ground, box;
    {
        Engine probe;
        RegisterRendererTestScene(probe);
        probe.LoadSceneNow("RendererTest");
        probe.RunFrame(kFrame);
        ground = OnScreen(layout.groundPoint);
        // The box centre is at z = 2, so the point looked at is (0, 0.75, 0.75).
        box = OnScreen(layout.redBox + glm::vec3(0.0f, 0.0f, -1.25f));  // the face towards the camera
    }
    std::string path = TempShotPath("test_scene");
    {
        Engine engine;
        RegisterRendererTestScene(engine);
        ASSERT_EQ(ShootInWindow(engine, "RendererTest", 1.0, path), 0);
    }
    RgbaImage image = ReadShot(path);
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    EXPECT_GT(DistinctColours(image, WholeScreen(image)), 200u);
    EXPECT_TRUE(Greenish(PixelAt(image, ground))) << "ground at " << ground.x << "," << ground.y;
    EXPECT_TRUE(Reddish(PixelAt(image, box))) << "box at " << box.x << "," << box.y;
    // Reaches 0.4 of the size to each side, the middle 80 percent, so the label's border adds no
    // colours. With the default layout that is x from 50 to 290 and y from 626 to 674, used
    // directly as pixels of the 1280 by 720 picture.
    ScreenBox label{layout.labelCentre - layout.labelSize * 0.4f, layout.labelCentre + layout.labelSize * 0.4f};
    EXPECT_GT(DistinctColours(image, label), 20u) << "the label's area is flat: no text drawn";
}

TEST_F(ScreenshotTest, TitleScreenShowsTheGamesName) {
    ScreenBox title{};
    {
        Engine probe(EngineSettings{.dataDir = GATEHOLD_DATA_DIR});
        RegisterGameContent(probe);
        // The probe loads the first scene by name, because the command below gives no --scene and
        // the two must show the same screen.
        probe.LoadSceneNow(FirstSceneName());
        probe.RunFrame(kFrame);
        Text* label = FindLabel("Gatehold");
        ASSERT_NE(label, nullptr) << "the title screen has no label \"Gatehold\"";
        title = BoxOf(label->gameObject());
    }
    std::string path = TempShotPath("title");
    ASSERT_EQ(ShootGame("--seconds 1", path), 0);
    RgbaImage image = ReadShot(path);
    EXPECT_GT(DistinctColours(image, WholeScreen(image)), 50u);
    EXPECT_GT(DistinctColours(image, title), 20u) << "the title's area is flat: no text drawn";
}

TEST_F(ScreenshotTest, BattleShowsTheGroundAndTheCastleWhereTheCameraLooks) {
    glm::vec2 castle, grass;
    {
        // Runs the same content without a window, only to learn where the castle and the grass
        // fall on the screen; the picture itself comes from the binary.
        Engine probe(EngineSettings{.dataDir = GATEHOLD_DATA_DIR});
        RegisterGameContent(probe);
        probe.LoadSceneNow("Game");
        probe.RunFrame(kFrame);
        GameObject* my = GameObject::Find("My");
        ASSERT_NE(my, nullptr);
        castle = OnScreen(my->transform().position() + glm::vec3(0.0f, 3.0f, -2.5f));  // the keep's front wall
        // Outside the west spawn line: inside the lines the ground is worn where enemies walk.
        grass = OnScreen(my->transform().position() + glm::vec3(-26.0f, 0.0f, 0.0f));
    }
    std::string path = TempShotPath("battle");
    ASSERT_EQ(ShootGame("--scene Game --seconds 2", path), 0);
    RgbaImage image = ReadShot(path);
    EXPECT_GT(DistinctColours(image, WholeScreen(image)), 200u);
    EXPECT_TRUE(Greenish(PixelAt(image, grass))) << "grass at " << grass.x << "," << grass.y;
    glm::vec3 wall = PixelAt(image, castle);
    EXPECT_TRUE(Greyish(wall)) << "castle at " << castle.x << "," << castle.y << ": " << wall.x << " " << wall.y << " " << wall.z;
}

// Also the way to measure: the run prints its frame time and draw calls.
TEST_F(ScreenshotTest, ABattleOfAThousandEnemiesRenders) {
    std::string path = TempShotPath("crowd");
    {
        Engine engine(EngineSettings{.dataDir = GATEHOLD_DATA_DIR});
        RegisterGameContent(engine);
        RegisterBattleCrowdScene(engine, 1000);
        ASSERT_EQ(ShootInWindow(engine, "Crowd", 0.5, path), 0);
    }
    RgbaImage image = ReadShot(path);
    // Asks for more colours than the other pictures do, so a bare field without the crowd is less
    // likely to pass.
    EXPECT_GT(DistinctColours(image, WholeScreen(image)), 500u);
}

}  // namespace
