// The main menu over the battle screen, opened by the button "MenuBtn" and closed by
// the close badge of its page (both through UIManager::ShowMP, which takes the field's
// attention while it is open and gives it back). Its object "MainMenu" is UIManager's
// `Main`; its children in order: 0 "Frame", 1 "Coins" (the coins to spend), 2..4 the
// tab toggles "FYT" (turrets), "MF" (spells) and "CB" (castle), then their pages
// "Turrets", "Magic" (UIManager's `Magic`) and "Castle" (UIManager's `Castle`), each
// with its content under child 0 "Box" and its close badge as child 1 "Close"; then
// the enemies tab "DR" and its page "Enemies" (see EnemyPage.h), kept after them so
// that none of UIManager's places moves.
//
// The tabs act as one group: the page of the tab that is on shows, a tab turned on
// turns the others off (a tab UIManager opens turns the enemies tab off too), and a
// click on the open tab keeps it open. The menu first
// opens on the castle tab and reopens on the tab the player last looked at.
//
// The turrets page is the player's guide to the six kinds: picture, name and
// description, the first level's damage, fire rate and range from the turret tables,
// the price in the purchase panel, and how many of the kind the player owns.
#pragma once

class GameObject;
class Image;
class UIManager;

// The button "MenuBtn" at the top right of the battle screen.
void BuildMenuButton(GameObject& canvas, UIManager& manager);
// The menu, hidden; wires UIManager's `Main`, `Castle` and `Magic` to it.
Image& BuildMainMenu(GameObject& canvas, UIManager& manager);
