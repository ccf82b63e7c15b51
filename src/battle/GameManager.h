// The battle's bootstrap, the first component of a battle scene to act. On creation it
// has the configuration tables loaded, reads the turret inventory, runs the first-run
// states kept under "Init" and puts every owned turret under `Gun`, its card on a cell
// or in the warehouse (one that finds no free slot stays out of the battle). Every frame it shows the coin and energy counters, cuts the
// stored energy to its cap and recomputes the damage factor that turrets apply. It buys
// turrets for the purchase panel and takes sold ones out of the inventory. Its
// DebugSwitch enables the debug log lines of the whole game.
//
// The scene creates UPickup before it and sets every field below before the scene's
// construction ends: the creation steps run in Awake, before any component starts.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/SceneInstance.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"

class Text;

class GameManager : public Component {
public:
    static inline SceneInstance<GameManager> _Instance;
    // Factor by which turrets multiply their damage.
    float DamageMultipler = 1.0f;
    Ref<Text> CoinText;
    Ref<Text> EnergyText;
    // The turret of kind 1 to 6.
    TemplateRef T1;
    TemplateRef T2;
    TemplateRef T3;
    TemplateRef T4;
    TemplateRef T5;
    TemplateRef T6;
    // Parent of every turret object in the scene.
    ObjectRef Gun;
    // The slot (cell or warehouse) the next purchase goes to; set by the purchase prompt.
    ObjectRef UIitem;
    bool DebugSwitch = false;
    // Ids of the owned turrets of each kind as last read or written, and position -> id.
    std::vector<int32_t> T1Array;
    std::map<int, int32_t> T1Dic;
    std::vector<int32_t> T2Array;
    std::map<int, int32_t> T2Dic;
    std::vector<int32_t> T3Array;
    std::map<int, int32_t> T3Dic;
    std::vector<int32_t> T4Array;
    std::map<int, int32_t> T4Dic;
    std::vector<int32_t> T5Array;
    std::map<int, int32_t> T5Dic;
    std::vector<int32_t> T6Array;
    std::map<int, int32_t> T6Dic;

    // True while a bootstrap is registered and its DebugSwitch is on.
    static bool DebugOn();
    // True while the registered bootstrap is a battle whose tables failed to load. Such a
    // battle writes nothing of the player's progress (no purchase, sale, starter turret,
    // energy cut or level): its turrets and waves cannot be played, and whatever it wrote
    // would be built on what it could not read. The store stays as it was until the
    // tables are mended.
    static bool ProgressHeld();
    // Where the tables failed to load (file, line, column and why); empty when they
    // loaded or no bootstrap is registered.
    static std::string_view TableError();
    // When ProgressHeld(): shows the table error on the message panel and returns true,
    // so the caller refuses what it was asked to do.
    static bool RefuseWhileHeld();
    // Writes an information line only while DebugOn().
    static void DebugLog(std::string_view text);
    static void DebugLogWarning(std::string_view text);
    // Shows a short message on the message panel while the interface is up; for the
    // turrets and other game objects that do not reach the interface themselves.
    static void ShowNotice(std::string_view text);
    // The energy cap: integer part of (bigCB / 100 + 1) × baseLimit, in floats.
    static int EnergyCap(int bigCB, int baseLimit);
    // bigCB / 100 + 1 + multiplying / 100, in floats (multiplying: a percentage).
    static float DamageFactor(int bigCB, int multiplying);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Buy one turret of kind 1..6 for `price` coins; its card goes onto `UIitem` (or a
    // slot UPickup chooses when none is set). Too few coins, or a battle that holds the
    // progress: the message panel says why and nothing else changes.
    void BuyInsT1(int price);
    void BuyInsT2(int price);
    void BuyInsT3(int price);
    void BuyInsT4(int price);
    void BuyInsT5(int price);
    void BuyInsT6(int price);
    // The starter turret: one of kind 1, free, at (0, 2, 0).
    void InsT1();
    // The fifteen tutorial turrets, level 30, outside the inventory lists.
    void Novice();
    // Takes a sold turret out of its kind's list; `ga` must still carry its name. False,
    // with nothing changed, when the name is no turret's ("T1".."T6" and a decimal id)
    // or the stored list cannot be read, or the battle holds the progress: the sale is
    // then refused. An id that is not in the list leaves the list as it was and counts
    // as removed.
    bool RemoveT(GameObject& ga);

private:
    std::vector<int32_t>& ArrayOf(int kind);
    std::map<int, int32_t>& DicOf(int kind);
    const TemplateRef& TemplateOf(int kind) const;

    // Creation steps, in order; each returns false when the bootstrap stops there.
    void StartWithTimeRunning();
    bool LoadTables();
    void ReadInventory();
    bool RunFirstRunStates();
    void PlaceOwnedTurrets();

    // Whether the cells, and the warehouse, were found without a free slot.
    struct FullAreas {
        bool cells = false;
        bool warehouse = false;
    };
    // An owned turret, placed as PlaceStoredTurret when its area has a free slot; false
    // when it stays out of the battle for want of one.
    bool PlaceOwnedTurret(int kind, int index, int32_t id, FullAreas& full);
    // An owned or tutorial turret: created at a random spot, its card placed by its place key.
    GameObject* PlaceStoredTurret(int kind, int index, int32_t id);
    // A turret object of the kind under Gun, named and sent "SetName"; null without a template.
    GameObject* CreateTurret(int kind, int32_t id, glm::vec3 position);
    // A turret with the kind's next id, recorded in the kind's list and counter.
    GameObject* CreateNewTurret(int kind, glm::vec3 position);
    void Buy(int kind, int price);
    void RebuildDic(int kind);

    void ShowCoins();
    // Cuts the stored energy to the cap (not while the progress is held) and shows "energy/cap".
    void ShowEnergy();
    void RecomputeDamageMultipler();
    void LogFirstT2OnW();

    // Where a table load failed (file, line, column), shown to the player as the
    // scene starts and whenever something is refused for it; empty when the tables loaded.
    std::string tableError_;
};
