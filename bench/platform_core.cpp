// Engine core costs: message dispatch, broadcast, template copies, short-lived objects,
// the update pass, and a frame's store commit.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/Engine.h"

namespace {

struct Counter : Component {
    int hits = 0;
    void Hit(int amount) { hits += amount; }
    void Update() override { ++hits; }
    MESSAGE_HANDLERS(ON_MESSAGE(Counter, Hit))
};

struct Quiet : Component {};

void BM_SendMessage(benchmark::State& state) {
    Engine engine;
    engine.log().SetEcho(false);
    GameObject& o = GameObject::Create("target");
    o.AddComponent<Counter>();
    static constexpr MessageId kHit("Hit");
    for (auto _ : state) o.SendMessage(kHit, 1);
}
BENCHMARK(BM_SendMessage);

void BM_BroadcastTenDescendants(benchmark::State& state) {
    Engine engine;
    GameObject& root = GameObject::Create("root");
    GameObject* parent = &root;
    for (int i = 0; i < 10; ++i) {
        GameObject& child = GameObject::Create("child", i % 2 ? parent : &root);
        child.AddComponent<Counter>();
        parent = &child;
    }
    static constexpr MessageId kHit("Hit");
    for (auto _ : state) root.BroadcastMessage(kHit, 1);
}
BENCHMARK(BM_BroadcastTenDescendants);

void BM_InstantiateDestroyFourObjectTemplate(benchmark::State& state) {
    Engine engine;
    TemplateRef t = TemplateRef::Make("Enemy", [](GameObject& root) {
        root.AddComponent<Counter>();
        GameObject& body = GameObject::Create("Body", &root);
        body.AddComponent<Quiet>();
        GameObject::Create("Head", &body);
        GameObject::Create("Bar", &root);
    });
    for (auto _ : state) {
        GameObject& copy = Instantiate(t, glm::vec3(1, 0, 2), glm::quat(1, 0, 0, 0));
        Destroy(&copy);
        engine.RunFrame(0.0f);  // destruction happens at the end of a frame
    }
}
BENCHMARK(BM_InstantiateDestroyFourObjectTemplate);

// Reference for the line above: the cost of an empty frame.
void BM_EmptyFrame(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) engine.RunFrame(0.0f);
}
BENCHMARK(BM_EmptyFrame);

// Short-lived objects among many live ones, as projectiles in a battle: `shots` objects
// with one plain component each, made before a frame and destroyed at its end, among
// 4,000 live objects. shots:0 is the reference frame.
void BM_FrameWithShortLivedObjects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 4000; ++i) GameObject::Create("live").AddComponent<Quiet>();
    engine.RunFrame(0.016f);
    const int shots = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < shots; ++i) {
            GameObject& shot = GameObject::Create("shot");
            shot.transform().SetPosition(glm::vec3(static_cast<float>(i), 0.5f, 0.0f));
            shot.AddComponent<Quiet>();
            Destroy(&shot);
        }
        engine.RunFrame(0.016f);
    }
}
BENCHMARK(BM_FrameWithShortLivedObjects)->ArgName("shots")->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_UpdatePassTenThousandComponents(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 10000; ++i) GameObject::Create("o").AddComponent<Counter>();
    engine.RunFrame(0.016f);  // runs every Start
    for (auto _ : state) engine.RunFrame(0.016f);
}
BENCHMARK(BM_UpdatePassTenThousandComponents)->Unit(benchmark::kMicrosecond);

void BM_StoreFrameThousandUnchangedTenChanged(benchmark::State& state) {
    auto path = std::filesystem::temp_directory_path() / "gatehold-bench-store.db";
    std::filesystem::remove(path);
    SettingsStore store(path.string());
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back("Key" + std::to_string(i));
    for (const auto& k : keys) store.SetInt(k, 1);
    store.Commit();
    std::vector<std::string> changing;
    for (int i = 0; i < 10; ++i) changing.push_back("Changing" + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const auto& k : keys) store.SetInt(k, 1);  // written with the value they hold
        for (const auto& k : changing) store.SetInt(k, round);
        store.Commit();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_StoreFrameThousandUnchangedTenChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
