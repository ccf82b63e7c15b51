#include "platform/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {
Engine* gCurrent = nullptr;  // the engine the static services read; set by Engine's lifetime
}

Engine::Engine(EngineSettings settings)
    : settings_(std::move(settings)),
      previous_(gCurrent),
      random_(settings_.seed),
      resources_(settings_.dataDir),
      store_(std::make_unique<SettingsStore>()),
      audio_(std::make_unique<RecordingAudio>()),
      screenWidth_(settings_.screenWidth),
      screenHeight_(settings_.screenHeight) {
    objectSlots_.emplace_back();  // slot 0 is never used, so index 0 means empty
    componentSlots_.emplace_back();
    PublishSlotTables();
    gCurrent = this;
    ref_detail::gSlotTables = &slotTables_;
}

Engine::~Engine() {
    Shutdown();
    systems_.clear();
    DeleteLeftovers();
    gCurrent = previous_;
    ref_detail::gSlotTables = previous_ ? &previous_->slotTables_ : nullptr;
}

// Index loop: a system may be made during another's phase (a click that instantiates
// a template whose Awake asks for a new system).
template <typename F>
void Engine::ForEachSystem(F&& f) {
    for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i].second);
}

Engine& Engine::Current(SourceLocation caller) {
    if (!gCurrent) [[unlikely]]
        engine_check::Fail(std::string("no engine is running (asked for in ") + caller.function_name() + ")");
    return *gCurrent;
}
bool Engine::HasCurrent() { return gCurrent != nullptr; }
Engine* Engine::IfRunning() { return gCurrent; }

void Engine::SetStore(std::unique_ptr<SettingsStore> store) { store_ = std::move(store); }

void Engine::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

void Engine::AddReportField(std::string name, std::function<std::string()> json) {
    for (auto& f : reportFields_)
        if (f.name == name) {
            f.json = std::move(json);
            return;
        }
    reportFields_.push_back(ReportField{std::move(name), std::move(json)});
}

// ---- slots and handles ----

SlotId Engine::AllocateObjectSlot(GameObject& object) {
    uint32_t index;
    if (!freeObjectSlots_.empty()) {
        index = freeObjectSlots_.back();
        freeObjectSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(objectSlots_.size());
        objectSlots_.emplace_back();
        PublishSlotTables();
    }
    objectSlots_[index].target = &object;
    ++liveObjects_;
    return SlotId{index, objectSlots_[index].generation};
}

SlotId Engine::AllocateComponentSlot(Component* component) {
    uint32_t index;
    if (!freeComponentSlots_.empty()) {
        index = freeComponentSlots_.back();
        freeComponentSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(componentSlots_.size());
        componentSlots_.emplace_back();
        PublishSlotTables();
    }
    componentSlots_[index].target = component;
    return SlotId{index, componentSlots_[index].generation};
}

GameObject* Engine::ResolveObject(SlotId id) const {
    return ref_detail::Resolve(objectSlots_.data(), objectSlots_.size(), id);
}

Component* Engine::ResolveComponent(SlotId id) const {
    return ref_detail::Resolve(componentSlots_.data(), componentSlots_.size(), id);
}

namespace ref_detail {
const SlotTables* gSlotTables = nullptr;
}  // namespace ref_detail

void Engine::PublishSlotTables() {
    slotTables_ = {objectSlots_.data(), objectSlots_.size(), componentSlots_.data(), componentSlots_.size()};
}

// ---- what a handle that reads empty held ----

template <typename Grave>
Grave& Engine::GraveFor(std::vector<Grave>& graves, uint32_t index) {
    if (index >= graves.size()) graves.resize(index + 1);
    return graves[index];
}


namespace {
std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

std::string Place(const SourceLocation& where) {
    return std::string(where.file_name()) + ":" + std::to_string(where.line()) + " in " + where.function_name();
}

template <typename Grave>
const Grave* BuriedAt(const std::vector<Grave>& graves, SlotId id) {
    if (!id || id.index >= graves.size() || graves[id.index].generation != id.generation) return nullptr;
    return &graves[id.index];
}
}  // namespace

std::string Engine::DescribeDeparture(const Departure& departure) const {
    return "destroyed by the call at " + Place(departure.where) + ", gone at the end of frame " +
           std::to_string(departure.frame);
}

std::string Engine::DescribeGoneObject(SlotId id) const {
    if (!id) return "an empty object handle (never set)";
    const ObjectGrave* grave = BuriedAt(objectGraves_, id);
    if (!grave) return "a handle to an object this engine no longer knows";
    return "a handle to '" + grave->name + "', " + DescribeDeparture(*grave);
}

std::string Engine::DescribeFreedObject(const GameObject& object) const {
    const uint32_t index = object.slot_.index;
    if (index < objectGraves_.size() && objectGraves_[index].name == object.name())
        return "'" + object.name() + "', " + DescribeDeparture(objectGraves_[index]);
    return "'" + object.name() + "', destroyed earlier";
}

std::string Engine::DescribeGoneComponent(SlotId id) const {
    if (!id) return "an empty component handle (never set)";
    const ComponentGrave* grave = BuriedAt(componentGraves_, id);
    if (!grave) return "a handle to a component this engine no longer knows";
    std::string owner;
    if (const GameObject* object = ResolveObject(grave->owner))
        owner = "'" + object->name() + "'";
    else if (const ObjectGrave* ownerGrave = BuriedAt(objectGraves_, grave->owner))
        owner = "'" + ownerGrave->name + "'";
    else
        owner = "an object gone since";
    return "a handle to the " + TypeName(*grave->type) + " of " + owner + ", " + DescribeDeparture(*grave);
}

namespace ref_detail {
void ReadEmptyObjectHandle(SlotId id) {
    const Engine* engine = Engine::IfRunning();
    engine_check::Fail(engine ? "read " + engine->DescribeGoneObject(id) : "an object handle was read with no engine running");
}

void ReadEmptyComponentHandle(SlotId id) {
    const Engine* engine = Engine::IfRunning();
    engine_check::Fail(engine ? "read " + engine->DescribeGoneComponent(id)
                              : "a component handle was read with no engine running");
}
}  // namespace ref_detail

// ---- messages nobody heard ----

void Engine::MessageUnheard(const GameObject& target, MessageId method) {
    if (std::find(unheardMessages_.begin(), unheardMessages_.end(), method.hash) != unheardMessages_.end()) return;
    unheardMessages_.push_back(method.hash);
    log_.Write(LogLevel::Warning, std::string("Message '") + method.name + "' sent to '" + target.name() +
                                      "': no component has a handler for it");
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    for (GameObject* o : rootObjects_)
        if (o) out.push_back(o);
    return out;
}

// ---- creation ----

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    auto& object = *new (pool_.Allocate(sizeof(GameObject))) GameObject(*this, std::move(name));
    object.slot_ = AllocateObjectSlot(object);
    if (parent) {
        object.transform_.parent_ = parent;
        parent->transform_.children_.push_back(&object);
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        AddRoot(object);
    }
    return object;
}

void Engine::Register(GameObject& object, Component& component, unsigned hooks) {
    component.owner_ = &object;
    component.hooks_ = hooks;
    component.slot_ = AllocateComponentSlot(&component);
    if (hooks & kHookUpdate) {
        if (updateOrderBySlot_.size() <= component.slot_.index) updateOrderBySlot_.resize(componentSlots_.size());
        updateOrderBySlot_[component.slot_.index] = nextUpdateOrder_;
        updateList_.push_back(&component);
        updateOrder_.push_back(nextUpdateOrder_++);
        updateLive_.push_back(object.activeInHierarchy_ && component.enabled_);
    }
    if (hooks & kHookLateUpdate) lateUpdateList_.push_back(&component);
    if (hooks & kHookFixedUpdate) fixedUpdateList_.push_back(&component);
    pendingStart_.push_back(&component);
    if (constructionDepth_ > 0)
        pendingWake_.push_back(&component);
    else
        Wake(component);
}

void Engine::Wake(Component& component) {
    if (component.destroyed_ || component.awoken_) return;
    component.awoken_ = true;
    component.Awake();
    if (!component.destroyed_ && component.isActiveAndEnabled()) component.OnEnable();
}

void Engine::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // Waking may create more objects (outside any scope now), which wake at once.
    std::vector<Component*> toWake;
    toWake.swap(pendingWake_);
    for (Component* c : toWake) Wake(*c);
}

GameObject& Engine::InstantiateTemplate(const Template& tmpl, glm::vec3 position, glm::quat rotation,
                                        GameObject* parent) {
    BeginConstruction();
    GameObject& root = CreateObject(tmpl.name, nullptr);
    tmpl.build(root);
    root.transform().SetLocalPosition(position);
    root.transform().SetLocalRotation(rotation);
    if (parent) root.transform().SetParent(&parent->transform(), true);
    EndConstruction();
    return root;
}

GameObject& Engine::InstantiateTemplate(const Template& tmpl, GameObject* parent) {
    BeginConstruction();
    GameObject& root = CreateObject(tmpl.name, nullptr);
    tmpl.build(root);
    if (parent) root.transform().SetParent(&parent->transform(), false);
    EndConstruction();
    return root;
}

// ---- activation ----

void Engine::ActivationChanged(GameObject& object, bool nowActive) {
    for (auto& c : object.components_) {
        if (c->destroyed_) continue;
        SetUpdateLive(*c, nowActive && c->enabled_);
        if (!c->awoken_ || !c->enabled_) continue;
        if (nowActive) {
            AwaitStart(*c);
            c->OnEnable();
        } else {
            c->OnDisable();
        }
    }
    if (!nowActive) {
        if (object.AnyComponentScheduled()) scheduler_.StopRoutinesOf(object);
        ForEachSystem([&object](EngineSystem& s) { s.OnObjectDeactivated(object); });
    }
}

void Engine::ComponentEnabledChanged(Component& component, bool nowEnabled) {
    if (component.destroyed_) return;
    SetUpdateLive(component, nowEnabled && component.owner_->activeInHierarchy_);
    if (!component.awoken_ || !component.owner_->activeInHierarchy_) return;
    if (nowEnabled) {
        AwaitStart(component);
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

// The entry is found by its number in creation order, in which the list stays.
void Engine::SetUpdateLive(const Component& component, bool live) {
    if (!(component.hooks_ & kHookUpdate)) return;
    const uint64_t order = updateOrderBySlot_[component.slot_.index];
    const auto at = std::lower_bound(updateOrder_.begin(), updateOrder_.end(), order);
    const size_t i = static_cast<size_t>(at - updateOrder_.begin());
    if (i < updateList_.size() && updateList_[i] == &component) updateLive_[i] = live;
}

// A component that could not start leaves the list of those waiting (see RunStarts);
// it comes back when it is enabled or its object becomes active. A second entry for one
// still listed is harmless: the pass skips the started.
void Engine::AwaitStart(Component& component) {
    if (!component.started_) pendingStart_.push_back(&component);
}

// ---- destruction ----

void Engine::DestroyObject(GameObject& object, float delaySeconds, SourceLocation where) {
    if (object.destroyPending_) return;
    if (delaySeconds > 0.0f) {
        scheduler_.AddDelayedDestroy(object, clock_.time + delaySeconds, where);
        return;
    }
    object.destroyPending_ = true;
    pendingDestroy_.push_back({&object, where});
}

void Engine::DestroyComponent(Component& component, SourceLocation where) {
    if (component.destroyed_) return;
    pendingComponentDestroy_.push_back({&component, where});
}

void Engine::KeepAcrossScenes(GameObject& object) {
    GameObject* root = &object.transform().root().gameObject();
    root->keptAcrossScenes_ = true;
}

// The batches trade places with the pending lists, so both keep their capacity from frame
// to frame; hooks that destroy more fill the pending lists for the next round.
void Engine::ProcessDestruction() {
    for (const auto& due : scheduler_.TakeDueDestroys(clock_.time))
        if (GameObject* o = due.object.get()) DestroyObject(*o, 0.0f, due.where);
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        componentBatch_.swap(pendingComponentDestroy_);
        for (const auto& [c, where] : componentBatch_) DestroyAlone(*c, where);
        componentBatch_.clear();
        objectBatch_.swap(pendingDestroy_);
        for (const auto& [o, where] : objectBatch_) DestroyTree(*o, where);
        objectBatch_.clear();
    }
    CloseRootHoles();
    if (listsNeedCompaction_ && SweepIsDue()) CompactLists();
}

// Sweeping the component lists visits every entry, with thousands of enemies a wait on
// memory for each, so it waits until the destroyed components are a share of them worth
// the visit: a frame's few spent projectiles stay listed a while, marked destroyed (every
// pass skips them), and their memory is kept until then. With none listed there is
// nothing to visit; a scene change and the shutdown sweep at once, as everything goes.
bool Engine::SweepIsDue() const {
    if (listsWithDead_ == 0) return true;
    constexpr size_t kListedPerDead = 32;
    const size_t listed = updateList_.size() + lateUpdateList_.size() + fixedUpdateList_.size() + pendingStart_.size() +
                          pendingWake_.size();
    return listedDead_ * kListedPerDead >= listed;
}

// A component destroyed without its object.
void Engine::DestroyAlone(Component& c, SourceLocation where) {
    if (c.destroyed_) return;
    GameObject& owner = *c.owner_;
    if (c.awoken_ && c.enabled_ && owner.activeInHierarchy_) c.OnDisable();
    RetireComponent(c, where);
    deadComponents_.push_back(&c);
    owner.components_.erase(&c);
}

// Detaches the tree, runs OnDisable/OnDestroy on every component, frees every slot.
void Engine::DestroyTree(GameObject& object, SourceLocation where) {
    if (object.slot_.generation == 0) return;  // already freed with its parent
    object.transform_.Detach();
    FreeObject(object, where);
}

// A child moved away by a hook still goes with the tree, after leaving its new place.
void Engine::FreeObject(GameObject& object, SourceLocation where) {
    for (GameObject* child : PoolVector<GameObject*>(object.transform_.children_)) {
        if (child->transform_.parent_ == &object) child->transform_.parent_ = nullptr;
        FreeObject(*child, where);
    }
    object.transform_.children_.clear();
    if (object.activeInHierarchy_) {
        object.activeInHierarchy_ = false;
        ActivationChanged(object, false);
    }
    for (auto& c : object.components_)
        if (!c->destroyed_) RetireComponent(*c, where);
    object.transform_.Detach();
    listsNeedCompaction_ = true;
    uint32_t index = object.slot_.index;
    ObjectGrave& grave = GraveFor(objectGraves_, index);
    grave.generation = object.slot_.generation;
    grave.frame = clock_.frameCount;
    grave.where = where;
    grave.name = object.name_;
    object.slot_.generation = 0;
    ++objectSlots_[index].generation;
    freeObjectSlots_.push_back(index);
    --liveObjects_;
    // Components are deleted with the object; lists drop them in CompactLists first.
    deadObjects_.push_back(&object);
    objectSlots_[index].target = nullptr;
}

// OnDestroy, then the component leaves the scheduler and the systems and its handles read
// empty; the memory goes in CompactLists, once the lists no longer point at it.
void Engine::RetireComponent(Component& c, SourceLocation where) {
    c.OnDestroy();
    c.destroyed_ = true;
    ComponentGrave& grave = GraveFor(componentGraves_, c.slot_.index);
    grave.generation = c.slot_.generation;
    grave.frame = clock_.frameCount;
    grave.where = where;
    grave.owner = c.owner_->slot_;
    grave.type = &typeid(c);
    if (c.scheduled_) {
        scheduler_.StopRoutines(c);
        scheduler_.CancelInvokes(c);
    }
    ForEachSystem([&c](EngineSystem& s) { s.OnComponentDestroyed(c); });
    componentSlots_[c.slot_.index].target = nullptr;
    ++componentSlots_[c.slot_.index].generation;
    freeComponentSlots_.push_back(c.slot_.index);
    if (const unsigned lists = ListsHolding(c)) {
        listsWithDead_ |= lists;
        ++listedDead_;
    }
    listsNeedCompaction_ = true;
}

// The component lists that may still point at `c`; the others need no sweep when it goes.
unsigned Engine::ListsHolding(const Component& c) {
    unsigned lists = 0;
    if (c.hooks_ & kHookUpdate) lists |= kUpdateList;
    if (c.hooks_ & kHookLateUpdate) lists |= kLateUpdateList;
    if (c.hooks_ & kHookFixedUpdate) lists |= kFixedUpdateList;
    if (!c.started_) lists |= kPendingStartList;
    if (!c.awoken_) lists |= kPendingWakeList;
    return lists;
}

// A removed root leaves a hole, so removing one does not shift the others and only the
// roots after the first hole move here.
void Engine::AddRoot(GameObject& object) {
    object.rootIndex_ = rootObjects_.size();
    rootObjects_.push_back(&object);
}

// A parentless object on its way out is no longer among the roots, whatever its old place.
void Engine::RemoveRoot(GameObject& object) {
    if (object.rootIndex_ >= rootObjects_.size() || rootObjects_[object.rootIndex_] != &object) return;
    rootObjects_[object.rootIndex_] = nullptr;
    firstRootHole_ = std::min(firstRootHole_, object.rootIndex_);
}

void Engine::CloseRootHoles() {
    if (firstRootHole_ >= rootObjects_.size()) return;
    size_t kept = firstRootHole_;
    for (size_t i = firstRootHole_; i < rootObjects_.size(); ++i)
        if (GameObject* o = rootObjects_[i]) {
            o->rootIndex_ = kept;
            rootObjects_[kept++] = o;
        }
    rootObjects_.resize(kept);
    firstRootHole_ = kNoRootHole;
}

void Engine::CompactLists() {
    auto sweep = [this](std::vector<Component*>& list, unsigned which) {
        if (listsWithDead_ & which) std::erase_if(list, [](Component* c) { return c->destroyed_; });
    };
    if (listsWithDead_ & kUpdateList) SweepUpdateList();
    sweep(lateUpdateList_, kLateUpdateList);
    sweep(fixedUpdateList_, kFixedUpdateList);
    sweep(pendingStart_, kPendingStartList);
    sweep(pendingWake_, kPendingWakeList);
    listsWithDead_ = 0;
    listedDead_ = 0;
    for (Component* c : deadComponents_) DeleteComponent(*c);
    deadComponents_.clear();
    for (GameObject* o : deadObjects_) DeleteObject(*o);
    deadObjects_.clear();
    listsNeedCompaction_ = false;
}

void Engine::SweepUpdateList() {
    size_t kept = 0;
    for (size_t i = 0; i < updateList_.size(); ++i) {
        if (updateList_[i]->destroyed_) continue;
        updateList_[kept] = updateList_[i];
        updateOrder_[kept] = updateOrder_[i];
        updateLive_[kept] = updateLive_[i];
        ++kept;
    }
    updateList_.resize(kept);
    updateOrder_.resize(kept);
    updateLive_.resize(kept);
}

void Engine::DeleteObject(GameObject& object) {
    object.~GameObject();
    pool_.Free(&object, sizeof(GameObject));
}

// The block starts at the most derived object, which need not be where its Component part is.
void Engine::DeleteComponent(Component& component) {
    void* block = dynamic_cast<void*>(&component);
    const size_t size = component.blockSize_;
    component.~Component();
    pool_.Free(block, size);
}

// Objects made by OnDestroy hooks during shutdown are deleted without hooks of their own.
void Engine::DeleteLeftovers() {
    for (ObjectSlot& slot : objectSlots_)
        if (slot.target) DeleteObject(*std::exchange(slot.target, nullptr));
}

// ---- frame ----

void Engine::RunFrame(float unscaledDt) {
    clock_.Advance(unscaledDt);
    ForEachSystem([this](EngineSystem& s) { s.PhysicsPhase(clock_.deltaTime); });
    RunStarts();
    RunUpdates();
    RunLateUpdates();
    ForEachSystem([this](EngineSystem& s) { s.AnimationPhase(clock_.deltaTime); });
    ForEachSystem([](EngineSystem& s) { s.InterfacePhase(); });
    scheduler_.RunDue(clock_.time, clock_.frameCount);
    if (host_) host_->Tick(unscaledDt);
    ProcessDestruction();
    ChangeSceneIfAsked();
    CommitStore();
}

void Engine::CommitStore() {
    try {
        store_->Commit();
    } catch (const StoreError& e) {
        log_.Write(LogLevel::Error, std::string("Saving settings failed: ") + e.what());
    }
}

void Engine::CallFixedUpdates() {
    for (size_t i = 0, n = fixedUpdateList_.size(); i < n; ++i) {
        Component* c = fixedUpdateList_[i];
        if (!c->destroyed_ && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
}

// The batch trades places with the pending list, as in ProcessDestruction. A component
// not awake yet stays listed; one that is disabled or in an inactive object leaves the
// list until it is enabled or activated (AwaitStart), so the hidden parts of thousands
// of enemies are not visited every frame.
void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    startBatch_.swap(pendingStart_);
    for (Component* c : startBatch_) {
        if (c->destroyed_ || c->started_) continue;
        if (!c->awoken_) {
            pendingStart_.push_back(c);
            continue;
        }
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    startBatch_.clear();
}

void Engine::RunUpdates() {
    // Components added during the pass have not started and are skipped by the flag.
    // With thousands of enemies the components and their objects are rarely in the cache:
    // asking for those a few places ahead overlaps the waits (the list keeps destroyed
    // components until CompactLists, so every entry can be read). Those hidden or
    // disabled are passed over on their flag alone. A component that knows where its
    // update reads is told so a little later (PrefetchUpdate), once it is itself at hand.
    for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
        if (i + 16 < n && updateLive_[i + 16]) {
            __builtin_prefetch(updateList_[i + 16]);
            __builtin_prefetch(reinterpret_cast<const char*>(updateList_[i + 16]) + 64);
        }
        if (i + 8 < n && updateLive_[i + 8]) __builtin_prefetch(&updateList_[i + 8]->owner_->activeInHierarchy_);
        if (i + 4 < n && updateLive_[i + 4]) {
            Component* soon = updateList_[i + 4];
            if (soon->hooks_ & kHookPrefetchUpdate) soon->PrefetchUpdate();
        }
        if (!updateLive_[i]) continue;
        Component* c = updateList_[i];
        if (c->started_ && !c->destroyed_ && c->enabled_ && c->owner_->activeInHierarchy_) c->Update();
    }
}

void Engine::RunLateUpdates() {
    for (size_t i = 0, n = lateUpdateList_.size(); i < n; ++i) {
        Component* c = lateUpdateList_[i];
        if (c->started_ && !c->destroyed_ && c->enabled_ && c->owner_->activeInHierarchy_) c->LateUpdate();
    }
}

// ---- scenes ----

void Engine::RequestScene(std::string_view name) {
    if (!scenes_.Find(name)) {
        log_.Write(LogLevel::Error, "Scene '" + std::string(name) + "' is not registered");
        return;
    }
    requestedScene_ = std::string(name);
}

void Engine::ChangeSceneIfAsked() {
    if (requestedScene_.empty()) return;
    std::string name = std::move(requestedScene_);
    requestedScene_.clear();
    DestroyAllExceptKept();
    LoadSceneNow(name);
}

void Engine::DestroyAllExceptKept() {
    for (GameObject* root : roots())
        if (!root->keptAcrossScenes_) DestroyObject(*root, 0.0f);
    ProcessDestruction();
    if (listsNeedCompaction_) CompactLists();
}

bool Engine::LoadSceneNow(std::string_view name) {
    const SceneEntry* scene = scenes_.Find(name);
    if (!scene) return false;
    activeScene_ = scene->name;
    ++sceneLoads_;
    BeginConstruction();
    scene->build();
    EndConstruction();
    return true;
}

void Engine::Shutdown() {
    for (GameObject* root : roots()) DestroyObject(*root, 0.0f);
    ProcessDestruction();
    if (listsNeedCompaction_) CompactLists();
    scheduler_.Clear();
    if (store_) CommitStore();
}
