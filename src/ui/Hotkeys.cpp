#include "ui/Hotkeys.h"

#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/EndPanelWidgets.h"
#include "names/MainMenuWidgets.h"
#include "names/SettingsWidgets.h"
#include "names/SpellBarWidgets.h"
#include "names/TutorialWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "spells/Magic3.h"
#include "spells/Magic3Plan.h"
#include "spells/Magic4Plan.h"
#include "spells/SpellButton.h"

namespace {

constexpr int kMeteor = 3;
constexpr int kFrost = 4;

GameObject* Shown(std::string_view path) {
    GameObject* found = GameObject::Find(path);
    return found && found->activeInHierarchy() ? found : nullptr;
}

// A click on the button at `path`, as the pointer would give it.
void Press(std::string_view path) {
    GameObject* object = Shown(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (button && button->interactable) button->onClick.Invoke();
}

// A panel over the whole screen that takes every click, the Upgrades menu aside.
bool ScreenCovered() {
    return Shown(widgets::settings::kPanelPath) || Shown(widgets::over::kPanelPath) || Shown(widgets::win::kPanelPath);
}

bool MenuOpen() { return Shown(widgets::main_menu::kMenuPath) != nullptr; }

AimPlan* PlanOf(const SpellButton& spell) {
    if (spell.GetComponent<Magic3>()) return Magic3Plan::_Instance.get();
    return Magic4Plan::_Instance.get();
}

PointerEventData AtPointer() {
    PointerEventData data;
    data.position = Input::mousePosition();
    data.pressPosition = data.position;
    return data;
}

}  // namespace

void Hotkeys::Start() {
    for (GameObject* root : Engine::Current().roots())
        if (root->name() == widgets::tutorial::kCanvas) tutorialCanvas_ = root;
}

void Hotkeys::Update() {
    if (!Swallowed()) ReadKeys();
    // A held aim ends with its key, whatever opened meanwhile.
    if (aiming_) KeepAiming();
}

bool Hotkeys::Swallowed() const {
    GameObject* tutorial = tutorialCanvas_.get();
    return tutorial && tutorial->activeInHierarchy();
}

void Hotkeys::ReadKeys() {
    for (KeyCode key : kHelpKeys)
        if (Input::GetKeyDown(key)) return ToggleHelp();
    GameObject* overlay = help.get();
    if (overlay && overlay->activeSelf()) return;
    if (Input::GetKeyDown(kMenuKey)) MenuKey();
    if (!ScreenCovered() && !MenuOpen()) SpellKeys();
}

void Hotkeys::ToggleHelp() const {
    if (GameObject* overlay = help.get()) overlay->SetActive(!overlay->activeSelf());
}

void Hotkeys::MenuKey() const {
    if (!ScreenCovered()) Press(widgets::canvas::kMenuButtonPath);
}

void Hotkeys::SpellKeys() {
    if (Input::GetKeyDown(kBoostKey)) Press(widgets::spell_bar::ButtonPath(1));
    if (Input::GetKeyDown(kHealKey)) Press(widgets::spell_bar::ButtonPath(2));
    if (aiming_) return;
    if (Input::GetKeyDown(kMeteorKey))
        StartAim(kMeteor, kMeteorKey);
    else if (Input::GetKeyDown(kFrostKey))
        StartAim(kFrost, kFrostKey);
}

// The press on the spell's button; the marker, once shown, stands under the pointer.
void Hotkeys::StartAim(int spell, KeyCode key) {
    GameObject* button = Shown(widgets::spell_bar::ButtonPath(spell));
    SpellButton* aimed = button ? button->GetComponent<SpellButton>() : nullptr;
    if (!aimed) return;
    PointerEventData press = AtPointer();
    aimed->OnPointerDown(press);
    aiming_ = aimed;
    aimKey_ = key;
}

// The marker follows the pointer while the key is held; the key's release is the
// button's release, which casts.
void Hotkeys::KeepAiming() {
    SpellButton* aimed = aiming_.get();
    if (AimPlan* plan = aimed ? PlanOf(*aimed) : nullptr; plan && plan->keydown)
        plan->FollowPointer(Input::mousePosition());
    if (!aimed || Input::GetKey(aimKey_)) return;
    PointerEventData release = AtPointer();
    aimed->OnPointerUp(release);
    aiming_ = nullptr;
    aimKey_ = KeyCode::None;
}
