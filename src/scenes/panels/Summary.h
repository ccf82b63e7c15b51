// What a battle came to, shown beside the game-over panel when the castle falls: the
// level reached, the enemies killed, the coins earned (every rise of the coins: pickups
// and sales), the time played (real seconds, the player's pauses left out, up to the
// fall) and the best level so far; and, on the panel's other side, what hurt the castle
// (the enemy kinds that did the most of its damage, with their share). The best level lives in the store's settings table
// ("best_level"), so the first run's wipe of the progress keeps it; the tutorial's
// borrowed late-game battle does not count towards it.
#pragma once
#include <string>

#include <glm/glm.hpp>

#include "battle/CastleDamage.h"
#include "common/SceneInstance.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;

// Follows the battle from its start, on the interface canvas.
class BattleRecord : public Component {
public:
    static constexpr const char* kBestLevelKey = "best_level";
    static inline SceneInstance<BattleRecord> _Instance;

    int levelReached() const;
    int enemiesKilled() const;
    int coinsEarned() const { return coinsEarned_; }
    double secondsPlayed() const { return secondsPlayed_; }
    // What hurt the castle of this battle; null without a castle.
    static const CastleDamage* CastleDamageTaken();
    // The best level of every battle so far, this one included.
    static int BestLevel();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CountCoins();
    void KeepBestLevel() const;

    int killsBefore_ = 0;
    int lastCoins_ = 0;
    int coinsEarned_ = 0;
    double secondsPlayed_ = 0.0;
};

// The summary box "Summary" on the game-over panel `over` (its fourth child, after the
// children the castle's countdown relies on): the title and one row per figure, each
// row's value in its child "Value" (rows "Level", "Kills", "Coins", "Time", "Best").
// Written each time the panel shows.
class BattleSummary : public Component {
public:
    void OnEnable() override;
};

// The damage share "Damage" on the game-over panel (after the summary): its "Title",
// the lines "Line1" to "Line4" (the three kinds that did the most damage, then the
// others), each with its "Name", its "Share" ("42%") and a "Bar" filled to the share,
// and the line "None" shown instead when nothing hurt the castle. Written each time
// the panel shows, in the player's language.
class DamageShare : public Component {
public:
    // Lines of kinds by name; one more line holds the others.
    static constexpr int kKindsNamed = 3;

    void OnEnable() override;
};

// The summary right of the game-over panel's box of `boxSize`, and the damage share left of it.
void BuildBattleSummary(GameObject& over, glm::vec2 boxSize);
void BuildDamageShare(GameObject& over, glm::vec2 boxSize);
// A line's name: the kind's ("Grunt"), its boss version's ("Boss Grunt") or the others'.
std::string ShareName(const CastleDamage::Share& share, bool chinese);
// Minutes and seconds, "m:ss".
std::string MinutesAndSeconds(double seconds);
