#include "battle/GameManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "config/ConfigError.h"
#include "config/DataCtrl.h"
#include "names/Messages.h"
#include "names/Tags.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "progress/KavrelPlayerprefs.h"
#include "progress/PrefKeys.h"
#include "spells/Magic1.h"
#include "ui/UIManager.h"
#include "ui/UPickup.h"

namespace {

// The message a purchase without enough coins shows (and logs).
constexpr std::string_view kShortCoins = "金币不足";
// Where the starter turret stands.
constexpr glm::vec3 kStarterSpot{0.0f, 2.0f, 0.0f};

// Where a new turret is created: x in [0, 1], y = 2, z in [0, 2].
glm::vec3 RandomSpot() {
    float x = Random::Range(0.0f, 1.0f);
    float z = Random::Range(0.0f, 2.0f);
    return {x, 2.0f, z};
}

// The kind's list as stored; a text that is no list of ids is reported and read as
// `unreadable` (nothing is written back for it).
std::vector<int32_t> ReadList(int kind, bool* unreadable = nullptr) {
    std::string key = prefs::TurretKeys::Of(kind, 0).list;
    try {
        return KavrelPlayerprefs::GetIntArray(key);
    } catch (const PrefsFormatError& error) {
        Debug::LogWarning("the turret list \"" + key + "\" cannot be read: " + error.what());
        if (unreadable) *unreadable = true;
        return {};
    }
}

// The kind's index as UPickup knows it (card kind and picture), 0 for "T1".
int CardKind(int kind) { return kind - 1; }

}  // namespace

// ---- shared helpers ----

bool GameManager::DebugOn() {
    GameManager* manager = _Instance.get();
    return manager && manager->DebugSwitch;
}

void GameManager::DebugLog(std::string_view text) {
    if (DebugOn()) Debug::Log(text);
}

void GameManager::DebugLogWarning(std::string_view text) {
    if (DebugOn()) Debug::LogWarning(text);
}

std::string_view GameManager::TableError() {
    GameManager* manager = _Instance.get();
    return manager ? std::string_view(manager->tableError_) : std::string_view();
}

bool GameManager::ProgressHeld() { return !TableError().empty(); }

void GameManager::ShowNotice(std::string_view text) {
    if (UIManager* ui = UIManager::_Instance.get()) ui->ShowMessage(text);
}

bool GameManager::RefuseWhileHeld() {
    if (!ProgressHeld()) return false;
    ShowNotice(TableError());
    return true;
}

int GameManager::EnergyCap(int bigCB, int baseLimit) {
    return static_cast<int>((static_cast<float>(bigCB) / 100.0f + 1.0f) * static_cast<float>(baseLimit));
}

float GameManager::DamageFactor(int bigCB, int multiplying) {
    return static_cast<float>(bigCB) / 100.0f + 1.0f + static_cast<float>(multiplying) / 100.0f;
}

std::vector<int32_t>& GameManager::ArrayOf(int kind) {
    std::array<std::vector<int32_t>*, prefs::kTurretKinds> arrays = {&T1Array, &T2Array, &T3Array,
                                                                      &T4Array, &T5Array, &T6Array};
    return *arrays[kind - 1];
}

std::map<int, int32_t>& GameManager::DicOf(int kind) {
    std::array<std::map<int, int32_t>*, prefs::kTurretKinds> dics = {&T1Dic, &T2Dic, &T3Dic,
                                                                      &T4Dic, &T5Dic, &T6Dic};
    return *dics[kind - 1];
}

const TemplateRef& GameManager::TemplateOf(int kind) const {
    std::array<const TemplateRef*, prefs::kTurretKinds> templates = {&T1, &T2, &T3, &T4, &T5, &T6};
    return *templates[kind - 1];
}

// ---- creation ----

void GameManager::Awake() {
    _Instance = this;
    StartWithTimeRunning();
    bool loaded = LoadTables();
    // Read even when the tables failed, so that the arrays never stand for an empty
    // inventory that the store does not hold.
    ReadInventory();
    if (!loaded) return;
    if (!RunFirstRunStates()) return;
    PlaceOwnedTurrets();
}

// The game-over countdown restarts the battle with the time scale at 1, but a level
// finished by the turrets in that same frame opens the old scene's win panel and stops
// time again: the new battle would begin frozen, with no panel left to start it. A
// battle therefore always begins with time running.
void GameManager::StartWithTimeRunning() {
    if (Time::timeScale() != 0.0f) return;
    Debug::LogWarning("the battle began with time stopped (a win panel of the last battle); time runs again");
    Time::SetTimeScale(1.0f);
}

// The message panel may wake after the bootstrap; by the first Start every component
// of the scene is awake.
void GameManager::Start() { RefuseWhileHeld(); }

// A table that cannot be read stops the bootstrap: no turret is placed, and the battle
// holds the progress (ProgressHeld). The battle scene still opens rather than the game
// dying, and the player is told which file and cell are at fault.
bool GameManager::LoadTables() {
    try {
        DataCtrl::Instance().LoadAllCfg();
        return true;
    } catch (const ConfigError& error) {
        tableError_ = error.what();
        Debug::LogError("the configuration tables could not be loaded: " + tableError_);
        return false;
    }
}

void GameManager::ReadInventory() {
    for (int kind = 1; kind <= prefs::kTurretKinds; ++kind) {
        ArrayOf(kind) = ReadList(kind);
        RebuildDic(kind);
    }
}

void GameManager::RebuildDic(int kind) {
    std::map<int, int32_t>& dic = DicOf(kind);
    dic.clear();
    const std::vector<int32_t>& ids = ArrayOf(kind);
    for (size_t position = 0; position < ids.size(); ++position) dic[static_cast<int>(position)] = ids[position];
}

// State 0 stocks the tutorial's showcase battle, state 1 (the first battle after it)
// wipes that stock and starts the real game with a starter turret; only state 2 goes
// on to place the inventory.
bool GameManager::RunFirstRunStates() {
    int state = prefs::Init.Get();
    if (state == prefs::kInitNeverStarted) {
        for (auto [key, value] : prefs::kFirstRunValues) key.Set(value);
        Novice();
        return false;
    }
    if (state == prefs::kInitTutorial) {
        PlayerPrefs::DeleteAll();
        prefs::Init.Set(prefs::kInitNormal);
        prefs::greenhand.Set(1);
        // The arrays mirror the store, which is empty now. Keeping the ids read before
        // the wipe would carry turrets bought in the tutorial into the new game, under
        // ids the wiped counters issue again ("T11" twice): the new game starts clean.
        ReadInventory();
        InsT1();
        return false;
    }
    return true;
}

// An owned turret that finds no free slot of its area (cells or warehouse) stays out of
// the battle: without a card it could not be seen, moved, upgraded or sold, and a
// hand-edited list of thousands would stand every one on the same spot, where each
// range meets every other range at each physics step. It stays owned (nothing is
// written), and a slot freed by a sale lets the next one in at the next battle.
void GameManager::PlaceOwnedTurrets() {
    FullAreas full;
    int leftOut = 0;
    for (int kind = 1; kind <= prefs::kTurretKinds; ++kind) {
        // A copy: placing a turret never changes the lists, but the loop must not care.
        std::vector<int32_t> ids = ArrayOf(kind);
        for (size_t index = 0; index < ids.size(); ++index)
            if (!PlaceOwnedTurret(kind, static_cast<int>(index), ids[index], full)) ++leftOut;
    }
    if (leftOut > 0)
        Debug::LogWarning(std::to_string(leftOut) +
                          " owned turrets find no free cell or warehouse slot: they stay out of this battle and "
                          "stay owned");
}

// Slots only fill up while the battle opens, so once an area had no room for one turret
// the turrets after it are not even made.
bool GameManager::PlaceOwnedTurret(int kind, int index, int32_t id, FullAreas& full) {
    std::string name = prefs::TurretKeys::Of(kind, id).level;
    bool stored = PlayerPrefs::GetInt(prefs::TurretKeys::PlaceKeyFor(name)) == prefs::kPlaceWarehouse;
    bool& areaFull = stored ? full.warehouse : full.cells;
    if (areaFull) return false;
    GameObject* turret = PlaceStoredTurret(kind, index, id);
    UPickup* pickup = UPickup::_Instance.get();
    if (!turret || !pickup || !pickup->SlotOf(*turret).empty()) return true;
    areaFull = true;
    turret->SetActive(false);
    Destroy(turret);
    return false;
}

GameObject* GameManager::PlaceStoredTurret(int kind, int index, int32_t id) {
    if (kind == 1 && index < static_cast<int>(T1Array.size()))
        DebugLog("T1Array==" + std::to_string(index) + std::to_string(T1Array[static_cast<size_t>(index)]));
    GameObject* turret = CreateTurret(kind, id, RandomSpot());
    UPickup* pickup = UPickup::_Instance.get();
    if (!turret || !pickup) return turret;
    if (PlayerPrefs::GetInt(prefs::TurretKeys::PlaceKeyFor(turret->name())) == prefs::kPlaceWarehouse)
        pickup->PickupWarehouse(*turret, CardKind(kind), CardKind(kind));
    else
        pickup->NOPickupWarehouse(*turret, CardKind(kind), CardKind(kind));
    return turret;
}

GameObject* GameManager::CreateTurret(int kind, int32_t id, glm::vec3 position) {
    const TemplateRef& tmpl = TemplateOf(kind);
    if (!tmpl) {
        Debug::LogError("the battle scene has no template for turrets of kind " + std::to_string(kind));
        return nullptr;
    }
    GameObject& turret = Instantiate(tmpl, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), Gun.get());
    turret.SetName(prefs::TurretKeys::Of(kind, id).level);
    turret.BroadcastMessage(messages::turret::SetName, std::to_string(id));
    return &turret;
}

GameObject* GameManager::CreateNewTurret(int kind, glm::vec3 position) {
    prefs::TurretKeys kindKeys = prefs::TurretKeys::Of(kind, 0);
    int32_t id = PlayerPrefs::GetInt(kindKeys.counter) + 1;
    GameObject* turret = CreateTurret(kind, id, position);
    if (!turret) return nullptr;
    PlayerPrefs::SetInt(kindKeys.counter, id);
    ArrayOf(kind).push_back(id);
    KavrelPlayerprefs::SetIntArray(kindKeys.list, ArrayOf(kind));
    return turret;
}

// ---- inventory operations ----

void GameManager::BuyInsT1(int price) { Buy(1, price); }
void GameManager::BuyInsT2(int price) { Buy(2, price); }
void GameManager::BuyInsT3(int price) { Buy(3, price); }
void GameManager::BuyInsT4(int price) { Buy(4, price); }
void GameManager::BuyInsT5(int price) { Buy(5, price); }
void GameManager::BuyInsT6(int price) { Buy(6, price); }

void GameManager::Buy(int kind, int price) {
    if (RefuseWhileHeld()) return;
    if (prefs::Coin.Get() < price) {
        DebugLog(kShortCoins);
        if (UIManager* ui = UIManager::_Instance.get()) ui->ShowMessage(kShortCoins);
        return;
    }
    GameObject* turret = CreateNewTurret(kind, RandomSpot());
    if (!turret) return;
    GameObject* slot = UIitem.get();
    if (slot && slot->tag().find(tags::shop::kDepot) != std::string::npos) turret->SetActive(false);
    if (UPickup* pickup = UPickup::_Instance.get()) {
        if (slot)
            pickup->Pickup(*slot, *turret, CardKind(kind), CardKind(kind));
        else
            pickup->Pickup(*turret, CardKind(kind), CardKind(kind));
    }
    prefs::Coin.Set(prefs::Coin.Get() - price);
}

void GameManager::InsT1() {
    if (RefuseWhileHeld()) return;
    GameObject* turret = CreateNewTurret(1, kStarterSpot);
    UPickup* pickup = UPickup::_Instance.get();
    if (turret && pickup) pickup->Pickup(*turret, CardKind(1), CardKind(1));
}

void GameManager::Novice() {
    if (RefuseWhileHeld()) return;
    for (prefs::TurretId turret : prefs::kTutorialTurrets)
        PlayerPrefs::SetInt(prefs::TurretKeys::Of(turret.kind, turret.id).level, prefs::kTutorialTurretLevel);
    for (prefs::TurretId turret : prefs::kTutorialTurrets) PlaceStoredTurret(turret.kind, turret.id, turret.id);
}

bool GameManager::RemoveT(GameObject& ga) {
    if (RefuseWhileHeld()) return false;
    std::optional<prefs::TurretId> named = prefs::ParseTurretName(ga.name());
    if (!named) {
        DebugLog(ga.name());
        return false;
    }
    bool unreadable = false;
    ArrayOf(named->kind) = ReadList(named->kind, &unreadable);
    RebuildDic(named->kind);
    if (unreadable) return false;
    std::map<int, int32_t>& dic = DicOf(named->kind);
    auto sold = std::find_if(dic.begin(), dic.end(), [&](const auto& entry) { return entry.second == named->id; });
    if (sold != dic.end()) dic.erase(sold);
    std::vector<int32_t>& ids = ArrayOf(named->kind);
    ids.clear();
    for (const auto& entry : dic) ids.push_back(entry.second);
    KavrelPlayerprefs::SetIntArray(prefs::TurretKeys::Of(named->kind, 0).list, ids);
    DebugLog("出售");
    return true;
}

// ---- every frame ----

void GameManager::Update() {
    ShowCoins();
    ShowEnergy();
    RecomputeDamageMultipler();
    LogFirstT2OnW();
}

void GameManager::ShowCoins() {
    if (Text* label = CoinText.get()) label->text = std::to_string(prefs::Coin.Get());
}

void GameManager::ShowEnergy() {
    int cap = EnergyCap(prefs::BigCB.Get(), prefs::MFLVNum.Get());
    if (prefs::Energy.Get() >= cap && !ProgressHeld()) prefs::Energy.Set(cap);
    if (Text* label = EnergyText.get()) label->text = std::to_string(prefs::Energy.Get()) + "/" + std::to_string(cap);
}

// The damage spell's boost joins the factor once the spell exists in the scene; until
// one is registered the factor keeps its value.
void GameManager::RecomputeDamageMultipler() {
    if (Magic1* boost = Magic1::_Instance.get()) {
        DamageMultipler = DamageFactor(prefs::BigCB.Get(), boost->Multiplying);
        return;
    }
    DebugLog("Magic1._Instance: Null");
}

void GameManager::LogFirstT2OnW() {
    if (!DebugOn() || !Input::GetKeyDown(KeyCode::W)) return;
    std::vector<int32_t> ids = ReadList(2);
    if (!ids.empty()) Debug::Log("T2" + std::to_string(ids.front()));
}
