// The wave spawner: runs the levels of a battle. It enters the stored level "Leve",
// releases the level's waves one per period as copies of enemy templates on the four
// sides of the field, and advances once every wave is out and none of its enemies is
// left. Every enemy it releases becomes a child of its object, and the child count is
// how it knows a level is cleared, so that object holds nothing else.
//
// For the enemy family: read `Coin` (the coin value of the level) through _Instance,
// and call EnemyManager::CountKill() once per enemy, when its hit points reach zero
// (the moment it is tagged "Die"); the headless report counts kills that way.
//
// A battle whose tables failed to load (GameManager::ProgressHeld) plays no level; its
// label shows the table error instead of a title.
// Levels the level table lacks (past its last row, or a stored level it skips) are
// played with the waves of the nearest level below that the table has at the same place
// in its block of six, so the boss levels stay every sixth and the game goes on; the
// label then names the level played ("Level 601"). A stored level below 1 starts at 1.
// Spawn orders that are not "code|count" and kinds without a template are skipped with
// an error line naming the level and the wave.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/EnemyParse.h"
#include "common/SceneInstance.h"
#include "names/Messages.h"
#include "platform/Component.h"
#include "platform/Message.h"
#include "platform/Ref.h"
#include "platform/Template.h"

class Text;

class EnemyManager : public Component {
public:
    // Number of enemy kinds, the length each template array needs.
    static constexpr int kEnemyKinds = 21;
    // The title of a boss level.
    static constexpr std::string_view kBossTitle = "Boos";

    static inline SceneInstance<EnemyManager> _Instance;
    // Enemy templates of ordinary levels and of boss levels, indexed by kind.
    std::vector<TemplateRef> GameArr = std::vector<TemplateRef>(10);
    std::vector<TemplateRef> GameBoosArr = std::vector<TemplateRef>(10);
    // The spawn orders of the wave being released.
    std::vector<EnemyParse> EP;
    // Shows the title of the current level; its first child is the boss image.
    Ref<Text> EnemyText;
    // Coin value of each coin dropped in the current level.
    int Coin = 0;
    // True from the release of a level's last wave until the level advances.
    bool useLaser = false;
    // Seconds between two waves.
    float attackRateTime = 1.0f;
    int LeveNum = 0;
    // The win panel; may be empty.
    ObjectRef WinUI;

    // The kind index of an enemy type code ("A" -> 0 ... "H1" -> 20), -1 for another code.
    static int KindOf(std::string_view code);
    // Counts one killed enemy for the report (see the banner above).
    static void CountKill();
    // "code|count" (later pieces ignored); none when there is no '|' or the count is not
    // a decimal integer.
    static std::optional<EnemyParse> ParseOrder(std::string_view text);
    // The level of the table whose waves `level` plays: itself, or for a level the table
    // lacks the nearest one below at the same place in its block of six; 0 for none.
    static int TableLevelFor(int level);

    // Waves of the current level released so far, and its number of waves.
    int WavesReleased() const { return i; }
    int WaveCount() const { return LeveD; }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Enters the stored level.
    void Init();
    // Releases wave d of level leve.
    void CreateEmemy(int leve, int d);
    // Fills EP with the spawn orders of wave d of level; malformed orders are logged and skipped.
    void ParseEnemy(int level, int d);
    // Carries out one spawn order; isBoos is the level number (multiples of 6 use GameBoosArr).
    void DreateEnemyType(const std::string& type, int Num, int isBoos);
    // One group of four enemies, one on each side, from GameArr (or GameBoosArr).
    void CreateEmemyType(int type);
    void BoosCreateEmemyType(int type);
    // One enemy of a random one of the first four ordinary kinds on a random side.
    void CreateEmemy();
    void CreateEmemy20();

    MESSAGE_HANDLERS(ON_NAMED_MESSAGE(messages::spawner, EnemyManager, CreateEmemy20))

private:
    // No wave is released and no level begins.
    void StandStill();
    // Stands still and shows the table error on the level label.
    void HoldForTheTables();
    void ReleaseWaveWhenDue();
    bool LevelCleared() const;
    void AdvanceLevel();
    // Takes LeveD, Property, Coin and the label text from the record of LeveNum and
    // gives the title; none (after an error line) when the table has no level at all.
    std::optional<std::string> EnterLevelRecord();
    // A boss title hides the label and shows its boss image and the boss banner.
    void ShowTitleOrBossBanner(const std::string& title);
    void SaveBlockAndOpenWinPanel();
    // The template of a kind for an ordinary or a boss level; null (after an error line
    // naming the level and the wave) when the array has none.
    const TemplateRef* TemplateOf(bool boss, int type) const;
    void CreateGroup(const TemplateRef& tmpl);
    void Release(const TemplateRef& tmpl, glm::vec3 position);
    int RangeX2() const;
    int RangeZ2() const;

    int Type = 0;
    TemplateRef Ememy;
    float timer = 0.0f;
    int LeveD = 0;
    float Property = 0.0f;
    int i = 0;
    bool bol = false;
};
