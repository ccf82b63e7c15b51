// The meteor and the frost strike: the press that pays and shows the marker, the aim
// that follows the mouse or a finger over the ground, the release that casts at the
// marker's last position, the area's highlight, the meteor's one impact, the frost's
// slow before its damage, the refusals, and the field's attention while aiming.
#include "platform/Template.h"
#include "platform/physics/SphereCollider.h"
#include "spell_scene.h"
#include "spells/Aerolite.h"
#include "spells/Magic3.h"
#include "spells/Magic3Plan.h"
#include "spells/Magic4.h"
#include "spells/Magic4Plan.h"
#include "spells/SpellArea.h"

using spell_test::EnemyProbe;
using spell_test::SpellScene;

namespace {

// Plays whole aimed casts in a spell scene: mouse or touch input goes to a spell's button, frames
// run, and the outcome is read from the energy, the sounds, the tip line and the calls that enemy
// probes wrote down. For both spells the fixture builds a button and a plan, which holds the
// marker in fire and the effect of the cast in par. A press pays and makes the marker, moving the
// pointer places it, and the release makes the effect. The frost strikes at that release, the
// meteor later, when it lands.
constexpr float kAreaRadius = 4.0f;

// Builds the marker both spells aim with; they differ in the area component alone. The trigger
// sphere decides who is inside, so the tests put enemies within about 1.5 units of the aimed point
// or at least 7 away, clear of the 4-unit edge.
template <typename Area>
TemplateRef MarkerTemplate() {
    return TemplateRef::Make("Marker", [](GameObject& root) {
        root.AddComponent<Area>();
        SphereCollider& area = root.AddComponent<SphereCollider>();
        area.SetRadius(kAreaRadius);
        area.SetIsTrigger(true);
    });
}

class AimedSpellsTest : public SpellScene {
protected:
    Magic3* meteor = nullptr;
    Magic3Plan* meteorPlan = nullptr;
    Magic4* frost = nullptr;
    Magic4Plan* frostPlan = nullptr;
    // Read by the meteor template's builder when a meteor is made, so a test may change it up to
    // the moment of the cast.
    float meteorSpeed = 10.0f;
    // Counts how often the impact effect was made, not how many enemies were hit.
    int impacts = 0;

    AimedSpellsTest() {
        meteor = &MakeButton<Magic3>("Magic3", {1000.0f, 40.0f});
        frost = &MakeButton<Magic4>("Magic4", {1140.0f, 40.0f});
        meteorPlan = &GameObject::Create("Magic3Plan").AddComponent<Magic3Plan>();
        meteorPlan->firesprite = MarkerTemplate<Magic3PlanSprite>();
        TemplateRef impact = TemplateRef::Make("Impact", [this](GameObject&) { ++impacts; });
        // The impact template is captured by value because the builder runs long after this
        // constructor's local variable is gone.
        meteorPlan->particle = TemplateRef::Make("Meteor", [this, impact](GameObject& root) {
            Aerolite& rock = root.AddComponent<Aerolite>();
            rock.Speed = meteorSpeed;
            rock.AeroliteBoobEff = impact;
        });
        frostPlan = &GameObject::Create("Magic4Plan").AddComponent<Magic4Plan>();
        frostPlan->firesprite = MarkerTemplate<Magic4PlanSprite>();
        frostPlan->particle = TemplateRef::Make("Frost", [](GameObject&) {});
        // Gives the new components a frame to start in before the first press.
        Step();
    }

    GameObject* Find(const std::string& name) { return GameObject::Find(name); }

    // Presses the spell's button, moves the pointer to the ground point and lets go there.
    void AimAndCast(Component& button, glm::vec3 ground) {
        MouseDown(CentreOf(button));
        MouseMove(ScreenPointOf(ground));
        MouseUp(ScreenPointOf(ground));
    }
};

TEST_F(AimedSpellsTest, APressWithExactlyTheCostPaysItAndLaysAFlatMarker) {
    // Exactly the price of the meteor at its first level, so the check for enough energy must let
    // equality pass: 80 - 80 = 0.
    SetEnergy(80);
    MouseDown(CentreOf(*meteor));
    EXPECT_EQ(Energy(), 0);
    GameObject* marker = meteorPlan->fire.get();
    ASSERT_NE(marker, nullptr);
    // The marker's own z axis in world space. It stands upright when the marker lies flat, and the
    // absolute value below accepts it pointing up or down.
    glm::vec3 axis = marker->transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(std::abs(axis.y), 1.0f, 1e-5f) << "turned a quarter about its own x axis, its x-y plane lies flat";
    EXPECT_FALSE(touch->UIBool) << "the field lets go of the pointer while the spell is aimed";
    // Letting go over the button itself also ends the aiming and gives the pointer back to the
    // field.
    MouseUp(CentreOf(*meteor));
    EXPECT_TRUE(touch->UIBool);
}

TEST_F(AimedSpellsTest, TheMarkerFollowsThePointerAndTheMeteorFallsOverIt) {
    SetEnergy(200);
    glm::vec3 rig = touch->transform().position();
    MouseDown(CentreOf(*meteor));
    // The ground point is projected to the screen and the spell has to find it again from the
    // pointer, hence the tolerance of 0.05 on x and z. The height is set, not measured, and is
    // compared closely.
    MouseMove(ScreenPointOf({6.0f, 0.0f, 4.0f}));
    glm::vec3 at = meteorPlan->fire->transform().position();
    EXPECT_NEAR(at.x, 6.0f, 0.05f);
    EXPECT_FLOAT_EQ(at.y, 0.1f);
    EXPECT_NEAR(at.z, 4.0f, 0.05f);
    MouseUp(ScreenPointOf({6.0f, 0.0f, 4.0f}));
    GameObject* rock = meteorPlan->par.get();
    ASSERT_NE(rock, nullptr);
    EXPECT_NEAR(rock->transform().position().x, 6.0f, 0.05f);
    // The height is 20 outright, not 20 above the marker, which lies at 0.1.
    EXPECT_FLOAT_EQ(rock->transform().position().y, 20.0f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"YS"});
    EXPECT_EQ(touch->transform().position(), rig) << "dragging from the button aims, it does not pan";
    // Cleared by the cast and set again when the cooldown is over; until then the plan does not
    // aim.
    EXPECT_FALSE(meteorPlan->keydown);
    EXPECT_TRUE(meteor->CD_Trigger);
    EXPECT_EQ(Energy(), 120);
}

TEST_F(AimedSpellsTest, WithoutAGroundHitTheMeteorFallsOverTheOrigin) {
    // With the ground inactive the pointer has nothing to hit, so x and z stay zero while the drop
    // height is still applied.
    GameObject::Find("Ground")->SetActive(false);
    SetEnergy(80);
    AimAndCast(*meteor, {6.0f, 0.0f, 4.0f});
    GameObject* rock = meteorPlan->par.get();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->transform().position(), glm::vec3(0.0f, 20.0f, 0.0f));
}

TEST_F(AimedSpellsTest, TheMeteorHitsOnceWhatIsInsideWhenItLands) {
    EnemyProbe& near = MakeEnemy({7.0f, 0.0f, 4.0f});
    EnemyProbe& aimedAt = MakeEnemy({5.0f, 0.0f, 5.0f}, tags::enemy::kAimedBy[1]);
    EnemyProbe& far = MakeEnemy({6.0f, 0.0f, 14.0f});
    // It stands one unit from the aimed point, well inside the area, so its tag alone keeps it
    // from being highlighted or hit.
    EnemyProbe& dying = MakeEnemy({6.0f, 0.0f, 3.0f}, tags::enemy::kDying);
    SetEnergy(80);
    AimAndCast(*meteor, {6.0f, 0.0f, 4.0f});
    // The area needs a frame to notice who is inside it.
    Step();
    EXPECT_GE(near.Count("SetColor 1"), 1) << "highlighted while inside";
    Run(1.9f);
    EXPECT_EQ(near.Count("TakeDamage 500"), 0) << "20.2 units at 10 a second take 2.02 seconds";
    // Brings the time to about 2.2 s after the cast: past the landing at 2.02 s, but before the
    // marker goes 0.2 s after it. The next quarter second passes that point too.
    Run(0.25f);
    EXPECT_EQ(impacts, 1);
    for (EnemyProbe* inside : {&near, &aimedAt}) {
        EXPECT_EQ(inside->Count("TakeDamage 500"), 1);
        EXPECT_EQ(inside->heard.back(), "TakeDamage 500");
        // The entry just before the last one, so this checks the order of the two calls and not
        // merely that both came.
        EXPECT_EQ(inside->heard[inside->heard.size() - 2], "SetColor 0") << "the highlight goes before the hit";
    }
    EXPECT_TRUE(far.heard.empty());
    EXPECT_TRUE(dying.heard.empty()) << "the dying are no longer enemies to the area";
    EXPECT_NE(meteorPlan->fire.get(), nullptr) << "the marker stays 0.2 s after the impact";
    Run(0.25f);
    EXPECT_EQ(meteorPlan->fire.get(), nullptr);
    // Runs past the meteor's 5 seconds of life, so a second impact on the way down would be
    // counted.
    Run(3.0f);
    EXPECT_EQ(impacts, 1) << "one impact, however far the meteor sinks";
    EXPECT_EQ(meteorPlan->par.get(), nullptr) << "gone 5 seconds after the cast";
}

TEST_F(AimedSpellsTest, AnEnemyThatWalksOutBeforeTheImpactIsSpared) {
    EnemyProbe& walker = MakeEnemy({6.0f, 0.0f, 4.0f});
    SetEnergy(80);
    AimAndCast(*meteor, {6.0f, 0.0f, 4.0f});
    Step();
    // It was highlighted by the frame before, so there is a highlight to lose. The jump puts it 16
    // units from the centre of the area while the meteor is still falling.
    walker.transform().SetPosition({6.0f, 0.0f, 20.0f});
    Run(3.0f);
    EXPECT_EQ(impacts, 1);
    EXPECT_EQ(walker.Count("TakeDamage 500"), 0);
    EXPECT_EQ(walker.heard.back(), "SetColor 0") << "it loses its highlight on leaving";
}

TEST_F(AimedSpellsTest, AMeteorThatHasNotLandedInFiveSecondsDealsNothing) {
    meteorSpeed = 4.0f;  // 20.2 units take 5.05 seconds
    EnemyProbe& enemy = MakeEnemy({6.0f, 0.0f, 4.0f});
    SetEnergy(80);
    AimAndCast(*meteor, {6.0f, 0.0f, 4.0f});
    // At 4 units a second the meteor has fallen 20 of its 20.2 units when its lifetime ends, so it
    // disappears just short of the impact.
    Run(5.0f);
    EXPECT_EQ(meteorPlan->par.get(), nullptr);
    EXPECT_EQ(impacts, 0);
    EXPECT_EQ(enemy.Count("TakeDamage 500"), 0);
    Run(0.25f);
    EXPECT_EQ(meteorPlan->fire.get(), nullptr) << "the marker goes 0.2 s after the meteor";
}

TEST_F(AimedSpellsTest, PressesWhileCoolingOrShortOfEnergyOnlyShowATip) {
    // One short of the price. The whole gesture is played, so the release after a refused press is
    // tried as well.
    SetEnergy(79);
    AimAndCast(*meteor, {6.0f, 0.0f, 4.0f});
    EXPECT_TRUE(TipShows("MP Low"));
    EXPECT_EQ(Energy(), 79);
    EXPECT_EQ(meteorPlan->fire.get(), nullptr);
    EXPECT_EQ(meteorPlan->par.get(), nullptr) << "the release after a refused press does nothing";
    EXPECT_FALSE(meteor->CD_Trigger);

    SetEnergy(200);
    AimAndCast(*meteor, {6.0f, 0.0f, 4.0f});
    EXPECT_EQ(Energy(), 120);
    Run(1.0f);
    // With 120 left the energy would be enough, so the tip can only be about the cooldown.
    MouseDown(CentreOf(*meteor));
    EXPECT_TRUE(TipShows("Skill cooling"));
    EXPECT_EQ(Energy(), 120);
    MouseUp(CentreOf(*meteor));
    // Together with the second already run this completes the 20 s cooldown.
    Run(19.0f);
    EXPECT_TRUE(meteorPlan->keydown) << "the plan aims again once the 20-second cooldown is over";
    EXPECT_FALSE(meteor->CD_Trigger);
}

TEST_F(AimedSpellsTest, TheFrostSlowsThenDamagesEachEnemyInsideOnceAndTakesTheMarker) {
    EnemyProbe& first = MakeEnemy({-5.0f, 0.0f, 2.0f});
    EnemyProbe& second = MakeEnemy({-4.0f, 0.0f, 3.0f}, tags::enemy::kAimed);
    EnemyProbe& outside = MakeEnemy({-12.0f, 0.0f, 2.0f});
    SetEnergy(60);
    MouseDown(CentreOf(*frost));
    EXPECT_EQ(Energy(), 0) << "60 at level 1";
    MouseMove(ScreenPointOf({-5.0f, 0.0f, 2.0f}));
    // Lets the area take in the enemies under the marker first: the frost strikes whoever is
    // inside at the release, and the results are read with no further run.
    Run(0.25f);
    MouseUp(ScreenPointOf({-5.0f, 0.0f, 2.0f}));
    for (EnemyProbe* hit : {&first, &second}) {
        // Must hold before the next line, since stepping back three entries in a shorter list
        // would leave it.
        ASSERT_GE(hit->heard.size(), 3u);
        // The last three calls, in order: the highlight goes, then the slow, then the damage.
        std::vector<std::string> strike(hit->heard.end() - 3, hit->heard.end());
        EXPECT_EQ(strike, (std::vector<std::string>{"SetColor 0", "SpeedAlter 0.5", "TakeDamage 200"}));
        EXPECT_EQ(hit->Count("TakeDamage 200"), 1);
    }
    EXPECT_TRUE(outside.heard.empty());
    GameObject* effect = frostPlan->par.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->transform().position().y, 1.0f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Bing"});
    EXPECT_TRUE(frost->CD_Trigger);
    Step();
    EXPECT_EQ(frostPlan->fire.get(), nullptr) << "the marker goes with the cast";
    // A further second shows that the frost does not strike again.
    Run(1.0f);
    EXPECT_EQ(first.Count("TakeDamage 200"), 1);
}

TEST_F(AimedSpellsTest, AFingerAimsTheSpellWithoutPanningTheCamera) {
    SetEnergy(80);
    glm::vec3 rig = touch->transform().position();
    glm::vec2 start = CentreOf(*meteor);
    glm::vec2 target = ScreenPointOf({-6.0f, 0.0f, 6.0f});
    InputState& input = engine.input();
    input.BeginFrame();
    // Touches are written straight into the input state. One finger is entered once, and the
    // frames below change that same entry.
    input.touches.push_back(Touch{0, start, glm::vec2(0.0f), TouchPhase::Began});
    engine.RunFrame(spell_test::kDt);
    for (int n = 1; n <= 8; ++n) {
        input.BeginFrame();
        glm::vec2 to = glm::mix(start, target, static_cast<float>(n) / 8.0f);
        // The delta has to be taken before the position is overwritten, or it would come out zero.
        // It is this movement that would pan the camera if the field were listening.
        input.touches[0].deltaPosition = to - input.touches[0].position;
        input.touches[0].position = to;
        input.touches[0].phase = TouchPhase::Moved;
        engine.RunFrame(spell_test::kDt);
    }
    EXPECT_EQ(touch->transform().position(), rig) << "the swipe aims, it does not pan";
    ASSERT_NE(meteorPlan->fire.get(), nullptr);
    EXPECT_NEAR(meteorPlan->fire->transform().position().x, -6.0f, 0.05f);
    input.BeginFrame();
    input.touches[0].phase = TouchPhase::Ended;
    engine.RunFrame(spell_test::kDt);
    ASSERT_NE(meteorPlan->par.get(), nullptr);
    EXPECT_NEAR(meteorPlan->par->transform().position().z, 6.0f, 0.05f);
    EXPECT_TRUE(touch->UIBool);

    // The same swipe begun on the field pans the camera.
    input.BeginFrame();
    // Checks the opposite case: without it the unchanged rig above could also mean that touches
    // never pan at all. The new finger is addressed as entry 0, so the ended one must have been
    // cleared from the list.
    input.touches.push_back(Touch{0, target, glm::vec2(0.0f), TouchPhase::Began});
    engine.RunFrame(spell_test::kDt);
    input.BeginFrame();
    input.touches[0].deltaPosition = {-40.0f, -40.0f};
    input.touches[0].position += glm::vec2(-40.0f, -40.0f);
    input.touches[0].phase = TouchPhase::Moved;
    engine.RunFrame(spell_test::kDt);
    EXPECT_NE(touch->transform().position(), rig);
}

}  // namespace
