// The Upgrades menu's enemies page: every enemy kind and boss version the player has
// met, one row each in the order the levels bring them, with its picture, name, hit
// points and attack at strength 1 and at the strength of the level being played, its
// speed, its reach and the first level it comes in; the kinds still to come stay
// hidden, only counted. Rows come a page of kRows at a time, turned by "Back" and
// "More". The page is written again whenever it shows and when the language changes.
//
// A kind counts as met once the player has reached its first level: the level the
// battle plays now, or, with no battle running, the stored "Leve" (the block the player
// returns to). The first level of a kind is the first level of the table whose waves
// name its code; for a boss version the first boss level (every sixth) that does.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

class GameObject;

// One row of the page: kind 0..20, or its boss version, and the first level that brings it.
struct EnemyEntry {
    int kind = 0;
    bool boss = false;
    int firstLevel = 0;
    bool operator==(const EnemyEntry&) const = default;
};

// Every kind and boss version the level table brings, in the order they first come
// (ordinary before boss at the same level, then by kind).
std::vector<EnemyEntry> EnemyEntries();
// Every sixth level the spawner sends the boss versions of the kinds its waves name.
bool BringsBossVersions(int level);
// The level reached, as above.
int ReachedLevel();
// The whole number a level's enemies are multiplied by (its table row's `Property`, as
// the enemies receive it); 1 for a level the table lacks.
int StrengthOf(int level);
// The name of a kind or of its boss version in the player's language, written as it
// shows (a boss's name is made of two texts, so the table has no entry for the whole).
std::string EnemyName(int kind, bool boss);

class EnemyPage : public Component {
public:
    static constexpr int kRows = 7;

    void OnEnable() override;
    void Update() override;
    // Shows the page of rows `page` (0 first), kept within the pages there are.
    void ShowPage(int page);
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }

private:
    void Refresh();
    void FillRow(GameObject& row, const EnemyEntry& entry, int strength) const;

    int page_ = 0;
    int pageCount_ = 1;
    int shownLanguage_ = -1;
};

// Fills a page's box with the rows, the column heads and the page buttons, and puts an
// EnemyPage on `page`.
void FillEnemyPage(GameObject& box);
