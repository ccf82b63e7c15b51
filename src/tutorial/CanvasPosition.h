// Where a point of the screen lies on an interface canvas: both highlight holes are
// measured in the local units of their canvas, the units the mask's shader reads.
#pragma once
#include <array>

#include <glm/glm.hpp>

class Canvas;

namespace guidance {

// The world point's x and y taken as a screen point (under an overlay canvas, world
// corners of widgets are screen pixels), in the local coordinates of the canvas's
// rectangle, its centre at the origin. The origin when the canvas is not drawn over
// the screen.
glm::vec2 WorldToCanvasPos(Canvas& canvas, glm::vec3 world);

// Bottom-left, top-left, top-right, bottom-right, as the rectangles give them.
using Corners = std::array<glm::vec3, 4>;

// The centre of a rectangle's world corners, in the canvas's coordinates.
glm::vec2 CanvasCentre(Canvas& canvas, const Corners& corners);

}  // namespace guidance
