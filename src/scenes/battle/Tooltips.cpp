#include "scenes/battle/Tooltips.h"

#include <algorithm>
#include <cmath>

#include "names/TutorialWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"
#include "scenes/battle/TooltipPlacement.h"
#include "scenes/language/TextTable.h"

namespace {

namespace names = widgets::tooltips;
using names::Press;

constexpr glm::vec4 kShade{0.08f, 0.07f, 0.06f, 0.94f};
// Widths of the characters of the game's font, in ems, rounded up so the text never
// wraps inside the box made for it: a Latin letter or sign, and a Chinese character or
// full-width sign.
constexpr float kNarrowEm = 0.5f;
constexpr float kWideEm = 1.0f;
constexpr float kLineEm = 1.3f;
// Room for a font whose letters run a little wider than the estimate.
constexpr float kSlackEms = 0.5f;
constexpr float kFilledShare = 0.85f;

GameObject* ParentOf(const GameObject& object) {
    Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

UIRect ScreenRectOf(GameObject& object) {
    auto corners = RectTransform::Of(object).GetWorldCorners();
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Ems of one line of `text` (UTF-8): from U+0800 on (Chinese, full-width signs) a
// character is wide.
float LineEms(std::string_view text) {
    float ems = 0.0f;
    for (char32_t c : DecodeUtf8(text)) ems += c >= 0x800 ? kWideEm : kNarrowEm;
    return ems;
}

// A button that went down this frame: the event system sees the press only after Update.
bool MouseButtonHeld() {
    for (int button = 0; button < InputState::kMouseButtons; ++button)
        if (Input::GetMouseButton(button)) return true;
    return false;
}

}  // namespace

glm::vec2 Tooltips::SizeFor(std::string_view text) {
    const float em = static_cast<float>(kFontSize);
    const float inner = kMaxWidth - 2 * kPadding;
    const float width = (LineEms(text) + kSlackEms) * em;
    // Lines broken at spaces leave some of each line empty.
    const float lines = width <= inner ? 1.0f : std::ceil(width / (inner * kFilledShare));
    return {std::min(width, inner) + 2 * kPadding, lines * kLineEm * em + 2 * kPadding};
}

std::string_view Tooltips::shownText() const { return shown_ ? shown_->text->english : std::string_view{}; }

void Tooltips::Awake() {
    table_ = names::Table();
    for (const Entry& entry : table_) {
        byPath_[entry.path].push_back(&entry);
        if (entry.press == Press::Display) displays_.push_back(&entry);
    }
    displayObjects_.resize(displays_.size());
    BuildLabel();
}

// A canvas of its own, drawn over every other; nothing on it catches the pointer.
void Tooltips::BuildLabel() {
    GameObject& root = GameObject::Create(std::string(names::kTipCanvas));
    root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
    GameObject& box = ui_kit::Rect(names::kBox, root, {{0, 0}, {0, 0}, {kMaxWidth, 40}});
    Image& shade = box.AddComponent<Image>();
    shade.color = kShade;
    shade.raycastTarget = false;
    Text& label = ui_kit::Label(names::kLabel, box, {{0.5f, 0.5f}, {0, 0}, {kMaxWidth, 40}}, "", kFontSize,
                                ui_kit::kPaper, TextAnchor::MiddleCenter);
    RectTransform& inside = RectTransform::Of(label.gameObject());
    inside.StretchToFillParent();
    inside.SetOffsetMin(glm::vec2(kPadding));
    inside.SetOffsetMax(glm::vec2(-kPadding));
    box_ = &box;
    label_ = &label;
    box.SetActive(false);
}

void Tooltips::Start() {
    for (GameObject* root : Engine::Current().roots())
        if (root->name() == widgets::tutorial::kCanvas) tutorialCanvas_ = root;
}

bool Tooltips::TutorialShows() const {
    GameObject* tutorial = tutorialCanvas_.get();
    return tutorial && tutorial->activeInHierarchy();
}

void Tooltips::Update() {
    EventSystem& events = EventSystem::current();
    if (shown_ && shownScreen_ != glm::ivec2(Engine::Current().screenWidth(), Engine::Current().screenHeight())) Hide();
    if (TutorialShows()) return Hide();
    if (!events.pressActive()) pressDecided_ = false;
    if (events.pressActive() && events.pointer().pointerId >= 0) return FollowLongPress(events);
    if (asked_) return Linger(events);
    FollowMouse(events);
}

void Tooltips::FollowMouse(EventSystem& events) {
    const bool pressing = events.pressActive() || MouseButtonHeld();
    if (pressing || !events.mouseHovers()) {
        Hide();
        if (pressing) quiet_ = true;
        // The mouse a touch screen moves with a finger rests nowhere.
        if (Input::touchCount() > 0) rest_ = {};
        return;
    }
    const glm::vec2 at = events.pointer().position;
    const double now = Time::unscaledTime();
    Target target = Resolve(events.objectUnderPointer(), at);
    if (!(target == rest_)) {
        Hide();
        rest_ = target;
        restSince_ = now;
        restPoint_ = at;
        quiet_ = false;
        return;
    }
    if (shown_ || !target || quiet_) return;
    if (Canvas* canvas = box_ ? Canvas::Of(*box_) : nullptr;
        canvas && glm::distance(at, restPoint_) > kStillUnits * canvas->scaleFactor()) {
        restSince_ = now;
        restPoint_ = at;
    }
    if (now - restSince_ >= kDelay) Show(target, at, false);
}

// Asked once a press has stayed still kDelay seconds on a control a press does nothing
// else to; the answer for one press is given once.
void Tooltips::FollowLongPress(EventSystem& events) {
    if (pressDecided_) return;
    if (events.stillPressSeconds() < kDelay) {
        Hide();
        return;
    }
    pressDecided_ = true;
    const PointerEventData& pointer = events.pointer();
    Target target = Resolve(pointer.pointerPressRaycast.gameObject.get(), pointer.pressPosition);
    if (!target || target.entry->press == Press::Hold) return;
    Show(target, pointer.position, true);
    asked_ = true;
    lingerUntil_ = -1.0;
    events.CancelClick();
}

void Tooltips::Linger(const EventSystem& events) {
    const double now = Time::unscaledTime();
    if (lingerUntil_ < 0.0) lingerUntil_ = now + kLinger;
    if (events.pressActive() || now >= lingerUntil_) Hide();
}

Tooltips::Target Tooltips::Resolve(GameObject* hit, glm::vec2 at) const {
    return hit ? ByHit(*hit) : ByRectangle(at);
}

// The nearest of the hit widget and its ancestors that the table names.
Tooltips::Target Tooltips::ByHit(GameObject& hit) const {
    for (GameObject* o = &hit; o; o = ParentOf(*o)) {
        auto found = byPath_.find(o->path());
        if (found == byPath_.end()) continue;
        for (const Entry* entry : found->second)
            if (entry->tag.empty() || o->CompareTag(entry->tag)) return Named({ObjectRef(o), entry});
    }
    return {};
}

// Where no widget catches the pointer, a display under it (its label lets presses through).
Tooltips::Target Tooltips::ByRectangle(glm::vec2 at) const {
    for (size_t n = 0; n < displays_.size(); ++n) {
        if (!displayObjects_[n]) displayObjects_[n] = GameObject::Find(displays_[n]->path);
        GameObject* display = displayObjects_[n].get();
        if (display && display->activeInHierarchy() && RectTransform::Of(*display).ContainsScreenPoint(at))
            return Named({displayObjects_[n], displays_[n]});
    }
    return {};
}

// A part that names itself stands for nothing.
Tooltips::Target Tooltips::Named(Target target) { return target.entry->text ? target : Target{}; }

void Tooltips::Show(const Target& target, glm::vec2 pointer, bool finger) {
    GameObject* box = box_.get();
    Text* label = label_.get();
    Canvas* canvas = box ? Canvas::Of(*box) : nullptr;
    if (!label || !canvas) return;
    const Engine& engine = Engine::Current();
    label->text = std::string(target.entry->text->english);
    const glm::vec2 size = SizeFor(TextTable::Current().Translate(label->text, label->gameObject().name()));
    const float scale = canvas->scaleFactor();
    TooltipPlacement placement{ScreenRectOf(*target.object), pointer, size * scale,
                               glm::vec2(engine.screenWidth(), engine.screenHeight()), scale, finger};
    shownRect_ = placement.Place();
    RectTransform& rect = RectTransform::Of(*box);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(shownRect_.min() / scale);
    box->SetActive(true);
    shown_ = target.entry;
    shownScreen_ = {engine.screenWidth(), engine.screenHeight()};
}

void Tooltips::Hide() {
    if (GameObject* box = box_.get(); box && box->activeSelf()) box->SetActive(false);
    shown_ = nullptr;
    asked_ = false;
}
