/*
 * Draws the turret tiles, the three slot looks and the two badges, and adds them to the picture
 * set. The turret functions pass two colours and a drawing to WithTile, which lays the drawing
 * over the common Tile; slots and badges build their whole shape list themselves. Shapes are
 * listed from back to front, with y pointing up. The helpers sit in an unnamed namespace, so names
 * such as Tile, Frost and kGold do not clash with those in the other picture sources, as long as
 * these are compiled separately.
 */
#include "scenes/pictures/TurretPictures.h"

#include "platform/ui/PictureSet.h"

namespace pictures {
namespace {

using Shape = PictureShape;

constexpr glm::vec4 kShadow{0.05f, 0.05f, 0.07f, 0.85f};
constexpr glm::vec4 kIron{0.22f, 0.23f, 0.26f, 1.0f};
constexpr glm::vec4 kSteel{0.55f, 0.57f, 0.62f, 1.0f};
constexpr glm::vec4 kWhite{0.98f, 0.98f, 1.0f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.80f, 0.20f, 1.0f};
constexpr glm::vec4 kGoldEdge{0.72f, 0.50f, 0.08f, 1.0f};

// Every turret picture: a rounded tile in the kind's colour with a dark strip at the
// bottom where the card writes its level.
std::vector<Shape> Tile(glm::vec4 rim, glm::vec4 face) {
    // The strip ends at y 17, and the turret drawings start at 19 or higher, so the level text
    // does not run into them. A new drawing has to keep to that space too.
    return {Shape::RoundedRect({0, 0}, {64, 64}, 10, rim), Shape::RoundedRect({3, 3}, {61, 61}, 8, face),
            Shape::RoundedRect({3, 3}, {61, 17}, 6, kShadow)};
}

// The drawing is appended after the tile's shapes; put before them, it would vanish under the
// opaque face.
Picture WithTile(const char* name, glm::vec4 rim, glm::vec4 face, std::vector<Shape> drawing) {
    std::vector<Shape> shapes = Tile(rim, face);
    shapes.insert(shapes.end(), drawing.begin(), drawing.end());
    return {name, 64, 64, std::move(shapes)};
}

// A stone base with a long barrel raised to the right.
Picture Cannon() {
    // Barrel, wheel and hub share the point (30, 34). The wheel, 9 in radius, covers the rear end
    // of the barrel, and the gold hub goes on last.
    return WithTile(kTurrets[0], {0.30f, 0.32f, 0.36f, 1}, {0.62f, 0.66f, 0.72f, 1},
                    {Shape::RoundedRect({14, 19}, {50, 30}, 3, kIron), Shape::Line({30, 34}, {52, 52}, 9, kIron),
                     Shape::Circle({30, 34}, 9, kIron), Shape::Circle({30, 34}, 4, kGold)});
}

// A squat bowl with a shell rising out of it.
Picture Mortar() {
    // The bowl narrows from 40 units at y 38 to 24 at y 20, and the lighter lip is laid over its
    // upper edge.
    return WithTile(kTurrets[1], {0.45f, 0.16f, 0.06f, 1}, {0.86f, 0.42f, 0.20f, 1},
                    {Shape::Polygon({{12, 38}, {52, 38}, {44, 20}, {20, 20}}, kIron),
                     Shape::RoundedRect({16, 36}, {48, 42}, 2, {0.35f, 0.35f, 0.38f, 1}),
                     Shape::Circle({40, 52}, 6, {0.95f, 0.85f, 0.20f, 1}), Shape::Circle({40, 52}, 3, {1, 0.4f, 0.1f, 1})});
}

// A snowflake over a small mortar.
Picture Frost() {
    constexpr glm::vec4 kIce{0.90f, 0.97f, 1.0f, 1.0f};
    // Three lines crossing at (32, 39) make the six arms. The upright one is 34 long and the
    // slanted ones about 35, so the arms look equal; the blue disc covers the crossing.
    return WithTile(kTurrets[2], {0.10f, 0.35f, 0.60f, 1}, {0.45f, 0.75f, 0.95f, 1},
                    {Shape::Line({32, 22}, {32, 56}, 4, kIce), Shape::Line({17, 30}, {47, 48}, 4, kIce),
                     Shape::Line({17, 48}, {47, 30}, 4, kIce), Shape::Circle({32, 39}, 5, {0.2f, 0.5f, 0.85f, 1})});
}

// A skull: the shell that may kill outright.
Picture Reaper() {
    // The teeth block overlaps the round cranium in the same white, so both merge into one skull
    // before the dark eyes and nose are cut in.
    return WithTile(kTurrets[3], {0.22f, 0.08f, 0.30f, 1}, {0.50f, 0.26f, 0.62f, 1},
                    {Shape::Circle({32, 42}, 14, kWhite), Shape::RoundedRect({24, 21}, {40, 32}, 3, kWhite),
                     Shape::Circle({26, 43}, 4.5f, kIron), Shape::Circle({38, 43}, 4.5f, kIron),
                     Shape::Polygon({{32, 37}, {29, 31}, {35, 31}}, kIron)});
}

// A lightning bolt.
Picture Lightning() {
    return WithTile(kTurrets[4], {0.10f, 0.12f, 0.35f, 1}, {0.20f, 0.25f, 0.55f, 1},
                    {Shape::Polygon({{38, 60}, {18, 36}, {30, 36}, {24, 19}, {46, 44}, {34, 44}}, {1.0f, 0.90f, 0.25f, 1})});
}

// A shot bouncing from target to target.
Picture Ricochet() {
    constexpr glm::vec4 kTrail{0.85f, 1.0f, 0.70f, 1.0f};
    // The balls come after the lines and cover their ends at (12, 28), (38, 26) and (52, 50); the
    // bend at (24, 52) has no ball.
    return WithTile(kTurrets[5], {0.08f, 0.32f, 0.14f, 1}, {0.30f, 0.65f, 0.35f, 1},
                    {Shape::Line({12, 28}, {24, 52}, 3, kTrail), Shape::Line({24, 52}, {38, 26}, 3, kTrail),
                     Shape::Line({38, 26}, {52, 50}, 3, kTrail), Shape::Circle({12, 28}, 5, kIron),
                     Shape::Circle({38, 26}, 5, kIron), Shape::Circle({52, 50}, 5, kIron)});
}

// An empty, usable cell: a dark well with a plus that invites a purchase.
Picture CellOpen() {
    // Built without Tile, so it has no level strip, and the plus can sit in the exact middle at
    // (32, 32).
    return {kCellOpen, 64, 64, {Shape::RoundedRect({0, 0}, {64, 64}, 10, {0.85f, 0.72f, 0.40f, 1}),
                                Shape::RoundedRect({3, 3}, {61, 61}, 8, {0.16f, 0.14f, 0.12f, 0.92f}),
                                Shape::Line({32, 22}, {32, 42}, 4, {0.85f, 0.72f, 0.40f, 0.9f}),
                                Shape::Line({22, 32}, {42, 32}, 4, {0.85f, 0.72f, 0.40f, 0.9f})}};
}

// A locked cell: grey, with a padlock.
Picture CellLocked() {
    constexpr glm::vec4 kLock{0.62f, 0.62f, 0.64f, 1.0f};
    // The shackle is a ring around (32, 38), and the lock's body, painted after it up to y 36,
    // hides its lower part so that an arch remains. The keyhole repeats the face's colour to look
    // like a hole.
    return {kCellLocked, 64, 64, {Shape::RoundedRect({0, 0}, {64, 64}, 10, {0.30f, 0.30f, 0.32f, 1}),
                                  Shape::RoundedRect({3, 3}, {61, 61}, 8, {0.14f, 0.14f, 0.15f, 0.92f}),
                                  Shape::Circle({32, 38}, 9, kLock, 3.5f), Shape::RoundedRect({21, 16}, {43, 36}, 3, kLock),
                                  Shape::Circle({32, 27}, 3, {0.14f, 0.14f, 0.15f, 1})}};
}

// A warehouse slot: a wooden crate frame.
Picture DepotSlot() {
    constexpr glm::vec4 kPlank{0.55f, 0.36f, 0.18f, 1.0f};
    // The diagonal braces use the plank colour at 0.35 alpha, faint enough to stay behind whatever
    // is shown in the slot.
    return {kDepotSlot, 64, 64, {Shape::RoundedRect({0, 0}, {64, 64}, 8, kPlank),
                                 Shape::RoundedRect({5, 5}, {59, 59}, 5, {0.22f, 0.15f, 0.09f, 0.95f}),
                                 Shape::Line({8, 8}, {56, 56}, 2, {0.55f, 0.36f, 0.18f, 0.35f}),
                                 Shape::Line({8, 56}, {56, 8}, 2, {0.55f, 0.36f, 0.18f, 0.35f})}};
}

Picture InfoBadge() {
    // The letter i: the stem ends at y 19 and the dot begins at 20.8, so a thin gap keeps them
    // apart.
    return {kInfoBadge, 32, 32, {Shape::Circle({16, 16}, 15, kGoldEdge), Shape::Circle({16, 16}, 12.5f, kGold),
                                 Shape::Circle({16, 23}, 2.2f, kIron), Shape::RoundedRect({14, 7}, {18, 19}, 1.5f, kIron)}};
}

Picture CloseBadge() {
    return {kCloseBadge, 32, 32, {Shape::Circle({16, 16}, 15, {0.45f, 0.06f, 0.06f, 1}),
                                  Shape::Circle({16, 16}, 12.5f, {0.80f, 0.18f, 0.14f, 1}),
                                  Shape::Line({11, 11}, {21, 21}, 3, kWhite), Shape::Line({11, 21}, {21, 11}, 3, kWhite)}};
}

}  // namespace

// Each function takes its own name from the header, so the order of this list does not affect
// which picture belongs to which turret kind; the index inside kTurrets does.
void RegisterTurretPictures(PictureSet& set) {
    for (Picture picture : {Cannon(), Mortar(), Frost(), Reaper(), Lightning(), Ricochet(), CellOpen(), CellLocked(),
                            DepotSlot(), InfoBadge(), CloseBadge()})
        set.Add(std::move(picture));
}

}  // namespace pictures
