// The autoplay player's spells, cast when the energy counter allows and the button is
// ready: the heal when the castle's bar is below half, the meteor and the frost aimed
// at the densest crowd on screen, and the damage boost when many enemies are on the
// field. Energy for the heal is kept back while the castle is hurt.
#pragma once
#include <optional>

#include "autoplay/Move.h"
#include "autoplay/Sight.h"

namespace autoplay {

class SpellCaster {
public:
    // The cast to make now, none when no spell is worth its energy.
    std::optional<Move> Next(const Sight& sight);
    int casts() const { return casts_; }

private:
    std::optional<Move> Cast(int spell, std::optional<glm::vec2> aim);

    int casts_ = 0;
};

// Where the crowd is thickest: the screen point of the enemies within one spell area
// of an enemy on screen, and how many they are (0 with none on screen).
struct Crowd {
    int size = 0;
    glm::vec2 screen{0.0f};
};
Crowd DensestCrowd(const std::vector<EnemySight>& enemies, float radius);

}  // namespace autoplay
