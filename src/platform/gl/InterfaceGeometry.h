// Turns the widgets of the interface canvases into textured triangles for one draw:
// images (pictures, colour, horizontal, vertical and radial fills, the guidance
// mask effects), text labels from the glyph atlas, and the tints of buttons that are
// pressed or disabled. Knows nothing of OpenGL, so it is tested without a window.
#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/gl/FontAtlas.h"
#include "platform/gl/PictureAtlas.h"
#include "platform/gl/TextLayout.h"

class Canvas;
class Graphic;
class Image;
class Text;

// How the interface shader draws a vertex's triangle (its data.x).
enum class InterfaceLook { Picture = 0, Text = 1, Radial = 2, HoleRect = 3, HoleCircle = 4 };

struct InterfaceVertex {
    glm::vec3 position{0.0f};  // world space: screen pixels for overlay canvases
    glm::vec2 uv{0.0f};
    glm::vec2 local{0.0f};     // 0..1 across the widget, or canvas units for the mask
    glm::vec4 color{1.0f};
    glm::vec4 data{0.0f};      // x: the look; the rest depends on it
    glm::vec4 extra{0.0f};
};

// A text label laid out in its rectangle as the interface draws it (box units: the
// rectangle's bottom-left is the origin). The layout test measures labels with it too.
TextLayoutResult LayOutLabel(FontAtlas& font, const Text& text);

class InterfaceGeometry {
public:
    InterfaceGeometry(FontAtlas& font, const PictureAtlas& pictures) : font_(font), pictures_(pictures) {}

    // Appends the widgets of a root canvas, back to front.
    void AddCanvas(Canvas& canvas);
    void Clear() { vertices_.clear(); }
    const std::vector<InterfaceVertex>& vertices() const { return vertices_; }

    // Colour factor that shows a button's state on its target graphic.
    static glm::vec4 StateTint(const Graphic& graphic);

private:
    using Corners = std::array<glm::vec3, 4>;  // bottom-left, top-left, top-right, bottom-right
    struct Look {
        glm::vec4 data{0.0f};
        glm::vec4 extra{0.0f};
    };
    void AddImage(Image& image, Canvas& canvas);
    void AddStraightFill(const Image& image, const Corners& corners, const AtlasRegion& region, glm::vec4 color);
    void AddMask(Image& image, Canvas& canvas, const Corners& corners, glm::vec4 color);
    void AddText(Text& text);
    static Look TextLook(const Text& text, glm::vec4 color, float emPixels);
    void AddQuad(const Corners& corners, glm::vec2 uvMin, glm::vec2 uvMax, const std::array<glm::vec2, 4>& local,
                 glm::vec4 color, const Look& look);

    FontAtlas& font_;
    const PictureAtlas& pictures_;
    std::vector<InterfaceVertex> vertices_;
};
