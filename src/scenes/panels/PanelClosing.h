// How the battle screen's panels close besides their own close controls: Escape acts
// as the close control of the top-most open panel, and the panels that may close on a
// click outside them do so. Each panel keeps its own close path: Escape presses the
// panel's close button, so whatever that button does on a click (ShowMP giving the
// field its attention back, the information panel's tutorial hint) happens the same.
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class GameObject;
class UIManager;

// Marks a panel that Escape closes by pressing `close`. A panel marked with no close
// button stays open under Escape until its own buttons end it (the end-of-battle
// panels, whose choice the player has to make).
class EscapeClose : public Component {
public:
    Ref<Button> close;
};

// On the interface canvas: when Escape goes down, presses the close control of the
// open marked panel drawn last (a panel's own marked parts, such as the sale
// question over the information panel, before the panel). With no panel open it runs
// `whenNoneOpen` (the settings open), if set.
class PanelEscape : public Component {
public:
    std::function<void()> whenNoneOpen;

    void Update() override;
    // The open marked panel drawn last under `root`, or null.
    static EscapeClose* TopOpenPanel(GameObject& root);
};

// Takes the clicks on its object, so they never reach a panel below that closes on a
// click outside its box.
class ClickStop : public Component {};

// Marks `panel` for Escape with its close button `close`.
void CloseWithEscape(GameObject& panel, Button* close);
// A click on `panel` outside its first child (its box) presses `close`.
void CloseOnClickOutside(GameObject& panel, Button& close);
// The closing rules of the battle canvas's panels: the menu's pages, the information
// panel and its sale question, the purchase panel (also on a click outside its box),
// the message panel (on any click, as it is built), and the game-over and win panels,
// which Escape leaves alone. Adds PanelEscape to `canvas`.
void SetUpPanelClosing(GameObject& canvas, UIManager& manager, GameObject& winPanel);
