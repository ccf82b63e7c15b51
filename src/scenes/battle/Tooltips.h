// The tooltip of the battle screen: a small label that says what a control is and, where
// it has one, its key (the table: names/TooltipWidgets.h). With the mouse it shows once
// the pointer has rested kDelay seconds on a control, and goes when the pointer leaves
// the control or presses (after a press, the control's tip waits until the pointer has
// left it). On touch a long press shows it (kDelay seconds without moving), only where
// a press does nothing else: not on the aimed spells, not on the cards; the release
// after it clicks nothing, since the player only asked, and the tip stays kLinger
// seconds more. The label lies on a canvas of its own over every panel, placed by
// TooltipPlacement. Off while the tutorial's canvas shows: there only the highlighted
// control may be pressed, and nothing else may be asked.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "names/TooltipWidgets.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/RectTransform.h"

class EventSystem;
class Text;

class Tooltips : public Component {
public:
    static constexpr float kDelay = 0.5f;
    static constexpr float kLinger = 1.5f;
    // Mouse movement (reference units) that starts the rest again.
    static constexpr float kStillUnits = 6.0f;
    // Over every panel and the dragged card's layer.
    static constexpr int kSortingOrder = 100;
    static constexpr int kFontSize = 20;
    static constexpr float kPadding = 10.0f;
    // The widest tip, reference units; a longer text wraps.
    static constexpr float kMaxWidth = 480.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The English of the tip shown now; empty while none shows.
    std::string_view shownText() const;
    // The shown tip's rectangle, screen pixels.
    UIRect shownRect() const { return shownRect_; }

    // The size, in reference units, of a tip showing `text` (as the player reads it).
    static glm::vec2 SizeFor(std::string_view text);

private:
    using Entry = widgets::tooltips::Entry;
    struct Target {
        ObjectRef object;
        const Entry* entry = nullptr;
        explicit operator bool() const { return entry && object; }
        bool operator==(const Target& other) const { return entry == other.entry && object == other.object; }
    };

    std::vector<Entry> table_;
    std::unordered_map<std::string, std::vector<const Entry*>> byPath_;
    std::vector<const Entry*> displays_;
    mutable std::vector<ObjectRef> displayObjects_;  // found on first use, again once gone
    ObjectRef tutorialCanvas_;
    ObjectRef box_;
    Ref<Text> label_;

    const Entry* shown_ = nullptr;
    UIRect shownRect_;
    glm::ivec2 shownScreen_{0};
    // The mouse's rest: on what, since when, from where.
    Target rest_;
    double restSince_ = 0.0;
    glm::vec2 restPoint_{0.0f};
    bool quiet_ = false;  // the rest's control was pressed: no tip until the pointer leaves it
    // A long press asked: the tip stays while the finger is down, then kLinger seconds.
    bool asked_ = false;
    bool pressDecided_ = false;
    double lingerUntil_ = -1.0;

    void BuildLabel();
    bool TutorialShows() const;
    void FollowMouse(EventSystem& events);
    void FollowLongPress(EventSystem& events);
    void Linger(const EventSystem& events);
    Target Resolve(GameObject* hit, glm::vec2 at) const;
    Target ByHit(GameObject& hit) const;
    Target ByRectangle(glm::vec2 at) const;
    static Target Named(Target target);
    void Show(const Target& target, glm::vec2 pointer, bool finger);
    void Hide();
};
