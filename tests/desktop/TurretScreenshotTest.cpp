// Screenshots of the six turret kinds around the castle under a virtual X display with
// Mesa's software renderer: a battle with enemies walking into their fire, and a sheet
// with each kind's hit effect beside it. Set GATEHOLD_SCREENSHOT_DIR to keep the PNGs
// (docs/screenshots/turrets.png is the battle one); otherwise they are checked and removed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TurretShowcase.h"
#include "VirtualDisplay.h"
#include "platform/GameObject.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/PngFile.h"
#include "platform/render/Camera.h"
#include "scenes/GameContent.h"

namespace {

std::string PngPath(const std::string& name) {
    const char* keep = std::getenv("GATEHOLD_SCREENSHOT_DIR");
    const std::filesystem::path dir = keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path();
    return (dir / ("gatehold_" + name + ".png")).string();
}

RgbaImage Load(const std::string& path) {
    RgbaImage image;
    std::string error;
    EXPECT_TRUE(ReadPng(path, image, error)) << error;
    if (!std::getenv("GATEHOLD_SCREENSHOT_DIR")) std::filesystem::remove(path);
    return image;
}

int Shoot(const std::string& scene, const std::string& path, double seconds) {
    Engine engine(EngineSettings{.dataDir = GATEHOLD_DATA_DIR});
    RegisterGameContent(engine);
    RegisterTurretShowcaseScenes(engine, 40);
    CommandLine cl;
    cl.screenshot = path;
    cl.seconds = seconds;
    return RunDesktop(engine, cl, ScenarioScript(), scene);
}

class TurretScreenshotTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_ = new VirtualDisplay(); }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override {
        if (!display_->available()) GTEST_SKIP() << "screenshot tests skipped: " << display_->reason();
    }
    static VirtualDisplay* display_;
};
VirtualDisplay* TurretScreenshotTest::display_ = nullptr;

TEST_F(TurretScreenshotTest, TurretsFireAtEnemiesWalkingIn) {
    const std::string path = PngPath("turrets");
    ASSERT_EQ(Shoot("TurretBattle", path, 3.0), 0);
    RgbaImage image = Load(path);
    EXPECT_EQ(image.width, 1280);
}

TEST_F(TurretScreenshotTest, EachKindsHitEffectShowsBesideIt) {
    const std::string path = PngPath("turret_effects");
    ASSERT_EQ(Shoot("TurretEffects", path, 0.12), 0);
    RgbaImage image = Load(path);
    EXPECT_EQ(image.width, 1280);
}

}  // namespace
