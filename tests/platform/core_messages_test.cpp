// Named messages, broadcasts and the argument conversion rule.
#include <gtest/gtest.h>

#include "platform/Engine.h"

namespace {

// Sends messages by name and checks which handler ran and with what converted value. Each
// component lists its handlers in a table; SendMessage looks the name up there, converts the
// argument to the handler's parameter type and calls it. Receivers keep a text record of each
// call, so one comparison covers the handler, the value and the order.
struct Receiver : Component {
    std::vector<std::string> got;
    void TakeDamage(float d) { got.push_back("float " + std::to_string(d)); }
    void SetLevel(int v) { got.push_back("int " + std::to_string(v)); }
    void SetName(const std::string& s) { got.push_back("text " + s); }
    void Poke() { got.push_back("poke"); }
    MESSAGE_HANDLERS(ON_MESSAGE(Receiver, TakeDamage), ON_MESSAGE(Receiver, SetLevel), ON_MESSAGE(Receiver, SetName),
                     ON_MESSAGE(Receiver, Poke))
};

// Poke is not virtual, so the override works through the table: the derived entry wins for that
// name, and other names fall back to Receiver's entries.
struct LoudReceiver : Receiver {
    void Poke() { got.push_back("loud poke"); }
    MESSAGE_HANDLERS_EXTEND(Receiver, ON_MESSAGE(LoudReceiver, Poke))
};

TEST(Messages, RealToWholeRoundsHalfAwayFromZero) {
    struct Case {
        MessageArg arg;
        int expected;
    };
    // Halves move away from zero, so 2.5 gives 3 and -2.5 gives -3, where rounding to even would
    // give 2 and -2.
    const Case cases[] = {{2.5f, 3}, {-2.5f, -3}, {2.4999f, 2}, {0.5, 1}, {-0.5, -1}, {7, 7}, {1.5, 2}};
    for (const auto& c : cases) {
        int out = 0;
        // Stops the test if the conversion is refused, since out would then say nothing about
        // rounding.
        ASSERT_TRUE(message_detail::Convert(c.arg, out));
        EXPECT_EQ(out, c.expected);
    }
    EXPECT_EQ(RoundToInt(-1.5), -2);
}

TEST(Messages, SendConvertsArgumentsAndReportsWrongTypes) {
    Engine engine;
    GameObject& o = GameObject::Create("o");
    auto& r = o.AddComponent<Receiver>();
    o.SendMessage("TakeDamage", 30);
    o.SendMessage("SetLevel", 2.5);
    o.SendMessage("SetName", std::string("12"));
    o.SendMessage("Poke", 5);       // a handler without parameter ignores the argument
    o.SendMessage("Unknown", 1);     // nobody handles it: nothing happens
    o.SendMessage("SetLevel", std::string("x"));  // wrong type: logged, not called
    // The whole number 30 arrives as a float, which to_string prints with six decimals, and 2.5
    // rounds to 3.
    EXPECT_EQ(r.got, (std::vector<std::string>{"float 30.000000", "int 3", "text 12", "poke"}));
    // The wrong argument type is the one logged error; the unknown name adds none.
    EXPECT_EQ(engine.log().errors().size(), 1u);
}

TEST(Messages, BroadcastReachesDescendantsDepthFirstAndDerivedTablesOverride) {
    Engine engine;
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", &root);
    GameObject& a1 = GameObject::Create("a1", &a);
    GameObject& b = GameObject::Create("b", &root);
    std::vector<std::string> order;
    struct Named : Component {
        std::vector<std::string>* order = nullptr;
        void Hit() { order->push_back(gameObject().name()); }
        MESSAGE_HANDLERS(ON_MESSAGE(Named, Hit))
    };
    for (GameObject* g : {&root, &a, &a1, &b}) g->AddComponent<Named>().order = &order;
    root.BroadcastMessage("Hit");
    // Depth first puts a1 before b; going level by level would give root, a, b, a1.
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b"}));

    auto& loud = b.AddComponent<LoudReceiver>();
    b.SendMessage("Poke");
    b.SendMessage("SetLevel", 4);
    EXPECT_EQ(loud.got, (std::vector<std::string>{"loud poke", "int 4"}));
}

TEST(Messages, ObjectHandlesTravelAsArguments) {
    Engine engine;
    GameObject& castle = GameObject::Create("My");
    GameObject& shot = GameObject::Create("shot");
    struct Target : Component {
        ObjectRef target;
        void SetTarget(ObjectRef t) { target = t; }
        MESSAGE_HANDLERS(ON_MESSAGE(Target, SetTarget))
    };
    auto& t = shot.AddComponent<Target>();
    // The handle reaches the handler as a handle and still points to the same object.
    shot.SendMessage("SetTarget", ObjectRef(&castle));
    EXPECT_EQ(t.target.get(), &castle);
}

}  // namespace
