/*
 * Finds, switches and messages objects in the scene tree, and passes component requests on to the
 * engine. Searches start from the current engine's roots and go down through transforms, skipping
 * inactive branches. Changes to active or enabled state are stored first and then reported to the
 * engine, while delayed calls and routines go to its scheduler. Messages run handlers at once, on
 * one object or down its tree. The free functions at the end forward to the current engine, so one
 * must be running when they have work to do.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"

GameObject::GameObject(Engine& engine, std::string&& name)
    : engine_(&engine),
      name_(std::move(name)),
      transform_(*this, engine.pool_),
      components_(engine.pool_) {}

// The body runs before the members go, so the transform and the component list are still intact
// while each component is deleted.
GameObject::~GameObject() {
    for (Component* c : components_) engine_->DeleteComponent(*c);
}

BlockPool& GameObject::pool() const { return engine_->pool_; }

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

namespace {
// Expects a path with a slash: "Body/Arm/Hand" gives head "Body" and rest "Arm/Hand". Without one,
// npos + 1 wraps to 0 and rest would be the whole path. Roots may share a name, so a failed lookup
// under one goes on to the next.
GameObject* FindByPath(Engine& engine, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = path.substr(slash + 1);
    for (GameObject* root : engine.roots()) {
        if (root->name() != head || !root->activeInHierarchy()) continue;
        Transform* found = root->transform().Find(rest);
        if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
    }
    return nullptr;
}

// Depth first, parent before children. An inactive object hides its whole subtree, even children
// whose own flag is on.
GameObject* FindInTree(GameObject& object, std::string_view name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (int i = 0; i < object.transform().childCount(); ++i)
        if (GameObject* hit = FindInTree(object.transform().GetChild(i).gameObject(), name)) return hit;
    return nullptr;
}

// With firstOnly, `out` must come in empty: a non-empty `out` is what stops the remaining siblings
// at each level as the recursion unwinds.
void CollectTagged(GameObject& object, std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) {
    if (!object.activeInHierarchy() || object.destroyPending()) return;
    if (object.CompareTag(tag)) {
        out.push_back(&object);
        if (firstOnly) return;
    }
    for (int i = 0; i < object.transform().childCount(); ++i) {
        CollectTagged(object.transform().GetChild(i).gameObject(), tag, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine& engine = Engine::Current();
    // One leading slash is optional, so "/Body/Arm" and "Body/Arm" search alike.
    if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1);
    if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(engine, nameOrPath);
    for (GameObject* root : engine.roots())
        if (GameObject* hit = FindInTree(*root, nameOrPath)) return hit;
    return nullptr;
}

std::string GameObject::path() const {
    std::string path = name_;
    for (const Transform* t = transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : Engine::Current().roots()) {
        CollectTagged(*root, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : Engine::Current().roots()) CollectTagged(*root, tag, out, false);
    return out;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the object's own flag changes; the effective state stays false
    // until the parent is activated.
    GameObject* parent = transform_.parent_;
    RefreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

// Children change state after their parent; OnDisable runs top-down like OnEnable.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // The new state is stored before the engine is told, so callbacks that ask for it read the new
    // value.
    if (now != activeInHierarchy_ && slot_.generation != 0) {
        activeInHierarchy_ = now;
        engine_->ActivationChanged(*this, now);
    }
    // Walks a copy of the child list, because callbacks run on the way down may reparent or add
    // children and would upset a loop over the live one.
    for (GameObject* child : PoolVector<GameObject*>(transform_.children_)) child->RefreshActiveInHierarchy(now);
}

bool GameObject::AnyComponentScheduled() const {
    for (const auto& c : components_)
        if (c->scheduled_) return true;
    return false;
}

Component& GameObject::Attach(Component& component, unsigned hooks) {
    // Listed before registering, so anything Register runs already finds the component on its
    // object.
    components_.push_back(&component);
    componentHooks_ |= hooks;
    engine_->Register(*this, component, hooks);
    return component;
}

// Inlined into both senders: a send is a handful of compares, and a call would add to it.
[[gnu::always_inline]] inline bool GameObject::Deliver(MessageId method, const MessageArg& arg) {
    bool heard = false;
    // Index loop: a handler may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // A component destroyed by an earlier handler can still be in the list. Active and enabled
        // state is not tested, so disabled components hear messages too.
        if (c->destroyed_) continue;
        if (const MessageHandler* h = c->messageTable().Find(method)) {
            // Having a handler counts as hearing, whatever the handler then makes of the argument.
            heard = true;
            h->call(*c, arg, method.name);
        }
    }
    return heard;
}

bool GameObject::DeliverToTree(MessageId method, const MessageArg& arg) {
    bool heard = Deliver(method, arg);
    // The child's call stands left of ||; the other way round, the first listener would
    // short-circuit delivery to all later children.
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        heard = transform_.children_[i]->DeliverToTree(method, arg) || heard;
    return heard;
}

void GameObject::SendMessage(MessageId method, const MessageArg& arg, Receiver receiver) {
    // Deliver comes first in the condition, so the message goes out whatever the receiver option
    // and the report flag say.
    if (!Deliver(method, arg) && receiver == Receiver::Required && engine_->reportUnheardMessages) [[unlikely]]
        engine_->MessageUnheard(*this, method);
}

void GameObject::BroadcastMessage(MessageId method, const MessageArg& arg, Receiver receiver) {
    if (!DeliverToTree(method, arg) && receiver == Receiver::Required && engine_->reportUnheardMessages) [[unlikely]]
        engine_->MessageUnheard(*this, method);
}

std::string GameObject::AskedAfterDestruction(const GameObject* object) {
    return "a component asked of " + object->engine_->DescribeFreedObject(*object);
}

// Keeps the slot id rather than the pointer; null gives a default id.
ObjectRef::ObjectRef(const GameObject* object) : id_(object ? object->slot() : SlotId{}) {}

// ---- Component members that need the engine ----

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    owner_->engine_->ComponentEnabledChanged(*this, value);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::Invoke(MessageId method, float delaySeconds) {
    Engine& e = *owner_->engine_;
    scheduled_ = true;
    // The scheduler takes an absolute due time: at clock time 10 a delay of 2.5 is due at 12.5.
    // The -1 stands where InvokeRepeating passes its period, and means no repeat.
    e.scheduler().AddInvoke(*this, method, e.clock().time + delaySeconds, -1.0f);
}

void Component::InvokeRepeating(MessageId method, float delaySeconds, float repeatSeconds) {
    Engine& e = *owner_->engine_;
    scheduled_ = true;
    e.scheduler().AddInvoke(*this, method, e.clock().time + delaySeconds, repeatSeconds);
}

void Component::CancelInvoke(MessageId method) { owner_->engine_->scheduler().CancelInvokes(*this, method); }
void Component::CancelInvoke() { owner_->engine_->scheduler().CancelInvokes(*this); }
bool Component::IsInvoking(MessageId method) const { return owner_->engine_->scheduler().IsInvoking(*this, method); }

void Component::StartCoroutine(Routine routine) {
    Engine& e = *owner_->engine_;
    // Only the object's state matters here, so a disabled component on an active object can still
    // start a routine. A refused routine is dropped, not kept for later activation.
    if (!owner_->activeInHierarchy()) {
        e.log().Write(LogLevel::Warning, "Routine not started: '" + owner_->name() + "' is inactive");
        return;
    }
    scheduled_ = true;
    e.scheduler().StartRoutine(*this, std::move(routine), e.clock().time, e.clock().frameCount);
}

void Component::StopAllCoroutines() { owner_->engine_->scheduler().StopRoutines(*this); }

namespace message_detail {
void ReportBadArgument(const char* message, const Component& receiver) {
    Debug::LogError(std::string("Message '") + message + "' to '" + receiver.gameObject().name() +
                    "': argument has the wrong type");
}
}  // namespace message_detail

// ---- free functions of the template header ----

const std::string& TemplateRef::name() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string empty;
    return template_ ? template_->name : empty;
}

// Unlike name(), neither overload has a branch for an empty reference, so `tmpl` must hold a
// template.
GameObject& Instantiate(const TemplateRef& tmpl, glm::vec3 position, glm::quat rotation, GameObject* parent) {
    return Engine::Current().InstantiateTemplate(*tmpl.get(), position, rotation, parent);
}

GameObject& Instantiate(const TemplateRef& tmpl, GameObject* parent) {
    return Engine::Current().InstantiateTemplate(*tmpl.get(), parent);
}

void Destroy(GameObject* object, float delaySeconds, SourceLocation where) {
    // Null is tested before the engine is asked for, so destroying null does nothing even with no
    // engine running. `where` goes to both calls: one names the caller if no engine runs, the
    // other keeps it for later messages about the gone object.
    if (object) Engine::Current(where).DestroyObject(*object, delaySeconds, where);
}

void Destroy(Component* component, SourceLocation where) {
    if (component) Engine::Current(where).DestroyComponent(*component, where);
}

void DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::Current().KeepAcrossScenes(*object);
}
