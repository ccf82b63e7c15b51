// Ten minutes of game time of careless input (the headless runner's monkey) on the
// battle screen, from a returning player's store file: the game never fails, and after
// every frame the store and the scene agree about the turrets, their cards, the coins
// and the energy; the scene does not pile up objects, and the file stays sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../app/GameProcess.h"
#include "battle/EnemyManager.h"
#include "battle/GameManager.h"
#include "platform/ClipCatalog.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/Monkey.h"
#include "progress/KavrelPlayerprefs.h"
#include "progress/PrefKeys.h"
#include "StoreFile.h"
#include "scenes/GameContent.h"
#include "ui/UPickup.h"

namespace fs = std::filesystem;

namespace {

// Ten minutes of game time at the player's fastest speed; the run stops there, or after
// as many unscaled seconds should the game stand still (a win panel left open).
constexpr double kGameSeconds = 600.0;
constexpr double kSpeed = 4.0;

GameObject* SlotOf(const ObjectRef& place) {
    GameObject* p = place.get();
    return p && p->transform().childCount() > 0 ? &p->transform().GetChild(0).gameObject() : nullptr;
}

std::vector<GameObject*> Children(GameObject* object) {
    std::vector<GameObject*> out;
    if (!object) return out;
    for (int n = 0; n < object->transform().childCount(); ++n) out.push_back(&object->transform().GetChild(n).gameObject());
    return out;
}

// The object and everything under it.
size_t TreeSize(GameObject* object) {
    if (!object) return 0;
    size_t n = 1;
    for (GameObject* child : Children(object)) n += TreeSize(child);
    return n;
}

// Watches the battle after every frame and keeps the first failure of each kind (with
// its frame), so a broken rule reads as one line instead of thousands.
class SoakWatch {
public:
    explicit SoakWatch(Engine& engine) : engine_(engine) {}

    // False once the run has played its game time.
    bool AfterFrame() {
        ++frame_;
        // The monkey presses the speed bar and its keys like any others; the soak keeps
        // to its speed, so that its ten minutes of game time fit the run.
        Time::SetPlayerSpeed(static_cast<float>(kSpeed));
        Time::SetPaused(false);
        CheckCounters();
        if (GameManager* manager = GameManager::_Instance.get()) {
            if (manager->DebugSwitch) Fail("debug", "DebugSwitch is on");
            CheckBattle(*manager);
        }
        if (engine_.clock().time >= static_cast<double>(looseCounts_.size() + 1)) looseCounts_.push_back(LooseObjects());
        return engine_.clock().time < kGameSeconds;
    }

    const std::map<std::string, std::string>& failures() const { return failures_; }
    // Once a game second: the objects that are neither turrets (under `Gun`) nor enemies
    // (under the spawner), whose numbers follow the inventory and the level; the rest,
    // the scene with its shots, effects, numbers, pickups and sounds, should stay level.
    const std::vector<size_t>& looseCounts() const { return looseCounts_; }
    int releases() const { return releases_; }
    int cardDrags() const { return cardDrags_; }
    int mostTurrets() const { return mostTurrets_; }

private:
    void Fail(const std::string& kind, const std::string& what) {
        failures_.emplace(kind, "frame " + std::to_string(frame_) + ": " + what);
    }

    size_t LooseObjects() const {
        GameManager* manager = GameManager::_Instance.get();
        EnemyManager* spawner = EnemyManager::_Instance.get();
        return engine_.objectCount() - TreeSize(manager ? manager->Gun.get() : nullptr) -
               TreeSize(spawner ? &spawner->gameObject() : nullptr);
    }

    void CheckCounters() {
        for (const char* key : {"Coin", "Energy"})
            if (int value = engine_.store().GetInt(key); value < 0) Fail(key, std::string(key) + " is " + std::to_string(value));
    }

    void CheckBattle(GameManager& manager) {
        UPickup* pickup = UPickup::_Instance.get();
        GameObject* gun = manager.Gun.get();
        if (!pickup || !gun) return;
        if (engine_.sceneLoads() != sceneLoads_) {
            sceneLoads_ = engine_.sceneLoads();
            carded_.clear();
            known_.clear();
        }
        std::vector<GameObject*> turrets = Children(gun);
        mostTurrets_ = std::max(mostTurrets_, static_cast<int>(turrets.size()));
        CheckInventory(turrets);
        std::set<const GameObject*> withCards = CheckCards(*pickup, turrets);
        CheckTurretsWithoutCards(*pickup, turrets, withCards);
    }

    // Every id the store lists under "T1".."T6" has its turret object.
    void CheckInventory(const std::vector<GameObject*>& turrets) {
        std::set<std::string> names;
        for (GameObject* t : turrets) names.insert(t->name());
        for (int kind = 1; kind <= prefs::kTurretKinds; ++kind)
            for (int id : KavrelPlayerprefs::GetIntArray("T" + std::to_string(kind)))
                if (!names.count(prefs::TurretKeys::Of(kind, id).level))
                    Fail("inventory", "T" + std::to_string(kind) + " lists " + std::to_string(id) + " but there is no " +
                                          prefs::TurretKeys::Of(kind, id).level);
    }

    // Every card stands for a live turret; after a release each one lies in a slot, one
    // card a slot. Returns the turrets that have a card.
    std::set<const GameObject*> CheckCards(UPickup& pickup, const std::vector<GameObject*>& turrets) {
        std::vector<GameObject*> cards;
        for (const auto* places : {&pickup.cells, &pickup.warehouse})
            for (const ObjectRef& place : *places) {
                std::vector<GameObject*> held = Children(SlotOf(place));
                if (held.size() > 1) Fail("slot", SlotOf(place)->name() + " holds " + std::to_string(held.size()) + " cards");
                cards.insert(cards.end(), held.begin(), held.end());
            }
        std::vector<GameObject*> dragged = Children(GameObject::Find("Main/InitCanvas"));
        if (!dragged.empty()) ++cardDrags_;
        if (engine_.input().mouseUp[0]) {
            ++releases_;
            if (!dragged.empty()) Fail("release", "card " + dragged[0]->name() + " is still on the drag layer after a release");
        }
        cards.insert(cards.end(), dragged.begin(), dragged.end());
        std::set<const GameObject*> withCards;
        for (GameObject* card : cards) {
            GameObject* turret = UPickup::TurretOf(*card);
            if (!turret || std::find(turrets.begin(), turrets.end(), turret) == turrets.end())
                Fail("card", "card " + card->name() + " stands for no turret");
            else
                withCards.insert(turret);
        }
        return withCards;
    }

    // A turret goes without a card only when it came while the warehouse had no free slot
    // (the loader's overflow), and once it has a card it keeps one.
    void CheckTurretsWithoutCards(UPickup& pickup, const std::vector<GameObject*>& turrets,
                                  const std::set<const GameObject*>& withCards) {
        bool warehouseFull = std::all_of(pickup.warehouse.begin(), pickup.warehouse.begin() + UPickup::kWarehouseSlots,
                                         [](const ObjectRef& place) { return !Children(SlotOf(place)).empty(); });
        for (GameObject* turret : turrets) {
            bool isNew = known_.insert(turret->name()).second;
            if (withCards.count(turret)) {
                carded_.insert(turret->name());
                continue;
            }
            if (carded_.count(turret->name())) Fail("lost card", turret->name() + " lost its card");
            else if (isNew && !warehouseFull) Fail("no card", turret->name() + " came without a card beside a free warehouse slot");
        }
    }

    Engine& engine_;
    long frame_ = 0;
    int sceneLoads_ = -1;
    std::set<std::string> carded_, known_;
    std::map<std::string, std::string> failures_;
    std::vector<size_t> looseCounts_;
    int releases_ = 0;
    int cardDrags_ = 0;
    int mostTurrets_ = 0;
};

class SoakTest : public ::testing::Test {
protected:
    ProcessTempDir folder_;
    fs::path storePath = folder_.path() / "progress.db";
};

TEST_F(SoakTest, TenMinutesOfCarelessInputKeepTheGameWhole) {
    SeedReturningPlayer(storePath);
    Engine engine(EngineSettings{.seed = 21, .dataDir = GATEHOLD_DATA_DIR});
    RegisterGameContent(engine);
    engine.SetStore(std::make_unique<SettingsStore>(storePath.string()));
    engine.SetHost(std::make_unique<RecordingHost>());
    LoadClipCatalog(static_cast<RecordingAudio&>(engine.audio()), GATEHOLD_DATA_DIR);
    ASSERT_TRUE(engine.LoadSceneNow("Game"));
    SoakWatch watch(engine);
    HeadlessOptions options;
    options.seconds = kGameSeconds;
    options.speed = kSpeed;
    Monkey monkey(21);
    options.player = &monkey;
    options.afterFrame = [&watch] { return watch.AfterFrame(); };
    HeadlessRunner runner(engine);
    std::string runError;
    EXPECT_TRUE(runner.Run(options, runError)) << runError;
    std::vector<std::string> logErrors = engine.log().errors();
    int sceneLoads = engine.sceneLoads();
    double gameSeconds = engine.clock().time;
    engine.Shutdown();

    for (const auto& [kind, failure] : watch.failures()) ADD_FAILURE() << kind << ": " << failure;
    EXPECT_TRUE(logErrors.empty()) << logErrors.front();
    EXPECT_EQ(IntegrityCheck(storePath), "ok\n");
    // The monkey reached what it was meant to shake: cards dragged, turrets bought.
    EXPECT_GT(watch.releases(), 200);
    EXPECT_GT(watch.cardDrags(), 10);
    EXPECT_GE(watch.mostTurrets(), 2);
    const std::vector<size_t>& loose = watch.looseCounts();
    ASSERT_GE(gameSeconds, kGameSeconds);
    ASSERT_GE(loose.size(), static_cast<size_t>(kGameSeconds));
    // A leak of one object a second would add 300 by the end; the fights themselves move
    // the count by a few dozen.
    size_t firstHalf = *std::max_element(loose.begin(), loose.begin() + loose.size() / 2);
    size_t secondHalf = *std::max_element(loose.begin() + loose.size() / 2, loose.end());
    EXPECT_LE(secondHalf, firstHalf + firstHalf / 4) << "objects pile up: " << firstHalf << " at most in the first five minutes";
    std::printf("soak: %ld frames, %d scene loads, %d releases, %d frames with a card dragged, up to %d turrets, "
                "at most %zu loose objects in the first five minutes, %zu in the last five\n",
                runner.frames(), sceneLoads, watch.releases(), watch.cardDrags(), watch.mostTurrets(), firstHalf, secondHalf);
}

}  // namespace
