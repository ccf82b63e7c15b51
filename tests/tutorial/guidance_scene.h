// A small interface scene for the tutorial tests: the battle canvas "Canvasui" of the
// widget tests, the tutorial's canvas "Canvas" over it with the game's highlight mask,
// and helpers to add controls, read the mask's shader values and let time pass.
#pragma once
#include <string>

#include <glm/glm.hpp>

#include "../platform/ui_fixture.h"
#include "platform/render/Material.h"
#include "scenes/tutorial/TutorialMask.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/RectGuidanceController.h"

struct GuidanceScene : UiScene {
    static constexpr float kDt = 1.0f / 60.0f;

    GameObject* hintCanvas = nullptr;
    GameObject* mask = nullptr;
    RectGuidanceController* hole = nullptr;
    GuidanceEventPenetrate* filter = nullptr;

    explicit GuidanceScene(int width = 1280, int height = 720) : UiScene(width, height) {
        engine.log().SetEcho(false);
        hintCanvas = &GameObject::Create("Canvas");
        hintCanvas->AddComponent<Canvas>().sortingOrder = 5;
        mask = &BuildGuidanceMask(*hintCanvas);
        hole = mask->GetComponent<RectGuidanceController>();
        filter = mask->GetComponent<GuidanceEventPenetrate>();
    }

    // A button on "Canvasui" that counts its clicks.
    Image& AddButton(const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, int& clicks,
                     GameObject* parent = nullptr) {
        GameObject& object = AddImage(name, parent, anchor, offset, size);
        object.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
        return *object.GetComponent<Image>();
    }

    glm::vec2 CentreOf(GameObject& widget) { return *EventSystem::WidgetCenter(widget); }

    float Slider(const char* name) const { return hole->_material->GetFloat(name); }
    glm::vec2 HoleCentre() const { return glm::vec2(hole->_material->GetVector("_Center")); }

    void Seconds(float seconds) {
        for (int n = 0; n < static_cast<int>(seconds / kDt + 0.5f); ++n) Frame();
    }
};
