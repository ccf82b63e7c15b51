/*
 * Builds a hidden full-canvas layer whose whole area is one button, and on it a centred box with a
 * title and one row for each entry of the text list. The box height and the row positions come
 * from the same constants, so a longer list grows the box without other changes. The click and
 * Escape share that button, and the finished layer is switched off before it is returned.
 */
#include "scenes/battle/HelpOverlay.h"

#include "names/HelpWidgets.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"
#include "scenes/panels/PanelClosing.h"

namespace {

namespace names = widgets::help;

constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kBoxShade{0.08f, 0.07f, 0.06f, 0.92f};
// Wide enough for the longest line at the reference width of 1280.
constexpr float kBoxWidth = 1100.0f;
constexpr float kTitleRow = 56.0f;
constexpr float kLineRow = 27.0f;  // the whole list fits the 720 units of the screen's height
constexpr float kPadding = 20.0f;
constexpr int kTitleSize = 34;
constexpr int kLineSize = 20;

// With 56 for the title and 20 of padding at each end, 23 lines give 56 + 621 + 40 = 717; a 24th
// would pass the 720 units.
float BoxHeight() { return kTitleRow + kLineRow * static_cast<float>(texts::help::kLines.size()) + 2 * kPadding; }

void Lines(GameObject& box) {
    ui_kit::Label(names::kTitle, box, {{0.5f, 1.0f}, {0, -kPadding}, {kBoxWidth - 2 * kPadding, kTitleRow}},
                  texts::help::kTitle.english, kTitleSize, ui_kit::kGold);
    for (size_t n = 0; n < texts::help::kLines.size(); ++n) {
        // Offsets run down from the top edge: row 0 starts at -76, row 1 at -103.
        float y = -kPadding - kTitleRow - kLineRow * static_cast<float>(n);
        Text& line = ui_kit::Label(names::LineName(static_cast<int>(n)), box,
                                   {{0.5f, 1.0f}, {0, y}, {kBoxWidth - 2 * kPadding, kLineRow}},
                                   texts::help::kLines[n]->english, kLineSize, ui_kit::kPaper, TextAnchor::MiddleLeft);
        line.raycastTarget = false;
    }
}

}  // namespace

GameObject& BuildHelpOverlay(GameObject& canvas) {
    GameObject& overlay = ui_kit::Fill(names::kPanel, canvas);
    overlay.AddComponent<Image>().color = kDim;
    Button& close = overlay.AddComponent<Button>();
    ObjectRef self(&overlay);
    close.onClick.AddListener([self] {
        if (self) self->SetActive(false);
    });
    GameObject& box = ui_kit::Rect(names::kBox, overlay, {{0.5f, 0.5f}, {0, 0}, {kBoxWidth, BoxHeight()}});
    box.AddComponent<Image>().color = kBoxShade;
    Lines(box);
    CloseWithEscape(overlay, &close);
    overlay.SetActive(false);
    return overlay;
}
