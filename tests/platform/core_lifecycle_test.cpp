// Lifecycle order, Start timing, handles after destruction, deferred destruction.
#include <gtest/gtest.h>

#include "platform/Engine.h"

namespace {

// Builds small object trees in a fresh engine per test, steps it by whole frames and checks which
// hooks ran and in what order. Probes append "label:hook" strings to a vector owned by the test,
// which is then compared as a whole. Activation changes call their hooks at once, while Start,
// destruction and scene changes requested by game code wait for RunFrame. Several tests therefore
// run a settling frame and clear the journal before the part they check.
constexpr float kDt = 1.0f / 60.0f;

// Records every hook call into a shared journal.
struct Probe : Component {
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void Note(const char* hook) {
        // A probe without a journal stays silent, which covers hooks that run before the pointer
        // is set and the filler probes further down.
        if (journal) journal->push_back(label + ":" + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    MESSAGE_HANDLERS(ON_MESSAGE(Probe, Ping))
};

// The journal is attached after AddComponent returns, so hooks that run inside that call on a live
// object are not recorded.
Probe& AddProbe(GameObject& o, std::vector<std::string>& journal, std::string label) {
    auto& p = o.AddComponent<Probe>();
    p.journal = &journal;
    p.label = std::move(label);
    return p;
}

TEST(Lifecycle, HooksRunInOrderAndStartWaitsForTheNextFrame) {
    Engine engine;
    std::vector<std::string> j;
    // Through a template, so the journal is set before Awake runs.
    TemplateRef t = TemplateRef::Make("T", [&j](GameObject& root) { AddProbe(root, j, "p"); });
    GameObject& copy = Instantiate(t);
    copy.SendMessage("Ping");  // before Start: delivered at once
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Ping"}));
    // The first frame runs Start and then Update, the second just Update, which gives one Start
    // and two Updates.
    engine.RunFrame(kDt);
    engine.RunFrame(kDt);
    EXPECT_EQ(j, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Ping", "p:Start", "p:Update", "p:Update"}));
    j.clear();
    copy.SetActive(false);
    engine.RunFrame(kDt);
    // The object is already inactive, so destroying it adds OnDestroy without a second OnDisable.
    Destroy(&copy);
    engine.RunFrame(kDt);
    EXPECT_EQ(j, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
}

// Components that cannot start yet are passed over frame after frame, and start once
// on the first frame after they are enabled or their object (or a parent) activated.
TEST(Lifecycle, StartWaitsForActivationOrEnablingAndRunsOnce) {
    // The journal outlives the engine: shutting down still disables the active probes.
    std::vector<std::string> j;
    Engine engine;
    GameObject& parent = GameObject::Create("parent");
    GameObject& hidden = GameObject::Create("hidden", &parent);
    AddProbe(hidden, j, "h");
    Probe& off = AddProbe(GameObject::Create("off"), j, "o");
    // One probe is blocked through its parent and the other through its own enabled flag, both
    // before any frame could start them.
    parent.SetActive(false);
    off.SetEnabled(false);
    for (int i = 0; i < 3; ++i) engine.RunFrame(kDt);
    // A Start that ran too early would be erased here, but it would then be absent from the final
    // list and still fail the test.
    j.clear();

    // Three switches between frames give three enable or disable hooks at once, but must lead to a
    // single Start.
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    off.SetEnabled(true);
    engine.RunFrame(kDt);
    engine.RunFrame(kDt);
    // Both Starts come before the first Update of either probe, so starting is a pass of its own
    // ahead of updating.
    EXPECT_EQ(j, (std::vector<std::string>{"h:OnEnable", "h:OnDisable", "h:OnEnable", "o:OnEnable", "h:Start",
                                           "o:Start", "h:Update", "o:Update", "h:Update", "o:Update"}));
}

// Started components stop updating however they are hidden (their object, a parent, a
// move under a hidden parent, disabled) and update again in creation order once shown,
// as does one added while hidden; others destroyed meanwhile change nothing of that.
TEST(Lifecycle, HiddenComponentsSkipUpdatesAndComeBackInCreationOrder) {
    std::vector<std::string> j;
    Engine engine;
    GameObject& parent = GameObject::Create("parent");
    GameObject& holder = GameObject::Create("holder");
    AddProbe(GameObject::Create("a", &parent), j, "a");
    Probe& b = AddProbe(GameObject::Create("b"), j, "b");
    GameObject& c = GameObject::Create("c");
    AddProbe(c, j, "c");
    std::vector<GameObject*> others;
    // These forty sit between c and d in creation order, so removing them leaves a large gap in
    // the middle of whatever order the engine keeps.
    for (int i = 0; i < 40; ++i) AddProbe(*others.emplace_back(&GameObject::Create("x")), j, "");
    AddProbe(GameObject::Create("d"), j, "d");
    engine.RunFrame(kDt);
    holder.SetActive(false);
    parent.SetActive(false);
    b.SetEnabled(false);
    // The object's own active flag stays set; it is hidden purely by its new parent.
    c.transform().SetParent(&holder.transform());
    // Added under a hidden parent, this probe cannot start until the holder is shown.
    AddProbe(GameObject::Create("e", &holder), j, "e");
    for (GameObject* o : others) Destroy(o);
    // Carries out the pending destructions; the hooks they record are cleared before the frame
    // that is checked.
    engine.RunFrame(kDt);
    j.clear();
    engine.RunFrame(kDt);
    EXPECT_EQ(j, (std::vector<std::string>{"d:Update"}));

    j.clear();
    // Enabled in the order b, a, c, e on purpose: the OnEnable entries follow these calls, while
    // the updates must return to a, b, c, d, e.
    b.SetEnabled(true);
    parent.SetActive(true);
    holder.SetActive(true);
    engine.RunFrame(kDt);
    EXPECT_EQ(j, (std::vector<std::string>{"b:OnEnable", "a:OnEnable", "c:OnEnable", "e:OnEnable", "e:Start", "a:Update",
                                           "b:Update", "c:Update", "d:Update", "e:Update"}));
}

// A component that asks for its memory ahead of its update.
struct Prefetcher : Probe {
    void PrefetchUpdate() override { Note("Prefetch"); }
};

// The hint comes before the update in the same pass, and never to a component that
// will not update: hidden, disabled, or destroyed but still listed.
TEST(Lifecycle, PrefetchUpdateIsAskedOnlyOfComponentsAboutToUpdate) {
    std::vector<std::string> j;
    Engine engine;
    // Fillers before and after place the watched components in the middle of the update order, and
    // without a journal they leave no entries.
    for (int i = 0; i < 8; ++i) GameObject::Create("filler").AddComponent<Probe>();
    auto add = [&j](const char* label) -> Prefetcher& {
        auto& p = GameObject::Create(label).AddComponent<Prefetcher>();
        p.journal = &j;
        p.label = label;
        return p;
    };
    add("live");
    Prefetcher& hidden = add("hidden");
    Prefetcher& disabled = add("disabled");
    Prefetcher& gone = add("gone");
    for (int i = 0; i < 8; ++i) GameObject::Create("filler").AddComponent<Probe>();
    engine.RunFrame(kDt);
    hidden.gameObject().SetActive(false);
    disabled.SetEnabled(false);
    Destroy(&gone.gameObject());
    engine.RunFrame(kDt);
    j.clear();
    engine.RunFrame(kDt);
    EXPECT_EQ(j, (std::vector<std::string>{"live:Prefetch", "live:Update"}));
}

TEST(Lifecycle, TemplateTreeIsBuiltBeforeAnyAwake) {
    Engine engine;
    // Stays at -1 if Awake does not run at all, which tells that case apart from an Awake that saw
    // no children.
    int childrenSeenInAwake = -1;
    struct CountChildren : Component {
        int* seen = nullptr;
        void Awake() override { *seen = transform().childCount(); }
    };
    TemplateRef t = TemplateRef::Make("T", [&](GameObject& root) {
        // Awake writes through this pointer, so it must not run until the building function has
        // set it.
        root.AddComponent<CountChildren>().seen = &childrenSeenInAwake;
        GameObject::Create("a", &root);
        GameObject::Create("b", &root);
    });
    GameObject& copy = Instantiate(t, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(childrenSeenInAwake, 2);
    EXPECT_EQ(copy.transform().position(), glm::vec3(1, 2, 3));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Engine engine;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent);
    ObjectRef childRef(&child);
    struct DestroyChildInUpdate : Component {
        ObjectRef target;
        int childCountAfterDestroy = -1;
        void Update() override {
            // Once the child is gone the handle reads empty and later updates leave early;
            // otherwise they would overwrite the recorded 1 with 0.
            if (!target) return;
            Destroy(target.get());
            // Read right after the Destroy call, in the same update, to show that the child is
            // still attached.
            childCountAfterDestroy = transform().childCount();
        }
    };
    auto& killer = parent.AddComponent<DestroyChildInUpdate>();
    killer.target = childRef;
    engine.RunFrame(kDt);  // Start
    engine.RunFrame(kDt);  // Update destroys the child
    EXPECT_EQ(killer.childCountAfterDestroy, 1) << "the child stays until the end of the frame";
    EXPECT_FALSE(childRef) << "handle reads empty after the frame";
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST(Lifecycle, DelayedDestroyAndHandlesOfChildren) {
    Engine engine;
    GameObject& root = GameObject::Create("root");
    GameObject& leaf = GameObject::Create("leaf", &root);
    Ref<Component> comp(&leaf.AddComponent<Probe>());
    ObjectRef leafRef(&leaf);
    // Only the root is scheduled; the leaf and its component must go with it.
    Destroy(&root, 0.5f);
    // 29 frames of 1/60 s make about 0.483 s, just short of the delay.
    for (int i = 0; i < 29; ++i) engine.RunFrame(kDt);
    EXPECT_TRUE(leafRef);
    // 31 frames make about 0.517 s; the extra frame leaves room for rounding when thirty steps add
    // up to almost exactly 0.5.
    for (int i = 0; i < 2; ++i) engine.RunFrame(kDt);
    EXPECT_FALSE(leafRef);
    EXPECT_FALSE(comp);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(Lifecycle, FindByNamePathAndTagSeesOnlyActiveObjects) {
    Engine engine;
    GameObject& cam = GameObject::Create("Main Camera");
    // The child has its parent's name, so a path lookup has to descend one level per segment and
    // cannot stop at the first match.
    GameObject& inner = GameObject::Create("Main Camera", &cam);
    GameObject& coin = GameObject::Create("Coin", &inner);
    coin.SetTag("Pickup");
    EXPECT_EQ(GameObject::Find("Main Camera/Main Camera/Coin"), &coin);
    EXPECT_EQ(GameObject::Find("Coin"), &coin);
    EXPECT_EQ(GameObject::FindWithTag("Pickup"), &coin);
    // The coin's own flag is still set; it drops out of the global search because its parent is
    // inactive.
    inner.SetActive(false);
    EXPECT_EQ(GameObject::Find("Main Camera/Main Camera/Coin"), nullptr);
    // This path is relative to the camera, so it begins with the name of a child and not with the
    // camera itself.
    EXPECT_EQ(cam.transform().Find("Main Camera/Coin"), &coin.transform()) << "Transform::Find sees inactive";
}

TEST(Lifecycle, ComponentsByTypeOnObjectAndChildren) {
    Engine engine;
    struct A : Component {};
    struct B : A {};
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root);
    B& b = child.AddComponent<B>();
    // GetComponent looks at the object alone, so the child's component is not found from the root.
    EXPECT_EQ(root.GetComponent<A>(), nullptr);
    // A search for the base type also finds a component of a derived type.
    EXPECT_EQ(root.GetComponentInChildren<A>(), &b);
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<A>(), nullptr);
    // The argument true includes inactive objects, which the default leaves out.
    EXPECT_EQ(root.GetComponentInChildren<A>(true), &b);
    // The upward search begins at the object itself, and here finds the component although that
    // object is inactive.
    EXPECT_EQ(child.GetComponentInParent<B>(), &b);
}

TEST(Lifecycle, SceneChangeKeepsOnlyKeptObjects) {
    Engine engine;
    engine.scenes().Register("One", [] { GameObject::Create("from one"); });
    engine.scenes().Register("Two", [] { GameObject::Create("from two"); });
    // Builds the scene at once, unlike SceneManager::LoadScene below, which only files a request.
    engine.LoadSceneNow("One");
    GameObject& bridge = GameObject::Create("bridge");
    DontDestroyOnLoad(&bridge);
    SceneManager::LoadScene("Two");
    EXPECT_NE(GameObject::Find("from one"), nullptr) << "takes effect at the end of the frame";
    engine.RunFrame(kDt);
    EXPECT_EQ(GameObject::Find("from one"), nullptr);
    EXPECT_NE(GameObject::Find("from two"), nullptr);
    EXPECT_NE(GameObject::Find("bridge"), nullptr);
    EXPECT_EQ(engine.activeScene(), "Two");
    SceneManager::LoadScene("Nope");
    // An unknown scene name is reported as soon as it is requested, without running another frame.
    EXPECT_EQ(engine.log().errors().size(), 1u);
}

}  // namespace
