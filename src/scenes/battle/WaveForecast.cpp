#include "scenes/battle/WaveForecast.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "battle/EnemyManager.h"
#include "config/DataCtrl.h"
#include "names/WaveForecastWidgets.h"
#include "names/Texts.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureSet.h"
#include "platform/ui/Text.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/UiKit.h"

namespace names = widgets::forecast;

namespace {

// ---- What a level brings ----

// The spawner releases a spawn order's count on each side of the field.
constexpr int kSides = 4;
// Wave cells of the level table: D1 .. D10.
constexpr int kMostWaves = 10;

void AddOrder(LevelForecast& forecast, const std::string& text) {
    std::optional<EnemyParse> order = EnemyManager::ParseOrder(text);
    if (!order || order->Num <= 0 || EnemyManager::KindOf(order->Type) < 0) return;
    auto same = std::find_if(forecast.kinds.begin(), forecast.kinds.end(),
                             [&](const LevelForecast::Kind& kind) { return kind.code == order->Type; });
    if (same == forecast.kinds.end()) same = forecast.kinds.insert(same, {order->Type, 0});
    same->count += kSides * order->Num;
}

// ---- Looks ----

constexpr const char* kBadgePicture = "enemy_badge";
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kShade{0.08f, 0.07f, 0.06f, 0.62f};
constexpr glm::vec4 kWarning{1.0f, 0.42f, 0.30f, 1.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
// Under the level label, clear of the counters on the left and of the turret panel on
// the right.
constexpr glm::vec2 kSize{416.0f, 62.0f};
constexpr float kPadding = 10.0f;
constexpr float kRowHeight = 28.0f;
constexpr float kCaptionWidth = 50.0f;
constexpr float kBadgeSize = 24.0f;
// A badge and its count (at most "×20" in the game's levels).
constexpr float kBadgeStep = 56.0f;

// The kinds' badge colours, by the code's letter; a code with a digit (a later, tougher
// kind of the same letter) is drawn darker. Our own table, for the forecast only.
struct LetterColour {
    char letter;
    glm::vec4 colour;
};
constexpr std::array<LetterColour, 10> kLetterColours{{
    {'A', {0.62f, 0.44f, 0.26f, 1.0f}},
    {'B', {0.24f, 0.58f, 0.28f, 1.0f}},
    {'C', {0.16f, 0.56f, 0.58f, 1.0f}},
    {'D', {0.52f, 0.30f, 0.66f, 1.0f}},
    {'E', {0.30f, 0.46f, 0.70f, 1.0f}},
    {'F', {0.86f, 0.40f, 0.14f, 1.0f}},
    {'G', {0.56f, 0.58f, 0.22f, 1.0f}},
    {'H', {0.74f, 0.16f, 0.24f, 1.0f}},
    {'I', {0.88f, 0.60f, 0.10f, 1.0f}},
    {'J', {0.22f, 0.28f, 0.54f, 1.0f}},
}};
constexpr float kDigitShade = 0.72f;
constexpr glm::vec4 kUnknownColour{0.45f, 0.45f, 0.45f, 1.0f};

glm::vec4 ColourOf(std::string_view code) {
    if (code.empty()) return kUnknownColour;
    for (const LetterColour& entry : kLetterColours)
        if (entry.letter == code.front()) {
            if (code.size() == 1) return entry.colour;
            return {glm::vec3(entry.colour) * kDigitShade, 1.0f};
        }
    return kUnknownColour;
}

// A disc with a darker rim, white so the image's colour tints it.
void RegisterBadgePicture() {
    PictureSet& set = Engine::Current().System<PictureSet>();
    if (set.Find(kBadgePicture)) return;
    set.Add({kBadgePicture,
             64,
             64,
             {PictureShape::Circle({32, 32}, 31, {0.45f, 0.45f, 0.45f, 1.0f}),
              PictureShape::Circle({32, 32}, 26, glm::vec4(1.0f))}});
}

Text* TextIn(const ObjectRef& object, std::string_view child) {
    if (!object) return nullptr;
    Transform* part = object->transform().Find(child);
    return part ? part->gameObject().GetComponent<Text>() : nullptr;
}

void SetActive(const ObjectRef& object, bool active) {
    if (GameObject* o = object.get(); o && o->activeSelf() != active) o->SetActive(active);
}

GameObject& Badge(GameObject& row, int index) {
    const float x = kCaptionWidth + static_cast<float>(index) * kBadgeStep;
    Image& disc =
        ui_kit::Picture(names::BadgeName(index), row, {kLeft, {x, 0}, {kBadgeSize, kBadgeSize}}, kBadgePicture);
    disc.raycastTarget = false;
    ui_kit::Label(names::kCode, disc.gameObject(), {kCentre, {0, 0}, {kBadgeSize, kBadgeSize}}, "", 13, ui_kit::kPaper);
    ui_kit::Label(names::kCount, disc.gameObject(),
                  {kLeft, {kBadgeSize + 4, 0}, {kBadgeStep - kBadgeSize - 4, kRowHeight}}, "", 16, ui_kit::kPaper,
                  TextAnchor::MiddleLeft);
    return disc.gameObject();
}

// The next level's kinds, left to right after the caption; "+N" takes the last badge's
// place when more kinds come than there are badges.
void NextRow(WaveForecast& forecast, GameObject& strip) {
    GameObject& row =
        ui_kit::Rect(names::kNext, strip, {{0.0f, 0.0f}, {kPadding, 4}, {kSize.x - 2 * kPadding, kRowHeight}});
    ui_kit::Label(texts::forecast::kNextCaption.label, row, {kLeft, {0, 0}, {kCaptionWidth, kRowHeight}},
                  texts::forecast::kNextCaption.english, 20, ui_kit::kGold, TextAnchor::MiddleLeft);
    for (int n = 0; n < WaveForecast::kBadges; ++n) forecast.badges.emplace_back(&Badge(row, n));
    const float lastBadge = kCaptionWidth + (WaveForecast::kBadges - 1) * kBadgeStep;
    forecast.more = &ui_kit::Label(names::kMore, row, {kLeft, {lastBadge, 0}, {kBadgeStep, kRowHeight}}, "", 18,
                                   ui_kit::kPaper, TextAnchor::MiddleLeft);
    forecast.nextRow = &row;
}

// On the waves' row, at its right end.
void BossWarning(WaveForecast& forecast, GameObject& strip) {
    GameObject& warning = ui_kit::Rect(names::kBossWarning, strip, {kTopRight, {-kPadding, -4}, {186, kRowHeight}});
    ui_kit::Label(names::kText, warning, {kRight, {0, 0}, {154, kRowHeight}}, texts::forecast::kBossNext.english, 20,
                  kWarning, TextAnchor::MiddleRight);
    ui_kit::Picture(names::kSkull, warning, {kLeft, {0, 0}, {kBadgeSize, kBadgeSize}}, pictures::kBossSkull)
        .raycastTarget = false;
    warning.SetActive(false);
    forecast.bossWarning = &warning;
}

}  // namespace

LevelForecast ForecastOf(int level) {
    LevelForecast forecast;
    const DataCtrl& data = DataCtrl::Instance();
    const int tableLevel = EnemyManager::TableLevelFor(level);
    const auto record = data.LoadLeveID(tableLevel);
    if (!record) return forecast;
    forecast.known = true;
    forecast.boss = record->Leve == EnemyManager::kBossTitle;
    for (int wave = 1; wave <= std::min(record->Sum, kMostWaves); ++wave)
        if (auto orders = data.LoadLeveD(tableLevel, wave))
            for (const std::string& text : *orders) AddOrder(forecast, text);
    return forecast;
}

std::string WavesText(int released, int count) {
    if (count <= 0) return "";
    if (released >= count) return texts::forecast::kLastWave.With(count, count);
    return texts::forecast::kWave.With(std::max(released, 1), count);
}

void WaveForecast::Update() {
    const EnemyManager* spawner = EnemyManager::_Instance.get();
    if (!spawner) {
        SetActive(strip, false);
        shownLevel_ = 0;
        return;
    }
    if (spawner->LeveNum == shownLevel_ && spawner->WavesReleased() == shownWave_) return;
    Show(spawner->LeveNum, spawner->WavesReleased(), spawner->WaveCount());
}

void WaveForecast::Show(int level, int released, int count) {
    SetActive(strip, true);
    if (Text* text = waves.get()) text->text = WavesText(released, count);
    if (level != shownLevel_) ShowNext(ForecastOf(level + 1));
    shownLevel_ = level;
    shownWave_ = released;
}

void WaveForecast::ShowNext(const LevelForecast& next) {
    SetActive(nextRow, next.known);
    SetActive(bossWarning, next.boss);
    const size_t shown = next.kinds.size() <= badges.size() ? next.kinds.size() : badges.size() - 1;
    for (size_t n = 0; n < badges.size(); ++n) {
        SetActive(badges[n], n < shown);
        if (n < shown) ShowBadge(n, next.kinds[n]);
    }
    if (Text* text = more.get())
        text->text = next.kinds.size() > shown ? "+" + std::to_string(next.kinds.size() - shown) : "";
}

void WaveForecast::ShowBadge(size_t index, const LevelForecast::Kind& kind) {
    const ObjectRef& badge = badges[index];
    if (Image* disc = badge->GetComponent<Image>()) disc->color = ColourOf(kind.code);
    if (Text* code = TextIn(badge, names::kCode)) code->text = kind.code;
    if (Text* count = TextIn(badge, names::kCount)) count->text = "\u00d7" + std::to_string(kind.count);
}

WaveForecast& BuildWaveForecast(GameObject& canvas) {
    RegisterBadgePicture();
    GameObject& root = ui_kit::Rect(names::kPanel, canvas, {kTop, {0, -70}, kSize});
    WaveForecast& forecast = root.AddComponent<WaveForecast>();
    GameObject& strip = ui_kit::Fill(names::kStrip, root);
    Image& shade = strip.AddComponent<Image>();
    shade.color = kShade;
    shade.raycastTarget = false;
    forecast.strip = &strip;
    forecast.waves = &ui_kit::Label(names::kWaves, strip, {kTopLeft, {kPadding, -4}, {200, kRowHeight}}, "", 22,
                                    ui_kit::kPaper, TextAnchor::MiddleLeft);
    NextRow(forecast, strip);
    BossWarning(forecast, strip);
    strip.SetActive(false);
    return forecast;
}
