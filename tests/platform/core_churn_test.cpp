// Many objects made and destroyed from frame to frame, as projectiles are in a battle:
// root order, children order, Update order and handles must follow a plain model of the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/Engine.h"

namespace {

// Checks the engine's bookkeeping while objects, parents and components come and go. SceneModel
// makes each random change twice, once in the engine and once in its own lists of ids, and the two
// are compared after every frame. The order within a frame matters: make the changes, ask for the
// expected updates, run the engine, call EndFrame so that the model drops what was destroyed, then
// compare. The smaller tests fix single cases: objects gone before they start, the order of
// components, and children moved while their parent is being destroyed.
constexpr float kDt = 1.0f / 60.0f;

// Writes its id at each Update. The journal must be set before the first frame, as the pointer is
// used without a check.
struct Ticker : Component {
    std::vector<int>* journal = nullptr;
    int id = 0;
    void Update() override { journal->push_back(id); }
};

// What the scene should look like, kept by hand next to the engine's own bookkeeping.
class SceneModel {
public:
    // A node's id is its index in nodes_ and also the name of its object. Dead nodes stay in the
    // vector, so ids never shift and old handles can still be tested.
    struct Node {
        ObjectRef object;
        Ref<Ticker> ticker;
        int parent = -1;
        std::vector<int> children;
        bool alive = true;
        bool doomed = false;  // destroyed this frame, gone at its end
        bool tickerDoomed = false;
    };

    explicit SceneModel(std::vector<int>& journal) : journal_(journal) {}

    void Create(std::mt19937& rng) {
        int id = static_cast<int>(nodes_.size());
        // Comes out as -1, a root, in 70 of 100 draws and also when no object is left to be a
        // parent.
        int parent = Chance(rng, 30) ? RandomAlive(rng) : -1;
        GameObject* parentObject = parent >= 0 ? nodes_[parent].object.get() : nullptr;
        GameObject& object = GameObject::Create(std::to_string(id), parentObject);
        Node node;
        node.object = &object;
        if (Chance(rng, 60)) {
            auto& ticker = object.AddComponent<Ticker>();
            ticker.journal = &journal_;
            ticker.id = id;
            node.ticker = &ticker;
        }
        // The node must be stored before Attach, which looks it up by id; the id was taken from
        // the size and so matches the place it gets here.
        nodes_.push_back(std::move(node));
        Attach(id, parent);
    }

    // Moves a node under another one, or back to the roots; the engine refuses cycles, so does this.
    void Reparent(std::mt19937& rng) {
        int id = RandomAlive(rng);
        if (id < 0) return;
        int parent = Chance(rng, 50) ? -1 : RandomAlive(rng);
        // A move to the roots passes the subtree test, because the walk from -1 ends at once.
        // Drawing the node itself as its parent is caught by the first step of that walk.
        if (parent == nodes_[id].parent || IsInSubtree(parent, id)) return;
        GameObject* parentObject = parent >= 0 ? nodes_[parent].object.get() : nullptr;
        nodes_[id].object->transform().SetParent(parentObject ? &parentObject->transform() : nullptr, true);
        // Detach has to come first: it finds the old list through the parent that Attach
        // overwrites. Together they put the node last among its new siblings, which is the order
        // expected of SetParent.
        Detach(id);
        Attach(id, parent);
    }

    // Only sets marks in the model, because destroyed things stay until the end of the frame. A
    // node can lose its ticker first and be drawn again for its object in the same frame.
    void DestroyOne(std::mt19937& rng) {
        int id = RandomAlive(rng);
        if (id < 0) return;
        Node& node = nodes_[id];
        if (node.ticker && !node.tickerDoomed && Chance(rng, 25)) {
            Destroy(node.ticker.get());
            node.tickerDoomed = true;
            return;
        }
        Destroy(node.object.get());
        node.doomed = true;
    }

    // Tickers that update this frame: everything alive at its start, in creation order.
    std::vector<int> ExpectedUpdates() const {
        // Doomed objects and tickers are still included, since their marks take effect only in
        // EndFrame: what is destroyed before a frame updates once more in it.
        std::vector<int> ids;
        for (size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i].alive && nodes_[i].ticker) ids.push_back(static_cast<int>(i));
        return ids;
    }

    void EndFrame() {
        for (size_t i = 0; i < nodes_.size(); ++i) {
            Node& node = nodes_[i];
            // Asks for the id because the handle itself already tests false after the frame, while
            // its id still tells that a ticker was once set.
            if (node.tickerDoomed && node.ticker.id()) {
                goneTickers_.push_back(node.ticker);
                node.ticker = nullptr;
            }
            // A node that went with its parent earlier in this loop is no longer alive and is
            // skipped, so it does not matter whether parent or child has the lower id.
            if (node.alive && node.doomed) {
                Detach(static_cast<int>(i));
                Kill(static_cast<int>(i));
            }
        }
    }

    void ExpectMatches(Engine& engine) const {
        std::vector<std::string> roots;
        for (GameObject* root : engine.roots()) roots.push_back(root->name());
        EXPECT_EQ(roots, NamesOf(roots_));
        size_t alive = 0;
        for (const Node& node : nodes_) {
            // Dead nodes are checked again after every later frame, which would show an old handle
            // that began to answer for a newer object.
            EXPECT_EQ(static_cast<bool>(node.object), node.alive);
            if (node.ticker.id()) {
                EXPECT_EQ(static_cast<bool>(node.ticker), node.alive);
            }
            if (!node.alive) continue;
            ++alive;
            std::vector<std::string> children;
            Transform& t = node.object->transform();
            for (int c = 0; c < t.childCount(); ++c) children.push_back(t.GetChild(c).gameObject().name());
            EXPECT_EQ(children, NamesOf(node.children)) << "children of " << node.object->name();
        }
        EXPECT_EQ(engine.objectCount(), alive);
        for (const Ref<Ticker>& gone : goneTickers_) EXPECT_FALSE(gone);
    }

private:
    static bool Chance(std::mt19937& rng, int percent) { return static_cast<int>(rng() % 100) < percent; }

    // Leaves out objects that are themselves doomed, but not the children of a doomed parent. New
    // objects can therefore be made below something that goes at the end of the frame.
    int RandomAlive(std::mt19937& rng) const {
        std::vector<int> candidates;
        for (size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i].alive && !nodes_[i].doomed) candidates.push_back(static_cast<int>(i));
        return candidates.empty() ? -1 : candidates[rng() % candidates.size()];
    }

    bool IsInSubtree(int id, int top) const {
        for (int at = id; at >= 0; at = nodes_[at].parent)
            if (at == top) return true;
        return false;
    }

    void Attach(int id, int parent) {
        nodes_[id].parent = parent;
        (parent >= 0 ? nodes_[parent].children : roots_).push_back(id);
    }

    void Detach(int id) {
        int parent = nodes_[id].parent;
        std::erase(parent >= 0 ? nodes_[parent].children : roots_, id);
        nodes_[id].parent = -1;
    }

    // Marks the whole subtree. The caller detaches only the top node, as the nodes below it vanish
    // together with the lists that name them.
    void Kill(int id) {
        Node& node = nodes_[id];
        node.alive = false;
        for (int child : node.children) Kill(child);
        node.children.clear();
    }

    static std::vector<std::string> NamesOf(const std::vector<int>& ids) {
        std::vector<std::string> names;
        for (int id : ids) names.push_back(std::to_string(id));
        return names;
    }

    std::vector<int>& journal_;
    std::vector<Node> nodes_;
    std::vector<int> roots_;
    std::vector<Ref<Ticker>> goneTickers_;  // destroyed without their objects
};

TEST(ObjectChurn, SceneFollowsTheModelThroughManyFramesOfChurn) {
    Engine engine;
    std::vector<int> journal;
    SceneModel model(journal);
    std::mt19937 rng(7);
    for (int frame = 0; frame < 60; ++frame) {
        // Each frame makes 3 to 8 objects, tries 0 to 2 moves and destroys 2 to 6 things. The
        // fixed seed repeats the same sequence of draws in each run on a given build.
        for (int i = 0, n = 3 + static_cast<int>(rng() % 6); i < n; ++i) model.Create(rng);
        for (int i = 0, n = static_cast<int>(rng() % 3); i < n; ++i) model.Reparent(rng);
        for (int i = 0, n = 2 + static_cast<int>(rng() % 5); i < n; ++i) model.DestroyOne(rng);
        journal.clear();
        // Must be taken before the frame runs, because tickers destroyed in it would no longer be
        // found afterwards.
        std::vector<int> expected = model.ExpectedUpdates();
        engine.RunFrame(kDt);
        ASSERT_EQ(journal, expected) << "frame " << frame;
        model.EndFrame();
        model.ExpectMatches(engine);
        // Stops at the first frame that differs; later frames would only repeat the same mismatch.
        if (HasFailure()) FAIL() << "frame " << frame;
    }
}

// Made during another component's Update, so it has neither woken up to Start nor updated
// when it goes at the end of the same frame.
TEST(ObjectChurn, ObjectMadeAndDestroyedWithinAFrameNeverStarts) {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;
    struct Noted : Component {
        std::vector<std::string>* journal = nullptr;
        void Start() override { journal->push_back("Start"); }
        void Update() override { journal->push_back("Update"); }
        void OnDestroy() override { journal->push_back("OnDestroy"); }
    };
    struct Spawner : Component {
        std::vector<std::string>* journal = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            // Set before anything is made, so the second frame adds no further objects and its
            // journal shows the kept component alone.
            done = true;
            GameObject& shot = GameObject::Create("shot");
            shot.AddComponent<Noted>().journal = journal;
            Destroy(&shot);
            GameObject& kept = GameObject::Create("kept");
            auto& gone = kept.AddComponent<Noted>();
            gone.journal = journal;
            Destroy(&gone);
            kept.AddComponent<Noted>().journal = journal;
        }
    };
    GameObject::Create("spawner").AddComponent<Spawner>().journal = &journal;
    engine.RunFrame(kDt);
    // One entry comes from the component on the destroyed object and one from the component
    // destroyed alone. The component added last has written nothing yet: it starts in the next
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDestroy", "OnDestroy"}));
    ASSERT_EQ(engine.roots().size(), 2u);
    EXPECT_EQ(engine.roots()[1]->name(), "kept");
    journal.clear();
    engine.RunFrame(kDt);
    EXPECT_EQ(journal, (std::vector<std::string>{"Start", "Update"})) << "only the kept component remains";
}

// The first components of an object are kept inside it and the rest elsewhere; the order
// must not show where they are kept, before or after some are destroyed.
TEST(ObjectChurn, ComponentsKeepTheirOrderWhenMoreAreAddedAndSomeRemoved) {
    Engine engine;
    struct Tagged : Component {
        int id = 0;
    };
    GameObject& o = GameObject::Create("many");
    auto ids = [&o] {
        std::vector<int> out;
        for (Tagged* t : o.GetComponents<Tagged>()) out.push_back(t->id);
        return out;
    };
    std::vector<Tagged*> added;
    for (int id = 0; id < 7; ++id) {
        added.push_back(&o.AddComponent<Tagged>());
        added.back()->id = id;
    }
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Takes out the first component and two neighbours in the middle. They leave at the end of the
    // frame, so the count of 7 - 3 = 4 is checked only after one has run.
    for (int id : {0, 3, 4}) Destroy(added[id]);
    engine.RunFrame(kDt);
    ASSERT_EQ(o.components().size(), 4u);
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 5, 6}));
    // The newest component must come last, even though earlier ones have left places free.
    o.AddComponent<Tagged>().id = 7;
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 5, 6, 7}));
}

// A child's hook may move itself or a sibling out from under their dying parent; the
// moved child still goes with the parent and must not stay listed where it was moved to.
TEST(ObjectChurn, ChildMovedAwayWhileItsParentGoesIsDestroyedAndUnlisted) {
    Engine engine;
    struct MovesOnDisable : Component {
        ObjectRef moved;
        Transform* to = nullptr;
        // Runs while the parent is being destroyed, so the list of children changes while the
        // engine is taking that family apart.
        void OnDisable() override { moved->transform().SetParent(to, true); }
    };
    GameObject& keep = GameObject::Create("keep");
    for (bool movesItself : {false, true})
        for (Transform* to : {static_cast<Transform*>(nullptr), &keep.transform()}) {
            GameObject& parent = GameObject::Create("parent");
            GameObject& first = GameObject::Create("first", &parent);
            GameObject& second = GameObject::Create("second", &parent);
            auto& mover = first.AddComponent<MovesOnDisable>();
            mover.moved = movesItself ? &first : &second;
            mover.to = to;
            // Copied because the mover is destroyed with its object, and its own field cannot be
            // read after the frame.
            ObjectRef movedRef = mover.moved;
            Destroy(&parent);
            engine.RunFrame(kDt);
            SCOPED_TRACE(std::string(movesItself ? "itself" : "sibling") + (to ? " under keep" : " to the roots"));
            EXPECT_FALSE(movedRef);
            // Every round must end with keep as the only object, which is also the state the next
            // of the four combinations starts from.
            ASSERT_EQ(engine.roots().size(), 1u);
            EXPECT_EQ(engine.roots()[0]->name(), "keep");
            EXPECT_EQ(keep.transform().childCount(), 0);
            EXPECT_EQ(engine.objectCount(), 1u);
        }
}

}  // namespace
