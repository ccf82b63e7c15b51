/*
 * Composes the castle and upgrade pictures from coloured shapes and adds them to a picture set
 * under the names the pages use. Shapes are listed back to front, so a fill must follow its darker
 * edge or backing, and y grows upwards.
 */
#include "scenes/tutorial/TutorialPictures.h"

#include "platform/ui/PictureSet.h"

namespace pictures {
namespace {

using Shape = PictureShape;

constexpr glm::vec4 kStone{0.62f, 0.62f, 0.66f, 1.0f};
constexpr glm::vec4 kStoneDark{0.40f, 0.40f, 0.45f, 1.0f};
constexpr glm::vec4 kDoor{0.30f, 0.18f, 0.10f, 1.0f};
constexpr glm::vec4 kGreen{0.25f, 0.80f, 0.30f, 1.0f};
constexpr glm::vec4 kBarBack{0.15f, 0.10f, 0.10f, 1.0f};
constexpr glm::vec4 kFoe{0.75f, 0.15f, 0.12f, 1.0f};
constexpr glm::vec4 kGoldFill{1.0f, 0.80f, 0.20f, 1.0f};
constexpr glm::vec4 kGoldEdge{0.72f, 0.50f, 0.08f, 1.0f};

// Battlements along the top of a wall from x0 to x1 at height y.
void Merlons(std::vector<Shape>& shapes, float x0, float x1, float y, glm::vec4 colour) {
    // A merlon is 6 wide with a gap of 4, and is added only if it fits whole: from 10 to 30 they
    // start at 10 and 20, and one at 30 would end at 36.
    for (float x = x0; x + 6 <= x1; x += 10) shapes.push_back(Shape::RoundedRect({x, y}, {x + 6, y + 7}, 1, colour));
}

// A keep between two towers, its hit-point bar above it, foes closing in from both sides.
Picture Castle() {
    // The green bar runs from 26 to 84 inside a backing from 24 to 104, so it looks about three
    // quarters full.
    std::vector<Shape> shapes = {
        Shape::RoundedRect({10, 10}, {30, 70}, 2, kStoneDark), Shape::RoundedRect({98, 10}, {118, 70}, 2, kStoneDark),
        Shape::RoundedRect({28, 10}, {100, 56}, 2, kStone),    Shape::RoundedRect({54, 10}, {74, 36}, 9, kDoor),
        Shape::RoundedRect({24, 92}, {104, 102}, 3, kBarBack), Shape::RoundedRect({26, 94}, {84, 100}, 2, kGreen),
    };
    Merlons(shapes, 10, 30, 70, kStoneDark);
    Merlons(shapes, 98, 118, 70, kStoneDark);
    Merlons(shapes, 30, 98, 56, kStone);
    // The bodies span 0 to 8 and 120 to 128, clear of the towers' outer sides at 10 and 118.
    for (float x : {0.0f, 120.0f}) {
        shapes.push_back(Shape::Circle({x + 4, 24}, 5, kFoe));
        shapes.push_back(Shape::RoundedRect({x, 8}, {x + 8, 19}, 2, kFoe));
    }
    return {kTutorialCastle, 128, 110, std::move(shapes)};
}

// A gold arrow rising from a coin.
Picture Upgrade() {
    return {kTutorialUpgrade,
            96,
            96,
            {Shape::Circle({48, 28}, 24, kGoldEdge), Shape::Circle({48, 28}, 19, kGoldFill),
             Shape::Polygon({{48, 94}, {20, 62}, {36, 62}, {36, 40}, {60, 40}, {60, 62}, {76, 62}}, kGoldEdge),
             Shape::Polygon({{48, 88}, {27, 65}, {40, 65}, {40, 44}, {56, 44}, {56, 65}, {69, 65}}, kGoldFill)}};
}

}  // namespace

// The scene builder looks only for the castle before calling this, so both pictures must be added
// together.
void RegisterTutorialPictures(PictureSet& set) {
    set.Add(Castle());
    set.Add(Upgrade());
}

}  // namespace pictures
