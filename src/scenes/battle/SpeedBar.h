// The player's game speed and pause on the battle screen: the bar "SpeedBar" left of the
// menu button with the buttons "Speed1", "Speed2", "Speed4" (1x, 2x, 4x) and "Pause",
// the keys 1, 2, 4 and P (no test key of the game), and the note "Paused" over the
// field below the castle while the pause lasts. The chosen button is lit. The speed
// stays from battle to battle; a new battle never starts paused.
#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;
class Image;

class SpeedBar : public Component {
public:
    static constexpr std::array<float, 3> kSpeeds = {1.0f, 2.0f, 4.0f};

    // The buttons' faces in the order of kSpeeds, then the pause button's.
    std::array<Ref<Image>, 4> faces;
    ObjectRef pausedNote;

    void Start() override;
    void Update() override;

    static void Choose(float speed);
    static void TogglePause();

private:
    void ReadKeys() const;
    void ShowChoice() const;
};

// Builds the bar and the note on `canvas` ("Canvasui").
void BuildSpeedBar(GameObject& canvas);
