// The two generic singletons: the plain one behind DataCtrl and the component one.
#include <gtest/gtest.h>

#include "common/MonoSingleton.h"
#include "common/Singleton.h"
#include "platform/Engine.h"
#include "platform/Template.h"

namespace {

// Passing itself as the template argument gives the type an instance of its own, apart from that
// of any other singleton type.
struct Counter : Singleton<Counter> {
    int value = 0;
};

TEST(SingletonTest, MakesOneInstanceOnFirstUse) {
    Counter::Instance().value = 7;
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    EXPECT_EQ(Counter::Instance().value, 7);
}

class Keeper : public MonoSingleton<Keeper> {
public:
    // Counts the calls, so the tests can tell a component that instance() made from one that it
    // merely found.
    void Init() override { ++inits; }
    int inits = 0;
};

TEST(MonoSingletonTest, MakesAHolderObjectWhenTheSceneHasNone) {
    Engine engine;
    Keeper* keeper = Keeper::instance();
    ASSERT_NE(keeper, nullptr);
    // The name carries the readable type name with its namespace, so renaming or moving Keeper
    // changes this text.
    EXPECT_EQ(keeper->gameObject().name(), "Singleton of (anonymous namespace)::Keeper");
    EXPECT_EQ(keeper->inits, 1);
    EXPECT_EQ(Keeper::instance(), keeper);
    EXPECT_EQ(keeper->inits, 1);
}

TEST(MonoSingletonTest, TheFirstComponentInTheSceneWins) {
    Engine engine;
    Keeper& first = GameObject::Create("First").AddComponent<Keeper>();
    GameObject::Create("Second").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance(), &first);
    // A component already in the scene is returned without a call to Init; only the one made on
    // demand gets it.
    EXPECT_EQ(first.inits, 0);
}

TEST(MonoSingletonTest, ADestroyedInstanceIsReplaced) {
    Engine engine;
    GameObject& holder = GameObject::Create("Holder");
    holder.AddComponent<Keeper>();
    Destroy(&holder);
    // Runs a frame between Destroy and the next lookup, so that the destruction has been carried
    // out by then.
    engine.RunFrame(1.0f / 60.0f);
    Keeper* second = Keeper::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->gameObject().name(), "Holder");
    EXPECT_EQ(second->inits, 1);
}

}  // namespace
