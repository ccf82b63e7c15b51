/*
 * Draws one castle picture per tier from plain shapes on a field of 128 by 128 units, with y
 * growing upwards. TierPicture gathers the shapes from background to foreground, calling a helper
 * for each part of the castle the tier has, and RegisterCastlePictures adds the results to the
 * set. The helpers rely on each other's coordinates, so moving one part can leave another hanging
 * in the air.
 */
#include "scenes/pictures/CastlePictures.h"

#include <vector>

#include "platform/ui/PictureSet.h"

namespace pictures {
namespace {

using Shape = PictureShape;

constexpr glm::vec4 kSky{0.55f, 0.76f, 0.95f, 1.0f};
constexpr glm::vec4 kGrass{0.36f, 0.60f, 0.28f, 1.0f};
constexpr glm::vec4 kStone{0.62f, 0.62f, 0.66f, 1.0f};
constexpr glm::vec4 kDarkStone{0.42f, 0.42f, 0.47f, 1.0f};
constexpr glm::vec4 kMarble{0.92f, 0.90f, 0.86f, 1.0f};
constexpr glm::vec4 kRoof{0.70f, 0.18f, 0.13f, 1.0f};
constexpr glm::vec4 kGold{0.98f, 0.78f, 0.20f, 1.0f};
constexpr glm::vec4 kTimber{0.48f, 0.31f, 0.16f, 1.0f};
constexpr glm::vec4 kDark{0.16f, 0.12f, 0.10f, 1.0f};
constexpr glm::vec4 kBlue{0.18f, 0.34f, 0.80f, 1.0f};
constexpr glm::vec4 kRoyal{0.50f, 0.18f, 0.66f, 1.0f};

void Add(std::vector<Shape>& shapes, std::vector<Shape> more) { shapes.insert(shapes.end(), more.begin(), more.end()); }

// A square tower from x0 to x1 up to `top`, under a pointed roof.
void Tower(std::vector<Shape>& shapes, float x0, float x1, float bottom, float top, glm::vec4 wall, glm::vec4 roof) {
    // The roof overhangs the walls by 3 on each side and rises 16 above them, so a tower with its
    // top at 86 peaks at 102.
    Add(shapes, {Shape::RoundedRect({x0, bottom}, {x1, top}, 1, wall),
                 Shape::Polygon({{x0 - 3, top}, {x1 + 3, top}, {(x0 + x1) / 2, top + 16}}, roof)});
}

// The keep and its two towers: every tier has them.
void Keep(std::vector<Shape>& shapes, int tier) {
    glm::vec4 wall = tier == 5 ? kMarble : kStone;
    glm::vec4 roof = tier == 5 ? kGold : kRoof;
    Tower(shapes, 26, 42, 24, 86, wall, roof);
    Tower(shapes, 86, 102, 24, 86, wall, roof);
    Add(shapes, {Shape::RoundedRect({40, 24}, {88, 76}, 1, tier == 5 ? kMarble : kDarkStone),
                 Shape::RoundedRect({56, 24}, {72, 46}, 6, kDark)});
}

// Pointed stakes along the front.
void Palisade(std::vector<Shape>& shapes) {
    // Twelve stakes, from x 8 to x 118, each 9 wide with a gap of 1; the last ends at 127, just
    // inside the picture.
    for (float x = 8; x < 120; x += 10)
        shapes.push_back(Shape::Polygon({{x, 10}, {x + 9, 10}, {x + 9, 34}, {x + 4.5f, 42}, {x, 34}}, kTimber));
}

// A stone wall with merlons and its gate.
void Wall(std::vector<Shape>& shapes, int tier) {
    glm::vec4 wall = tier == 5 ? kMarble : kStone;
    glm::vec4 merlon = tier == 5 ? kGold : kDarkStone;
    shapes.push_back(Shape::RoundedRect({6, 8}, {122, 40}, 2, wall));
    // Ten merlons, from x 6 to x 114; the last ends at 121, within the wall's right edge at 122.
    for (float x = 6; x < 120; x += 12) shapes.push_back(Shape::RoundedRect({x, 40}, {x + 7, 47}, 1, merlon));
    Add(shapes, {Shape::RoundedRect({52, 8}, {76, 34}, 10, kDark), Shape::RoundedRect({55, 8}, {73, 30}, 8, kTimber)});
}

// Round towers at both ends of the wall.
void OuterTowers(std::vector<Shape>& shapes, int tier) {
    glm::vec4 wall = tier == 5 ? kMarble : kStone;
    glm::vec4 roof = tier == 5 ? kGold : kRoof;
    Tower(shapes, 2, 20, 8, 60, wall, roof);
    Tower(shapes, 108, 126, 8, 60, wall, roof);
}

void Flag(std::vector<Shape>& shapes, float x, float top, glm::vec4 cloth) {
    Add(shapes, {Shape::Line({x, top}, {x, top + 22}, 2, kDark),
                 Shape::Polygon({{x + 1, top + 22}, {x + 16, top + 18}, {x + 1, top + 13}}, cloth)});
}

// The poles stand on other parts: x 11 and 117 are the middles of the outer towers, whose roofs
// peak at 60 + 16 = 76, and x 64 is the middle of the keep, whose top is also 76. Banners
// therefore need a tier that has OuterTowers.
void Banners(std::vector<Shape>& shapes, int tier) {
    glm::vec4 cloth = tier == 5 ? kRoyal : kBlue;
    Flag(shapes, 11, 76, cloth);
    Flag(shapes, 117, 76, tier == 5 ? kRoyal : kRoof);
    Flag(shapes, 64, 76, cloth);
}

// A gold crown over the keep and sparkles: the highest tier.
void Crown(std::vector<Shape>& shapes) {
    Add(shapes, {Shape::Polygon({{48, 76}, {80, 76}, {84, 90}, {74, 82}, {64, 94}, {54, 82}, {44, 90}}, kGold),
                 Shape::Circle({64, 94}, 3, kMarble), Shape::Circle({30, 110}, 2.5f, kGold),
                 Shape::Circle({100, 112}, 2.5f, kGold)});
}

// Tiers count from 1 and must have a name in kCastleTiers. Tier 1 has the palisade, tier 2 swaps
// it for the wall, 3 adds the outer towers, 4 the banners and 5 the crown with marble and gold. A
// sixth name would be drawn just like tier 4, as the richest look is tied to exactly 5.
Picture TierPicture(int tier) {
    std::vector<Shape> shapes = {Shape::RoundedRect({0, 0}, {128, 128}, 14, kSky),
                                 Shape::RoundedRect({0, 0}, {128, 30}, 14, kGrass)};
    if (tier >= 3) OuterTowers(shapes, tier);
    Keep(shapes, tier);
    if (tier == 1) Palisade(shapes);
    if (tier >= 2) Wall(shapes, tier);
    if (tier >= 4) Banners(shapes, tier);
    if (tier == 5) Crown(shapes);
    return {kCastleTiers[static_cast<size_t>(tier - 1)], 128, 128, std::move(shapes)};
}

}  // namespace

void RegisterCastlePictures(PictureSet& set) {
    for (int tier = 1; tier <= static_cast<int>(kCastleTiers.size()); ++tier) set.Add(TierPicture(tier));
}

}  // namespace pictures
