/*
 * Keeps the running figures of a battle and fills the two boxes beside the game-over box.
 * BattleRecord notes its starting values in Start and adds up coins and time on each Update;
 * BattleSummary and DamageShare read the results in OnEnable, so their boxes show the figures as
 * they were at that moment. The Build functions create the rows and lines under fixed names, and
 * the filling code finds them again by those same names, so both sides must change together.
 */
#include "scenes/panels/Summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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
#include "scenes/language/TextTable.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/UiKit.h"

namespace {

// Each side box is this wide, as high as the game-over box and this far from it.
constexpr float kSideWidth = 300.0f;
constexpr float kSideGap = 20.0f;
constexpr float kFirstRow = -96.0f;
constexpr float kRowStep = 54.0f;
// The damage share's lines: a name and a share over a bar.
constexpr float kFirstLine = -84.0f;
constexpr float kLineStep = 76.0f;
constexpr glm::vec4 kBarBack{0.80f, 0.74f, 0.62f, 1.0f};
constexpr glm::vec4 kBarRed{0.72f, 0.16f, 0.12f, 1.0f};

namespace summary = widgets::summary;

struct Row {
    std::string_view name;
    const texts::GameText* label;
};
// The rows appear from top to bottom in this order. A row added here also needs its own SetValue
// call in BattleSummary::OnEnable, or its value stays blank.
constexpr std::array<Row, 5> kRows = {{{summary::kLevel, &texts::over::kLevelReached},
                                       {summary::kKills, &texts::over::kEnemiesKilled},
                                       {summary::kCoins, &texts::over::kCoinsEarned},
                                       {summary::kTime, &texts::over::kTimePlayed},
                                       {summary::kBest, &texts::over::kBestLevel}}};

// A missing castle counts as fallen, so the clock in BattleRecord::Update stands still without
// one.
bool CastleStands() {
    My* castle = My::_Instance.get();
    return castle && castle->hp > 0.0f;
}

// A row or text that is not found is skipped silently, and the other figures are still written.
void SetValue(GameObject& box, std::string_view row, const std::string& value) {
    Transform* part = box.transform().Find(summary::ValueIn(row));
    if (Text* text = part ? part->gameObject().GetComponent<Text>() : nullptr) text->text = value;
}

glm::vec2 SideBoxSize(glm::vec2 boxSize) { return {kSideWidth, boxSize.y}; }
// The centre of the box right (side 1) or left (side -1) of the game-over box.
glm::vec2 SideBoxCentre(glm::vec2 boxSize, float side) {
    // Half the game-over box, the gap and half the side box: for a box 600 wide this gives 300 +
    // 20 + 150 = 470, or -470 on the left.
    return {side * (boxSize.x / 2.0f + kSideGap + kSideWidth / 2.0f), 0.0f};
}

}  // namespace

// Fractions are dropped and negative times become 0, so 125.9 gives "2:05". Minutes are not split
// into hours: 3600 gives "60:00".
std::string MinutesAndSeconds(double seconds) {
    long whole = std::max(0L, static_cast<long>(std::floor(seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

void BattleRecord::Awake() { _Instance = this; }

// The kill count is read as a difference from this value, and the coins already owned are noted so
// that the first CountCoins does not take them for earnings.
void BattleRecord::Start() {
    killsBefore_ = BattleStats::Current().enemiesKilled;
    lastCoins_ = prefs::Coin.Get();
}

void BattleRecord::Update() {
    CountCoins();
    KeepBestLevel();
    // Unscaled time keeps the figure in real seconds whatever the game's speed, and the pause test
    // leaves paused frames out.
    if (CastleStands() && !Time::paused()) secondsPlayed_ += Time::unscaledDeltaTime();
}

// Only rises add up. Coins going 100, 150, 120, 130 over successive frames earn 50 + 0 + 10 = 60;
// lastCoins_ follows the drop too, so that the next rise is measured from 120.
void BattleRecord::CountCoins() {
    int coins = prefs::Coin.Get();
    coinsEarned_ += std::max(0, coins - lastCoins_);
    lastCoins_ = coins;
}

// Kept as soon as it is passed, so a battle left without a defeat counts too.
void BattleRecord::KeepBestLevel() const {
    if (prefs::Init.Get() != prefs::kInitNormal) return;
    int level = levelReached();
    // Runs each frame but writes only when the record is beaten, so the settings are not rewritten
    // for a level already stored.
    if (level > BestLevel()) Engine::Current().store().settings().SetInt(kBestLevelKey, level);
}

// Without a spawner the level is 0, which can never beat the stored best.
int BattleRecord::levelReached() const {
    EnemyManager* spawner = EnemyManager::_Instance.get();
    return spawner ? spawner->LeveNum : 0;
}

int BattleRecord::enemiesKilled() const { return BattleStats::Current().enemiesKilled - killsBefore_; }

// A level never stored reads as 0. A negative one is reported and also taken as 0, so
// KeepBestLevel overwrites it at the first level above 0 that it counts.
int BattleRecord::BestLevel() {
    const StoreTable& settings = Engine::Current().store().settings();
    int best = settings.GetInt(kBestLevelKey, 0);
    if (best >= 0) return best;
    settings.ReportUnusable(kBestLevelKey, "a level");
    return 0;
}

// Without a record the texts stay as they were.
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

void BuildBattleSummary(GameObject& over, glm::vec2 boxSize) {
    const glm::vec2 size = SideBoxSize(boxSize);
    GameObject& box =
        ui_kit::Picture(widgets::over::kSummary, over, {{0.5f, 0.5f}, SideBoxCentre(boxSize, 1.0f), size},
                        pictures::kPanel)
            .gameObject();
    ui_kit::Label(summary::kTitle, box, {{0.5f, 1}, {0, -26}, {size.x - 40, 48}}, texts::over::kSummary.english, 34);
    for (size_t n = 0; n < kRows.size(); ++n) {
        // Offsets from the top of the box: the first row is at -96 and the fifth at -96 - 4 * 54 =
        // -312.
        float y = kFirstRow - static_cast<float>(n) * kRowStep;
        GameObject& row = ui_kit::Rect(kRows[n].name, box, {{0.5f, 1}, {0, y}, {size.x - 60, 44}});
        ui_kit::Label(summary::kLabel, row, {{0, 0.5f}, {0, 0}, {170, 44}}, kRows[n].label->english, 21, ui_kit::kInk,
                      TextAnchor::MiddleLeft);
        ui_kit::Label(summary::kValue, row, {{1, 0.5f}, {0, 0}, {80, 44}}, "", 26, ui_kit::kInk,
                      TextAnchor::MiddleRight);
    }
    // Added last, so that the rows OnEnable looks up already exist.
    box.AddComponent<BattleSummary>();
}

// ---- what hurt the castle -------------------------------------------------------------

namespace damage = widgets::damage;

const CastleDamage* BattleRecord::CastleDamageTaken() {
    const My* castle = My::_Instance.get();
    return castle ? &castle->damageTaken() : nullptr;
}

// Shares marked as others, unknown attackers and kinds beyond the name table all get the name for
// the others. A boss takes the kind's name in place of the number mark in kBossOf.
std::string ShareName(const CastleDamage::Share& share, bool chinese) {
    auto in = [chinese](const texts::GameText& text) { return chinese ? text.chinese : text.english; };
    if (share.others || !share.who.known() ||
        share.who.kind >= static_cast<int>(texts::enemies::kKindNames.size()))
        return std::string(in(texts::over::kOthers));
    std::string_view kind = in(*texts::enemies::kKindNames[static_cast<size_t>(share.who.kind)]);
    if (!share.who.boss) return std::string(kind);
    std::string_view boss = in(texts::enemies::kBossOf);
    std::string name(boss);
    // The boss text must hold the mark in both languages: without it find returns npos and replace
    // throws std::out_of_range.
    name.replace(name.find(texts::GameText::kNumberMark), texts::GameText::kNumberMark.size(), kind);
    return name;
}

namespace {

Transform* LineOf(GameObject& box, int n) { return box.transform().Find(damage::Line(n)); }

void ShowLine(Transform& line, const CastleDamage::Share& share, bool chinese) {
    line.gameObject().SetActive(true);
    if (Transform* name = line.Find(damage::kName))
        if (Text* text = name->gameObject().GetComponent<Text>()) text->text = ShareName(share, chinese);
    if (Transform* part = line.Find(damage::kShare))
        if (Text* text = part->gameObject().GetComponent<Text>()) text->text = std::to_string(share.percent) + "%";
    // The bar's background and its fill share one name, the fill being the child, so the path
    // names it twice. A share of 42 percent fills 0.42 of the width.
    if (Transform* bar = line.Find(widgets::Under(damage::kBar, damage::kBar)))
        if (Image* fill = bar->gameObject().GetComponent<Image>()) fill->SetFillAmount(static_cast<float>(share.percent) / 100.0f);
}

void DamageLine(GameObject& box, int n, float width) {
    const float y = kFirstLine - static_cast<float>(n - 1) * kLineStep;
    GameObject& line = ui_kit::Rect(damage::Line(n), box, {{0.5f, 1}, {0, y}, {width, 60}});
    ui_kit::Label(damage::kName, line, {{0, 1}, {0, 0}, {width - 70, 36}}, "", 22, ui_kit::kInk, TextAnchor::MiddleLeft);
    ui_kit::Label(damage::kShare, line, {{1, 1}, {0, 0}, {70, 36}}, "", 24, ui_kit::kInk, TextAnchor::MiddleRight);
    Image& back = ui_kit::Picture(damage::kBar, line, {{0.5f, 0}, {0, 6}, {width, 12}}, "", kBarBack);
    back.raycastTarget = false;
    Image& fill = ui_kit::Picture(damage::kBar, back.gameObject(), {{0.5f, 0.5f}, {0, 0}, {width, 12}}, "", kBarRed);
    fill.raycastTarget = false;
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = 0;
    line.SetActive(false);
}

}  // namespace

void DamageShare::OnEnable() {
    const CastleDamage* taken = BattleRecord::CastleDamageTaken();
    if (!taken) return;
    const bool chinese = TextTable::Current().language() == Language::Chinese;
    const std::vector<CastleDamage::Share> shares = taken->Shares(kKindsNamed);
    GameObject& box = gameObject();
    for (int n = 1; n <= damage::kLines; ++n) {
        Transform* line = LineOf(box, n);
        if (!line) continue;
        if (n <= static_cast<int>(shares.size()))
            ShowLine(*line, shares[static_cast<size_t>(n - 1)], chinese);
        else
            line->gameObject().SetActive(false);
    }
    if (Transform* none = box.transform().Find(damage::kNone)) none->gameObject().SetActive(shares.empty());
}

void BuildDamageShare(GameObject& over, glm::vec2 boxSize) {
    static_assert(DamageShare::kKindsNamed + 1 == damage::kLines, "a line per kind named and one for the others");
    const glm::vec2 size = SideBoxSize(boxSize);
    GameObject& box =
        ui_kit::Picture(widgets::over::kDamage, over, {{0.5f, 0.5f}, SideBoxCentre(boxSize, -1.0f), size},
                        pictures::kPanel)
            .gameObject();
    ui_kit::Label(damage::kTitle, box, {{0.5f, 1}, {0, -26}, {size.x - 40, 48}}, texts::over::kDamageTitle.english,
                  26);
    for (int n = 1; n <= damage::kLines; ++n) DamageLine(box, n, size.x - 60);
    ui_kit::Label(damage::kNone, box, {{0.5f, 1}, {0, kFirstLine}, {size.x - 60, 40}}, texts::over::kNoDamage.english,
                  22);
    box.AddComponent<DamageShare>();
}
