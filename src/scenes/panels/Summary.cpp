#include "scenes/panels/Summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "battle/BattleStats.h"
#include "battle/EnemyManager.h"
#include "battle/My.h"
#include "names/SummaryWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/UiKit.h"

namespace {

constexpr glm::vec2 kBoxSize{300.0f, 400.0f};
// Beside the game-over box (560 wide, centred).
constexpr glm::vec2 kBoxCentre{450.0f, 0.0f};
constexpr float kFirstRow = -96.0f;
constexpr float kRowStep = 54.0f;

namespace summary = widgets::summary;

struct Row {
    std::string_view name;
    const texts::GameText* label;
};
constexpr std::array<Row, 5> kRows = {{{summary::kLevel, &texts::over::kLevelReached},
                                       {summary::kKills, &texts::over::kEnemiesKilled},
                                       {summary::kCoins, &texts::over::kCoinsEarned},
                                       {summary::kTime, &texts::over::kTimePlayed},
                                       {summary::kBest, &texts::over::kBestLevel}}};

bool CastleStands() {
    My* castle = My::_Instance.get();
    return castle && castle->hp > 0.0f;
}

void SetValue(GameObject& box, std::string_view row, const std::string& value) {
    Transform* part = box.transform().Find(summary::ValueIn(row));
    if (Text* text = part ? part->gameObject().GetComponent<Text>() : nullptr) text->text = value;
}

}  // namespace

std::string MinutesAndSeconds(double seconds) {
    long whole = std::max(0L, static_cast<long>(std::floor(seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

void BattleRecord::Awake() { _Instance = this; }

void BattleRecord::Start() {
    killsBefore_ = BattleStats::Current().enemiesKilled;
    lastCoins_ = prefs::Coin.Get();
}

void BattleRecord::Update() {
    CountCoins();
    KeepBestLevel();
    if (CastleStands() && !Time::paused()) secondsPlayed_ += Time::unscaledDeltaTime();
}

void BattleRecord::CountCoins() {
    int coins = prefs::Coin.Get();
    coinsEarned_ += std::max(0, coins - lastCoins_);
    lastCoins_ = coins;
}

// Kept as soon as it is passed, so a battle left without a defeat counts too.
void BattleRecord::KeepBestLevel() const {
    if (prefs::Init.Get() != prefs::kInitNormal) return;
    int level = levelReached();
    if (level > BestLevel()) Engine::Current().store().settings().SetInt(kBestLevelKey, level);
}

int BattleRecord::levelReached() const {
    EnemyManager* spawner = EnemyManager::_Instance.get();
    return spawner ? spawner->LeveNum : 0;
}

int BattleRecord::enemiesKilled() const { return BattleStats::Current().enemiesKilled - killsBefore_; }

int BattleRecord::BestLevel() {
    const StoreTable& settings = Engine::Current().store().settings();
    int best = settings.GetInt(kBestLevelKey, 0);
    if (best >= 0) return best;
    settings.ReportUnusable(kBestLevelKey, "a level");
    return 0;
}

void BattleSummary::OnEnable() {
    BattleRecord* record = BattleRecord::_Instance.get();
    if (!record) return;
    GameObject& box = gameObject();
    SetValue(box, summary::kLevel, std::to_string(record->levelReached()));
    SetValue(box, summary::kKills, std::to_string(record->enemiesKilled()));
    SetValue(box, summary::kCoins, std::to_string(record->coinsEarned()));
    SetValue(box, summary::kTime, MinutesAndSeconds(record->secondsPlayed()));
    SetValue(box, summary::kBest, std::to_string(BattleRecord::BestLevel()));
}

void BuildBattleSummary(GameObject& over) {
    GameObject& box =
        ui_kit::Picture(widgets::over::kSummary, over, {{0.5f, 0.5f}, kBoxCentre, kBoxSize}, pictures::kPanel)
            .gameObject();
    ui_kit::Label(summary::kTitle, box, {{0.5f, 1}, {0, -26}, {kBoxSize.x - 40, 48}}, texts::over::kSummary.english,
                  34);
    for (size_t n = 0; n < kRows.size(); ++n) {
        float y = kFirstRow - static_cast<float>(n) * kRowStep;
        GameObject& row = ui_kit::Rect(kRows[n].name, box, {{0.5f, 1}, {0, y}, {kBoxSize.x - 60, 44}});
        ui_kit::Label(summary::kLabel, row, {{0, 0.5f}, {0, 0}, {170, 44}}, kRows[n].label->english, 21, ui_kit::kInk,
                      TextAnchor::MiddleLeft);
        ui_kit::Label(summary::kValue, row, {{1, 0.5f}, {0, 0}, {80, 44}}, "", 26, ui_kit::kInk,
                      TextAnchor::MiddleRight);
    }
    box.AddComponent<BattleSummary>();
}
