#include "platform/gl/InterfaceGeometry.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/gl/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr std::array<glm::vec2, 4> kUnitCorners = {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};

// Light labels get a dark outline so they read on the battlefield and on bright panels.
constexpr float kOutlineEm = 0.11f;
constexpr float kMaxOutlinePixels = 3.5f;
constexpr float kFieldPerBasePixel = 0.5f / static_cast<float>(FontAtlas::kSpread);

float Luminance(glm::vec4 c) { return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z; }

struct Radial {
    glm::vec2 centre;
    float inward;  // direction from the centre into the rectangle, in turns
    float sweep;   // turns the full fill covers
};

// Where a radial fill turns and which way is "into" the rectangle.
Radial RadialFor(FillMethod method, int origin) {
    if (method == FillMethod::Radial360) {
        const float starts[4] = {-0.25f, 0.5f, 0.25f, 0.0f};  // bottom, left, top, right
        return {glm::vec2(0.5f), starts[std::clamp(origin, 0, 3)], 1.0f};
    }
    if (method == FillMethod::Radial180) {
        const glm::vec2 centres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        const float inward[4] = {0.25f, 0.0f, -0.25f, 0.5f};
        int o = std::clamp(origin, 0, 3);
        return {centres[o], inward[o], 0.5f};
    }
    const glm::vec2 corners[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    const float inward[4] = {0.125f, -0.125f, -0.375f, 0.375f};
    int o = std::clamp(origin, 0, 3);
    return {corners[o], inward[o], 0.25f};
}

// The sweep starts on one side of the inward direction and turns across it; a full
// circle starts at the origin itself.
glm::vec4 RadialData(const Image& image, const Radial& r) {
    float start = r.sweep >= 1.0f ? r.inward : r.inward + (image.fillClockwise ? r.sweep : -r.sweep) * 0.5f;
    return {static_cast<float>(InterfaceLook::Radial), image.fillAmount() * r.sweep, start, image.fillClockwise ? 1.0f : 0.0f};
}

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; }

TextAlignX AlignX(TextAnchor a) {
    int column = static_cast<int>(a) % 3;
    return column == 0 ? TextAlignX::Left : column == 1 ? TextAlignX::Center : TextAlignX::Right;
}

TextAlignY AlignY(TextAnchor a) {
    int row = static_cast<int>(a) / 3;
    return row == 0 ? TextAlignY::Top : row == 1 ? TextAlignY::Middle : TextAlignY::Bottom;
}

// The button that shows its state on this graphic: on the graphic's object, or on its
// parent when the button names a child image as its target.
const Button* ButtonShownBy(const Graphic& graphic) {
    const GameObject* object = &graphic.gameObject();
    for (int level = 0; level < 2 && object; ++level) {
        const Button* button = object->GetComponent<Button>();
        if (button && button->graphic() == &graphic) return button;
        const Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace

glm::vec4 InterfaceGeometry::StateTint(const Graphic& graphic) {
    const Button* button = ButtonShownBy(graphic);
    if (!button) return glm::vec4(1.0f);
    switch (button->state()) {
        case Button::State::Pressed: return {0.78f, 0.78f, 0.78f, 1.0f};
        case Button::State::Disabled: return {0.6f, 0.6f, 0.6f, 0.75f};
        case Button::State::Normal: break;
    }
    return glm::vec4(1.0f);
}

void InterfaceGeometry::AddCanvas(Canvas& canvas) {
    for (Graphic* graphic : canvas.GraphicsInDrawOrder()) {
        if (auto* image = dynamic_cast<Image*>(graphic)) AddImage(*image, canvas);
        else if (auto* text = dynamic_cast<Text*>(graphic)) AddText(*text);
    }
}

void InterfaceGeometry::AddImage(Image& image, Canvas& canvas) {
    glm::vec4 color = image.drawColor() * StateTint(image);
    if (color.w <= 0.0f) return;
    Corners corners = image.rectTransform().GetWorldCorners();
    const std::string& effect = image.material ? image.material->shader() : std::string();
    if (effect == "UI/HoleRect" || effect == "UI/HoleCircle") return AddMask(image, canvas, corners, color);
    AtlasRegion region = pictures_.Find(image.sprite);
    bool filled = image.type == ImageType::Filled;
    if (filled && image.fillAmount() <= 0.0f) return;
    if (filled && (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical))
        return AddStraightFill(image, corners, region, color);
    Look look;
    if (filled && image.fillAmount() < 1.0f) {
        Radial radial = RadialFor(image.fillMethod, image.fillOrigin);
        look.data = RadialData(image, radial);
        look.extra = glm::vec4(radial.centre, 0.0f, 0.0f);
    }
    AddQuad(corners, region.uvMin, region.uvMax, kUnitCorners, color, look);
}

// A horizontal or vertical fill cuts the quad, and its picture with it, at the amount.
void InterfaceGeometry::AddStraightFill(const Image& image, const Corners& corners, const AtlasRegion& region,
                                        glm::vec4 color) {
    bool horizontal = image.fillMethod == FillMethod::Horizontal;
    bool fromFar = image.fillOrigin == 1;  // right, or top
    float from = fromFar ? 1.0f - image.fillAmount() : 0.0f, to = fromFar ? 1.0f : image.fillAmount();
    Corners cut = corners;
    std::array<glm::vec2, 4> local = kUnitCorners;
    for (int i = 0; i < 4; ++i) {
        float& t = horizontal ? local[i].x : local[i].y;
        t = t < 0.5f ? from : to;
        glm::vec3 left = Lerp(corners[0], corners[1], local[i].y), right = Lerp(corners[3], corners[2], local[i].y);
        cut[i] = Lerp(left, right, local[i].x);
    }
    glm::vec2 uvSize = region.uvMax - region.uvMin;
    AddQuad(cut, region.uvMin + uvSize * local[0], region.uvMin + uvSize * local[2], local, color, {});
}

// The guidance mask darkens its whole rectangle but for a hole given in the units of
// its canvas: the vertices carry their canvas coordinates for the shader to compare.
void InterfaceGeometry::AddMask(Image& image, Canvas& canvas, const Corners& corners, glm::vec4 color) {
    Canvas* own = image.canvas();
    Transform& space = (own ? *own : canvas).gameObject().transform();
    std::array<glm::vec2, 4> local;
    for (int i = 0; i < 4; ++i) local[i] = glm::vec2(space.InverseTransformPoint(corners[i]));
    const UIMaterial& m = *image.material;
    glm::vec2 centre(m.GetVector("_Center"));
    Look look;
    if (m.shader() == "UI/HoleRect") {
        look.data = {static_cast<float>(InterfaceLook::HoleRect), centre.x, centre.y, m.GetFloat("_SliderX")};
        look.extra = {m.GetFloat("_SliderY"), 0.0f, 0.0f, 0.0f};
    } else {
        look.data = {static_cast<float>(InterfaceLook::HoleCircle), centre.x, centre.y, m.GetFloat("_Slider")};
    }
    AtlasRegion white = pictures_.white();
    AddQuad(corners, white.uvMin, white.uvMax, local, color, look);
}

// Light labels get a dark outline, about a tenth of their height but never heavier than
// a few pixels on screen (`emPixels` is the em's height on screen; for world canvases the
// units are the world's, and only the tenth applies).
InterfaceGeometry::Look InterfaceGeometry::TextLook(const Text& text, glm::vec4 color, float emPixels) {
    Look look;
    look.data.x = static_cast<float>(InterfaceLook::Text);
    if (Luminance(color) <= 0.55f) return look;
    const Canvas* canvas = text.canvas();
    float em = canvas && canvas->isOverlay() ? std::min(kOutlineEm, kMaxOutlinePixels / std::max(emPixels, 1.0f))
                                             : kOutlineEm;
    look.data.z = std::min(em * static_cast<float>(FontAtlas::kBasePixels) * kFieldPerBasePixel, 0.45f);
    look.extra = glm::vec4(glm::vec3(color) * 0.18f, 0.85f);
    return look;
}

TextLayoutResult LayOutLabel(FontAtlas& font, const Text& text) {
    UIRect rect = text.rectTransform().rect();
    TextBox box;
    box.size = {rect.width, rect.height};
    box.fontSize = static_cast<float>(text.fontSize);
    box.alignX = AlignX(text.alignment);
    box.alignY = AlignY(text.alignment);
    box.wrap = rect.width > 0.0f;
    return LayoutText(font, DecodeUtf8(text.text), box);
}

void InterfaceGeometry::AddText(Text& text) {
    glm::vec4 color = text.drawColor() * StateTint(text);
    if (text.text.empty() || color.w <= 0.0f || text.fontSize <= 0) return;
    RectTransform& rt = text.rectTransform();
    UIRect rect = rt.rect();
    TextLayoutResult layout = LayOutLabel(font_, text);
    const Transform& place = rt.gameObject().transform();
    auto world = [&](glm::vec2 p) { return place.TransformPoint(glm::vec3(rect.x + p.x, rect.y + p.y, 0.0f)); };
    Look look = TextLook(text, color, layout.fontSize * glm::distance(world({0, 0}), world({1, 0})));
    glm::vec2 atlas(font_.size());
    for (const PlacedGlyph& g : layout.glyphs) {
        Corners c = {world(g.min), world({g.min.x, g.max.y}), world(g.max), world({g.max.x, g.min.y})};
        // Atlas rows run from the glyph's top, so v grows downwards on screen.
        glm::vec2 topLeft(g.atlasOrigin), bottomRight(g.atlasOrigin + g.atlasSize);
        AddQuad(c, glm::vec2(topLeft.x, bottomRight.y) / atlas, glm::vec2(bottomRight.x, topLeft.y) / atlas,
                kUnitCorners, color, look);
    }
}

void InterfaceGeometry::AddQuad(const Corners& corners, glm::vec2 uvMin, glm::vec2 uvMax,
                                const std::array<glm::vec2, 4>& local, glm::vec4 color, const Look& look) {
    const glm::vec2 uv[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    for (int i : {0, 1, 2, 0, 2, 3})
        vertices_.push_back(InterfaceVertex{corners[i], uv[i], local[i], color, look.data, look.extra});
}
