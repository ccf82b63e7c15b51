// The spells' content on the battle screen: the buttons where the spells look for their
// overlay and countdown, the cost labels that follow the level, the markers lying flat
// with a ring the size of their area, the meteor landing within its 5 seconds, and the
// effects that remove themselves (and the boost's glow, which does not).
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/battle/SpellBar.h"
#include "scenes/templates/SpellEffects.h"
#include "spell_scene.h"
#include "spells/Aerolite.h"
#include "spells/Magic1.h"
#include "spells/Magic2.h"
#include "spells/Magic3.h"
#include "spells/Magic3Plan.h"
#include "spells/Magic4.h"
#include "spells/Magic4Plan.h"
#include "spells/SpellArea.h"

using spell_test::SpellScene;

namespace {

// Checks spell content in a scene stepped by hand: a test either lays out the real spell bar on
// the canvas or places single effects from their templates, then runs frames and looks at what is
// left. The bar is built and stepped before a spell is reached through its _Instance. Run turns
// seconds into frames of 1/32 s. References to effects are held as ObjectRef across steps, because
// an effect may vanish in between.
class SpellContentTest : public SpellScene {
protected:
    // Counts an object already marked for destruction as gone, even while the reference to it
    // still resolves.
    bool Alive(const ObjectRef& object) { return object && !object->destroyPending(); }
    GameObject& Copy(const TemplateRef& effect, glm::vec3 at = glm::vec3(0.0f)) {
        return Instantiate(effect, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
};

TEST_F(SpellContentTest, EachSpellButtonHasItsOverlayCountdownAndCost) {
    BuildSpellBar(*canvas);
    Step();
    for (const char* name : {"Magic1", "Magic2", "Magic3", "Magic4"}) {
        SCOPED_TRACE(name);
        GameObject* button = GameObject::Find(std::string("Canvasui/SpellBar/") + name);
        ASSERT_NE(button, nullptr);
        auto* spell = button->GetComponent<SpellButton>();
        ASSERT_NE(spell, nullptr);
        EXPECT_TRUE(spell->m_Masks) << "the overlay of the first child";
        EXPECT_TRUE(spell->m_Texts) << "the countdown in the second child";
        EXPECT_FALSE(spell->m_Masks->enabled());
        // The cost is taken as the last text among the button's children, so a text added behind
        // it would break this check.
        EXPECT_EQ(button->GetComponentsInChildren<Text>().back()->text, std::to_string(spell->Expend));
        EXPECT_TRUE(engine.widgetCenter(*button)) << "a script can press it";
    }
    EXPECT_NE(GameObject::Find("Canvasui/MagicTips"), nullptr);
    EXPECT_TRUE(Magic3Plan::_Instance->particle && Magic3Plan::_Instance->firesprite);
    EXPECT_TRUE(Magic4Plan::_Instance->particle && Magic4Plan::_Instance->firesprite);

    prefs::Coin.Set(1000);
    ASSERT_TRUE(Magic3::_Instance->Upgrades());
    // Gives the label one frame to take over the new cost before it is read.
    Step();
    GameObject& meteor = Magic3::_Instance->gameObject();
    EXPECT_EQ(meteor.GetComponentsInChildren<Text>().back()->text, "88") << "the label follows the level";
}

TEST_F(SpellContentTest, MarkersLieFlatWithARingTheSizeOfTheirArea) {
    for (const TemplateRef& marker : {spell_effects::MeteorMarker(), spell_effects::FrostMarker()}) {
        SCOPED_TRACE(marker.name());
        GameObject& copy = Copy(marker);
        // The parts are laid out in the marker's own XY plane. A quarter turn about X makes that
        // plane level, so the parts end up at the copy's height of 0.1.
        copy.transform().Rotate(glm::vec3(90.0f, 0.0f, 0.0f));
        copy.transform().SetPosition({3.0f, 0.1f, -2.0f});
        SphereCollider* area = copy.GetComponent<SphereCollider>();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->isTrigger());
        EXPECT_EQ(area->radius(), spell_effects::kAreaRadius);
        EXPECT_TRUE(copy.GetComponent<SpellArea>());
        int ringParts = 0;
        for (MeshRenderer* part : copy.GetComponentsInChildren<MeshRenderer>()) {
            glm::vec3 at = part->transform().position();
            EXPECT_NEAR(at.y, 0.1f, 1e-4f) << part->gameObject().name() << " lies on the ground";
            if (part->gameObject().name() != "Ring") continue;
            ++ringParts;
            // Measured in the ground plane from the marker's centre at x 3, z -2; the ring has to
            // match the trigger radius, or the player would see another area than the one that
            // catches enemies.
            EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(3.0f, -2.0f)), spell_effects::kAreaRadius, 1e-4f);
        }
        // Without this count the loop would also pass for a marker that has no ring.
        EXPECT_GT(ringParts, 20);
    }
}

TEST_F(SpellContentTest, TheMeteorLandsWithinItsFiveSeconds) {
    GameObject& meteor = Copy(spell_effects::Meteor(), {0.0f, Magic3Plan::kDropHeight, 0.0f});
    Aerolite* fall = meteor.GetComponent<Aerolite>();
    ASSERT_NE(fall, nullptr);
    EXPECT_GT(fall->Speed, 20.2f / Magic3Plan::kMeteorSeconds);
    // 5 - 0.25 = 4.75 s make 152 frames, so the landing must come before the meteor's time is up.
    Run(Magic3Plan::kMeteorSeconds - 0.25f);
    EXPECT_FALSE(fall->isTrigger) << "landed";
    EXPECT_FALSE(GameObject::Find("Rock")) << "and hidden below the ground";
}

TEST_F(SpellContentTest, TheHealImpactAndFrostRemoveThemselvesAndTheBoostGlowStays) {
    struct Case {
        TemplateRef effect;
        float seconds;
    };
    const Case cases[] = {{spell_effects::HealLight(), spell_effects::kHealSeconds},
                          {spell_effects::MeteorImpact(), spell_effects::kImpactSeconds},
                          {spell_effects::FrostStrike(), spell_effects::kFrostSeconds}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect.name());
        ObjectRef copy(&Copy(c.effect));
        // The two checks bracket the lifetime: 8 frames before its end the copy must still exist,
        // and 8 frames after it (-0.25 + 0.5 s) it must be gone.
        Run(c.seconds - 0.25f);
        EXPECT_TRUE(Alive(copy)) << "still playing";
        Run(0.5f);
        EXPECT_FALSE(copy) << "gone once played";
    }
    ObjectRef glow(&Copy(spell_effects::BoostGlow()));
    Run(60.0f);
    EXPECT_TRUE(Alive(glow)) << "the boost removes its glow, the glow does not";
}

TEST_F(SpellContentTest, TheBoostsGlowGoesWithTheBoost) {
    BuildSpellBar(*canvas);
    Step();
    Magic1& boost = *Magic1::_Instance.get();
    boost.SpeedAlter();
    // A separate reference, so that the last check asks about the glow itself and not about what
    // the boost holds in eff.
    ObjectRef glow = boost.eff;
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->transform().parent(), &castle->transform()) << "around the castle";
    Run(10.25f);
    EXPECT_FALSE(glow);
}

}  // namespace
