// The help overlay of the battle screen: a dimmed layer over everything with a box
// listing every key and control, hidden until F1 or H (see ui/Hotkeys.h). A click
// anywhere on it, Escape, or the key again closes it.
#pragma once

class GameObject;

// Builds the overlay "Help", hidden, as the last child of `canvas` ("Canvasui"), so it
// lies over every panel and Escape closes it first.
GameObject& BuildHelpOverlay(GameObject& canvas);
