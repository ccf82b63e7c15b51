// The physics world of an engine: made on first use by a collider or rigid body
// (Engine::Current().System<PhysicsWorld>()). In the physics phase of each frame it runs
// fixed steps from an accumulator of scaled time (several in a long frame, none while the
// time scale is 0). One step:
//   1. FixedUpdate of every component (Time::deltaTime reads the fixed step meanwhile);
//   2. the colliders that moved or changed are read from their transforms and refiled in the grid;
//   3. rigid bodies move, swept against the solid colliders (contacts collected);
//   4. the overlap pairs with a trigger are found and matched with the last step's;
//   5. reports: trigger exits, trigger entries, then collision entries, each in a fixed
//      order, to the enabled components of both objects.
// A report whose collider left the world earlier in the same delivery is dropped. A pair
// neither of whose objects has a component with a trigger handler is not tracked at all
// (projectiles against enemies that do not listen): nobody could hear it. A handler added
// while two colliders overlap hears their entry at the next step, so entries and exits
// always come in pairs.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/EngineSystem.h"
#include "platform/physics/BroadphaseGrid.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PairCache.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Shape.h"
#include "platform/physics/ShapeQueries.h"

class Collider;
class Engine;
class GameObject;
class Rigidbody;

struct PhysicsSettings {
    float fixedDeltaTime = 0.02f;  // seconds of scaled time per step
    int maxStepsPerFrame = 8;      // a longer frame drops the rest of its time
    float cellSize = 4.0f;         // broadphase column edge, world units (see BroadphaseGrid)
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
};

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    // The world of the current engine, made on first use.
    static PhysicsWorld& Current();

    const PhysicsSettings& settings() const { return settings_; }
    void SetFixedDeltaTime(float seconds);
    void SetMaxStepsPerFrame(int steps);
    // Refiles every collider in columns of the new size.
    void SetCellSize(float size);
    void SetGravity(glm::vec3 gravity) { settings_.gravity = gravity; }
    LayerTable& layers() { return layers_; }
    const LayerTable& layers() const { return layers_; }

    // One fixed step of `dt` seconds (the physics phase calls it; benchmarks may too).
    void Step(float dt);
    long stepCount() const { return stepCount_; }
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask,
                                      QueryTriggerInteraction triggers) const;

    void PhysicsPhase(float scaledDt) override;

    // Membership, called by the colliders and bodies themselves. A collider leaves on
    // OnDisable, which also runs when its object is deactivated or destroyed.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Activate(Collider& collider);
    void Deactivate(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // A collider's settings changed: its shape is rebuilt at the next step.
    void ColliderChanged(Collider& collider);
    Aabb BoundsOf(const Collider& collider) const;

private:
    // What the pair tests read comes first. The shapes are kept apart (shapes_), so that
    // the pair loops, which in a standing crowd mostly need no exact test, read few lines.
    struct Proxy {
        GameObject* object = nullptr;
        int layer = 0;
        // Left the world since the last step; kept when the slot goes to a new collider
        // meanwhile, so that the new one's overlaps count as entries.
        bool departed = false;
        bool listens = false;  // a component of its object has a trigger handler, as of the last sync
        // In this step its shape was rebuilt (it may have moved) or its listening changed:
        // its pairs are looked at anew. A pair of two colliders without it stands as it was.
        bool changed = false;
        Collider* collider = nullptr;
        uint32_t epoch = 0;  // bumped each time the collider leaves the world
        bool active = false;
        bool trigger = false;
        bool oversized = false;
        bool filed = false;  // in the grid or among the oversized, with its bounds as of the last step
        // The transform's world version the shape was built from; while it holds and the
        // settings did not change, the shape stands.
        uint32_t placedVersion = 0;
        bool settingsChanged = false;
    };
    struct PendingReport {
        uint32_t a, b;            // proxies
        uint32_t epochA, epochB;
    };
    struct PendingCollision {
        uint32_t bodyProxy, otherProxy;
        uint32_t epochA, epochB;
        ContactPoint contact;  // normal towards the body
        glm::vec3 relativeVelocity;
    };
    static uint64_t PairKey(uint32_t a, uint32_t b) { return a < b ? PairCache::Key(a, b) : PairCache::Key(b, a); }
    static uint32_t LowerOf(uint64_t pairKey) { return PairCache::LowerOf(pairKey); }
    static uint32_t HigherOf(uint64_t pairKey) { return PairCache::HigherOf(pairKey); }

    void RunFixedUpdates(float dt);
    void SyncProxies();
    void SyncProxy(uint32_t index);
    void Reshape(uint32_t index, bool relayered);
    void Refile(uint32_t index);
    void LeaveGrid(uint32_t index);
    void MoveBodies(float dt);
    void MoveBody(Rigidbody& body, float dt);
    std::vector<uint32_t> ActiveProxiesOf(Rigidbody& body) const;
    struct BodyHit {
        float fraction = 2.0f;
        uint32_t own = 0, other = 0;
        glm::vec3 point{0.0f}, normal{0.0f};
    };
    void SweepProxy(uint32_t own, glm::vec3 displacement, const std::vector<uint32_t>& ownSet, BodyHit& hit);
    bool Blocks(uint32_t own, uint32_t other, const std::vector<uint32_t>& ownSet) const;
    void TestOversizedPairs();
    void SendTrigger(GameObject& receiver, Collider& other, bool enter);
    void SendCollision(GameObject& receiver, Collision& collision);
    static std::optional<RaycastHit> Hit(const Proxy* proxy, const Ray& ray, const RayShapeHit& hit);
    void KeepTouchingContacts();
    void ListTriggerPairs();
    bool Unchanged(uint32_t a, uint32_t b) const;
    void TestCandidate(uint32_t a, uint32_t b);
    void DiffPairs();
    PendingReport ReportOf(uint64_t pairKey) const;
    void DeliverReports();
    void DeliverTrigger(const PendingReport& report, bool enter);
    void DeliverCollision(const PendingCollision& collision);
    bool StillIn(uint32_t proxy, uint32_t epoch) const;
    void MarkDeparted(uint32_t proxy);
    bool Stale(uint64_t pairKey) const;
    void ForgetDepartedContacts();
    void ClearDepartures();

    Engine* engine_;
    PhysicsSettings settings_;
    LayerTable layers_;
    BroadphaseGrid grid_;
    double accumulator_ = 0.0;
    long stepCount_ = 0;
    std::vector<Proxy> proxies_;
    std::vector<Aabb> boxes_;  // per proxy, apart from the rest for the pair loops
    std::vector<WorldShape> shapes_;  // per proxy: its shape as of the last sync
    std::vector<uint32_t> departedList_;  // the proxies marked departed
    std::vector<uint32_t> freeProxies_;
    std::vector<uint32_t> oversized_;       // active proxies too large for the grid
    uint32_t layersInGrid_ = 0;             // layers of the proxies in the grid, as of the last step
    std::vector<Rigidbody*> bodies_;
    PairCache pairs_;                       // trigger overlaps as of the last step
    uint32_t pairStep_ = 0;                 // the step number the pair cache is marked with
    // Whether some pair may have changed in this step: a collider changed, or which layers
    // collide (then every pair is looked at anew).
    bool someChanged_ = false;
    bool layersChanged_ = false;
    uint32_t layersVersion_ = 0;
    uint32_t lastCollection_ = 0;  // the step the pair cache last collected its untouched pairs
    std::vector<uint64_t> exitKeys_;
    std::vector<uint64_t> contacts_;        // body contacts of the last step, sorted
    std::vector<uint64_t> newContacts_;
    std::vector<PendingReport> exits_;
    std::vector<PendingReport> entries_;
    std::vector<PendingCollision> collisions_;
};
