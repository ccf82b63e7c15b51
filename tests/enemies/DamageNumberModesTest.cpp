// How damage numbers show as the player chose (every hit, merged per enemy, off), and
// how they stay over the field as the camera moves, paused or not.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/DamageNumberLayer.h"
#include "enemies/Enemy.h"
#include "enemies/TextController.h"
#include "enemy_scene.h"
#include "names/Messages.h"
#include "platform/Store.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace enemy_test {
namespace {

// Added after projection, so it is in screen units: a number starts 30 above the enemy's projected
// point and is not shifted sideways.
constexpr glm::vec3 kOffset{0.0f, 30.0f, 0.0f};

// Each test writes a mode to the store, hits enemies by message and reads the texts back from the
// layer. The base constructor has already made the canvas, so the layer can be built on it in this
// constructor.
class DamageNumberModesTest : public EnemyScene {
protected:
    TemplateRef number = TemplateRef::Make("Number", [](GameObject& root) {
        root.AddComponent<Text>();
        root.AddComponent<TextController>().speed = 100.0f;
    });

    DamageNumberModesTest() { BuildDamageNumberLayer(*canvas); }

    // Writes only the store. The layer picks the mode up while a frame runs, so tests step once
    // before they rely on it.
    void Choose(DamageNumberMode mode) {
        engine.store().settings().SetInt(game_settings::kDamageNumbers, static_cast<int>(mode));
    }
    // The enemy stands still, so its projected point changes only when a test moves it or the
    // camera.
    Enemy& Target(glm::vec3 at) {
        return Spawn<Enemy>(at, [&](Enemy& e) {
            e.prefabs = number;
            e.offset = kOffset;
            e.move = false;
        });
    }
    static void Hit(Enemy& enemy, float damage) { enemy.gameObject().SendMessage(messages::enemy::TakeDamage, damage); }
    GameObject& Layer() const { return *canvas->GetComponent<DamageNumberLayer>()->layer; }
    // The texts come in child order, so the expected lists also check the order in which numbers
    // were made.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        const Transform& layer = Layer().transform();
        for (int n = 0; n < layer.childCount(); ++n) texts.push_back(layer.GetChild(n).gameObject().GetComponent<Text>()->text);
        return texts;
    }
    // Projects with the camera as it is now; after a pan the same world point gives a new screen
    // point.
    glm::vec3 OnScreen(glm::vec3 world) const { return camera->GetComponent<Camera>()->WorldToScreenPoint(world); }
};

TEST_F(DamageNumberModesTest, EachModeShowsTheHitsAsChosen) {
    struct Case {
        DamageNumberMode mode;
        std::vector<std::string> shown;
    };
    // A takes 10, 5 (0.09 s later) and 7 (0.25 s after the first): one merge. Its 3 at
    // 0.41 s comes after the merge closed. B's 4 is its own.
    const Case cases[] = {
        {DamageNumberMode::EveryHit, {"-10", "-4", "-5", "-7", "-3"}},
        {DamageNumberMode::Merged, {"-22", "-4", "-3"}},
        {DamageNumberMode::Off, {}},
    };
    // The steps add up to 26 frames of 1/64 s, about 0.41 s. That is under a number's half second,
    // so with every hit shown even the first "-10" is still listed. Merged, 10 + 5 + 7 stays in
    // the first number's place as "-22", ahead of B's "-4".
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Choose(c.mode);
        Enemy& a = Target({3.0f, 0.0f, 30.0f});
        Enemy& b = Target({-3.0f, 0.0f, 30.0f});
        Step();
        Hit(a, 10);
        Hit(b, 4);
        Step(6);
        Hit(a, 5);
        Step(10);
        Hit(a, 7);
        Step(10);
        Hit(a, 3);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(canvas->transform().childCount(), 1) << "numbers go in the layer, not on the canvas";
        // Outlasts the youngest number, the "-3", so the next mode starts with an empty layer.
        StepSeconds(1.0f);
        EXPECT_TRUE(Shown().empty());
        Destroy(&a.gameObject());
        Destroy(&b.gameObject());
        Step();
    }
}

TEST_F(DamageNumberModesTest, AMergedNumberFollowsItsEnemyAndStaysHalfASecondAfterItsLastHit) {
    Choose(DamageNumberMode::Merged);
    Enemy& enemy = Target({3.0f, 0.0f, 30.0f});
    Step();
    Hit(enemy, 10);
    Step(16);
    Hit(enemy, 5);
    const glm::vec3 moved{-4.0f, 0.0f, 25.0f};
    // Moved after the last hit, so a number tied to the place of the hit would fail the checks
    // below.
    enemy.transform().SetPosition(moved);
    Step();
    ASSERT_EQ(Shown(), (std::vector<std::string>{"-15"}));
    const Transform& shown = Layer().transform().GetChild(0);
    EXPECT_NEAR(shown.position().x, OnScreen(moved).x + kOffset.x, 1e-3f);
    EXPECT_GT(shown.position().y, OnScreen(moved).y + kOffset.y) << "it rises from over the enemy";
    // Rounds to 26 frames, which makes 27 since the last hit (0.42 s) and 43 since the first (0.67
    // s). The next 10 frames bring the last hit to 0.58 s, past the half second.
    StepSeconds(0.4f);
    EXPECT_EQ(Shown().size(), 1u) << "0.65 s after its first hit, 0.4 s after its last";
    StepSeconds(0.15f);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DamageNumberModesTest, ANumberStaysOverItsPointWhileThePausedCameraPans) {
    Enemy& enemy = Target({3.0f, 0.0f, 30.0f});
    const glm::vec3 hitPoint = enemy.transform().position();
    Step();
    Hit(enemy, 10);
    Step(8);
    const Transform& shown = Layer().transform().GetChild(0);
    // The height gained so far, taken apart from the projected point, so it can be added to the
    // new projection once the camera has moved.
    const float risen = shown.position().y - (OnScreen(hitPoint).y + kOffset.y);
    EXPECT_GT(risen, 0.0f);

    Time::SetPaused(true);
    camera->transform().SetPosition(camera->transform().position() + glm::vec3(6.0f, 0.0f, 4.0f));
    // Four times a number's life. It must neither age nor rise in these frames, yet still be
    // placed anew for the moved camera.
    StepSeconds(2.0f);
    ASSERT_EQ(Shown().size(), 1u) << "no game time passes while paused";
    const glm::vec3 expected = OnScreen(hitPoint) + kOffset + glm::vec3(0.0f, risen, 0.0f);
    EXPECT_NEAR(glm::distance(shown.position(), expected), 0.0f, 1e-2f);

    Time::SetPaused(false);
    // With the 0.125 s before the pause this makes 0.625 s of game time, so the number has run
    // out.
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DamageNumberModesTest, ItFollowsTheStoredModeAndReadsADamagedOneAsEveryHit) {
    DamageNumberLayer& layer = *canvas->GetComponent<DamageNumberLayer>();
    Choose(DamageNumberMode::Off);
    Step();
    EXPECT_EQ(layer.mode(), DamageNumberMode::Off);
    // 7 is none of the modes used here. Starting from Off makes the layer change its mode, so a
    // leftover default cannot pass.
    engine.store().settings().SetInt(game_settings::kDamageNumbers, 7);
    Step();
    EXPECT_EQ(layer.mode(), DamageNumberMode::EveryHit);
}

}  // namespace
}  // namespace enemy_test
