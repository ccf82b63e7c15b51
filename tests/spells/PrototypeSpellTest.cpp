// The prototype fire spell: its button's fixed 5-second cooldown, the aim that leaves an
// earlier marker when pressed twice, the drop from 20 above the marker, and the area that
// tints the shared material of the enemies red and white.
#include "platform/Template.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "spell_scene.h"
#include "spells/Test.h"
#include "spells/Test1.h"
#include "spells/Test2.h"

using spell_test::SpellScene;

namespace {

// Exercises the prototype spell in a spell scene, through its button with the mouse and by calling
// TestDown and TestUp directly. The press makes a marker, held in fire; the release removes it,
// makes the drop, held in par, and the button cools down. Marker and drop are empty objects here,
// so the tests look at their position and lifetime alone. The tinting area is tested by itself
// with a trigger sphere and enemies that share one material.
class PrototypeSpellTest : public SpellScene {
protected:
    Test1* button = nullptr;
    // The prototype's class shares its name with the test framework's base class.
    ::Test* aim = nullptr;

    PrototypeSpellTest() {
        button = &MakeButton<Test1>("Test1");
        aim = &GameObject::Create("Test").AddComponent<::Test>();
        aim->firesprite = TemplateRef::Make("Marker", [](GameObject&) {});
        aim->particle = TemplateRef::Make("Fire", [](GameObject&) {});
        Step();
    }

    // Counts markers in the scene rather than asking the aim, which remembers just the latest one.
    int LiveMarkers() {
        int count = 0;
        for (GameObject* root : engine.roots()) count += root->name() == "Marker" && !root->destroyPending();
        return count;
    }
};

TEST_F(PrototypeSpellTest, TheDropFallsFromAboveTheMarkerAndTheButtonCoolsFiveSeconds) {
    glm::vec2 field = ScreenPointOf({3.0f, 0.0f, -2.0f});
    MouseDown(CentreOf(*button));
    MouseMove(field);
    MouseUp(field);
    GameObject* drop = aim->par.get();
    ASSERT_NE(drop, nullptr);
    EXPECT_NEAR(drop->transform().position().x, 3.0f, 0.05f);
    EXPECT_FLOAT_EQ(drop->transform().position().y, 20.0f);
    // Read with no further frame, unlike the meteor's marker, which outlives the release and waits
    // for the impact.
    EXPECT_EQ(aim->fire.get(), nullptr) << "the marker goes at the release";
    EXPECT_FALSE(aim->keydown);
    EXPECT_TRUE(button->CD_Trigger[0]);
    EXPECT_TRUE(Overlay(*button).enabled());
    EXPECT_EQ(Energy(), 0) << "it costs nothing";
    EXPECT_TRUE(Sounds().empty());

    // Half of the 5 seconds: the overlay is half full and the countdown reads 2.5.
    Run(2.5f);
    EXPECT_FLOAT_EQ(Overlay(*button).fillAmount(), 0.5f);
    EXPECT_EQ(Countdown(*button).text, "2.5");
    // 2.5 + 2.53125 = 5.03125 s, one frame of 1/32 s past both the cooldown and the life of the
    // drop.
    Run(2.53125f);
    EXPECT_FALSE(button->CD_Trigger[0]);
    EXPECT_TRUE(aim->keydown);
    EXPECT_FALSE(Overlay(*button).enabled());
    EXPECT_EQ(aim->par.get(), nullptr) << "the drop lasts 5 seconds";
}

TEST_F(PrototypeSpellTest, TwoPressesBeforeTheReleaseLeaveTheFirstMarker) {
    aim->TestDown();
    // The second press puts its own marker into fire and does not remove the first. The release
    // destroys what fire holds, so the count goes from two to one.
    aim->TestDown();
    Step();
    EXPECT_EQ(LiveMarkers(), 2);
    aim->TestUp();
    Step();
    EXPECT_EQ(LiveMarkers(), 1) << "only the last marker goes";
}

TEST_F(PrototypeSpellTest, AReleaseWithoutAGroundHitDropsOverTheOrigin) {
    aim->TestDown();
    // No frame runs between press and release, so the marker is never moved to a point on the
    // ground; x and z stay zero and the drop height of 20 is still applied.
    aim->TestUp();
    ASSERT_NE(aim->par.get(), nullptr);
    EXPECT_EQ(aim->par->transform().position(), glm::vec3(0.0f, 20.0f, 0.0f));
}

TEST_F(PrototypeSpellTest, OnlyGroupZeroOfTheButtonCountsDown) {
    button->SpellCast(7, 1);
    button->SpellCast(0, 3);
    EXPECT_TRUE(button->CD_Trigger[1]);
    // One second more than the cooldown of group 0, so a group that counts down at all at that
    // pace would be ready by now.
    Run(6.0f);
    EXPECT_TRUE(button->CD_Trigger[1]) << "group 1 is never counted down";
    EXPECT_FALSE(button->CD_Trigger[0]);
}

TEST_F(PrototypeSpellTest, TheAreaTintsTheSharedMaterialRedAndAnyLeaverTurnsItWhite) {
    auto skin = Material::Make("Standard", Colors::kWhite);
    // Builds an enemy whose renderer sits on a model under Look, a child added after the bar. All
    // of them get the same material object, so tinting one tints all, and the test need only read
    // the colour of skin.
    auto enemy = [&](glm::vec3 place, std::string_view tag) -> GameObject& {
        GameObject& body = MakeEnemy(place, tag).gameObject();
        GameObject::Create("Bar", &body);
        GameObject& look = GameObject::Create("Look", &body);
        GameObject::Create("Model", &look).AddComponent<MeshRenderer>().SetSharedMaterial(skin);
        return body;
    };
    GameObject& area = GameObject::Create("Area");
    area.AddComponent<Test2>();
    SphereCollider& volume = area.AddComponent<SphereCollider>();
    volume.SetRadius(3.0f);
    volume.SetIsTrigger(true);
    enemy({20.0f, 0.0f, 0.0f}, tags::enemy::kAimedBy[0]);
    Step();
    // One unit from the centre of a 3-unit sphere, so it is inside, and its tag is the reason it
    // is ignored.
    enemy({1.0f, 0.0f, 0.0f}, tags::enemy::kAimedBy[0]);
    Step();
    EXPECT_EQ(skin->color(), Colors::kWhite) << "only the tag \"Enemy\" is recognised";

    GameObject& first = enemy({0.0f, 0.0f, 1.0f}, tags::enemy::kIdle);
    enemy({-1.0f, 0.0f, 0.0f}, tags::enemy::kIdle);
    Step();
    EXPECT_EQ(skin->color(), Colors::kRed);
    // Moves one of the two recognised enemies far out of the sphere. The colour then follows this
    // departure, while the list of enemies still holds the one that stayed.
    first.transform().SetPosition({0.0f, 0.0f, 30.0f});
    Step();
    EXPECT_EQ(skin->color(), Colors::kWhite) << "white although the other is still inside";
    EXPECT_EQ(area.GetComponent<Test2>()->enemys.size(), 1u);
}

}  // namespace
