// The engine instance: owns every object and component, the clock, the random
// generator, input, log, resources, scenes, store, audio and host, and runs frames.
// One engine is current at a time (the static services Time, Input, Random... read
// it); tests make their own, which becomes current while it lives.
#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include "platform/SourceLocation.h"
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/Assert.h"
#include "platform/Audio.h"
#include "platform/BlockPool.h"
#include "platform/Debug.h"
#include "platform/EngineSystem.h"
#include "platform/GameObject.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/LargePages.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"
#include "platform/Store.h"
#include "platform/Template.h"
#include "platform/Time.h"

struct EngineSettings {
    uint64_t seed = 1;
    std::string dataDir = "data";
    int screenWidth = 1280;
    int screenHeight = 720;
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; asking with none running stops the program, naming the caller.
    static Engine& Current(SourceLocation caller = SourceLocation::current());
    static bool HasCurrent();
    // The current engine, or null.
    static Engine* IfRunning();

    // Runs one frame of `unscaledDt` seconds (the frame order: docs/engine.md, "The frame").
    void RunFrame(float unscaledDt);
    // Builds the named scene now (first scene of a run); false when unknown.
    bool LoadSceneNow(std::string_view name);
    void RequestScene(std::string_view name);
    const std::string& activeScene() const { return activeScene_; }
    int sceneLoads() const { return sceneLoads_; }
    // Destroys everything now (shutdown), running OnDestroy, and commits the store.
    void Shutdown();

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject& InstantiateTemplate(const Template& tmpl, glm::vec3 position, glm::quat rotation, GameObject* parent);
    // A copy that keeps the template's local placement under `parent`.
    GameObject& InstantiateTemplate(const Template& tmpl, GameObject* parent);
    // `where` is kept for the message of a handle read after the object or component went.
    void DestroyObject(GameObject& object, float delaySeconds,
                       SourceLocation where = SourceLocation::current());
    void DestroyComponent(Component& component, SourceLocation where = SourceLocation::current());
    void KeepAcrossScenes(GameObject& object);

    GameObject* ResolveObject(SlotId id) const;
    Component* ResolveComponent(SlotId id) const;
    // What a handle that reads empty held: the object's name, the Destroy call and the
    // frame it went at, when this engine still knows.
    std::string DescribeGoneObject(SlotId id) const;
    std::string DescribeGoneComponent(SlotId id) const;
    // The same for a call on an object freed at the end of this frame (its memory not yet gone).
    std::string DescribeFreedObject(const GameObject& object) const;
    // Root objects in creation order (kept objects included).
    std::vector<GameObject*> roots() const;
    size_t objectCount() const { return liveObjects_; }

    // Systems, made on first use.
    template <typename T>
    T& System();

    // While a construction scope is open, Awake and OnEnable wait until it closes, so
    // a whole tree is built before any of its components wakes.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    // FixedUpdate of every started, active component; the physics system calls it once per step.
    void CallFixedUpdates();

    void ActivationChanged(GameObject& object, bool nowActive);
    void ComponentEnabledChanged(Component& component, bool nowEnabled);

    Clock& clock() { return clock_; }
    RandomGenerator& random() { return random_; }
    InputState& input() { return input_; }
    bool multiTouch = true;
    LogSink& log() { return log_; }
    // A named message sent or broadcast that no component heard is logged once per name
    // (a misspelt name is dropped without a word otherwise); on by default in Debug builds.
    bool reportUnheardMessages = engine_check::kLoud;
    // Logs the message unheard, if it is the first of its name; the senders ask the flag.
    void MessageUnheard(const GameObject& target, MessageId method);
    ResourceFolder& resources() { return resources_; }
    SceneRegistry& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    SettingsStore& store() { return *store_; }
    void SetStore(std::unique_ptr<SettingsStore> store);
    AudioBackend& audio() { return *audio_; }
    // A new back end starts with the player's pause as it stands.
    void SetAudio(std::unique_ptr<AudioBackend> audio) {
        audio_ = std::move(audio);
        audio_->SetHeld(clock_.paused);
    }
    // Null when the run has no host application.
    HostApplication* host() { return host_.get(); }
    void SetHost(std::unique_ptr<HostApplication> host) { host_ = std::move(host); }
    // Extra fields of the headless JSON report: name and a function giving JSON text.
    struct ReportField {
        std::string name;
        std::function<std::string()> json;
    };
    void AddReportField(std::string name, std::function<std::string()> json);
    const std::vector<ReportField>& reportFields() const { return reportFields_; }
    // Screen-pixel centre of a widget object, set by the interface system; the
    // headless script's "click" uses it.
    std::function<std::optional<glm::vec2>(GameObject&)> widgetCenter;
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

private:
    friend class GameObject;
    friend class Transform;
    // An object slot owns its object.
    using ObjectSlot = ref_detail::Slot<GameObject>;
    using ComponentSlot = ref_detail::Slot<Component>;
    // Tells the handles where the tables are now (they move as they grow).
    void PublishSlotTables();
    // What a freed slot last held, for the message of a handle read after it went: the
    // generation its handles hold (0: nothing), the frame at whose end it went and the
    // Destroy call. Kept small: every destruction writes one.
    struct Departure {
        uint32_t generation = 0;
        long frame = 0;
        SourceLocation where;
    };
    // The name is copied into the grave's own string, which keeps its room from one
    // occupant of the slot to the next.
    struct ObjectGrave : Departure {
        std::string name;
    };
    struct ComponentGrave : Departure {
        SlotId owner;
        const std::type_info* type = nullptr;
    };
    template <typename Grave>
    static Grave& GraveFor(std::vector<Grave>& graves, uint32_t index);
    std::string DescribeDeparture(const Departure& departure) const;
    struct PendingObject {
        GameObject* object;
        SourceLocation where;
    };
    struct PendingComponent {
        Component* component;
        SourceLocation where;
    };

    SlotId AllocateObjectSlot(GameObject& object);
    SlotId AllocateComponentSlot(Component* component);
    void Register(GameObject& object, Component& component, unsigned hooks);
    void Wake(Component& component);
    void RunStarts();
    void AwaitStart(Component& component);
    void SetUpdateLive(const Component& component, bool live);
    void SweepUpdateList();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDestruction();
    void DestroyAlone(Component& component, SourceLocation where);
    void DestroyTree(GameObject& object, SourceLocation where);
    void FreeObject(GameObject& object, SourceLocation where);
    void RetireComponent(Component& component, SourceLocation where);
    static unsigned ListsHolding(const Component& component);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    void CloseRootHoles();
    void ChangeSceneIfAsked();
    bool SweepIsDue() const;
    void CompactLists();
    void DeleteObject(GameObject& object);
    void DeleteComponent(Component& component);
    void DeleteLeftovers();
    void DestroyAllExceptKept();
    void CommitStore();
    template <typename F>
    void ForEachSystem(F&& f);

    // First, so it goes last: every object and component lives in its blocks.
    BlockPool pool_;
    EngineSettings settings_;
    Engine* previous_ = nullptr;
    std::vector<ObjectSlot, large_pages::Allocator<ObjectSlot>> objectSlots_;
    std::vector<uint32_t> freeObjectSlots_;
    std::vector<ComponentSlot, large_pages::Allocator<ComponentSlot>> componentSlots_;
    std::vector<uint32_t> freeComponentSlots_;
    ref_detail::SlotTables slotTables_;
    // Roots in order; a removed root leaves a null until the frame's destruction closes the holes.
    std::vector<GameObject*> rootObjects_;
    static constexpr size_t kNoRootHole = std::numeric_limits<size_t>::max();
    size_t firstRootHole_ = kNoRootHole;
    size_t liveObjects_ = 0;
    // The components with an Update, in creation order, each with its number in that
    // order and whether it is active and enabled now (kept so by the activation and
    // enable changes): the pass reads this flag, not the components, so that the hidden
    // parts of thousands of enemies cost it no waits on memory.
    std::vector<Component*> updateList_;
    std::vector<uint64_t> updateOrder_;
    std::vector<uint8_t> updateLive_;
    std::vector<uint64_t> updateOrderBySlot_;  // by component slot index
    uint64_t nextUpdateOrder_ = 0;
    std::vector<Component*> lateUpdateList_;
    std::vector<Component*> fixedUpdateList_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingWake_;
    std::vector<PendingObject> pendingDestroy_;
    std::vector<PendingComponent> pendingComponentDestroy_;
    std::vector<Component*> startBatch_;
    std::vector<PendingObject> objectBatch_;
    std::vector<PendingComponent> componentBatch_;
    std::vector<ObjectGrave> objectGraves_;        // by object slot index
    std::vector<ComponentGrave> componentGraves_;  // by component slot index
    std::vector<uint64_t> unheardMessages_;  // hashes of the names already logged
    // Which component lists hold destroyed components (bits below), swept in CompactLists.
    enum TrackedList : unsigned {
        kUpdateList = 1u << 0,
        kLateUpdateList = 1u << 1,
        kFixedUpdateList = 1u << 2,
        kPendingStartList = 1u << 3,
        kPendingWakeList = 1u << 4,
    };
    unsigned listsWithDead_ = 0;
    size_t listedDead_ = 0;  // destroyed components those lists may still hold
    bool listsNeedCompaction_ = false;
    // Freed objects and components, deleted after the lists drop them.
    std::vector<GameObject*> deadObjects_;
    std::vector<Component*> deadComponents_;
    int constructionDepth_ = 0;
    std::string activeScene_;
    std::string requestedScene_;
    int sceneLoads_ = 0;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;

    Clock clock_;
    RandomGenerator random_;
    InputState input_;
    LogSink log_;
    ResourceFolder resources_;
    SceneRegistry scenes_;
    Scheduler scheduler_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<HostApplication> host_;
    int screenWidth_;
    int screenHeight_;
    std::vector<ReportField> reportFields_;
};

template <typename T>
T& Engine::System() {
    for (auto& [type, system] : systems_)
        if (type == std::type_index(typeid(T))) return static_cast<T&>(*system);
    systems_.emplace_back(std::type_index(typeid(T)), std::make_unique<T>());
    return static_cast<T&>(*systems_.back().second);
}
