// A picture the game content describes in vector shapes on a small pixel canvas
// (origin bottom-left, y up), which the renderer rasterises once at start-up.
// Shapes are painted in order over a transparent background with antialiased edges.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct PictureShape {
    enum class Kind { RoundedRect, Circle, Polygon, Line };
    Kind kind = Kind::RoundedRect;
    glm::vec4 color{1.0f};           // RGBA 0..1
    glm::vec2 min{0.0f}, max{0.0f};  // RoundedRect corners
    glm::vec2 center{0.0f};          // Circle centre
    float radius = 0.0f;             // corner radius (RoundedRect) or radius (Circle)
    float thickness = 0.0f;          // outline width for RoundedRect and Circle; 0 = filled
    std::vector<glm::vec2> points;   // Polygon corners (any winding; even-odd fill), Line ends
    float width = 1.0f;              // Line width (round caps)

    static PictureShape RoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 color,
                                    float thickness = 0.0f);
    static PictureShape Circle(glm::vec2 center, float radius, glm::vec4 color, float thickness = 0.0f);
    static PictureShape Polygon(std::vector<glm::vec2> points, glm::vec4 color);
    static PictureShape Line(glm::vec2 from, glm::vec2 to, float width, glm::vec4 color);
};

struct Picture {
    std::string name;
    int width = 64;
    int height = 64;
    std::vector<PictureShape> shapes;

    // RGBA8 pixels, straight alpha, width x height, first row at the bottom (as an
    // OpenGL texture upload expects).
    std::vector<uint8_t> Rasterize() const;
};
