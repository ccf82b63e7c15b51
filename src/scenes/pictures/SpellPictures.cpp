/*
 * Draws the round spell icons and the disc that darkens them, and adds them to a picture set. Each
 * spell's function supplies two disc colours and its own drawing, and Icon puts the common rim and
 * disc beneath. All of them are 96 by 96 around the same middle, so the shade fits over any icon.
 */
#include "scenes/pictures/SpellPictures.h"

#include <cmath>
#include <vector>

#include "platform/ui/PictureSet.h"

namespace pictures {
namespace {

using Shape = PictureShape;

constexpr glm::vec2 kMiddle{48, 48};
constexpr glm::vec4 kRimGold{0.85f, 0.65f, 0.20f, 1.0f};
constexpr glm::vec4 kWhite{0.98f, 0.98f, 1.0f, 1.0f};

// Every icon: a gold rim around a disc in the spell's colour, lighter at its top.
Picture Icon(const char* name, glm::vec4 deep, glm::vec4 light, std::vector<Shape> drawing) {
    // The last disc covers the light one except for a crescent: the light reaches y 86 and the
    // deep disc 82, which leaves 4 units of shine at the top.
    std::vector<Shape> shapes = {Shape::Circle(kMiddle, 47, kRimGold), Shape::Circle(kMiddle, 42, deep),
                                 Shape::Circle({48, 56}, 30, light), Shape::Circle({48, 50}, 32, deep)};
    shapes.insert(shapes.end(), drawing.begin(), drawing.end());
    return {name, 96, 96, std::move(shapes)};
}

// A sword pointing up, wrapped in flame.
Picture Boost() {
    constexpr glm::vec4 kFlame{1.0f, 0.62f, 0.12f, 1.0f};
    constexpr glm::vec4 kBlade{0.92f, 0.94f, 0.98f, 1.0f};
    // The guard overlaps both the blade and the grip by 1 unit, so no gap shows between the parts
    // of the sword.
    return Icon(
        kSpells[0], {0.55f, 0.08f, 0.05f, 1}, {0.80f, 0.22f, 0.10f, 1},
        {Shape::Polygon({{48, 84}, {30, 52}, {36, 30}, {48, 44}, {60, 30}, {66, 52}}, kFlame),
         Shape::Polygon({{48, 80}, {42, 66}, {42, 34}, {54, 34}, {54, 66}}, kBlade),
         Shape::RoundedRect({32, 28}, {64, 35}, 3, kRimGold), Shape::RoundedRect({44, 12}, {52, 29}, 2, kRimGold)});
}

// A white cross on green.
Picture Heal() {
    return Icon(kSpells[1], {0.05f, 0.42f, 0.16f, 1}, {0.20f, 0.68f, 0.30f, 1},
                {Shape::RoundedRect({40, 20}, {56, 76}, 4, kWhite), Shape::RoundedRect({20, 40}, {76, 56}, 4, kWhite)});
}

// A burning rock coming down from the upper right with its trail.
Picture Meteor() {
    constexpr glm::vec4 kTrail{1.0f, 0.55f, 0.10f, 0.9f};
    constexpr glm::vec4 kCore{1.0f, 0.86f, 0.35f, 1.0f};
    // The rock comes after the trail and hides its lower end, so the trail seems to start behind
    // it.
    return Icon(
        kSpells[2], {0.22f, 0.08f, 0.28f, 1}, {0.38f, 0.16f, 0.45f, 1},
        {Shape::Polygon({{78, 80}, {84, 72}, {50, 30}, {34, 44}}, kTrail), Shape::Line({70, 82}, {44, 50}, 5, kCore),
         Shape::Circle({38, 36}, 15, {0.42f, 0.22f, 0.12f, 1}), Shape::Circle({38, 36}, 9, kCore)});
}

// A six-armed snowflake, each arm with a pair of twigs.
Picture Frost() {
    std::vector<Shape> flake;
    for (int arm = 0; arm < 6; ++arm) {
        float angle = static_cast<float>(arm) * 3.14159265f / 3.0f;
        glm::vec2 along{std::cos(angle), std::sin(angle)};
        // The arm's direction turned by a quarter, so along plus or minus across points 45 degrees
        // to either side of the arm.
        glm::vec2 across{-along.y, along.x};
        flake.push_back(Shape::Line(kMiddle, kMiddle + along * 32.0f, 5, kWhite));
        // The twigs leave the arm at 20 of its 32 units. For arm 0 the fork is (68, 48), and the
        // twigs end at (76, 56) and (76, 40).
        glm::vec2 fork = kMiddle + along * 20.0f;
        flake.push_back(Shape::Line(fork, fork + (along + across) * 8.0f, 4, kWhite));
        flake.push_back(Shape::Line(fork, fork + (along - across) * 8.0f, 4, kWhite));
    }
    flake.push_back(Shape::Circle(kMiddle, 6, kWhite));
    return Icon(kSpells[3], {0.06f, 0.26f, 0.55f, 1}, {0.25f, 0.55f, 0.85f, 1}, std::move(flake));
}

// Radius 47 equals the icon's rim, so the whole icon is covered. The black is opaque; any
// transparency has to come from whatever shows the picture.
Picture Shade() { return {kSpellShade, 96, 96, {Shape::Circle(kMiddle, 47, {0.0f, 0.0f, 0.0f, 1.0f})}}; }

}  // namespace

void RegisterSpellPictures(PictureSet& set) {
    for (Picture picture : {Boost(), Heal(), Meteor(), Frost(), Shade()}) set.Add(std::move(picture));
}

}  // namespace pictures
