// What is coming, shown on the battle screen under the level label: the current level's
// waves ("Wave 2/5", "Last wave 5/5" once every wave is out), the next level's enemy
// kinds as their pictures with counts (crowned on a boss level, whose enemies are the
// boss versions), and a warning one level before a boss level. The pointer resting on
// a picture, or a tap on it, shows the kind's name over the strip's waves row, so it
// covers nothing outside the strip (a tap keeps it for kNameSeconds of real time, so
// it goes in a paused battle too). Only the pictures catch the pointer; the strip
// around them lets presses through to the field. It reads the spawner's level and wave
// each frame and the level table through DataCtrl, and builds its texts again only
// when either moved. Without a spawner in the scene it shows nothing.
#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class GameObject;
class Text;

// The enemies a level brings over all its waves, kinds in the order they first come.
struct LevelForecast {
    struct Kind {
        std::string code;
        int kind = 0;  // the spawner's kind of the code
        // Enemies on the field: a spawn order's count comes on each of the four sides.
        int count = 0;
    };
    // False when the level table has nothing for the level.
    bool known = false;
    // Its title is the boss title.
    bool boss = false;
    // Its enemies are the boss versions (every sixth level).
    bool bossKinds = false;
    std::vector<Kind> kinds;
};

// The forecast of `level`, read as the spawner would play it (a level the table lacks
// plays the waves of the row the spawner borrows). Spawn orders the spawner cannot read
// and codes of no enemy kind are left out.
LevelForecast ForecastOf(int level);
// "Wave 2/5" while waves are still to come (wave 1 before the first is out), "Last wave
// 5/5" once the last is out; empty for a level without waves.
std::string WavesText(int released, int count);

class WaveForecast : public Component {
public:
    // Badges shown at most; with more kinds the last one's place reads "+N".
    static constexpr int kBadges = 6;
    // How long a tapped picture's name stays.
    static constexpr double kNameSeconds = 2.5;

    // The strip with the waves text and the next level's row.
    ObjectRef strip;
    Ref<Text> waves;
    // A caption, the badges and "+N".
    ObjectRef nextRow;
    // Each the picture of a kind with its "Count" text.
    std::vector<ObjectRef> badges;
    Ref<Text> more;
    ObjectRef bossWarning;
    // The name tag over the waves row, and its text.
    ObjectRef nameTag;
    Ref<Text> name;

    void Update() override;
    // A tap on badge `index`: its name shows for kNameSeconds.
    void Tapped(int index);

private:
    void Show(int level, int released, int count);
    void ShowNext(const LevelForecast& next);
    void ShowBadge(size_t index, const LevelForecast::Kind& kind, bool boss);
    void ShowName();
    int BadgeUnderPointer() const;

    // Level 0: nothing shown yet.
    int shownLevel_ = 0;
    int shownWave_ = -1;
    // The kinds on the badges, and whether they are the boss versions.
    std::vector<int> shownKinds_;
    bool shownBoss_ = false;
    int tapped_ = -1;
    double tappedAt_ = 0.0;
    // The badge whose name the tag shows, -1 for none (-2: write it again).
    int named_ = -1;
};

// Builds the forecast on the canvas under the level label (a sibling of it: the label's
// first child stays the boss image).
WaveForecast& BuildWaveForecast(GameObject& canvas);
