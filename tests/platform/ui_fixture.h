// A small interface scene for the widget tests: an engine, an overlay canvas named
// "Canvasui", helpers to add rectangles and widgets, and frames driven with pointer input.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "player_mouse.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

// Records every pointer hook it receives, in order.
class HookRecorder : public Component {
public:
    std::vector<std::string> hooks;
    void OnPointerDown(PointerEventData&) override { hooks.push_back("Down"); }
    void OnPointerUp(PointerEventData&) override { hooks.push_back("Up"); }
    void OnPointerClick(PointerEventData&) override { hooks.push_back("Click"); }
    void OnBeginDrag(PointerEventData&) override { hooks.push_back("BeginDrag"); }
    void OnDrag(PointerEventData&) override { hooks.push_back("Drag"); }
    void OnEndDrag(PointerEventData&) override { hooks.push_back("EndDrag"); }
};

struct UiScene {
    Engine engine;
    GameObject* canvas = nullptr;

    explicit UiScene(int width = 1280, int height = 720) {
        engine.SetScreenSize(width, height);
        canvas = &GameObject::Create("Canvasui");
        canvas->AddComponent<Canvas>();
    }

    // A rectangle anchored at `anchor` of its parent (pivot there too), `offset` from it.
    static RectTransform& Rect(GameObject& object, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
        RectTransform& rt = RectTransform::Of(object);
        rt.SetAnchors(anchor, anchor);
        rt.SetPivot(anchor);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(offset);
        return rt;
    }

    GameObject& AddImage(std::string name, GameObject* parent, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
        GameObject& object = GameObject::Create(std::move(name), parent ? parent : canvas);
        object.AddComponent<Image>();
        Rect(object, anchor, offset, size);
        return object;
    }

    // One frame with the input set by `input` (edges of the previous frame cleared).
    void Frame(const std::function<void(InputState&)>& input = {}) {
        engine.input().BeginFrame();
        if (input) input(engine.input());
        engine.RunFrame(1.0f / 60.0f);
    }
    void PressAt(glm::vec2 p) { PlayerMouse(engine).Press(p); }
    void MoveTo(glm::vec2 p) { PlayerMouse(engine).Move(p); }
    void ReleaseAt(glm::vec2 p) { PlayerMouse(engine).Release(p); }
    void ClickAt(glm::vec2 p) { PlayerMouse(engine).Click(p); }
};

inline void ExpectNear2(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}
