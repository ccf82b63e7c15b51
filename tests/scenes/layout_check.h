// What the screen shows, read the way the renderer draws it, and the layout faults in
// it: a text that runs out of its box, off the screen or onto a frame, and a text that
// covers, or is covered by, something the player must read or press.
//
// The rule, in draw order (overlay canvases by sorting order, then hierarchy, later
// siblings on top; the bars standing in the field under every overlay):
// - A text is laid out with the game's font as the renderer lays it out; its ink is the
//   union of its glyphs (without the outline). Buttons, toggles and sliders (with the
//   images they are made of) and every other image drawn almost opaque (a panel's box)
//   are read or pressed; an image drawn see-through (a dimming shade, the tutorial's
//   mask, a strip behind the forecast) is read through; an opaque image over the whole
//   screen is its backdrop.
// - A text lies inside its box (the laid-out lines no wider and no higher than the
//   rectangle) and inside the screen; on a framed picture (a panel, a button face: a
//   paper shape inside a frame shape, stretched over the widget) it keeps a little way
//   inside the paper of the nearest one it lies on, so it never touches the frame.
// - A text overlaps no other text, and no opaque control or box drawn after it (it is
//   covered) or before it (it covers it), unless that one is its own object, an
//   ancestor or a descendant (a label on its button), or a box of its own panel it lies
//   wholly on (a line on the panel's backing).
// - Out of sight on purpose, and so no fault: what a shade drawn between dims, when it
//   is part of the screen as it opened or one of its notes (a text on no image): a
//   panel over the battle screen. And what a box of its own panel covers whole (the
//   sale question over the turret panel). A panel the player opened must not lie under
//   another one: it should have closed.
// - A text drawn over a see-through box of another panel crosses it; a shade over the
//   whole screen is what the panels over it are drawn on. A text under a shade is
//   dimmed on purpose.
// - A bar standing in the field (the castle's) is one control: its own label reads on
//   its frame; the screen's texts keep off it. Damage numbers float in the field: they
//   may cross the field's bars and lie under anything, and cover nothing of the screen.
// - A tooltip (its own canvas "Tooltip", over every other) names the control under the
//   pointer for a moment: what it lies over is no fault; its text keeps to its box and
//   the screen.
#pragma once
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

class FontAtlas;
class Graphic;

namespace layout_check {

struct Box {
    glm::vec2 min{0.0f}, max{0.0f};
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
};

enum class Role { Text, Control, Panel, Shade, Backdrop };

// One widget as it is drawn.
struct Drawn {
    const Graphic* graphic = nullptr;
    std::string path;
    std::string text;     // texts: what the label shows
    Role role = Role::Panel;
    int order = 0;        // back to front
    int layer = 0;        // the root canvas it is drawn with, in draw order (world canvases below 0)
    bool field = false;   // stands in, or floats over, the battlefield
    Box rect;             // the widget's rectangle on screen
    Box ink;              // texts: the glyphs as drawn
    glm::vec2 extent{0};  // texts: the laid-out lines, in canvas units
    glm::vec2 size{0};    // texts: the box, in canvas units
    bool wholeScreen = false;  // images: it covers the whole screen
    // Texts on a framed picture (a panel, a button): the paper inside the frame, with
    // the corners' radii, on screen; empty when the text lies on none.
    Box paper;
    glm::vec2 paperRadius{0.0f};
    std::string framePath;
    float margin = 0.0f;     // screen pixels a text keeps from a frame
    bool opened = false;     // a part of a panel the player opened since the screen opened
    bool tip = false;        // a part of the tooltip
};

// The paths of what is drawn: the screen as it opened, to tell the panels opened since.
std::set<std::string> Paths(const std::vector<Drawn>& screen);

// Every widget drawn now on the current engine's screen, back to front; those whose path
// is not in `opening` are marked opened.
std::vector<Drawn> Screen(FontAtlas& font, const std::set<std::string>& opening);
// The faults of a screen, one readable line each.
std::vector<std::string> Faults(const std::vector<Drawn>& screen, glm::vec2 screenSize);

}  // namespace layout_check
