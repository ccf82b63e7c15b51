/*
 * Turns an enemy kind's look from the enemy table into a flat 64 by 64 figure, and adds a plain
 * and a boss version of each kind to the picture set. Figure fetches the kind's facts, picks a
 * Frame for its build and passes one growing shape list through the part functions, which place
 * their shapes from that Frame. Later shapes cover earlier ones, so the order of calls in Figure
 * is the layering. The y axis points up: feet stand near 6 and heads sit near 47.
 */
#include "scenes/pictures/EnemyPictures.h"

#include <string_view>

#include "platform/ui/PictureSet.h"
#include "scenes/templates/EnemyTemplates.h"

namespace pictures {
namespace {

using Shape = PictureShape;
using enemy_model::Build;
using enemy_model::Headgear;
using enemy_model::Weapon;
using Shapes = std::vector<Shape>;

constexpr glm::vec4 kSkin{0.92f, 0.76f, 0.60f, 1};
constexpr glm::vec4 kLegs{0.24f, 0.20f, 0.17f, 1};
constexpr glm::vec4 kWood{0.45f, 0.30f, 0.16f, 1};
constexpr glm::vec4 kMetal{0.72f, 0.74f, 0.78f, 1};
constexpr glm::vec4 kHorn{0.93f, 0.89f, 0.78f, 1};
constexpr glm::vec4 kGold{1.00f, 0.80f, 0.15f, 1};
constexpr glm::vec4 kGoldEdge{0.72f, 0.50f, 0.08f, 1};
constexpr glm::vec4 kInk{0.10f, 0.09f, 0.09f, 1};
constexpr glm::vec4 kBackdrop{0.20f, 0.19f, 0.22f, 1};

// Scales red, green and blue but keeps alpha: a red of 0.85 at share 0.6 becomes 0.51.
glm::vec4 Darker(glm::vec4 colour, float share) { return {glm::vec3(colour) * share, colour.w}; }
// The share counts from a towards b, so 0 gives a and 1 gives b; the result is opaque whatever
// alpha came in.
glm::vec4 Mixed(glm::vec4 a, glm::vec4 b, float share) { return {glm::mix(glm::vec3(a), glm::vec3(b), share), 1.0f}; }

// Where the parts of a figure sit for its build: the torso's box and the head.
struct Frame {
    // The lower left and upper right corners; legs, belt, weapon and shield take their places from
    // them, so changing a box moves those parts too.
    glm::vec2 bodyMin, bodyMax;
    glm::vec2 head;
    float headRadius;
};

// Each box is centred on x = 32. Legs and the robe's mantle rely on that with their fixed 31, 33
// and 32, so a box off the centre would come out lopsided.
Frame FrameOf(Build build) {
    switch (build) {
        case Build::Slim:
            return {{25, 20}, {39, 40}, {32, 47}, 7};
        case Build::Stocky:
            return {{21, 19}, {43, 39}, {32, 46}, 8};
        case Build::Armoured:
            return {{20, 19}, {44, 41}, {32, 48}, 8};
        case Build::Robed:
            // The robe reaches down to y 9, where the other builds stop at 16 to 20, because
            // Figure draws no legs under it.
            return {{24, 9}, {40, 40}, {32, 47}, 7};
        case Build::Round:
            return {{18, 16}, {46, 40}, {32, 46}, 7};
        case Build::Hulking:
            return {{17, 18}, {47, 42}, {32, 48}, 8};
    }
    // Reached by a value that has no case above. A new Build would get this middling frame, but
    // Body would draw no torso for it until it has a case there too.
    return {{22, 20}, {42, 40}, {32, 47}, 8};
}

// The rounded tile behind the figure: the kind's band colour at the rim, gold for a boss.
Shapes Tile(const enemy_model::Silhouette& look, bool boss) {
    const glm::vec4 rim = boss ? kGoldEdge : Darker(look.band, 0.6f);
    // The face is inset by 3, which leaves the rim 3 units wide; 18 percent of the band colour
    // tints the dark backdrop without competing with the figure.
    Shapes shapes{Shape::RoundedRect({0, 0}, {64, 64}, 10, rim),
                  Shape::RoundedRect({3, 3}, {61, 61}, 8, Mixed(kBackdrop, look.band, 0.18f))};
    if (boss) shapes.push_back(Shape::RoundedRect({3, 3}, {61, 61}, 8, kGold, 1.5f));
    return shapes;
}

// Each leg runs 2 units up into the body's box, so the body painted afterwards hides the joint. A
// Slim figure gets legs from x 28 to 31 and 33 to 36, with a gap of 2 between them.
void Legs(Shapes& out, const Frame& f) {
    out.push_back(Shape::RoundedRect({f.bodyMin.x + 3, 6}, {31, f.bodyMin.y + 2}, 2, kLegs));
    out.push_back(Shape::RoundedRect({33, 6}, {f.bodyMax.x - 3, f.bodyMin.y + 2}, 2, kLegs));
}

// In each case the main colour goes down first and the band colour last, so that the belt or
// mantle lies on top.
void Body(Shapes& out, const enemy_model::Silhouette& look, const Frame& f) {
    const glm::vec2 lo = f.bodyMin, hi = f.bodyMax;
    switch (look.build) {
        case Build::Robed:
            // The hem is 6 wider than the shoulders on each side: 18 to 46 at the foot against 24
            // to 40 at the top.
            out.push_back(Shape::Polygon({{lo.x - 6, lo.y}, {hi.x + 6, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}, look.color));
            out.push_back(Shape::Polygon({{lo.x, hi.y}, {hi.x, hi.y}, {32, hi.y - 10}}, look.band));  // the mantle
            return;
        case Build::Round:
            // The radius comes from the width alone: 18 to 46 gives 14 around (32, 28), so the
            // ball spans y 14 to 42, slightly past its box of 16 to 40.
            out.push_back(Shape::Circle((lo + hi) / 2.0f, (hi.x - lo.x) / 2.0f, look.color));
            out.push_back(Shape::RoundedRect({lo.x + 2, 25}, {hi.x - 2, 29}, 2, look.band));
            return;
        case Build::Armoured:
            out.push_back(Shape::RoundedRect(lo, hi, 5, look.color));
            out.push_back(
                Shape::RoundedRect({lo.x + 4, lo.y + 8}, {hi.x - 4, hi.y - 3}, 3, Mixed(look.color, kMetal, 0.5f)));
            out.push_back(Shape::RoundedRect({lo.x, lo.y + 3}, {hi.x, lo.y + 7}, 2, look.band));
            return;
        case Build::Hulking:
            out.push_back(Shape::RoundedRect(lo, hi, 7, look.color));
            // Centred 2 inside the box with radius 6, the shoulders stick out 4 on each side, from
            // x 13 to 51.
            out.push_back(Shape::Circle({lo.x + 2, hi.y - 4}, 6, look.color));  // shoulders
            out.push_back(Shape::Circle({hi.x - 2, hi.y - 4}, 6, look.color));
            out.push_back(Shape::RoundedRect({lo.x + 2, lo.y + 5}, {hi.x - 2, lo.y + 9}, 2, look.band));
            return;
        case Build::Slim:
        case Build::Stocky:
            out.push_back(Shape::RoundedRect(lo, hi, 4, look.color));
            out.push_back(Shape::RoundedRect({lo.x, lo.y + 5}, {hi.x, lo.y + 9}, 2, look.band));
            return;
    }
}

// A boss wears its crown instead of a helmet, a plume or a hat (horns and hoods stay).
bool WearsHeadgear(Headgear head, bool boss) { return !boss || head == Headgear::Horns || head == Headgear::Hood; }

void Head(Shapes& out, const enemy_model::Silhouette& look, const Frame& f, bool boss) {
    const glm::vec2 c = f.head;
    const float r = f.headRadius;
    // The hood goes under the face, so just its rim shows: a face of radius 7 gets a disc of 9.5,
    // raised by 1. Being drawn before the headgear check, it needs no work in the switch below.
    if (look.head == Headgear::Hood)
        out.push_back(Shape::Circle(c + glm::vec2(0, 1), r + 2.5f, Darker(look.color, 0.8f)));
    out.push_back(Shape::Circle(c, r, kSkin));
    out.push_back(Shape::Circle(c + glm::vec2(-3, 0), 1.3f, kInk));  // eyes
    out.push_back(Shape::Circle(c + glm::vec2(3, 0), 1.3f, kInk));
    if (!WearsHeadgear(look.head, boss)) return;
    switch (look.head) {
        case Headgear::Bare:
        case Headgear::Hood:
            return;
        case Headgear::Helmet:
        case Headgear::Plume:
            // The lower edge lies 1 above the centre of the eyes, which keeps them visible under
            // the helmet.
            out.push_back(Shape::Polygon({{c.x - r - 1, c.y + 1},
                                          {c.x + r + 1, c.y + 1},
                                          {c.x + r - 1, c.y + r},
                                          {c.x, c.y + r + 2},
                                          {c.x - r + 1, c.y + r}},
                                         kMetal));
            if (look.head == Headgear::Plume)
                out.push_back(Shape::Line({c.x, c.y + r + 1}, {c.x - 6, c.y + r + 8}, 3.5f, look.band));
            return;
        case Headgear::Horns:
            // The two horns mirror each other around c.x, so a change to one needs the opposite
            // sign in the other.
            out.push_back(
                Shape::Polygon({{c.x - r + 1, c.y + 2}, {c.x - r - 6, c.y + r + 5}, {c.x - r + 5, c.y + 4}}, kHorn));
            out.push_back(
                Shape::Polygon({{c.x + r - 1, c.y + 2}, {c.x + r + 6, c.y + r + 5}, {c.x + r - 5, c.y + 4}}, kHorn));
            return;
        case Headgear::WizardHat:
            out.push_back(
                Shape::RoundedRect({c.x - r - 3, c.y + 2}, {c.x + r + 3, c.y + 5}, 1.5f, Darker(look.color, 0.7f)));
            out.push_back(Shape::Polygon({{c.x - r + 1, c.y + 4}, {c.x + r - 1, c.y + 4}, {c.x + 3, c.y + r + 10}},
                                         Darker(look.color, 0.7f)));
            return;
    }
}

// In the right hand, beside the body.
void WeaponOf(Shapes& out, const enemy_model::Silhouette& look, const Frame& f) {
    // Weapons stand 4 units right of the body, and the hand is 10 above its lower edge: a Slim
    // figure holds at x 43, y 30.
    const float x = f.bodyMax.x + 4;
    const float hand = f.bodyMin.y + 10;
    switch (look.weapon) {
        case Weapon::Sword:
            out.push_back(Shape::Line({x, hand}, {x + 6, hand + 24}, 3, kMetal));
            out.push_back(Shape::Line({x - 4, hand + 4}, {x + 5, hand + 2}, 3, kWood));
            return;
        case Weapon::Bow:
            // The limbs meet at hand + 6, halfway along the string from hand - 8 to hand + 20, so
            // the bow is symmetric.
            out.push_back(Shape::Line({x, hand - 8}, {x + 6, hand + 6}, 2.5f, kWood));
            out.push_back(Shape::Line({x + 6, hand + 6}, {x, hand + 20}, 2.5f, kWood));
            out.push_back(Shape::Line({x, hand - 8}, {x, hand + 20}, 1, kHorn));
            return;
        case Weapon::Spear:
            // Spear and staff use fixed heights from the foot line at 6 instead of the hand, so
            // they touch the ground for every build.
            out.push_back(Shape::Line({x, 6}, {x + 3, 52}, 2.5f, kWood));
            out.push_back(Shape::Polygon({{x + 0.5f, 50}, {x + 6, 50}, {x + 4, 60}}, kMetal));
            return;
        case Weapon::Staff:
            out.push_back(Shape::Line({x, 6}, {x, 48}, 2.5f, kWood));
            out.push_back(Shape::Circle({x, 51}, 4.5f, look.glow));
            return;
        case Weapon::Club:
            out.push_back(Shape::Line({x - 1, hand}, {x + 5, hand + 20}, 4, kWood));
            out.push_back(Shape::Circle({x + 5, hand + 21}, 5, Darker(kWood, 0.85f)));
            return;
        case Weapon::Sling:
            out.push_back(Shape::Line({x, hand}, {x + 4, hand + 16}, 1.5f, kWood));
            out.push_back(Shape::Circle({x + 4, hand + 17}, 3.5f, kMetal));
            return;
        case Weapon::Axe:
            out.push_back(Shape::Line({x, hand - 2}, {x + 3, hand + 24}, 3, kWood));
            out.push_back(Shape::Polygon(
                {{x + 2, hand + 14}, {x + 10, hand + 12}, {x + 11, hand + 24}, {x + 3, hand + 22}}, kMetal));
            return;
        case Weapon::Bomb:
            out.push_back(Shape::Circle({x + 2, hand + 2}, 6, kInk));
            out.push_back(Shape::Line({x + 4, hand + 7}, {x + 7, hand + 12}, 1.5f, kWood));
            out.push_back(Shape::Circle({x + 7, hand + 12}, 2, look.glow));
            return;
    }
}

void Shield(Shapes& out, const enemy_model::Silhouette& look, const Frame& f) {
    // The centre lies 1 outside the body's left edge at the height of the weapon hand, so nearly
    // half the shield overlaps the torso and must be painted after it.
    const glm::vec2 c{f.bodyMin.x - 1, f.bodyMin.y + 10};
    out.push_back(Shape::Circle(c, 9, kMetal));
    out.push_back(Shape::Circle(c, 7, look.band));
}

// Over the head of a boss.
void Crown(Shapes& out, const Frame& f) {
    const glm::vec2 c = f.head;
    // One unit above the top of the head: 47 + 7 + 1 = 55 for a Slim boss. Head leaves out
    // helmets, plumes and hats for a boss, which would otherwise fill this space.
    const float base = c.y + f.headRadius + 1;
    out.push_back(Shape::Polygon({{c.x - 9, base},
                                  {c.x + 9, base},
                                  {c.x + 10, base + 8},
                                  {c.x + 5, base + 4},
                                  {c.x, base + 9},
                                  {c.x - 5, base + 4},
                                  {c.x - 10, base + 8}},
                                 kGold));
    out.push_back(Shape::Circle({c.x, base + 2.5f}, 1.5f, {0.85f, 0.1f, 0.15f, 1}));
}

// The look is the same for both versions, since the boss scaling changes numbers and not the
// silhouette; here the flag decides the tile, the headgear and the crown.
Picture Figure(int kind, bool boss) {
    const EnemyKindFacts facts = EnemyKindSpec(kind, boss);
    // Refers into the local facts, which therefore has to live until the shapes are built.
    const enemy_model::Silhouette& look = facts.look;
    const Frame frame = FrameOf(look.build);
    Shapes shapes = Tile(look, boss);
    if (look.build != Build::Robed) Legs(shapes, frame);
    Body(shapes, look, frame);
    if (look.shield) Shield(shapes, look, frame);
    Head(shapes, look, frame, boss);
    WeaponOf(shapes, look, frame);
    if (boss) Crown(shapes, frame);
    return {EnemyPicture(kind, boss), 64, 64, std::move(shapes)};
}

}  // namespace

// The code is the same for both versions, so the prefix tells them apart: kind 12 gives "enemy_D3"
// and "enemy_boss_D3". The kind indexes the table without a range check.
std::string EnemyPicture(int kind, bool boss) {
    return std::string(boss ? "enemy_boss_" : "enemy_") + std::string(EnemyKindSpec(kind, false).code);
}

// Adds the 21 plain pictures first, then the 21 bosses.
void RegisterEnemyPictures(PictureSet& set) {
    for (bool boss : {false, true})
        for (int kind = 0; kind < kEnemyKinds; ++kind) set.Add(Figure(kind, boss));
}

}  // namespace pictures
