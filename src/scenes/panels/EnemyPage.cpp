/*
 * Lists the enemies met so far as a paged table. FillEnemyPage lays out blank rows, heads and page
 * buttons once; EnemyPage::Refresh later works out what goes in them. It takes the full list from
 * EnemyEntries, drops what lies beyond ReachedLevel, fits the page number to what is left and
 * writes the rows. Builder and writer meet only through the child names in `names`, so a part
 * renamed on one side alone stays blank. The page buttons find the EnemyPage through the box's
 * parent, so the box must stay a direct child of the page.
 */
#include "scenes/panels/EnemyPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "battle/EnemyManager.h"
#include "config/DataCtrl.h"
#include "names/MainMenuWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/Message.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/PrefKeys.h"
#include "scenes/language/TextTable.h"
#include "scenes/panels/UpgradeParts.h"
#include "scenes/pictures/EnemyPictures.h"
#include "scenes/templates/EnemyTemplates.h"
#include "sound/Audioman.h"

namespace {

namespace names = widgets::main_menu::enemies;

// The spawner's blocks of six levels, the last of each a boss level, and its wave cells
// D1 .. D10.
constexpr int kLevelsPerBlock = 6;
constexpr int kMostWaves = 10;

// ---- What the level table brings ----

// Every spawn order the spawner carries out on `level`, as kinds.
template <typename Visit>
void ForEachKindOf(const DataCtrl& data, int level, int waves, Visit visit) {
    // A row that claims more waves than there are cells is cut short: 12 waves are read as 1 to
    // 10. Missing cells, orders that do not parse, orders for no enemies and unknown types are
    // passed over. A kind named in several waves is visited several times, so `visit` must cope
    // with repeats.
    for (int wave = 1; wave <= std::min(waves, kMostWaves); ++wave)
        if (auto orders = data.LoadLeveD(level, wave))
            for (const std::string& text : *orders)
                if (auto order = EnemyManager::ParseOrder(text); order && order->Num > 0)
                    if (int kind = EnemyManager::KindOf(order->Type); kind >= 0) visit(kind);
}

// ---- Looks ----

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec4 kBossSection{0.95f, 0.82f, 0.52f, 1.0f};
constexpr float kWidth = 1032.0f;
constexpr float kHeadsTop = -34.0f;
// The heads end at -62, 2 units above the first row. Seven rows of 52 with gaps of 4 take 388 and
// end at -452; in a box 520 high the footer's buttons begin at -468, so an eighth row would not
// fit.
constexpr float kRowsTop = -64.0f;
constexpr float kRowHeight = 52.0f;
constexpr float kRowGap = 4.0f;
constexpr float kPictureSize = 46.0f;
// The picture starts at 6 and is 46 wide, so the name begins 10 units after it. It ends at 312,
// just before the first number column at 316.
constexpr float kNameLeft = 62.0f;
constexpr float kNameWidth = 250.0f;
// Each column: its left edge and width, by names::kColumns; the numbers are centred.
struct Column {
    float left;
    float width;
};
// Neighbouring columns are 4 units apart: the first ends at 506 and the second starts at 510. The
// last ends at 1026, inside the width of 1032. The entries here, in kHeads and in names::kColumns
// are matched by index and must keep one order.
constexpr std::array<Column, 5> kColumns{{{316, 190}, {510, 170}, {684, 100}, {788, 120}, {912, 114}}};
constexpr std::array<const texts::GameText*, 5> kHeads{&texts::menu::kHitPoints, &texts::menu::kAttack,
                                                       &texts::menu::kSpeed, &texts::menu::kReach,
                                                       &texts::menu::kFirstLevel};
constexpr glm::vec2 kPageButton{140.0f, 44.0f};
constexpr float kPageNumberWidth = 110.0f;
constexpr float kFooterGap = 4.0f;
constexpr float kMargin = 8.0f;

// The format must hold exactly one conversion for a double. A result over 31 characters is cut
// off, not written past the buffer.
std::string Number(const char* format, double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

// Multiplies before rounding, so the second number may differ from the first one times the
// strength: 12.4 at strength 10 shows 12 and 124, not 120.
std::string Both(double atOne, int strength) {
    return Number("%.0f", atOne) + " \u2192 " + Number("%.0f", atOne * strength);
}

Text* LabelIn(GameObject& parent, std::string_view part) {
    Transform* child = parent.transform().Find(part);
    return child ? child->gameObject().GetComponent<Text>() : nullptr;
}

void SetText(GameObject& parent, std::string_view part, const std::string& text) {
    if (Text* label = LabelIn(parent, part)) label->text = text;
}

GameObject* Part(GameObject& parent, std::string_view part) {
    Transform* child = parent.transform().Find(part);
    return child ? &child->gameObject() : nullptr;
}

void Row(GameObject& box, int index) {
    // Tops go down in steps of 56: row 0 starts at -64, row 1 at -120.
    const float top = kRowsTop - static_cast<float>(index) * (kRowHeight + kRowGap);
    GameObject& row = upgrade_parts::Section(names::RowName(index), box, {kTopLeft, {0, top}, {kWidth, kRowHeight}});
    ui_kit::Picture(names::kPicture, row, {kLeft, {6, 0}, {kPictureSize, kPictureSize}}, "").raycastTarget = false;
    ui_kit::Label(names::kName, row, {kLeft, {kNameLeft, 0}, {kNameWidth, kRowHeight}}, "", 22, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
    for (size_t c = 0; c < kColumns.size(); ++c)
        ui_kit::Label(names::kColumns[c], row, {kLeft, {kColumns[c].left, 0}, {kColumns[c].width, kRowHeight}}, "", 22);
}

void Heads(GameObject& box) {
    GameObject& heads = ui_kit::Rect(names::kHeads, box, {kTopLeft, {0, kHeadsTop}, {kWidth, 28}});
    for (size_t c = 0; c < kColumns.size(); ++c)
        ui_kit::Label(names::kColumns[c], heads, {kLeft, {kColumns[c].left, 0}, {kColumns[c].width, 28}},
                      kHeads[c]->english, 20, upgrade_parts::kMuted);
}

void PageButtons(GameObject& box) {
    // Makes one press handler for each direction. It holds the box and looks for the EnemyPage
    // only when pressed, because that component joins the page after the box has been filled. It
    // need not check the ends, as ShowPage clamps the number.
    auto turn = [ref = ObjectRef(&box)](int by) {
        return [ref, by] {
            if (!ref) return;
            Transform* page = ref->transform().parent();
            if (EnemyPage* shown = page ? page->gameObject().GetComponent<EnemyPage>() : nullptr)
                shown->ShowPage(shown->page() + by);
            Audioman::PlayButtonSound();
        };
    };
    // From the right: "Next", the page number, "Previous".
    float right = -kMargin;
    ui_kit::TextButton(names::kNext, box, {kBottomRight, {right, kMargin}, kPageButton}, texts::menu::kNextPage.english,
                       turn(1));
    // Each step moves left by the width just placed and a gap: the parts sit at -8, -152 and -266
    // from the right edge.
    right -= kPageButton.x + kFooterGap;
    ui_kit::Label(names::kPageNumber, box, {kBottomRight, {right, kMargin}, {kPageNumberWidth, kPageButton.y}}, "", 20);
    right -= kPageNumberWidth + kFooterGap;
    ui_kit::TextButton(names::kPrevious, box, {kBottomRight, {right, kMargin}, kPageButton},
                       texts::menu::kPrevious.english, turn(-1));
}

}  // namespace

// Levels 6, 12 and 18 qualify, level 7 does not.
bool BringsBossVersions(int level) { return level % kLevelsPerBlock == 0; }

std::vector<EnemyEntry> EnemyEntries() {
    const DataCtrl& data = DataCtrl::Instance();
    // The boss flag is part of the key, so a kind has separate first levels for its two versions.
    // If levels 5, 6 and 7 all name kind 3, the ordinary one gets 5 and the boss 6.
    std::map<std::pair<int, bool>, int> first;  // (kind, boss) -> first level
    for (const auto& entry : data.dicLevelDataData) {
        const int level = entry.first;  // a plain name: the web build's compiler lets no lambda take a binding
        const bool boss = BringsBossVersions(level);
        ForEachKindOf(data, level, entry.second->Sum, [&](int kind) {
            auto [at, added] = first.emplace(std::pair{kind, boss}, level);
            // Keeps the lowest level whatever order the table is walked in.
            if (!added) at->second = std::min(at->second, level);
        });
    }
    std::vector<EnemyEntry> entries;
    for (const auto& [key, level] : first) entries.push_back({key.first, key.second, level});
    // No two entries share both kind and boss flag, so there are no ties and the order is the same
    // on every call.
    std::sort(entries.begin(), entries.end(), [](const EnemyEntry& a, const EnemyEntry& b) {
        return std::tie(a.firstLevel, a.boss, a.kind) < std::tie(b.firstLevel, b.boss, b.kind);
    });
    return entries;
}

int ReachedLevel() {
    // Without a spawner its level counts as 0 and the stored one decides; otherwise the higher of
    // the two wins.
    const EnemyManager* spawner = EnemyManager::_Instance.get();
    return std::max(spawner ? spawner->LeveNum : 0, prefs::Leve.Get());
}

int StrengthOf(int level) {
    // The level goes through the spawner's own mapping to a table row first, so the page
    // multiplies by the strength of the row that mapping picks.
    const auto record = DataCtrl::Instance().LoadLeveID(EnemyManager::TableLevelFor(level));
    return record ? RoundToInt(record->Property) : 1;
}

std::string EnemyName(int kind, bool boss) {
    TextTable& table = TextTable::Current();
    // Both texts are translated before they are joined, so each language can place the name where
    // its pattern has the mark. A pattern without the mark is returned as it is, without the name.
    std::string name = table.Translate(EnemyKindSpec(kind, boss).name->english);
    if (!boss) return name;
    std::string pattern = table.Translate(texts::enemies::kBossOf.english);
    const size_t mark = pattern.find(texts::GameText::kNumberMark);
    return mark == std::string::npos ? pattern : pattern.replace(mark, texts::GameText::kNumberMark.size(), name);
}

void EnemyPage::OnEnable() { Refresh(); }

void EnemyPage::Update() {
    if (shownLanguage_ != static_cast<int>(TextTable::Current().language())) Refresh();
}

void EnemyPage::ShowPage(int page) {
    page_ = page;
    Refresh();
}

void EnemyPage::Refresh() {
    // The box is reached by place, so a page that has not been given one yet is left alone.
    if (transform().childCount() <= widgets::main_menu::kBoxChild) return;
    GameObject& box = transform().GetChild(widgets::main_menu::kBoxChild).gameObject();
    // Noted only once the box is there. Until then the value stays at -1 and Update keeps trying.
    shownLanguage_ = static_cast<int>(TextTable::Current().language());
    const int reached = ReachedLevel();
    const int strength = StrengthOf(reached);
    std::vector<EnemyEntry> met = EnemyEntries();
    const size_t all = met.size();
    met.erase(std::remove_if(met.begin(), met.end(), [&](const EnemyEntry& e) { return e.firstLevel > reached; }),
              met.end());
    // Rounds up to whole pages: 14 entries give 2, 15 give 3. With none met the count is still 1,
    // which keeps the upper bound of the clamp below from falling under 0.
    pageCount_ = std::max(1, static_cast<int>((met.size() + kRows - 1) / kRows));
    page_ = std::clamp(page_, 0, pageCount_ - 1);
    for (int n = 0; n < kRows; ++n) {
        GameObject* row = Part(box, names::RowName(n));
        // On page 1, row 2 shows entry 9. Rows past the end of the list are hidden rather than
        // cleared.
        const size_t at = static_cast<size_t>(page_ * kRows + n);
        if (!row) continue;
        row->SetActive(at < met.size());
        if (at < met.size()) FillRow(*row, met[at], strength);
    }
    SetText(box, names::kStrengths, texts::menu::kStrengths.With(1, strength, reached));
    SetText(box, names::kToMeet,
            all > met.size() ? texts::menu::kToMeet.With(static_cast<int>(all - met.size()))
                             : std::string(texts::menu::kAllMet.english));
    SetText(box, names::kPageNumber, texts::menu::kPage.With(page_ + 1, pageCount_));
    if (GameObject* previous = Part(box, names::kPrevious)) previous->SetActive(page_ > 0);
    if (GameObject* next = Part(box, names::kNext)) next->SetActive(page_ + 1 < pageCount_);
}

// The same row objects serve every page, so the shade, picture and texts are all written anew.
// Strength scales hit points and attack only; speed and reach are shown as the kind's facts give
// them.
void EnemyPage::FillRow(GameObject& row, const EnemyEntry& entry, int strength) const {
    const EnemyKindFacts facts = EnemyKindSpec(entry.kind, entry.boss);
    if (Image* shade = row.GetComponent<Image>()) shade->color = entry.boss ? kBossSection : upgrade_parts::kSection;
    if (GameObject* picture = Part(row, names::kPicture))
        if (Image* image = picture->GetComponent<Image>())
            image->sprite = pictures::EnemyPicture(entry.kind, entry.boss);
    SetText(row, names::kName, EnemyName(entry.kind, entry.boss));
    SetText(row, names::kHitPoints, Both(facts.hp, strength));
    SetText(row, names::kAttack, Both(facts.harm, strength));
    SetText(row, names::kSpeed, Number("%.1f", facts.speed));
    SetText(row, names::kReach, Number("%.1f", facts.reach));
    SetText(row, names::kFirstLevel, texts::battle::kLevel.With(entry.firstLevel));
}

// Leaves the changing labels empty for Refresh. The caller adds the EnemyPage to the box's parent
// afterwards.
void FillEnemyPage(GameObject& box) {
    ui_kit::Label(names::kStrengths, box, {kTopLeft, {kMargin, -4}, {700, 28}}, "", 18, upgrade_parts::kMuted,
                  TextAnchor::MiddleLeft);
    Heads(box);
    for (int n = 0; n < EnemyPage::kRows; ++n) Row(box, n);
    ui_kit::Label(names::kToMeet, box, {kBottomLeft, {kMargin, kMargin}, {560, kPageButton.y}}, "", 18,
                  upgrade_parts::kMuted, TextAnchor::MiddleLeft);
    PageButtons(box);
}
