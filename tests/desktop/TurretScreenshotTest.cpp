// Screenshots of the six turret kinds around the castle under a virtual X display with
// Mesa's software renderer: a battle with enemies walking into their fire, and a sheet
// with each kind's hit effect beside it. Where things should be on screen is worked out
// from the same scene run without a window. Set GATEHOLD_SCREENSHOT_DIR to keep the
// PNGs (docs/screenshots/turrets.png is the battle one); otherwise they are removed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TurretShowcase.h"
#include "Screenshots.h"
#include "VirtualDisplay.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "scenes/GameContent.h"
#include "scenes/looks/TurretAim.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEnemies = 24;
// Picked by looking at the windowed run, so that the picture catches a lightning bolt,
// a blast ring and shots in flight (the fight itself goes differently without a
// window after the first second or so; the turrets' places do not).
constexpr double kBattleSeconds = 2.2;
constexpr double kSheetSeconds = 0.12;

std::string PngPath(const std::string& name) {
    const std::filesystem::path keep = KeptShotsDir();
    return keep.empty() ? TempShotPath(name) : (keep / ("gatehold_" + name + ".png")).string();
}

glm::vec3 PixelAt(const RgbaImage& image, glm::ivec2 screen) {
    const int x = std::clamp(screen.x, 0, image.width - 1);
    const int y = std::clamp(image.height - 1 - screen.y, 0, image.height - 1);
    const uint8_t* p = image.At(x, y);
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
}

// Pixels within `reach` of `centre` that differ clearly (by more than a fifth in some
// channel) between two pictures of one scene.
int PixelsChanged(const RgbaImage& a, const RgbaImage& b, glm::vec2 centre, int reach) {
    int count = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const glm::ivec2 at = glm::ivec2(centre) + glm::ivec2(dx, dy);
            if (glm::any(glm::greaterThan(glm::abs(PixelAt(a, at) - PixelAt(b, at)), glm::vec3(0.2f)))) ++count;
        }
    return count;
}

bool Grass(glm::vec3 c) { return c.y > c.x + 0.08f && c.y > c.z + 0.08f; }

glm::vec2 OnScreen(glm::vec3 world) { return glm::vec2(Camera::main()->WorldToScreenPoint(world)); }

void Register(Engine& engine) {
    RegisterGameContent(engine);
    RegisterTurretShowcaseScenes(engine, kEnemies);
}

// What the scene shows after `seconds`, run without a window: where each turret's head
// is, and where the copies of each named effect are.
struct Probe {
    std::vector<glm::vec2> heads;
    std::map<std::string, std::vector<glm::vec2>> effects;
};

Probe RunWithoutWindow(const std::string& scene, double seconds) {
    Engine engine(EngineSettings{.dataDir = GATEHOLD_DATA_DIR});
    engine.log().SetEcho(false);
    Register(engine);
    engine.LoadSceneNow(scene);
    for (int f = 0; f < static_cast<int>(seconds / kFrame + 0.5); ++f) engine.RunFrame(kFrame);
    Probe probe;
    for (int kind = 1; kind <= 6; ++kind)
        if (GameObject* turret = GameObject::Find("Gun/T" + std::to_string(kind) + "1"))
            probe.heads.push_back(OnScreen(turret->GetComponentInChildren<TurretAim>()->transform().position()));
    for (GameObject* root : engine.roots()) probe.effects[root->name()].push_back(OnScreen(root->transform().position()));
    return probe;
}

RgbaImage Shoot(const std::string& scene, const std::string& name, double seconds) {
    const std::string path = PngPath(name);
    {
        Engine engine(EngineSettings{.dataDir = GATEHOLD_DATA_DIR});
        Register(engine);
        EXPECT_EQ(ShootInWindow(engine, scene, seconds, path), 0);
    }
    return ReadShot(path, !KeptShotsDir().empty());
}

class TurretScreenshotTest : public OnVirtualDisplay<> {};

TEST_F(TurretScreenshotTest, TurretsFireAtEnemiesWalkingIn) {
    const Probe probe = RunWithoutWindow("TurretBattle", kBattleSeconds);
    ASSERT_EQ(probe.heads.size(), 6u);
    const RgbaImage image = Shoot("TurretBattle", "turrets", kBattleSeconds);
    ASSERT_EQ(image.width, 1280);
    for (size_t k = 0; k < 6; ++k)
        EXPECT_FALSE(Grass(PixelAt(image, glm::ivec2(probe.heads[k])))) << "no turret drawn where kind " << k + 1 << " stands";
}

// Each effect changes a good patch of the picture where it was set off: at least 110
// pixels (a patch of about two thirds of a unit square at the battle camera's distance)
// within 30 pixels (two units) of its centre.
TEST_F(TurretScreenshotTest, EachKindsHitEffectShowsBesideIt) {
    const Probe probe = RunWithoutWindow("TurretEffects", kSheetSeconds);
    const RgbaImage shown = Shoot("TurretEffects", "turret_effects", kSheetSeconds);
    const RgbaImage bare = Shoot("TurretEffectsBare", "turret_effects_bare", kSheetSeconds);
    for (const char* effect : {"Spark", "BlastRing", "FrostBurst", "KillFlash", "LightningBolt", "OrbHop"}) {
        ASSERT_EQ(probe.effects.count(effect), 1u) << effect;
        const glm::vec2 at = probe.effects.at(effect).front();
        EXPECT_GT(PixelsChanged(shown, bare, at, 30), 110) << effect << " at " << at.x << "," << at.y;
    }
}

}  // namespace
