/*
 * Formats the numbers of a turret's level rows and writes each into a label looked up by its path
 * under the panel, so one call to Show rewrites every label it finds.
 */
#include "ui/UpgradePreview.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "names/ReinforceWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/NumberText.h"
#include "platform/ui/Text.h"

namespace upgrade_preview {

namespace {

namespace names = widgets::reinforce;

// A path that finds no part, or a part without a Text, is skipped silently, and the remaining
// labels are still written.
void SetText(GameObject& reinforce, std::string_view path, const std::string& text) {
    Transform* part = reinforce.transform().Find(path);
    if (Text* label = part ? part->gameObject().GetComponent<Text>() : nullptr) label->text = text;
}

}  // namespace

std::string PlainNumber(float value) {
    std::array<char, 32> buffer{};
    auto result = number_text::ToChars(buffer.data(), buffer.data() + buffer.size(), value);
    // The length comes from result.ptr, where the digits end, not from a terminator.
    return std::string(buffer.data(), result.ptr);
}

std::string ShotsPerSecond(float attackSpeed) {
    std::array<char, 32> text{};
    // A speed of 150 gives 150 / 100.0 = 1.5, written "1.5"; 133 is rounded to "1.3".
    std::snprintf(text.data(), text.size(), "%.1f", attackSpeed / 100.0);
    return text.data();
}

void Show(GameObject& reinforce, const TurretLevelRow2& now, const std::optional<TurretLevelRow2>& next) {
    using namespace texts::turret;
    SetText(reinforce, names::kRangeIn, PlainNumber(now.AttackRange));
    SetText(reinforce, names::kShotsIn, texts::menu::kShotsPerSecond.With(ShotsPerSecond(now.AttackSpeed)));
    SetText(reinforce, names::kNextLevelIn, next ? kNextLevel.With(next->LV) : std::string(kTopLevel.english));
    // These labels are written without a next row too, so that values of a turret shown earlier
    // don't stay.
    SetText(reinforce, names::kAttackNextIn, next ? kToNext.With(PlainNumber(next->Attack)) : "");
    SetText(reinforce, names::kAttackSpeedNextIn, next ? kToNext.With(PlainNumber(next->AttackSpeed)) : "");
    SetText(reinforce, names::kShotsNextIn, next ? kToNextShots.With(ShotsPerSecond(next->AttackSpeed)) : "");
    SetText(reinforce, names::kRangeNextIn, next ? kToNext.With(PlainNumber(next->AttackRange)) : "");
}

}  // namespace upgrade_preview
