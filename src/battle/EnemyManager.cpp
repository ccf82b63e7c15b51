/*
 * Drives a battle's levels from a few counters and flags. Init takes over the record of the stored
 * level; after that each Update first moves the wave timer on and then checks whether the level is
 * cleared. A wave's texts from DataCtrl become EnemyParse orders, an order becomes groups of four
 * template copies, and those copies hang under this object. The wave counters i and LeveD work
 * with two flags, useLaser stopping the wave timer and bol blocking the cleared check, so a change
 * to one of them must keep the others in step.
 */
#include "battle/EnemyManager.h"

#include <array>
#include <optional>

#include "battle/BattleStats.h"
#include "battle/GameManager.h"
#include "battle/My.h"
#include "config/DataCtrl.h"
#include "config/SpawnOrder.h"
#include "names/Messages.h"
#include "names/Texts.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "ui/UIManager.h"

namespace {

// Type codes in the order of their kind index.
constexpr std::array<std::string_view, EnemyManager::kEnemyKinds> kTypeCodes = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "D1", "D2", "D3", "B1", "B2", "B3", "C1", "A1", "E1", "F1", "H1",
};

constexpr int kLevelsPerBlock = 6;

}  // namespace

std::optional<EnemyParse> EnemyManager::ParseOrder(std::string_view text) {
    std::optional<SpawnOrder> order = ParseSpawnOrder(text);
    if (!order) return std::nullopt;
    return EnemyParse{std::string(order->code), order->count};
}

namespace {

std::string WaveName(int level, int wave) { return "level " + std::to_string(level) + " wave " + std::to_string(wave); }

// Gives 0 for an empty table, which TableLevelFor then carries through to its own result 0.
int LastTableLevel() {
    int last = 0;
    for (const auto& [id, record] : DataCtrl::Instance().dicLevelDataData) last = std::max(last, id);
    return last;
}

}  // namespace

// The position in kTypeCodes is the index into GameArr and GameBoosArr, so reordering the codes
// would make orders release other templates.
int EnemyManager::KindOf(std::string_view code) {
    for (size_t kind = 0; kind < kTypeCodes.size(); ++kind)
        if (kTypeCodes[kind] == code) return static_cast<int>(kind);
    return -1;
}

void EnemyManager::CountKill() {
    if (Engine::HasCurrent()) ++BattleStats::Current().enemiesKilled;
}

// The first spawner to wake keeps the instance; a later one destroys its own object.
void EnemyManager::Awake() {
    if (!_Instance)
        _Instance = this;
    else if (!_Instance.Is(this))
        Destroy(&gameObject());
}

void EnemyManager::Start() { Init(); }

// The correction to level 1 stays in memory; the stored value is not rewritten here.
void EnemyManager::Init() {
    LeveNum = prefs::Leve.Get();
    GameManager::DebugLog(std::to_string(LeveNum));
    if (LeveNum < 1) {
        Debug::LogWarning("the stored level " + std::to_string(LeveNum) + " is below 1; the battle starts at level 1");
        LeveNum = 1;
    }
    i = 0;
    if (GameManager::ProgressHeld()) return HoldForTheTables();
    // Without any level to play the spawner stands still rather than racing through levels.
    if (!EnterLevelRecord()) StandStill();
}

// A battle whose tables failed plays no level: it has no turrets on the field, and a
// block it finished would store a level over the one the store holds. Where the level
// title would be, the player reads why, for as long as the battle lasts.
void EnemyManager::HoldForTheTables() {
    StandStill();
    if (Text* label = EnemyText.get()) label->text = std::string(GameManager::TableError());
}

// With LeveD and i both 0 and no children the level would count as cleared at once, so bol has to
// block that check while useLaser stops the timer.
void EnemyManager::StandStill() {
    LeveD = 0;
    useLaser = true;
    bol = true;
}

// The release comes first, so the enemies of a last wave are already children when the cleared
// check runs in the same frame.
void EnemyManager::Update() {
    ReleaseWaveWhenDue();
    if (LevelCleared()) AdvanceLevel();
}

void EnemyManager::ReleaseWaveWhenDue() {
    if (useLaser) return;
    timer += Time::deltaTime();
    if (timer < attackRateTime) return;
    // The overshoot is dropped, not carried over, so a long frame releases one wave and not
    // several.
    timer = 0.0f;
    ++i;
    GameManager::DebugLogWarning("刷新一次");
    if (i <= LeveD) CreateEmemy(LeveNum, i);
    if (i == LeveD) {
        useLaser = true;
        bol = false;
    }
}

// A level whose castle fell is lost, even when the turrets go on to clear the field: it
// neither advances nor, at a block's end, is stored as won behind the game-over panel.
bool EnemyManager::LevelCleared() const {
    const My* castle = My::_Instance.get();
    if (castle && castle->fallen()) return false;
    // After AdvanceLevel bol stays true until the new level's last wave is out, so an empty field
    // between waves does not end the level.
    return i == LeveD && gameObject().transform().childCount() == 0 && !bol;
}

void EnemyManager::AdvanceLevel() {
    ++LeveNum;
    std::optional<std::string> title = EnterLevelRecord();
    if (!title) return;
    ShowTitleOrBossBanner(*title);
    // Reached only when a record was found; the flags and i then restart the wave count for the
    // new level.
    bol = true;
    i = 0;
    useLaser = false;
    // LeveNum is already the next level here: clearing level 6 makes it 7, and (7 - 1) % 6 is 0,
    // so 7 is stored. Clearing level 4 stores nothing.
    if ((LeveNum - 1) % kLevelsPerBlock == 0) SaveBlockAndOpenWinPanel();
}

int EnemyManager::TableLevelFor(int level) {
    const DataCtrl& data = DataCtrl::Instance();
    int last = LastTableLevel();
    // Drops whole blocks in one step, rounded up so that the result is not above last. With last
    // 600, level 607 loses 6 * ((7 + 5) / 6) = 12 and becomes 595.
    if (level > last) level -= kLevelsPerBlock * ((level - last + kLevelsPerBlock - 1) / kLevelsPerBlock);
    for (; level >= 1; level -= kLevelsPerBlock)
        if (data.LoadLeveID(level)) return level;
    // No row at this place in any lower block, so level 1 stands in whatever its place; 0 means
    // that row is absent too.
    return data.LoadLeveID(1) ? 1 : 0;
}

// LeveNum keeps the level being played even when the row is borrowed; ParseEnemy maps it again to
// find the waves.
std::optional<std::string> EnemyManager::EnterLevelRecord() {
    int tableLevel = TableLevelFor(LeveNum);
    auto record = DataCtrl::Instance().LoadLeveID(tableLevel);
    if (!record) {
        Debug::LogError("the level table has no levels: level " + std::to_string(LeveNum) + " releases no waves");
        LeveD = 0;
        return std::nullopt;
    }
    std::string title = record->Leve;
    if (tableLevel != LeveNum) {
        Debug::LogWarning("level " + std::to_string(LeveNum) +
                          " is not in the level table; it plays the waves of level " + std::to_string(tableLevel));
        // The borrowed row's own title would name the wrong level.
        if (title != kBossTitle) title = texts::battle::kLevel.With(LeveNum);
    }
    LeveD = record->Sum;
    Property = record->Property;
    Coin = record->Gold;
    if (Text* label = EnemyText.get()) label->text = title;
    return title;
}

void EnemyManager::ShowTitleOrBossBanner(const std::string& title) {
    bool boss = title == kBossTitle;
    if (Text* label = EnemyText.get()) {
        // Only the text component is switched off, because the boss image is a child of the
        // label's object.
        label->SetEnabled(!boss);
        if (!boss) label->text = title;
        Transform& labelObject = label->transform();
        if (labelObject.childCount() > 0) labelObject.GetChild(0).gameObject().SetActive(boss);
    }
    if (!boss) return;
    if (UIManager* ui = UIManager::_Instance.get())
        if (GameObject* banner = ui->BoosAnima.get()) banner->SetActive(true);
}

// Time stops only when there is a panel to show; without one the next level simply runs on.
void EnemyManager::SaveBlockAndOpenWinPanel() {
    prefs::Leve.Set(LeveNum);
    if (GameObject* panel = WinUI.get()) {
        panel->SetActive(true);
        Time::SetTimeScale(0.0f);
    }
    Debug::Log("显示通关UI");
}

void EnemyManager::CreateEmemy(int leve, int d) {
    ParseEnemy(leve, d);
    GameManager::DebugLog("leve" + std::to_string(leve));
    // Iterates over a copy, so a change to EP during the releases cannot disturb the loop.
    const std::vector<EnemyParse> orders = EP;
    for (const EnemyParse& order : orders) {
        GameManager::DebugLog("敌人==类型" + order.Type);
        GameManager::DebugLog("敌人==数量" + std::to_string(order.Num));
        DreateEnemyType(order.Type, order.Num, leve);
    }
}

void EnemyManager::ParseEnemy(int level, int d) {
    // Cleared before the lookup, so a wave without orders releases nothing instead of repeating
    // the last one.
    EP.clear();
    auto orders = DataCtrl::Instance().LoadLeveD(TableLevelFor(level), d);
    if (!orders) return;
    for (const std::string& text : *orders) {
        if (auto order = ParseOrder(text))
            EP.push_back(*order);
        else
            Debug::LogError(WaveName(level, d) + ": the spawn order \"" + text +
                            "\" is not a type code, '|' and a count; it is skipped");
    }
}

void EnemyManager::DreateEnemyType(const std::string& type, int Num, int isBoos) {
    int kind = KindOf(type);
    if (kind >= 0)
        Type = kind;
    else
        GameManager::DebugLogWarning(type);
    // The level number picks the boss templates, not the title: levels 6 and 12 use GameBoosArr,
    // level 7 uses GameArr.
    bool boss = isBoos % kLevelsPerBlock == 0;
    // Checking the template before the loop logs a missing one once, not once per group.
    if (Num <= 0 || !TemplateOf(boss, Type)) return;
    // Each pass releases four enemies, so an order with count 3 puts 12 on the field.
    for (int n = 0; n < Num; ++n) boss ? BoosCreateEmemyType(Type) : CreateEmemyType(Type);
}

// The pointer leads into GameArr or GameBoosArr and is good only until that array is resized.
const TemplateRef* EnemyManager::TemplateOf(bool boss, int type) const {
    const std::vector<TemplateRef>& arr = boss ? GameBoosArr : GameArr;
    if (type >= 0 && type < static_cast<int>(arr.size()) && arr[static_cast<size_t>(type)])
        return &arr[static_cast<size_t>(type)];
    Debug::LogError(WaveName(LeveNum, i) + ": " + (boss ? "GameBoosArr" : "GameArr") +
                    " has no enemy template of kind " + std::to_string(type) + "; the spawn order is skipped");
    return nullptr;
}

void EnemyManager::CreateEmemyType(int type) {
    if (const TemplateRef* tmpl = TemplateOf(false, type)) CreateGroup(Ememy = *tmpl);
}

void EnemyManager::BoosCreateEmemyType(int type) {
    if (const TemplateRef* tmpl = TemplateOf(true, type)) CreateGroup(Ememy = *tmpl);
}

// Each side draws its own random coordinate, so the four enemies do not line up.
void EnemyManager::CreateGroup(const TemplateRef& tmpl) {
    Release(tmpl, glm::vec3(RangeX2(), 0, -20));
    Release(tmpl, glm::vec3(RangeX2(), 0, 20));
    Release(tmpl, glm::vec3(18, 0, RangeZ2()));
    Release(tmpl, glm::vec3(-18, 0, RangeZ2()));
}

void EnemyManager::Release(const TemplateRef& tmpl, glm::vec3 position) {
    // Parenting to this object is what makes LevelCleared wait for the enemy.
    GameObject& enemy = Instantiate(tmpl, position, glm::quat(1, 0, 0, 0), &gameObject());
    enemy.BroadcastMessage(messages::enemy::SetProperty, Property);
    ++BattleStats::Current().enemiesSpawned;
}

// Enemies made here get no parent and no Property and are not counted as spawned, so LevelCleared
// does not wait for them.
void EnemyManager::CreateEmemy() {
    if (GameArr.size() < 4) return;
    Ememy = GameArr[static_cast<size_t>(Random::Range(0, 4))];
    std::optional<glm::vec3> place;
    switch (Random::Range(1, 6)) {
        case 1:
            place = glm::vec3(RangeX2(), 0, -10);
            break;
        case 2:
            place = glm::vec3(RangeX2(), 0, 20);
            break;
        case 3:
            place = glm::vec3(18, 0, RangeZ2());
            break;
        case 4:
            place = glm::vec3(-18, 0, RangeZ2());
            break;
        // A roll outside 1 to 4 leaves place empty, and that call creates no enemy.
        default:
            break;
    }
    if (Ememy && place) Instantiate(Ememy, *place, glm::quat(1, 0, 0, 0));
}

// Makes 20 attempts, so fewer than 20 enemies may appear.
void EnemyManager::CreateEmemy20() {
    for (int n = 0; n < 20; ++n) CreateEmemy();
}

int EnemyManager::RangeX2() const { return Random::Range(-20, 20); }
int EnemyManager::RangeZ2() const { return Random::Range(-7, 20); }
