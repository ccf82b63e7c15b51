// Every handler a component of the game registers is named in names/Messages.h. The walk
// goes over the objects of each scene while it plays (the battle long enough for enemies
// to come, shoot and die, and turrets to fire) and over every enemy, turret, projectile
// and sound template, and reads each component's handler table. Handlers registered
// with ON_NAMED_MESSAGE are checked by the compiler as well; the walk also covers the
// classes that still register with ON_MESSAGE.
#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

#include <gtest/gtest.h>

#include "battle/GameWin.h"
#include "names/Messages.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Store.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "progress/PrefKeys.h"
#include "scenes/templates/EnemyTemplates.h"
#include "scenes/GameContent.h"
#include "scenes/templates/ProjectileTemplates.h"
#include "scenes/templates/TurretTemplates.h"
#include "sound/SoundTemplates.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

std::string ClassOf(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 ? readable.get() : mangled;
}

// The handler names met so far, with the classes that registered each.
class HandlerWalk {
public:
    void Visit(const GameObject& object) {
        for (const Component* component : object.components()) {
            const std::string owner = ClassOf(*component);
            for (const MessageHandler& handler : component->messageTable().handlers())
                seen_[handler.id.name].insert(owner);
        }
        const Transform& transform = object.transform();
        for (int i = 0; i < transform.childCount(); ++i) Visit(transform.GetChild(i).gameObject());
    }
    void VisitScene(const Engine& engine) {
        for (const GameObject* root : engine.roots())
            if (root) Visit(*root);
    }
    const std::map<std::string, std::set<std::string>>& seen() const { return seen_; }

private:
    std::map<std::string, std::set<std::string>> seen_;
};

class HandlerNamesTest : public ::testing::Test {
protected:
    Engine engine{EngineSettings{.seed = 5, .dataDir = GATEHOLD_DATA_DIR}};
    HandlerWalk walk;

    HandlerNamesTest() {
        engine.log().SetEcho(false);
        engine.SetScreenSize(1280, 720);
        RegisterGameContent(engine);
    }

    // Loads the scene and walks it every half second of play.
    void Play(std::string_view scene, float seconds) {
        ASSERT_TRUE(engine.LoadSceneNow(scene)) << scene;
        const int frames = static_cast<int>(seconds / kDt);
        for (int frame = 0; frame <= frames; ++frame) {
            if (frame % 10 == 0) walk.VisitScene(engine);
            // The win panel stops time at the start of a block of levels: take its reward.
            if (GameWin* win = GameWin::_Instance.get(); win && win->gameObject().activeInHierarchy()) win->Call();
            engine.RunFrame(kDt);
        }
    }
    void WalkCopies(const TemplateRef& tmpl) {
        if (!tmpl) return;
        GameObject& copy = Instantiate(tmpl);
        walk.Visit(copy);
        Destroy(&copy);
    }
};

TEST_F(HandlerNamesTest, EveryRegisteredHandlerIsANamedMessage) {
    // A returning player's battle with a turret of every kind on the cells.
    prefs::Init.Set(prefs::kInitNormal);
    prefs::greenhand.Set(1);
    prefs::Leve.Set(60);
    for (int kind = 1; kind <= prefs::kTurretKinds; ++kind) {
        const prefs::TurretKeys keys = prefs::TurretKeys::Of(kind, 1);
        PlayerPrefs::SetString(keys.list, "1");
        PlayerPrefs::SetInt(keys.counter, 1);
        PlayerPrefs::SetInt(keys.level, 20);
    }
    Play("Game", 90.0f);
    Play("GreenHand", 5.0f);
    Play("Loading", 1.0f);
    for (bool boss : {false, true})
        for (const TemplateRef& enemy : MakeEnemyTemplates(boss)) WalkCopies(enemy);
    for (const TemplateRef& turret : MakeTurretTemplates()) WalkCopies(turret);
    for (const TemplateRef& projectile : MakeProjectileTemplates()) WalkCopies(projectile);
    WalkCopies(SoundTemplate());
    engine.RunFrame(kDt);

    for (const auto& [name, owners] : walk.seen())
        for (const std::string& owner : owners)
            EXPECT_TRUE(messages::IsHandled(name)) << owner << " registers \"" << name << "\", not in names/Messages.h";
    // The walk reached the enemies and their shots, the turrets' projectiles, the shop's
    // cards, the tutorial and the sounds.
    for (std::string_view reached : {messages::enemy::TakeDamage, messages::enemy_projectile::SetHarm,
                                     messages::projectile::SetTA, messages::card::SetTa, messages::tutorial::Finish,
                                     messages::sound::OnPlay})
        EXPECT_TRUE(walk.seen().contains(std::string(reached))) << reached;
}

}  // namespace
