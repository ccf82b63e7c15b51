/*
 * Converts screen points to canvas coordinates, one point at a time or as the centre of a
 * rectangle.
 */
#include "tutorial/CanvasPosition.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace guidance {

glm::vec2 WorldToCanvasPos(Canvas& canvas, glm::vec3 world) {
    glm::vec2 local(0.0f);
    if (!canvas.rectTransform().ScreenPointToLocalPointInRectangle(glm::vec2(world), local)) return glm::vec2(0.0f);
    return local;
}

// Corners spanning x 100 to 300 and y 50 to 150 give the screen point (200, 100), which is then
// converted.
glm::vec2 CanvasCentre(Canvas& canvas, const Corners& corners) {
    glm::vec3 centre(corners[0].x + (corners[3].x - corners[0].x) * 0.5f,
                     corners[0].y + (corners[1].y - corners[0].y) * 0.5f, 0.0f);
    return WorldToCanvasPos(canvas, centre);
}

}  // namespace guidance
