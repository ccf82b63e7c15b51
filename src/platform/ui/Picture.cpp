/*
 * Turns vector shapes into pixels by way of signed distances. Rasterize asks Distance how far each
 * pixel centre lies from a shape's edge, turns that into coverage and blends the shape over what
 * earlier shapes left, so later shapes lie on top. Colours stay premultiplied by alpha while
 * blending and are divided out again when the bytes are written. The factory functions fill only
 * the fields that their kind of shape reads.
 */
#include "platform/ui/Picture.h"

#include <algorithm>
#include <cmath>

namespace {
// Signed distance from p to the shape's edge: negative inside.
float Outline(float d, float thickness) { return thickness > 0.0f ? std::abs(d + thickness * 0.5f) - thickness * 0.5f : d; }

// Folds the point into one quadrant by symmetry, with q measured from the centre of the corner
// arc. For a rectangle from 0,0 to 10,10 with radius 2, the point 10,5 gives q = 2,-3 and a
// distance of 2 + 0 - 2 = 0, on the edge.
float RoundedRectDistance(const PictureShape& s, glm::vec2 p) {
    glm::vec2 center = (s.min + s.max) * 0.5f;
    glm::vec2 half = glm::abs(s.max - s.min) * 0.5f;
    // A radius over half the shorter side is cut to it, so the corner arcs cannot overlap.
    float r = std::clamp(s.radius, 0.0f, std::min(half.x, half.y));
    glm::vec2 q = glm::abs(p - center) - half + glm::vec2(r);
    float d = glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    // The outline lies inward from the edge: with thickness 2, d = 0 and d = -2 both give 0, and d
    // = -1 gives -1.
    return Outline(d, s.thickness);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 pa = p - a, ba = b - a;
    float len2 = glm::dot(ba, ba);
    // Coinciding ends would divide by zero; h = 0 then measures the distance to point a.
    float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

float PolygonDistance(const std::vector<glm::vec2>& pts, glm::vec2 p) {
    // So far away that coverage comes out as 0 and nothing is painted.
    if (pts.size() < 3) return 1e9f;
    float nearest = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        nearest = std::min(nearest, SegmentDistance(p, pts[j], pts[i]));
        // The strict test on both ends counts a corner shared by two edges once, and keeps
        // horizontal edges from the division below.
        bool crosses = (pts[i].y > p.y) != (pts[j].y > p.y);
        if (crosses && p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

float Distance(const PictureShape& s, glm::vec2 p) {
    switch (s.kind) {
        case PictureShape::Kind::RoundedRect: return RoundedRectDistance(s, p);
        case PictureShape::Kind::Circle: return Outline(glm::length(p - s.center) - s.radius, s.thickness);
        case PictureShape::Kind::Polygon: return PolygonDistance(s.points, p);
        case PictureShape::Kind::Line:
            if (s.points.size() < 2) return 1e9f;
            return SegmentDistance(p, s.points[0], s.points[1]) - s.width * 0.5f;
    }
    return 1e9f;
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

PictureShape PictureShape::RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color, float thickness) {
    PictureShape s;
    s.kind = Kind::RoundedRect;
    s.min = glm::min(min, max);
    s.max = glm::max(min, max);
    s.radius = radius;
    s.color = color;
    s.thickness = thickness;
    return s;
}

PictureShape PictureShape::Circle(glm::vec2 center, float radius, glm::vec4 color, float thickness) {
    PictureShape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = radius;
    s.color = color;
    s.thickness = thickness;
    return s;
}

PictureShape PictureShape::Polygon(std::vector<glm::vec2> points, glm::vec4 color) {
    PictureShape s;
    s.kind = Kind::Polygon;
    s.points = std::move(points);
    s.color = color;
    return s;
}

PictureShape PictureShape::Line(glm::vec2 from, glm::vec2 to, float width, glm::vec4 color) {
    PictureShape s;
    s.kind = Kind::Line;
    s.points = {from, to};
    s.width = width;
    s.color = color;
    return s;
}

std::vector<uint8_t> Picture::Rasterize() const {
    int w = std::max(width, 0), h = std::max(height, 0);
    std::vector<glm::vec4> premultiplied(static_cast<size_t>(w) * static_cast<size_t>(h), glm::vec4(0.0f));
    for (const PictureShape& shape : shapes)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // One pixel of soft edge: coverage falls from 1 to 0 across the boundary.
                float coverage = std::clamp(0.5f - Distance(shape, centre), 0.0f, 1.0f);
                float a = coverage * shape.color.w;
                if (a <= 0.0f) continue;
                glm::vec4& dst = premultiplied[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
                // Half-opaque white over opaque black leaves colour 0.5 and alpha 0.5 + 1 * 0.5 =
                // 1.
                dst = glm::vec4(glm::vec3(shape.color) * a, a) + dst * (1.0f - a);
            }
    std::vector<uint8_t> rgba;
    rgba.reserve(premultiplied.size() * 4);
    for (const glm::vec4& p : premultiplied) {
        glm::vec3 straight = p.w > 0.0f ? glm::vec3(p) / p.w : glm::vec3(0.0f);
        rgba.insert(rgba.end(), {ToByte(straight.x), ToByte(straight.y), ToByte(straight.z), ToByte(p.w)});
    }
    return rgba;
}
