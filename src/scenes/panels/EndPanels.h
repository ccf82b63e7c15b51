// The two panels that end a battle on "Canvasui": the win panel (GameWin, its video
// toggle switched on whenever it opens) and the game-over panel whose countdown the
// castle drives. Both dim the battle and keep presses off it; both start hidden.
#pragma once

class GameObject;
class PictureSet;
class UIManager;

// The win panel "Win": a box with the title, the reward, the video toggle "MyTogg"
// (its tick "Checkmark") and the button "Btn".
GameObject& BuildWinPanel(GameObject& canvas);

// The game-over panel "Over". Its children keep the order the castle relies on: child 0
// the box with the title and the note that the battle restarts by itself, child 1 the
// countdown clock (a radial fill) with its number as child 0, child 2 the button
// "Again" that restarts at once, child 3 the battle's summary (see Summary.h).
GameObject& BuildGameOverPanel(GameObject& canvas, UIManager& manager);

namespace pictures {

inline constexpr const char* kTickBox = "tick_box";
inline constexpr const char* kTick = "tick";

// Adds the pictures of the two panels to the set.
void RegisterEndPanelPictures(PictureSet& set);

}  // namespace pictures
