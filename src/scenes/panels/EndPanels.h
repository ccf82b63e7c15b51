// The two panels that end a battle on "Canvasui": the win panel (GameWin, its video
// toggle switched on whenever it opens) and the game-over panel whose countdown the
// castle drives. Both dim the battle and keep presses off it, close what was open under
// them when they open (see UnderEndPanel.h), and start hidden.
#pragma once
#include "platform/Component.h"

class GameObject;
class PictureSet;
class UIManager;

// The win panel "Win": a box with the title, the reward, the video toggle "MyTogg"
// (its tick "Checkmark") and the button "Btn".
GameObject& BuildWinPanel(GameObject& canvas);

// The game-over panel "Over". Its children keep the order the castle relies on: child 0
// the box with the title and the note that the battle restarts by itself, child 1 the
// countdown clock (a radial fill) with its number as child 0, child 2 the button
// "Again" that restarts at once; then child 3 the battle's summary right of the box,
// child 4 "Next" over the box (the next battle's level and castle, NextBattleNote) and
// child 5 the damage share left of the box (both of Summary.h).
GameObject& BuildGameOverPanel(GameObject& canvas, UIManager& manager);

// On the game-over panel's "Next": writes, each time the panel shows, the level the next
// battle starts at and the hit points its castle comes back with (see NextBattle.h).
class NextBattleNote : public Component {
public:
    void OnEnable() override;
};

namespace pictures {

inline constexpr const char* kTickBox = "tick_box";
inline constexpr const char* kTick = "tick";

// Adds the pictures of the two panels to the set.
void RegisterEndPanelPictures(PictureSet& set);

}  // namespace pictures
