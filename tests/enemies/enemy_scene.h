// A small battle for the enemy tests: the real engine stepped with a fixed frame time,
// a castle "My" at the origin, a main camera, the interface canvas "Canvasui", the
// sound player, and enemies built with the layout the enemy family relies on.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/My.h"
#include "enemies/EnemyBase.h"
#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "sound/Audioman.h"
#include "sound/SoundTemplates.h"

namespace enemy_test {

// Frame time of the tests: a power of two, so timers and clip progress add up exactly.
inline constexpr float kDt = 1.0f / 64.0f;
// Every test clip lasts this long, so a clip's progress is its time in seconds.
inline constexpr float kClipSeconds = 1.0f;

inline std::shared_ptr<const AnimatorController> TestAnimation() {
    std::vector<AnimatorState> states;
    for (const char* name : {"Walk", "Idle", "Attack1", "Skill1", "Skill2", "Skill3", "Defend", "Die"})
        states.push_back({name, kClipSeconds, std::string(name) == "Walk" || std::string(name) == "Idle"});
    return AnimatorController::Make(states, "Idle");
}

// Builds the layout of an enemy around a component of class E: child 0 with the health
// bar, children 1 to 3 the looks, child 4 the fire point, and (for the fire caster)
// enough children to reach the flame holder at child 21.
template <typename E>
TemplateRef EnemyTemplate(std::function<void(E&)> configure, int extraChildren = 0) {
    auto animation = TestAnimation();
    return TemplateRef::Make("TestEnemy", [=](GameObject& root) {
        root.SetTag(std::string(tags::enemy::kIdle));
        root.AddComponent<Animator>().SetController(animation);
        GameObject& bar = GameObject::Create("Bar", &root);
        bar.AddComponent<Slider>().SetValue(1.0f);
        for (const char* look : {"Normal", "Marked", "Slowed"}) GameObject::Create(look, &root);
        GameObject& firePoint = GameObject::Create("FirePoint", &root);
        firePoint.transform().SetLocalPosition({0.0f, 1.0f, 0.5f});
        for (int i = 0; i < extraChildren; ++i) GameObject::Create("Extra", &root);
        E& enemy = root.AddComponent<E>();
        enemy.firePosition = &firePoint;
        enemy.Harm = 10;
        enemy.speed = 2.0f;
        enemy.TargetDistance = 3.0f;
        if (configure) configure(enemy);
    });
}

class EnemyScene : public ::testing::Test {
protected:
    Engine engine{EngineSettings{.seed = 11, .dataDir = GATEHOLD_DATA_DIR}};
    GameObject* castle = nullptr;
    GameObject* canvas = nullptr;
    GameObject* camera = nullptr;

    EnemyScene() {
        engine.log().SetEcho(false);
        castle = &GameObject::Create("My");
        castle->SetTag(std::string(tags::kCastle));
        castle->AddComponent<My>();
        camera = &GameObject::Create("Main Camera");
        camera->SetTag(std::string(tags::kMainCamera));
        camera->AddComponent<Camera>();
        camera->transform().SetPosition({0.0f, 20.0f, -20.0f});
        camera->transform().LookAt(glm::vec3(0.0f));
        canvas = &GameObject::Create("Canvasui");
        canvas->AddComponent<Canvas>();
        auto& audioman = GameObject::Create("Audioman").AddComponent<Audioman>();
        audioman.Clips = {{"st", 0.5f}, {"lang", 0.5f}, {"She", 0.5f}, {"bf", 0.5f}, {"Coin", 0.5f}};
        audioman.Aus = SoundTemplate("Aus");
        Step();  // the castle takes its hit points
    }

    void Step(int frames = 1) {
        for (int n = 0; n < frames; ++n) {
            engine.input().BeginFrame();
            engine.RunFrame(kDt);
        }
    }
    // One frame in which the key goes down.
    void StepPressing(KeyCode key) {
        engine.input().BeginFrame();
        engine.input().PressKey(key);
        engine.RunFrame(kDt);
        engine.input().ReleaseKey(key);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }
    // Steps until `done` holds, at most `seconds`; false when it never did.
    bool StepUntil(const std::function<bool()>& done, float seconds = 30.0f) {
        for (int n = 0; n < static_cast<int>(seconds / kDt); ++n) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // An enemy created as the spawner does: a copy of its template, then "SetProperty".
    template <typename E>
    E& Spawn(glm::vec3 position, std::function<void(E&)> configure = {}, float property = 1.0f, int extraChildren = 0) {
        GameObject& object =
            Instantiate(EnemyTemplate<E>(configure, extraChildren), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        object.BroadcastMessage(messages::enemy::SetProperty, property);
        return *object.GetComponent<E>();
    }

    float CastleHp() const { return castle->GetComponent<My>()->hp; }

    // Gives the castle a solid body, for projectiles that move by physics.
    void GiveCastleABody(float radius) { castle->AddComponent<SphereCollider>().SetRadius(radius); }

    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const RecordedPlay& play : static_cast<RecordingAudio&>(engine.audio()).plays())
            names.push_back(play.clip);
        return names;
    }

    std::vector<GameObject*> RootsNamed(const std::string& name) const {
        std::vector<GameObject*> found;
        for (GameObject* root : engine.roots())
            if (root->name() == name && !root->destroyPending()) found.push_back(root);
        return found;
    }

    // The index of the one active look among children 1 to 3, -1 if not exactly one.
    static int ActiveLook(const EnemyBase& enemy) {
        int active = -1;
        for (int look = 0; look < 3; ++look)
            if (enemy.transform().GetChild(look + 1).gameObject().activeSelf()) {
                if (active != -1) return -1;
                active = look;
            }
        return active;
    }

    static std::string_view Clip(const EnemyBase& enemy) { return enemy.GetComponent<Animator>()->currentClipName(); }
    static float Progress(const EnemyBase& enemy) {
        return enemy.GetComponent<Animator>()->GetCurrentAnimatorStateInfo().normalizedTime;
    }
};

}  // namespace enemy_test
