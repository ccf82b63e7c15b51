// What a battle came to, shown beside the game-over panel when the castle falls: the
// level reached, the enemies killed, the coins earned (every rise of the coins: pickups
// and sales), the time played (real seconds, the player's pauses left out, up to the
// fall) and the best level so far. The best level lives in the store's settings table
// ("best_level"), so the first run's wipe of the progress keeps it; the tutorial's
// borrowed late-game battle does not count towards it.
#pragma once
#include <string>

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

void BuildBattleSummary(GameObject& over);
// Minutes and seconds, "m:ss".
std::string MinutesAndSeconds(double seconds);
