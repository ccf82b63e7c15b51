#include "scenes/battle/WaveForecast.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "battle/EnemyManager.h"
#include "config/DataCtrl.h"
#include "names/Texts.h"
#include "names/WaveForecastWidgets.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"
#include "scenes/panels/EnemyPage.h"
#include "scenes/pictures/EnemyPictures.h"
#include "scenes/pictures/Pictures.h"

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
    if (same == forecast.kinds.end())
        same = forecast.kinds.insert(same, {order->Type, EnemyManager::KindOf(order->Type), 0});
    same->count += kSides * order->Num;
}

// ---- Looks ----

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec2 kRight{1.0f, 0.5f};
constexpr glm::vec4 kShade{0.08f, 0.07f, 0.06f, 0.62f};
constexpr glm::vec4 kNameShade{0.08f, 0.07f, 0.06f, 1.0f};
constexpr glm::vec4 kWarning{1.0f, 0.42f, 0.30f, 1.0f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
// Under the level label, clear of the video button on the left and of the turret panel
// on the right (which reaches 430 units from the centre on a 1280-unit-wide screen).
constexpr glm::vec2 kSize{446.0f, 74.0f};
constexpr float kShiftLeft = 18.0f;
constexpr float kPadding = 8.0f;
constexpr float kRowHeight = 28.0f;
constexpr float kPictureRowHeight = 36.0f;
// Wide enough for the caption on one line in either language ("下一关" is 60 units at 20).
constexpr float kCaptionWidth = 70.0f;
constexpr float kBadgeSize = 32.0f;
// A picture and its count (at most "×20" in the game's levels, 27 units at 16).
constexpr float kBadgeStep = 60.0f;
constexpr float kCountWidth = kBadgeStep - kBadgeSize - 1.0f;
// The name tag covers the waves' row while it shows, so it hides nothing outside the
// strip (the castle's bar is just below); the name sits over its picture
// ("Boss Demolisher" is about 150 units at 20).
constexpr glm::vec2 kNameTagSize{kSize.x, kRowHeight + 8.0f};
constexpr float kNameWidth = 200.0f;

static_assert(names::kCaption == texts::forecast::kNextCaption.label, "the caption's Chinese is for its label");

Text* TextIn(const ObjectRef& object, std::string_view child) {
    if (!object) return nullptr;
    Transform* part = object->transform().Find(child);
    return part ? part->gameObject().GetComponent<Text>() : nullptr;
}

void SetActive(const ObjectRef& object, bool active) {
    if (GameObject* o = object.get(); o && o->activeSelf() != active) o->SetActive(active);
}

float BadgeLeft(int index) { return kCaptionWidth + static_cast<float>(index) * kBadgeStep; }

// A tap on a picture names its kind.
class BadgeTap : public Component {
public:
    Ref<WaveForecast> forecast;
    int index = 0;
    void OnPointerClick(PointerEventData&) override {
        if (WaveForecast* f = forecast.get()) f->Tapped(index);
    }
};

GameObject& Badge(WaveForecast& forecast, GameObject& row, int index) {
    Image& picture =
        ui_kit::Picture(names::BadgeName(index), row, {kLeft, {BadgeLeft(index), 0}, {kBadgeSize, kBadgeSize}}, "");
    BadgeTap& tap = picture.gameObject().AddComponent<BadgeTap>();
    tap.forecast = &forecast;
    tap.index = index;
    ui_kit::Label(names::kCount, picture.gameObject(), {kLeft, {kBadgeSize + 1, 0}, {kCountWidth, kPictureRowHeight}},
                  "", 16, ui_kit::kPaper, TextAnchor::MiddleLeft);
    return picture.gameObject();
}

// The next level's kinds, left to right after the caption; "+N" takes the last badge's
// place when more kinds come than there are badges.
void NextRow(WaveForecast& forecast, GameObject& strip) {
    GameObject& row =
        ui_kit::Rect(names::kNext, strip, {kBottomLeft, {kPadding, 3}, {kSize.x - 2 * kPadding, kPictureRowHeight}});
    ui_kit::Label(names::kCaption, row, {kLeft, {0, 0}, {kCaptionWidth, kPictureRowHeight}},
                  texts::forecast::kNextCaption.english, 20, ui_kit::kGold, TextAnchor::MiddleLeft);
    for (int n = 0; n < WaveForecast::kBadges; ++n) forecast.badges.emplace_back(&Badge(forecast, row, n));
    forecast.more = &ui_kit::Label(names::kMore, row,
                                   {kLeft, {BadgeLeft(WaveForecast::kBadges - 1), 0}, {kBadgeStep, kPictureRowHeight}},
                                   "", 18, ui_kit::kPaper, TextAnchor::MiddleLeft);
    forecast.nextRow = &row;
}

// On the waves' row, at its right end.
void BossWarning(WaveForecast& forecast, GameObject& strip) {
    GameObject& warning = ui_kit::Rect(names::kBossWarning, strip, {kTopRight, {-kPadding, -4}, {186, kRowHeight}});
    ui_kit::Label(names::kText, warning, {kRight, {0, 0}, {154, kRowHeight}}, texts::forecast::kBossNext.english, 20,
                  kWarning, TextAnchor::MiddleRight);
    ui_kit::Picture(names::kSkull, warning, {kLeft, {0, 0}, {24, 24}}, pictures::kBossSkull).raycastTarget = false;
    warning.SetActive(false);
    forecast.bossWarning = &warning;
}

// Hidden until a picture is pointed at or tapped; it never takes the pointer.
void NameTag(WaveForecast& forecast, GameObject& root) {
    GameObject& tag = ui_kit::Rect(names::kName, root, {kTopLeft, {0, 0}, kNameTagSize});
    Image& shade = tag.AddComponent<Image>();
    shade.color = kNameShade;
    shade.raycastTarget = false;
    forecast.name =
        &ui_kit::Label(names::kText, tag, {kLeft, {0, 0}, {kNameWidth, kNameTagSize.y}}, "", 20, ui_kit::kGold);
    tag.SetActive(false);
    forecast.nameTag = &tag;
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
    forecast.bossKinds = BringsBossVersions(level);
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
        SetActive(nameTag, false);
        shownLevel_ = 0;
        named_ = -1;
        return;
    }
    if (spawner->LeveNum != shownLevel_ || spawner->WavesReleased() != shownWave_)
        Show(spawner->LeveNum, spawner->WavesReleased(), spawner->WaveCount());
    ShowName();
}

void WaveForecast::Tapped(int index) {
    tapped_ = index;
    tappedAt_ = Time::unscaledTime();
}

// The event system's hit of the last interface pass: a picture, or nothing of ours.
int WaveForecast::BadgeUnderPointer() const {
    const GameObject* hit = EventSystem::current().objectUnderPointer();
    for (size_t n = 0; hit && n < badges.size(); ++n)
        if (badges[n].get() == hit) return static_cast<int>(n);
    return -1;
}

void WaveForecast::ShowName() {
    int shown = BadgeUnderPointer();
    if (shown < 0 && tapped_ >= 0 && Time::unscaledTime() - tappedAt_ < kNameSeconds) shown = tapped_;
    // The "+N" place, or a tap from before the badges changed.
    if (shown >= static_cast<int>(shownKinds_.size())) shown = -1;
    if (shown == named_) return;
    named_ = shown;
    SetActive(nameTag, shown >= 0);
    Text* text = name.get();
    if (shown < 0 || !text) return;
    text->text = EnemyName(shownKinds_[static_cast<size_t>(shown)], shownBoss_);
    const float centre = kPadding + BadgeLeft(shown) + kBadgeSize / 2.0f;
    const float left = std::clamp(centre - kNameWidth / 2.0f, 0.0f, kNameTagSize.x - kNameWidth);
    RectTransform::Of(text->gameObject()).SetAnchoredPosition({left, 0.0f});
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
    shownKinds_.clear();
    shownBoss_ = next.bossKinds;
    tapped_ = -1;
    named_ = -2;  // the name is written again, or hidden
    for (size_t n = 0; n < badges.size(); ++n) {
        SetActive(badges[n], n < shown);
        if (n < shown) ShowBadge(n, next.kinds[n], next.bossKinds);
    }
    if (Text* text = more.get())
        text->text = next.kinds.size() > shown ? "+" + std::to_string(next.kinds.size() - shown) : "";
}

void WaveForecast::ShowBadge(size_t index, const LevelForecast::Kind& kind, bool boss) {
    const ObjectRef& badge = badges[index];
    shownKinds_.push_back(kind.kind);
    if (Image* picture = badge->GetComponent<Image>()) picture->sprite = pictures::EnemyPicture(kind.kind, boss);
    if (Text* count = TextIn(badge, names::kCount)) count->text = "\u00d7" + std::to_string(kind.count);
}

WaveForecast& BuildWaveForecast(GameObject& canvas) {
    GameObject& root = ui_kit::Rect(names::kPanel, canvas, {kTop, {-kShiftLeft, -70}, kSize});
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
    NameTag(forecast, root);
    return forecast;
}
