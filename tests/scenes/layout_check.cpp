#include "layout_check.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "enemies/TextController.h"
#include "names/TooltipWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/gl/FontAtlas.h"
#include "platform/gl/InterfaceGeometry.h"
#include "platform/gl/TextLayout.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIMaterial.h"

namespace layout_check {
namespace {

// An image drawn at least this opaque hides what lies under it.
constexpr float kOpaque = 0.9f;
// Below this it is not seen at all (a click catcher).
constexpr float kUnseen = 0.02f;
// Screen pixels two rectangles may share before they overlap (antialiased edges, rounding).
constexpr float kTouch = 2.0f;
// Canvas units a laid-out text may pass its box by (the renderer's own best-fit slack).
constexpr float kBoxSlack = 0.5f;
constexpr size_t kShownBytes = 40;
// Canvas units a text keeps clear of the frame of the picture it lies on.
constexpr float kPaperMargin = 4.0f;

// Where a point of a widget lands on the screen: overlay canvases are in screen pixels
// already, a world-space canvas is seen through the battle camera.
struct Projection {
    bool world = false;
    const Camera* camera = nullptr;
    glm::vec2 operator()(glm::vec3 p) const {
        if (!world) return glm::vec2(p);
        return camera ? glm::vec2(camera->WorldToScreenPoint(p)) : glm::vec2(-1e6f);
    }
};

Box Bounds(const std::array<glm::vec2, 4>& points) {
    Box box{points[0], points[0]};
    for (glm::vec2 p : points) {
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

Box Join(const Box& a, const Box& b) {
    if (a.empty()) return b;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Box Meet(const Box& a, const Box& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

bool Overlap(const Box& a, const Box& b) {
    Box common = Meet(a, b);
    return common.max.x - common.min.x > kTouch && common.max.y - common.min.y > kTouch;
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.min.x >= outer.min.x - kTouch && inner.min.y >= outer.min.y - kTouch &&
           inner.max.x <= outer.max.x + kTouch && inner.max.y <= outer.max.y + kTouch;
}

Box RectOnScreen(const Graphic& graphic, const Projection& project) {
    auto corners = graphic.rectTransform().GetWorldCorners();
    return Bounds({project(corners[0]), project(corners[1]), project(corners[2]), project(corners[3])});
}

bool PartOfControl(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        if (o->GetComponent<Button>() || o->GetComponent<Toggle>() || o->GetComponent<Slider>()) return true;
        if (o != &object) return false;  // the object and its parent: a button's face, a slider's fill
    }
    return false;
}

// The tutorial's mask darkens everything but a hole, whatever its colour's alpha.
bool IsMask(const Image& image) {
    return image.material && (image.material->shader() == "UI/HoleRect" || image.material->shader() == "UI/HoleCircle");
}

bool Visible(const Image& image) {
    if (image.drawColor().w <= kUnseen) return false;
    return image.type != ImageType::Filled || image.fillAmount() > 0.0f;
}

Role RoleOf(const Image& image, const Box& rect, glm::vec2 screenSize) {
    if (image.drawColor().w < kOpaque || IsMask(image)) return Role::Shade;
    if (Inside(Box{{0.0f, 0.0f}, screenSize}, rect)) return Role::Backdrop;
    return PartOfControl(image.gameObject()) ? Role::Control : Role::Panel;
}

// The paper of a framed picture: a filled rounded rectangle painted inside a first one
// that fills the picture.
const PictureShape* PaperOf(const Picture& picture) {
    if (picture.shapes.size() < 2) return nullptr;
    const PictureShape& frame = picture.shapes.front();
    const PictureShape& paper = picture.shapes.back();
    auto filledRect = [](const PictureShape& s) { return s.kind == PictureShape::Kind::RoundedRect && s.thickness == 0.0f; };
    if (!filledRect(frame) || !filledRect(paper)) return nullptr;
    const glm::vec2 size(static_cast<float>(picture.width), static_cast<float>(picture.height));
    if (frame.min != glm::vec2(0.0f) || frame.max != size) return nullptr;
    return paper.min.x > 0.0f && paper.min.y > 0.0f && paper.max.x < size.x && paper.max.y < size.y ? &paper : nullptr;
}

// The paper of the nearest framed picture the text lies on (its object or an ancestor).
void FindPaper(const Text& text, const Projection& project, Drawn& out) {
    const PictureSet& pictures = Engine::Current().System<PictureSet>();
    for (const Transform* t = &text.transform(); t; t = t->parent()) {
        const Image* image = t->gameObject().GetComponent<Image>();
        const Picture* picture = image && image->enabled() && !image->sprite.empty() ? pictures.Find(image->sprite) : nullptr;
        const PictureShape* paper = picture ? PaperOf(*picture) : nullptr;
        if (!paper) continue;
        const Box rect = RectOnScreen(*image, project);
        const glm::vec2 scale = (rect.max - rect.min) / glm::vec2(static_cast<float>(picture->width), static_cast<float>(picture->height));
        out.paper = {rect.min + paper->min * scale, rect.min + paper->max * scale};
        out.paperRadius = paper->radius * scale;
        out.framePath = image->gameObject().path();
        const Canvas* canvas = text.canvas();
        out.margin = kPaperMargin * (canvas ? canvas->scaleFactor() : 1.0f);
        return;
    }
}

// Whether the ink keeps `margin` inside the paper, its rounded corners included.
bool OnThePaper(const Drawn& t) {
    const Box inner{t.paper.min + t.margin, t.paper.max - t.margin};
    if (!Inside(t.ink, inner)) return false;
    const glm::vec2 radius = glm::max(t.paperRadius - t.margin, glm::vec2(0.0f));
    if (radius.x <= 0.0f || radius.y <= 0.0f) return true;
    const std::array<glm::vec2, 4> corners = {t.ink.min, glm::vec2(t.ink.min.x, t.ink.max.y), t.ink.max,
                                              glm::vec2(t.ink.max.x, t.ink.min.y)};
    for (glm::vec2 p : corners) {
        const glm::vec2 centre = glm::clamp(p, inner.min + radius, inner.max - radius);
        const glm::vec2 off = (p - centre) / radius;
        if (glm::dot(off, off) > 1.0f + 1e-3f) return false;
    }
    return true;
}

// The text laid out in its rectangle by the interface renderer's own layout.
void LayOut(const Text& text, FontAtlas& font, const Projection& project, Drawn& out) {
    RectTransform& rt = text.rectTransform();
    UIRect rect = rt.rect();
    TextLayoutResult layout = LayOutLabel(font, text);
    const Transform& place = rt.gameObject().transform();
    auto screen = [&](glm::vec2 p) { return project(place.TransformPoint(glm::vec3(rect.x + p.x, rect.y + p.y, 0.0f))); };
    // A glyph's quad carries the distance field's spread around the letter.
    const float spread = static_cast<float>(FontAtlas::kSpread) * layout.fontSize / FontAtlas::kBasePixels;
    for (const PlacedGlyph& g : layout.glyphs) {
        glm::vec2 lo = g.min + spread, hi = g.max - spread;
        out.ink = Join(out.ink, Bounds({screen(lo), screen({lo.x, hi.y}), screen(hi), screen({hi.x, lo.y})}));
    }
    out.extent = layout.extent;
    out.size = {rect.width, rect.height};
}

bool UnderSpawner(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().name() == "EnemyManager") return true;
    return false;
}

void AddCanvas(Canvas& canvas, int layer, FontAtlas& font, glm::vec2 screenSize, std::vector<Drawn>& out) {
    Projection project{layer < 0, Camera::main()};
    for (Graphic* graphic : canvas.GraphicsInDrawOrder()) {
        Drawn d;
        d.graphic = graphic;
        d.path = graphic->gameObject().path();
        d.layer = layer;
        d.field = layer < 0 || graphic->GetComponent<TextController>();
        d.tip = canvas.rootCanvas().gameObject().name() == widgets::tooltips::kTipCanvas;
        d.rect = RectOnScreen(*graphic, project);
        if (auto* text = dynamic_cast<Text*>(graphic)) {
            if (text->text.empty() || text->fontSize <= 0 || text->drawColor().w <= kUnseen) continue;
            d.role = Role::Text;
            d.text = text->text;
            LayOut(*text, font, project, d);
            if (layer >= 0) FindPaper(*text, project, d);
        } else if (auto* image = dynamic_cast<Image*>(graphic)) {
            if (!Visible(*image)) continue;
            d.role = RoleOf(*image, d.rect, screenSize);
            d.wholeScreen = Inside(Box{{0.0f, 0.0f}, screenSize}, d.rect);
        } else {
            continue;
        }
        d.order = static_cast<int>(out.size());
        out.push_back(std::move(d));
    }
}

// A text with no image under it (the pause note) is a note of the screen, not a panel.
bool OnAPanel(const Graphic& graphic) {
    if (!dynamic_cast<const Text*>(&graphic)) return true;
    for (const Transform* t = graphic.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Image>()) return true;
    return false;
}

bool Related(const GameObject& a, const GameObject& b) {
    for (const Transform* t = &a.transform(); t; t = t->parent())
        if (&t->gameObject() == &b) return true;
    for (const Transform* t = &b.transform(); t; t = t->parent())
        if (&t->gameObject() == &a) return true;
    return false;
}

std::string Shown(const Drawn& d) {
    size_t end = std::min(d.text.size(), kShownBytes);
    while (end < d.text.size() && (static_cast<unsigned char>(d.text[end]) & 0xC0) == 0x80) ++end;  // whole characters
    std::string shown = end < d.text.size() ? d.text.substr(0, end) + "..." : d.text;
    return d.path + " \"" + shown + "\"";
}

std::string Size(glm::vec2 s) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.0fx%.0f", static_cast<double>(s.x), static_cast<double>(s.y));
    return buffer;
}

bool Floats(const Drawn& d) { return d.field && d.layer >= 0; }

const Box& Area(const Drawn& d) { return d.role == Role::Text ? d.ink : d.rect; }

// Parts of one panel: their nearest common object is not a canvas.
bool SamePanel(const Drawn& a, const Drawn& b) {
    for (const Transform* x = &a.graphic->transform(); x; x = x->parent())
        for (const Transform* y = &b.graphic->transform(); y; y = y->parent())
            if (x == y) return !x->gameObject().GetComponent<Canvas>();
    return false;
}

// Whether `lower` is out of sight under `upper` on purpose: a shade drawn between dims
// it and it is part of the screen as it opened (a panel over the battle screen), or a
// box of its own panel covers it whole (the panel's own question over its content).
bool HiddenBetween(const std::vector<Drawn>& screen, const Drawn& lower,
                   const Drawn& upper) {
    for (int n = lower.order + 1; n <= upper.order; ++n) {
        const Drawn& between = screen[n];
        if (between.role == Role::Shade && !lower.opened && Overlap(Area(lower), between.rect)) return true;
        if (between.role == Role::Panel && SamePanel(between, lower) && Inside(Area(lower), between.rect)) return true;
    }
    return false;
}

std::string Covering(const Drawn& t, const Drawn& d) {
    const std::string other = d.role == Role::Text ? Shown(d) : d.path;
    if (d.role == Role::Shade) return Shown(t) + " breaks through the shade " + other;
    return Shown(t) + (t.order > d.order ? " covers " : " is covered by ") + other;
}

// What is wrong between text `t` and another drawn widget `d`, or "".
std::string PairFault(const std::vector<Drawn>& screen, const Drawn& t,
                      const Drawn& d) {
    if (&t == &d || Related(t.graphic->gameObject(), d.graphic->gameObject())) return "";
    if (t.layer < 0 && d.layer == t.layer) return "";  // one bar in the field
    if (t.tip || d.tip) return "";
    // Damage numbers float in the field: over its bars, under what is drawn after them,
    // and over nothing else of the screen.
    if (Floats(d) || d.role == Role::Backdrop) return "";
    if (Floats(t)) return !d.field && d.order < t.order && Overlap(t.ink, Area(d)) ? Covering(t, d) : "";
    const bool above = t.order > d.order;
    if (d.role == Role::Text && !above) return "";  // reported from the upper text
    if (!Overlap(t.ink, Area(d))) return "";
    if (HiddenBetween(screen, above ? d : t, above ? t : d)) return "";
    if (d.role == Role::Shade && (!above || d.wholeScreen || SamePanel(t, d))) return "";
    // A label on its panel's box.
    if (d.role != Role::Text && above && SamePanel(t, d) && Inside(t.ink, d.rect)) return "";
    return Covering(t, d);
}

}  // namespace

std::vector<Drawn> Screen(FontAtlas& font, const std::set<std::string>& opening) {
    std::vector<Drawn> out;
    const Engine& engine = Engine::Current();
    const glm::vec2 screenSize(static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight()));
    int worldLayer = -1;
    for (Canvas* canvas : Canvas::WorldCanvases())
        if (canvas->gameObject().activeInHierarchy() && !UnderSpawner(canvas->gameObject()))
            AddCanvas(*canvas, worldLayer--, font, screenSize, out);
    int layer = 0;
    for (Canvas* canvas : Canvas::OverlayCanvasesInDrawOrder()) AddCanvas(*canvas, layer++, font, screenSize, out);
    for (Drawn& d : out) d.opened = opening.count(d.path) == 0 && OnAPanel(*d.graphic);
    return out;
}

std::set<std::string> Paths(const std::vector<Drawn>& screen) {
    std::set<std::string> paths;
    for (const Drawn& d : screen) paths.insert(d.path);
    return paths;
}

std::vector<std::string> Faults(const std::vector<Drawn>& screen, glm::vec2 screenSize) {
    std::vector<std::string> faults;
    const Box whole{{0.0f, 0.0f}, screenSize};
    for (const Drawn& t : screen) {
        if (t.role != Role::Text) continue;
        if (t.extent.x > t.size.x + kBoxSlack || t.extent.y > t.size.y + kBoxSlack)
            faults.push_back(Shown(t) + " runs out of its box (" + Size(t.extent) + " in " + Size(t.size) + ")");
        if (!t.field && !t.ink.empty() && !Inside(t.ink, whole)) faults.push_back(Shown(t) + " runs off the screen");
        if (!t.framePath.empty() && !t.ink.empty() && !OnThePaper(t))
            faults.push_back(Shown(t) + " touches the frame of " + t.framePath);
        for (const Drawn& d : screen)
            if (std::string fault = PairFault(screen, t, d); !fault.empty()) faults.push_back(fault);
    }
    return faults;
}

}  // namespace layout_check
