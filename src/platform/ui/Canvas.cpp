#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {
// A disabled canvas hides everything it draws.
bool HiddenByCanvas(const GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && !canvas->enabled();
}

void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy() || HiddenByCanvas(object)) return;
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    const Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectGraphics(t.GetChild(i).gameObject(), out);
}

// The canvases of one render mode that are drawn on their own: active, enabled, with no
// canvas above them, in the order they registered (creation order).
// The event system lists the canvases by mode, so the overlay ones are found without
// visiting a health bar; root-ness is looked up among the registered canvases' objects
// rather than by asking every ancestor for a Canvas component.
std::vector<Canvas*> RootCanvases(RenderMode mode) {
    const EventSystem& events = EventSystem::current();
    const auto& canvasObjects = events.canvasObjects();
    auto underAnotherCanvas = [&](const Canvas& canvas) {
        for (const Transform* t = canvas.transform().parent(); t; t = t->parent())
            if (canvasObjects.contains(&t->gameObject())) return true;
        return false;
    };
    std::vector<Canvas*> out;
    for (Canvas* canvas : events.canvases(mode))
        if (canvas->enabled() && canvas->gameObject().activeInHierarchy() && !underAnotherCanvas(*canvas))
            out.push_back(canvas);
    return out;
}

// Where an object stands in the hierarchy's depth-first order: its root object, then the
// sibling indices from below the root down to the object.
struct HierarchyPlace {
    const GameObject* root = nullptr;
    std::vector<int> path;
};

HierarchyPlace PlaceOf(const GameObject& object) {
    HierarchyPlace place;
    const Transform* t = &object.transform();
    for (; t->parent(); t = t->parent()) place.path.push_back(t->GetSiblingIndex());
    std::reverse(place.path.begin(), place.path.end());
    place.root = &t->gameObject();
    return place;
}

// Places of different roots compare by the roots' order among the engine's roots. That
// list is as long as the scene has root objects (every enemy is one), so it is fetched
// only when two canvases of equal sorting order stand under different roots.
class HierarchyOrder {
public:
    bool Before(const HierarchyPlace& a, const HierarchyPlace& b) {
        if (a.root == b.root) return a.path < b.path;
        if (roots_.empty()) roots_ = Engine::Current().roots();
        return RootIndex(a.root) < RootIndex(b.root);
    }

private:
    size_t RootIndex(const GameObject* root) const {
        return static_cast<size_t>(std::find(roots_.begin(), roots_.end(), root) - roots_.begin());
    }
    std::vector<GameObject*> roots_;
};
}  // namespace

Canvas::RenderModeField& Canvas::RenderModeField::operator=(RenderMode mode) {
    if (mode == mode_) return *this;
    RenderMode from = mode_;
    mode_ = mode;
    if (canvas_.registration_) EventSystem::current().RenderModeChanged(canvas_, from);
    return *this;
}

void Canvas::Awake() {
    RectTransform::Of(gameObject()).Sync();  // placed over the screen from the start
    EventSystem::current().RegisterCanvas(*this);
}

void Canvas::OnDestroy() { EventSystem::current().UnregisterCanvas(*this); }

float Canvas::ScaleFactorFor(int screenWidth, int screenHeight) {
    return std::min(static_cast<float>(screenWidth) / kReferenceResolution.x,
                    static_cast<float>(screenHeight) / kReferenceResolution.y);
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) return 1.0f;
    const Engine& engine = Engine::Current();
    return ScaleFactorFor(engine.screenWidth(), engine.screenHeight());
}

bool Canvas::isRootCanvas() const {
    Transform* parent = transform().parent();
    return !parent || !Of(parent->gameObject());
}

Canvas& Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
    return *root;
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
    return nullptr;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    CollectGraphics(gameObject(), out);
    return out;
}

std::vector<Canvas*> Canvas::OverlayCanvasesInDrawOrder() {
    std::vector<Canvas*> out = RootCanvases(RenderMode::ScreenSpaceOverlay);
    std::vector<std::pair<HierarchyPlace, Canvas*>> placed;
    for (Canvas* c : out) placed.emplace_back(PlaceOf(c->gameObject()), c);
    HierarchyOrder order;
    std::stable_sort(placed.begin(), placed.end(), [&](const auto& a, const auto& b) {
        if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
        return order.Before(a.first, b.first);
    });
    for (size_t i = 0; i < placed.size(); ++i) out[i] = placed[i].second;
    return out;
}

std::vector<Canvas*> Canvas::WorldCanvases() { return RootCanvases(RenderMode::WorldSpace); }

void Canvas::FitToScreen() {
    const Engine& engine = Engine::Current();
    float scale = scaleFactor();
    glm::vec2 screen(static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight()));
    RectTransform& rect = rectTransform();
    rect.anchorMin_ = rect.anchorMax_ = rect.pivot_ = glm::vec2(0.5f);
    rect.sizeDelta_ = screen / scale;
    Transform& t = transform();
    t.SetPosition({screen * 0.5f, 0.0f});
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    glm::vec3 parentScale = t.parent() ? t.parent()->lossyScale() : glm::vec3(1.0f);
    t.SetLocalScale(glm::vec3(scale) / parentScale);
}
