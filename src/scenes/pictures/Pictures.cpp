/*
 * Builds the shared interface pictures as short lists of coloured shapes and registers them
 * together with the turret, end panel and enemy pictures. Each builder returns a Picture with its
 * name, its width and height, and its shapes from back to front, in coordinates whose y axis
 * points up. RegisterBattlePictures is the one entry point and hands the same set to the other
 * register functions.
 */
#include "scenes/pictures/Pictures.h"

#include "platform/ui/PictureSet.h"
#include "scenes/panels/EndPanels.h"
#include "scenes/pictures/EnemyPictures.h"
#include "scenes/pictures/TurretPictures.h"

namespace pictures {
namespace {

using Shape = PictureShape;

constexpr glm::vec4 kWood{0.45f, 0.29f, 0.16f, 1.0f};
constexpr glm::vec4 kParchment{0.96f, 0.91f, 0.78f, 1.0f};
constexpr glm::vec4 kGoldFill{1.0f, 0.80f, 0.20f, 1.0f};
constexpr glm::vec4 kGoldEdge{0.72f, 0.50f, 0.08f, 1.0f};
constexpr glm::vec4 kSky{0.35f, 0.75f, 1.0f, 1.0f};
constexpr glm::vec4 kBone{0.94f, 0.92f, 0.86f, 1.0f};
constexpr glm::vec4 kDark{0.10f, 0.08f, 0.08f, 1.0f};
constexpr glm::vec4 kBlood{0.70f, 0.08f, 0.08f, 1.0f};

Picture Panel() {
    return {kPanel, 128, 128, {Shape::RoundedRect({0, 0}, {128, 128}, 18, kWood),
                               Shape::RoundedRect({8, 8}, {120, 120}, 12, kParchment)}};
}

// The face is inset by 6 at the bottom but 2 at the top, so the darker edge is thicker below and
// the button looks raised.
Picture ButtonFace() {
    return {kButton, 128, 48, {Shape::RoundedRect({0, 0}, {128, 48}, 14, kGoldEdge),
                               Shape::RoundedRect({4, 6}, {124, 46}, 11, kGoldFill)}};
}

Picture Coin() {
    return {kCoin, 64, 64, {Shape::Circle({32, 32}, 30, kGoldEdge), Shape::Circle({32, 32}, 25, kGoldFill),
                            Shape::Circle({32, 32}, 16, kGoldEdge, 3)}};
}

Picture Energy() {
    return {kEnergy, 64, 64, {Shape::Circle({32, 32}, 30, {0.10f, 0.25f, 0.55f, 1.0f}),
                              Shape::Polygon({{36, 58}, {18, 30}, {30, 30}, {26, 6}, {46, 36}, {34, 36}}, kSky)}};
}

// The jaw overlaps the cranium, so the two bone shapes read as one; the sockets and nose must
// follow them to stay visible. The red horns mirror each other around x = 32, as in 8 and 56.
Picture BossSkull() {
    return {kBossSkull, 64, 64, {Shape::Circle({32, 36}, 22, kBone), Shape::RoundedRect({20, 8}, {44, 24}, 4, kBone),
                                 Shape::Circle({24, 38}, 6, kDark), Shape::Circle({40, 38}, 6, kDark),
                                 Shape::Polygon({{32, 30}, {28, 22}, {36, 22}}, kDark),
                                 Shape::Polygon({{8, 52}, {18, 64}, {22, 50}}, kBlood),
                                 Shape::Polygon({{56, 52}, {46, 64}, {42, 50}}, kBlood)}};
}

Picture Clock() {
    return {kClock, 96, 96, {Shape::Circle({48, 48}, 46, kBlood), Shape::Circle({48, 48}, 38, {0.95f, 0.35f, 0.25f, 1.0f})}};
}

// The tails go first and the cloth covers their inner 16 units. Their notches reach x 20 and 236,
// just outside the cloth at 24 to 232, so they stay visible.
Picture Banner() {
    return {kBanner, 256, 64, {Shape::Polygon({{0, 8}, {20, 32}, {0, 56}, {40, 56}, {40, 8}}, {0.45f, 0.04f, 0.04f, 1.0f}),
                               Shape::Polygon({{256, 8}, {236, 32}, {256, 56}, {216, 56}, {216, 8}},
                                              {0.45f, 0.04f, 0.04f, 1.0f}),
                               Shape::RoundedRect({24, 4}, {232, 60}, 6, kBlood)}};
}

// The game's emblem on the title screen: a castle gate on a shield.
Picture Crest() {
    // The gate starts at y 36, level with the foot of the wall. The three battlements stand on the
    // wall's top at 96, each 10 wide with gaps of 13.
    return {kCrest, 128, 128, {Shape::Polygon({{8, 120}, {120, 120}, {120, 60}, {64, 4}, {8, 60}}, kGoldEdge),
                               Shape::Polygon({{16, 112}, {112, 112}, {112, 62}, {64, 16}, {16, 62}}, kWood),
                               Shape::RoundedRect({36, 36}, {92, 96}, 4, {0.55f, 0.55f, 0.58f, 1.0f}),
                               Shape::RoundedRect({52, 36}, {76, 70}, 10, kDark),
                               Shape::RoundedRect({36, 96}, {46, 106}, 1, {0.55f, 0.55f, 0.58f, 1.0f}),
                               Shape::RoundedRect({59, 96}, {69, 106}, 1, {0.55f, 0.55f, 0.58f, 1.0f}),
                               Shape::RoundedRect({82, 96}, {92, 106}, 1, {0.55f, 0.55f, 0.58f, 1.0f})}};
}

}  // namespace

// The loop variable is a copy, because the elements of a braced list are const; moving from it
// avoids a second copy. The spell and castle pictures have register functions of their own, which
// are not called here.
void RegisterBattlePictures(PictureSet& set) {
    for (Picture picture : {Panel(), ButtonFace(), Coin(), Energy(), BossSkull(), Clock(), Banner(), Crest()})
        set.Add(std::move(picture));
    RegisterTurretPictures(set);
    RegisterEndPanelPictures(set);
    RegisterEnemyPictures(set);
}

}  // namespace pictures
