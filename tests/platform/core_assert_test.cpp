// Misuses of the engine say what went wrong: dead handles, services with no engine, a
// component asked of a destroyed object, and messages nobody hears.
#include <gtest/gtest.h>

#include "platform/Engine.h"

namespace {

// A power of two, so a float holds the step exactly. The frames run here serve to carry out
// destruction; no check measures time.
constexpr float kDt = 1.0f / 64.0f;

// Counts the messages it hears in `hits`, which the handle tests also use as a plain field to
// touch through a dead `Ref`.
struct Armour : Component {
    int hits = 0;
    void TakeDamage(int) { ++hits; }
    MESSAGE_HANDLERS(ON_MESSAGE(Armour, TakeDamage))
};

// A turret that keeps a raw pointer to its barrel and asks it for a component when it
// goes: the barrel, its child, is gone by then.
struct Turret : Component {
    // Not owned, and read in OnDestroy without a null check, so it has to be set before the turret
    // is destroyed.
    GameObject* barrel = nullptr;
    bool askedAndGotNothing = false;
    void OnDestroy() override { askedAndGotNothing = barrel->GetComponent<Armour>() == nullptr; }
};

// Builds "Goblin" with an Armour, destroys it and ends the frame; the handles read empty after.
struct GoneGoblin {
    // Declared first, so the engine exists before the handles and the goblin are made and is torn
    // down only after the handles.
    Engine engine;
    ObjectRef object;
    Ref<Armour> armour;
    // The goblin lives through frame 1. Destroy is called before the second RunFrame, at whose end
    // the object goes, which is why the expected text says frame 2.
    GoneGoblin() {
        GameObject& goblin = GameObject::Create("Goblin");
        armour = &goblin.AddComponent<Armour>();
        object = &goblin;
        engine.RunFrame(kDt);
        Destroy(&goblin);
        engine.RunFrame(kDt);
    }
};

TEST(EngineChecks, AHandleReadAfterItsObjectWentNamesItAndWhereItWasDestroyed) {
    // The threadsafe style starts the test again in a child process for each EXPECT_DEATH. The
    // parent's scene is untouched by the deaths, so one scene serves all the checks below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GoneGoblin scene;
    // Testing a dead handle for truth is allowed; only reading through it stops the program.
    ASSERT_FALSE(scene.object);
    // A regular expression: the path, line number and function signature are left open, but the
    // frame number is tied to the two RunFrame calls in GoneGoblin.
    const std::string where = "destroyed by the call at .*core_assert_test.cpp:[0-9]+ in .*GoneGoblin.*"
                              "gone at the end of frame 2";
    EXPECT_DEATH(scene.object->name(), "read a handle to 'Goblin', " + where);
    EXPECT_DEATH((*scene.object).SetActive(false), "read a handle to 'Goblin'");
    EXPECT_DEATH(scene.armour->hits++, "read a handle to the .*Armour of 'Goblin', " + where);
    EXPECT_DEATH(scene.object->GetComponent<Armour>(), "read a handle to 'Goblin'");
    // A handle that never held an object has no name or place of destruction to report, so it gets
    // its own message.
    EXPECT_DEATH(ObjectRef()->name(), "read an empty object handle");
    EXPECT_DEATH(Ref<Armour>()->hits++, "read an empty component handle");
}

TEST(EngineChecks, AComponentDestroyedAloneIsToldOnItsLiveObject) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Engine engine;
    GameObject& goblin = GameObject::Create("Goblin");
    Ref<Armour> armour = &goblin.AddComponent<Armour>();
    // Only the component goes. Its object stays alive, and the message must still name both; a
    // single frame has run, hence frame 1.
    Destroy(armour.get());
    engine.RunFrame(kDt);
    EXPECT_DEATH(armour->hits++, "read a handle to the .*Armour of 'Goblin', destroyed by the call at "
                                 ".*core_assert_test.cpp:[0-9]+.*frame 1");
}

TEST(EngineChecks, ObjectsAndHandlesWithNoEngineRunningStop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Declared outside the block so that it outlives the engine. The goblin is never passed to
    // Destroy; only the engine's end makes the handle unreadable.
    ObjectRef stale;
    {
        Engine engine;
        stale = &GameObject::Create("Goblin");
    }
    ASSERT_FALSE(Engine::HasCurrent());
    EXPECT_DEATH(GameObject::Create("Orphan"), "no engine is running \\(asked for in .*GameObject::Create");
    EXPECT_DEATH(stale->name(), "an object handle was read with no engine running");
}

// Loud builds stop at once; release ones log the first time and answer a harmless value.
TEST(EngineChecks, ServicesWithNoEngineRunningAreLoudOrAnswerHarmlessly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_FALSE(Engine::HasCurrent());
    if constexpr (engine_check::kLoud) {
        EXPECT_DEATH(Time::deltaTime(), "Time::deltaTime used with no engine running");
        EXPECT_DEATH(Input::GetKey(KeyCode::Space), "Input::GetKey used with no engine running");
        EXPECT_DEATH(PlayerPrefs::GetInt("Level", 7), "PlayerPrefs::GetInt used with no engine running");
        EXPECT_DEATH(PlayerPrefs::SetInt("Level", 7), "PlayerPrefs::SetInt used with no engine running");
    } else {
        testing::internal::CaptureStderr();
        // The second round shows two things: each service is logged only once, and GetInt still
        // answers its fallback 7 after SetInt was given 8, so nothing was stored.
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(Time::deltaTime(), 0.0f);
            EXPECT_EQ(Time::timeScale(), 1.0f);
            EXPECT_FALSE(Input::GetKey(KeyCode::Space));
            EXPECT_EQ(PlayerPrefs::GetInt("Level", 7), 7);
            PlayerPrefs::SetInt("Level", 8);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        for (const char* service : {"Time::deltaTime", "Time::timeScale", "Input::GetKey", "PlayerPrefs::GetInt",
                                    "PlayerPrefs::SetInt"}) {
            const std::string line = std::string(service) + " used with no engine running";
            const size_t first = said.find(line);
            EXPECT_NE(first, std::string::npos) << line;
            // Searches on from just past the first match. If there was none, npos + 1 wraps to 0
            // and the search again finds nothing, so only the check above fails.
            EXPECT_EQ(said.find(line, first + 1), std::string::npos) << line << " told twice";
        }
    }
}

TEST(EngineChecks, AComponentAskedOfADestroyedObjectIsLoudOrLoggedAndNull) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Destroying the turret takes its child barrel along, and the second RunFrame runs
    // Turret::OnDestroy, which then asks the dead barrel for its Armour.
    auto destroyTurret = [](Engine& engine) {
        GameObject& turret = GameObject::Create("Turret");
        GameObject& barrel = GameObject::Create("Barrel", &turret);
        barrel.AddComponent<Armour>();
        Turret& brain = turret.AddComponent<Turret>();
        brain.barrel = &barrel;
        engine.RunFrame(kDt);
        Destroy(&turret);
        engine.RunFrame(kDt);
        return brain.askedAndGotNothing;
    };
    if constexpr (engine_check::kLoud) {
        EXPECT_DEATH(
            {
                Engine engine;
                destroyTurret(engine);
            },
            "a component asked of 'Barrel', destroyed by the call at .*core_assert_test.cpp:[0-9]+");
    } else {
        Engine engine;
        EXPECT_TRUE(destroyTurret(engine));
        ASSERT_EQ(engine.log().errors().size(), 1u);
        EXPECT_NE(engine.log().errors()[0].find("a component asked of 'Barrel'"), std::string::npos);
    }
}

TEST(EngineChecks, AMessageNobodyHearsIsLoggedOncePerNameUnlessOptional) {
    Engine engine;
    engine.reportUnheardMessages = true;
    GameObject& goblin = GameObject::Create("Goblin");
    GameObject& body = GameObject::Create("Body", &goblin);
    Armour& armour = body.AddComponent<Armour>();
    // Gathers every warning logged so far, in order, leaving out lines of other levels.
    auto warnings = [&engine] {
        std::vector<std::string> out;
        for (const LogLine& line : engine.log().lines())
            if (line.level == LogLevel::Warning) out.push_back(line.text);
        return out;
    };

    goblin.BroadcastMessage("TakeDamage", 5);  // heard below the object it was sent to
    body.SendMessage("TakeDamage", 5);
    // One hit from the broadcast that came down from the goblin, one from the message sent
    // straight to the body.
    EXPECT_EQ(armour.hits, 2);
    goblin.SendMessage("Upgrades", Receiver::Optional);
    goblin.BroadcastMessage("SetColor", 1, Receiver::Optional);
    EXPECT_TRUE(warnings().empty());

    goblin.BroadcastMessage("TakeDamag", 5);
    // The name was already reported for the goblin, so this second receiver adds no line.
    body.SendMessage("TakeDamag", 5);
    goblin.SendMessage("TakeDamage", 5);  // the handler is on the child only
    const std::vector<std::string> expected = {
        "Message 'TakeDamag' sent to 'Goblin': no component has a handler for it",
        "Message 'TakeDamage' sent to 'Goblin': no component has a handler for it"};
    // Compares the whole list, so an extra, missing or reordered warning fails. TakeDamage is
    // reported although it was heard earlier, because SendMessage to the goblin does not reach its
    // child.
    EXPECT_EQ(warnings(), expected);
}

}  // namespace
