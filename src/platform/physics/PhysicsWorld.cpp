#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"

namespace {
// How far a stopped body stays from what it hit, and how close counts as still touching.
constexpr float kSkin = 1e-3f;

glm::vec3 WithoutFrozenAxes(glm::vec3 v, RigidbodyConstraints c) {
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionX)) v.x = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionY)) v.y = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionZ)) v.z = 0.0f;
    return v;
}

bool Contains(const std::vector<uint32_t>& set, uint32_t value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Slab test of a ray (with its direction's reciprocal) against bounds, up to maxDistance.
bool RayMeetsBox(glm::vec3 origin, glm::vec3 inverse, const Aabb& box, float maxDistance) {
    glm::vec3 t0 = (box.min - origin) * inverse, t1 = (box.max - origin) * inverse;
    glm::vec3 near = glm::min(t0, t1), far = glm::max(t0, t1);
    float enter = std::max({near.x, near.y, near.z, 0.0f});
    float exit = std::min({far.x, far.y, far.z, maxDistance});
    return !(enter > exit);  // an axis the ray runs along exactly (0 * inf) never rejects
}

Aabb Swept(const Aabb& box, glm::vec3 d) { return {glm::min(box.min, box.min + d), glm::max(box.max, box.max + d)}; }

// Reports go to the enabled components, and stop once a handler deactivates the object.
// Index loop: a handler may add components.
template <typename F>
void ForEachEnabledComponent(GameObject& receiver, F&& deliver) {
    for (size_t i = 0; i < receiver.components().size() && receiver.activeInHierarchy(); ++i) {
        Component& c = *receiver.components()[i];
        if (c.enabled()) deliver(c);
    }
}
}  // namespace

PhysicsWorld::PhysicsWorld() : engine_(&Engine::Current()), grid_(settings_.cellSize) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().System<PhysicsWorld>(); }

void PhysicsWorld::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Debug::LogWarning("Physics fixed step must be above 0; kept " + std::to_string(settings_.fixedDeltaTime));
        return;
    }
    settings_.fixedDeltaTime = seconds;
}

void PhysicsWorld::SetMaxStepsPerFrame(int steps) { settings_.maxStepsPerFrame = std::max(1, steps); }

void PhysicsWorld::SetCellSize(float size) {
    if (!(size > 0.0f)) {
        Debug::LogWarning("Physics cell size must be above 0; kept " + std::to_string(settings_.cellSize));
        return;
    }
    settings_.cellSize = size;
    grid_ = BroadphaseGrid(size);
    oversized_.clear();
    for (Proxy& p : proxies_) p.oversized = p.filed = false;
    SyncProxies();
}

// ---- membership ----

void PhysicsWorld::Add(Collider& collider) {
    uint32_t index;
    if (!freeProxies_.empty()) {
        index = freeProxies_.back();
        freeProxies_.pop_back();
    } else if (proxies_.size() >= PairCache::kMaxMember) {
        Debug::LogError("Physics: more than " + std::to_string(PairCache::kMaxMember) + " colliders; '" +
                        collider.gameObject().name() + "' is left out");
        return;
    } else {
        index = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
        boxes_.emplace_back();
        shapes_.emplace_back();
    }
    Proxy& p = proxies_[index];
    p = Proxy{.object = &collider.gameObject(), .departed = p.departed, .collider = &collider, .epoch = p.epoch};
    collider.proxy_ = index;
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.proxy_ == Collider::kNoProxy) return;
    Deactivate(collider);
    proxies_[collider.proxy_].collider = nullptr;
    freeProxies_.push_back(collider.proxy_);
    collider.proxy_ = Collider::kNoProxy;
}

void PhysicsWorld::Activate(Collider& collider) {
    if (collider.proxy_ != Collider::kNoProxy) proxies_[collider.proxy_].active = true;
}

void PhysicsWorld::Deactivate(Collider& collider) {
    if (collider.proxy_ == Collider::kNoProxy) return;
    uint32_t index = collider.proxy_;
    Proxy& p = proxies_[index];
    if (!p.active) return;
    p.active = false;
    ++p.epoch;
    LeaveGrid(index);
    MarkDeparted(index);
}

void PhysicsWorld::Add(Rigidbody& body) { bodies_.push_back(&body); }
void PhysicsWorld::Remove(Rigidbody& body) { std::erase(bodies_, &body); }

Aabb PhysicsWorld::BoundsOf(const Collider& collider) const {
    return collider.proxy_ == Collider::kNoProxy ? Aabb{} : boxes_[collider.proxy_];
}

void PhysicsWorld::LeaveGrid(uint32_t index) {
    grid_.Unfile(index);
    proxies_[index].filed = false;
    if (proxies_[index].oversized) std::erase(oversized_, index);
    proxies_[index].oversized = false;
}

// Its pairs of the last step are dropped, without reports, when the next step diffs them.
void PhysicsWorld::MarkDeparted(uint32_t index) {
    if (proxies_[index].departed) return;
    proxies_[index].departed = true;
    departedList_.push_back(index);
}

bool PhysicsWorld::Stale(uint64_t key) const {
    return proxies_[LowerOf(key)].departed | proxies_[HigherOf(key)].departed;
}

// Contacts are dropped before the bodies move; trigger pairs when they are diffed.
void PhysicsWorld::ForgetDepartedContacts() {
    if (departedList_.empty() || contacts_.empty()) return;
    std::erase_if(contacts_, [this](uint64_t key) { return Stale(key); });
}

void PhysicsWorld::ClearDepartures() {
    for (uint32_t index : departedList_) proxies_[index].departed = false;
    departedList_.clear();
}

bool PhysicsWorld::StillIn(uint32_t proxy, uint32_t epoch) const {
    const Proxy& p = proxies_[proxy];
    return p.collider && p.active && p.epoch == epoch;
}

// ---- stepping ----

void PhysicsWorld::PhysicsPhase(float scaledDt) {
    if (!(scaledDt > 0.0f)) return;
    const double step = settings_.fixedDeltaTime;
    accumulator_ += scaledDt;
    // A little slack so that frames that add up to whole steps in exact arithmetic do.
    for (int steps = 0; accumulator_ + 1e-7 >= step; ++steps) {
        if (steps == settings_.maxStepsPerFrame) {
            accumulator_ = std::fmod(accumulator_, step);
            break;
        }
        accumulator_ -= step;
        Step(static_cast<float>(step));
    }
}

void PhysicsWorld::Step(float dt) {
    RunFixedUpdates(dt);
    SyncProxies();
    ForgetDepartedContacts();
    newContacts_.clear();
    collisions_.clear();
    MoveBodies(dt);
    KeepTouchingContacts();
    ListTriggerPairs();
    DiffPairs();
    ClearDepartures();
    ++stepCount_;
    DeliverReports();
}

// FixedUpdate sees the fixed step as its frame time, as physics code expects.
void PhysicsWorld::RunFixedUpdates(float dt) {
    Clock& clock = engine_->clock();
    float frameDt = clock.deltaTime;
    clock.deltaTime = dt;
    engine_->CallFixedUpdates();
    clock.deltaTime = frameDt;
}

void PhysicsWorld::SyncProxies() {
    layersInGrid_ = 0;
    someChanged_ = false;
    layersChanged_ = layers_.version() != layersVersion_;
    layersVersion_ = layers_.version();
    // Each proxy reads its object, which in a crowd is rarely in the cache: asking for
    // the objects a few proxies ahead overlaps those waits.
    constexpr uint32_t kAhead = 8;
    const uint32_t count = static_cast<uint32_t>(proxies_.size());
    for (uint32_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(proxies_[i + kAhead].object);
        if (!proxies_[i].collider || !proxies_[i].active) continue;
        proxies_[i].changed = false;  // a body moved later in the step syncs again and may change it
        SyncProxy(i);
    }
}

// A collider that neither moved nor changed its settings or layer since the last step
// keeps its shape; one whose bounds, kind and layer stayed stays where it is filed.
void PhysicsWorld::SyncProxy(uint32_t index) {
    Proxy& p = proxies_[index];
    int layer = LayerTable::IsValid(p.object->layer()) ? p.object->layer() : 0;
    const bool listens = (p.object->componentHooks() & kHookTrigger) != 0;
    if (listens != p.listens) {
        p.listens = listens;
        p.changed = someChanged_ = true;
    }
    // The collider's own transform, reached through the object already read.
    uint32_t placed = p.object->transform().worldVersion();
    bool relayered = layer != p.layer;
    if (!p.filed || placed != p.placedVersion || p.settingsChanged || relayered) {
        p.placedVersion = placed;
        p.settingsChanged = false;
        p.layer = layer;
        Reshape(index, relayered);
    }
    if (!p.oversized) layersInGrid_ |= 1u << p.layer;
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (collider.proxy_ != Collider::kNoProxy) proxies_[collider.proxy_].settingsChanged = true;
}

void PhysicsWorld::Reshape(uint32_t index, bool relayered) {
    Proxy& p = proxies_[index];
    WorldShape& shape = shapes_[index];
    shape = p.collider->ComputeWorldShape();
    p.changed = someChanged_ = true;
    Aabb box = ::BoundsOf(shape);
    bool trigger = p.collider->isTrigger();
    Aabb& last = boxes_[index];
    bool same = p.filed && !relayered && trigger == p.trigger && last.min == box.min && last.max == box.max;
    if (!same) {
        last = box;
        p.trigger = trigger;
        Refile(index);
    }
}

void PhysicsWorld::Refile(uint32_t index) {
    Proxy& p = proxies_[index];
    CellSpan span = grid_.SpanOf(boxes_[index]);
    bool oversized = span.columnCount() > BroadphaseGrid::kMaxColumns;
    if (oversized && !p.oversized) {
        grid_.Unfile(index);
        oversized_.push_back(index);
    } else if (!oversized && p.oversized) {
        std::erase(oversized_, index);
    }
    p.oversized = oversized;
    p.filed = true;
    if (!oversized) grid_.File(index, boxes_[index], p.trigger, p.layer);
}

// ---- rigid bodies ----

std::vector<uint32_t> PhysicsWorld::ActiveProxiesOf(Rigidbody& body) const {
    std::vector<uint32_t> out;
    for (Collider* c : body.gameObject().GetComponents<Collider>())
        if (c->proxy_ != Collider::kNoProxy && proxies_[c->proxy_].active) out.push_back(c->proxy_);
    return out;
}

void PhysicsWorld::MoveBodies(float dt) {
    for (Rigidbody* body : bodies_)
        if (body->isActiveAndEnabled() && !body->isKinematic()) MoveBody(*body, dt);
}

bool PhysicsWorld::Blocks(uint32_t own, uint32_t other, const std::vector<uint32_t>& ownSet) const {
    const Proxy& q = proxies_[other];
    return q.active && !q.trigger && q.object != proxies_[own].object && !Contains(ownSet, other) &&
           layers_.Collide(proxies_[own].layer, q.layer);
}

// Earliest contact of one of the body's solid colliders along the displacement.
void PhysicsWorld::SweepProxy(uint32_t own, glm::vec3 displacement, const std::vector<uint32_t>& ownSet,
                              BodyHit& hit) {
    const Proxy& p = proxies_[own];
    Aabb reach = Swept(boxes_[own], displacement);
    // The bounds first: in a crowd most candidates are ruled out by them, without reading
    // the rest of their proxy.
    auto test = [&](uint32_t other) {
        if (!reach.Overlaps(boxes_[other]) || !Blocks(own, other, ownSet)) return;
        auto contact = Sweep(shapes_[own], displacement, shapes_[other]);
        if (contact && contact->fraction < hit.fraction)
            hit = {contact->fraction, own, other, contact->point, contact->normal};
    };
    grid_.ForEachSolidNear(reach, layers_.MaskOf(p.layer), test);
    for (uint32_t other : oversized_) test(other);
}

void PhysicsWorld::MoveBody(Rigidbody& body, float dt) {
    glm::vec3 velocity = body.velocity_;
    if (body.useGravity_) velocity += settings_.gravity * dt;
    velocity = WithoutFrozenAxes(velocity, body.constraints_);
    body.velocity_ = velocity;
    glm::vec3 displacement = velocity * dt;
    float length = glm::length(displacement);
    if (length <= 0.0f) return;
    std::vector<uint32_t> own = ActiveProxiesOf(body);
    BodyHit hit;
    for (uint32_t p : own)
        if (!proxies_[p].trigger) SweepProxy(p, displacement, own, hit);
    float fraction = hit.fraction <= 1.0f ? std::max(0.0f, hit.fraction - kSkin / length) : 1.0f;
    Transform& t = body.transform();
    t.SetPosition(t.position() + displacement * fraction);
    for (uint32_t p : own) SyncProxy(p);
    if (hit.fraction > 1.0f) return;
    const Proxy& other = proxies_[hit.other];
    uint64_t key = PairKey(hit.own, hit.other);
    newContacts_.push_back(key);
    if (!std::binary_search(contacts_.begin(), contacts_.end(), key)) {
        glm::vec3 otherVelocity(0.0f);
        if (Rigidbody* rb = other.object->GetComponent<Rigidbody>()) otherVelocity = rb->velocity();
        collisions_.push_back({hit.own, hit.other, proxies_[hit.own].epoch, other.epoch,
                               ContactPoint{hit.point, hit.normal}, velocity - otherVelocity});
    }
    float into = glm::dot(velocity, hit.normal);
    if (into < 0.0f) body.velocity_ = WithoutFrozenAxes(velocity - hit.normal * into, body.constraints_);
}

// Pairs that touched last step and still touch stay in contact without a new report.
void PhysicsWorld::KeepTouchingContacts() {
    for (uint64_t key : contacts_) {
        uint32_t a = LowerOf(key), b = HigherOf(key);
        if (proxies_[a].active && proxies_[b].active && OverlapWithin(shapes_[a], shapes_[b], kSkin))
            newContacts_.push_back(key);
    }
    std::sort(newContacts_.begin(), newContacts_.end());
    newContacts_.erase(std::unique(newContacts_.begin(), newContacts_.end()), newContacts_.end());
    contacts_.swap(newContacts_);
}

// ---- trigger pairs ----

// For a pair whose bounds overlap. A pair with a collider that left the world since the
// last step is new even when its slot is found again (the collider came back, or its
// slot went to a new collider). Two colliders that both stayed as they were since the
// last step (shape, layer, listening) and whose layers still collide as they did are as
// they were then: overlapping and in the pair cache, or neither. Such a pair needs no
// test nor lookup at all, and DiffPairs keeps it: in a crowd standing inside the turrets'
// ranges that is nearly every pair.
bool PhysicsWorld::Unchanged(uint32_t a, uint32_t b) const {
    const Proxy& pa = proxies_[a];
    const Proxy& pb = proxies_[b];
    return !(layersChanged_ | pa.changed | pb.changed | pa.departed | pb.departed);
}

void PhysicsWorld::TestCandidate(uint32_t a, uint32_t b) {
    const Proxy& pa = proxies_[a];
    const Proxy& pb = proxies_[b];
    if (Unchanged(a, b)) return;
    if (!(pa.listens | pb.listens) || pa.object == pb.object || !layers_.Collide(pa.layer, pb.layer)) return;
    uint64_t key = PairKey(a, b);
    if (!Overlap(shapes_[a], shapes_[b])) return;
    if (pairs_.Touch(key, pairStep_) | pa.departed | pb.departed) entries_.push_back(ReportOf(key));
}

void PhysicsWorld::ListTriggerPairs() {
    entries_.clear();
    pairStep_ = static_cast<uint32_t>(stepCount_) + 1;
    grid_.ForEachTriggerPair([this](uint32_t a, uint32_t b) { TestCandidate(a, b); });
    TestOversizedPairs();
}

// Oversized colliders are not in the grid: each is tested against every active collider
// it could report with (an oversized pair once, from its lower index).
void PhysicsWorld::TestOversizedPairs() {
    for (uint32_t o : oversized_) {
        bool trigger = proxies_[o].trigger;
        for (uint32_t q = 0; q < proxies_.size(); ++q) {
            const Proxy& p = proxies_[q];
            if (q == o || !p.collider || !p.active || !(trigger || p.trigger)) continue;
            if (p.oversized && q < o) continue;
            if (boxes_[o].Overlaps(boxes_[q])) TestCandidate(o, q);
        }
    }
}

// Last step's pairs not found again end; those with a collider that left the world since
// are forgotten without an exit. Entries go out in the order the grid found them, exits
// in the order of the pair table: both follow from what happened before, so a replayed
// battle hears its reports in the same order (sorting them by pair cost about 7 us in a
// frame with 200 projectiles).
void PhysicsWorld::DiffPairs() {
    exitKeys_.clear();
    exits_.clear();
    const bool stampsDue = pairStep_ - lastCollection_ >= PairCache::kMostStepsBetweenCollections;
    if (!someChanged_ && !layersChanged_ && departedList_.empty() && !stampsDue) return;
    lastCollection_ = pairStep_;
    pairs_.CollectUntouched(
        pairStep_, [this](uint64_t key) { return Unchanged(LowerOf(key), HigherOf(key)); }, exitKeys_);
    for (uint64_t key : exitKeys_) pairs_.Erase(key);
    if (!departedList_.empty()) std::erase_if(exitKeys_, [this](uint64_t key) { return Stale(key); });
    for (uint64_t key : exitKeys_) exits_.push_back(ReportOf(key));
}

PhysicsWorld::PendingReport PhysicsWorld::ReportOf(uint64_t key) const {
    uint32_t a = LowerOf(key), b = HigherOf(key);
    return PendingReport{a, b, proxies_[a].epoch, proxies_[b].epoch};
}

// ---- reports ----

void PhysicsWorld::DeliverReports() {
    for (const PendingReport& r : exits_) DeliverTrigger(r, false);
    for (const PendingReport& r : entries_) DeliverTrigger(r, true);
    for (const PendingCollision& c : collisions_) DeliverCollision(c);
}

// The trigger's side hears first; a side that left the world meanwhile hears nothing.
void PhysicsWorld::DeliverTrigger(const PendingReport& r, bool enter) {
    uint32_t first = proxies_[r.a].trigger ? r.a : r.b;
    uint32_t second = first == r.a ? r.b : r.a;
    auto live = [&] { return StillIn(r.a, r.epochA) && StillIn(r.b, r.epochB); };
    if (!live()) return;
    SendTrigger(*proxies_[first].object, *proxies_[second].collider, enter);
    if (!live()) return;
    SendTrigger(*proxies_[second].object, *proxies_[first].collider, enter);
}

void PhysicsWorld::SendTrigger(GameObject& receiver, Collider& other, bool enter) {
    if (!(receiver.componentHooks() & kHookTrigger)) return;
    ForEachEnabledComponent(receiver, [&](Component& c) {
        if (enter)
            c.OnTriggerEnter(other);
        else
            c.OnTriggerExit(other);
    });
}

void PhysicsWorld::DeliverCollision(const PendingCollision& pc) {
    auto live = [&] { return StillIn(pc.bodyProxy, pc.epochA) && StillIn(pc.otherProxy, pc.epochB); };
    if (!live()) return;
    Proxy& body = proxies_[pc.bodyProxy];
    Proxy& other = proxies_[pc.otherProxy];
    Collision toBody{ObjectRef(other.object), Ref<Collider>(other.collider), pc.relativeVelocity, {pc.contact}};
    Collision toOther{ObjectRef(body.object), Ref<Collider>(body.collider), -pc.relativeVelocity,
                      {ContactPoint{pc.contact.point, -pc.contact.normal}}};
    GameObject& bodyObject = *body.object;
    GameObject& otherObject = *other.object;
    SendCollision(bodyObject, toBody);
    if (live()) SendCollision(otherObject, toOther);
}

void PhysicsWorld::SendCollision(GameObject& receiver, Collision& collision) {
    if (!(receiver.componentHooks() & kHookCollision)) return;
    ForEachEnabledComponent(receiver, [&](Component& c) { c.OnCollisionEnter(collision); });
}

// ---- queries ----

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers) const {
    if (!(maxDistance >= 0.0f)) return std::nullopt;
    bool withTriggers = triggers == QueryTriggerInteraction::Collide;
    const Proxy* bestProxy = nullptr;
    RayShapeHit best{maxDistance, glm::vec3(0.0f)};
    auto test = [&](uint32_t index) {
        const Proxy& p = proxies_[index];
        if (!p.active || (p.trigger && !withTriggers) || !((static_cast<uint32_t>(layerMask) >> p.layer) & 1u))
            return;
        if (auto hit = RaycastShape(shapes_[index], ray, best.distance))
            if (!bestProxy || hit->distance < best.distance) best = *hit, bestProxy = &p;
    };
    for (uint32_t o : oversized_) test(o);
    // Aiming at the ground layer, which only the oversized ground is on, skips the walk.
    if ((static_cast<uint32_t>(layerMask) & layersInGrid_) == 0) return Hit(bestProxy, ray, best);
    glm::vec3 inverse = 1.0f / ray.direction;
    auto visit = [&](auto entries, float leave) {
        for (const auto& e : entries)
            if (RayMeetsBox(ray.origin, inverse, boxes_[e.proxy], best.distance)) test(e.proxy);
        return !(bestProxy && best.distance <= leave);
    };
    grid_.WalkRay(ray, best.distance, visit);
    return Hit(bestProxy, ray, best);
}

std::optional<RaycastHit> PhysicsWorld::Hit(const Proxy* proxy, const Ray& ray, const RayShapeHit& hit) {
    if (!proxy) return std::nullopt;
    return RaycastHit{ray.GetPoint(hit.distance), hit.normal, hit.distance, Ref<Collider>(proxy->collider),
                      ObjectRef(proxy->object)};
}
