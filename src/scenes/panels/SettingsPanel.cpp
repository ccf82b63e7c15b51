/*
 * Builds the settings panel and keeps its controls in step with the stored settings. FillBox lays
 * out ten rows and records their volume bars and choice buttons in the SettingsPanel component. A
 * click goes through StepVolume or Set, which stores the value under the row's key, and Show then
 * reads the store again and repaints the recorded controls. The controls therefore hold no setting
 * of their own. Opening the panel takes the field's attention, and Close gives it back while the
 * castle stands. The gear in the menu and the canvas's PanelEscape both open it.
 */
#include "scenes/panels/SettingsPanel.h"

#include <algorithm>
#include <string>

#include "battle/My.h"
#include "enemies/DamageNumberLayer.h"
#include "names/MainMenuWidgets.h"
#include "names/SettingsWidgets.h"
#include "names/Texts.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerSettings.h"
#include "platform/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureSet.h"
#include "platform/ui/Slider.h"
#include "scenes/battle/BarFill.h"
#include "scenes/battle/MenuHold.h"
#include "scenes/language/TextTable.h"
#include "scenes/panels/PanelClosing.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/UiKit.h"
#include "sound/Audioman.h"
#include "ui/AndroidTouch.h"
#include "ui/UIManager.h"

using ui_kit::Spot;

namespace {

namespace names = widgets::settings;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
// The panel picture's rim grows with the box: about a sixteenth of each side.
// Ten rows and the close button within the 720 units of the lowest screens.
constexpr glm::vec2 kBoxSize{880.0f, 690.0f};
// Row n starts at -104 - 48 * n. The tenth, n = 9, starts 536 below the box's top and ends at 584,
// which leaves 106 of the 690 units for the close button.
constexpr float kFirstRow = -104.0f;
constexpr float kRowStep = 48.0f;
constexpr float kLabelX = 66.0f;
constexpr float kLabelWidth = 210.0f;
constexpr float kControlX = 290.0f;
constexpr glm::vec2 kSmallButton{48.0f, 44.0f};
constexpr glm::vec2 kChoiceButton{104.0f, 44.0f};
// "Every hit" needs more than an on/off button gives.
constexpr float kWideChoice = 150.0f;
// A long label takes the row up to its on/off buttons, which keep to the right.
constexpr float kOnOffWidth = 2.0f * kChoiceButton.x + 10.0f;
// The pair of on/off buttons is 2 * 104 + 10 = 218 wide, so it starts at 880 - 66 - 218 = 596 and
// ends as far from the right edge as the labels start from the left.
constexpr float kRightControlX = kBoxSize.x - kLabelX - kOnOffWidth;
constexpr float kChoiceGap = 10.0f;
constexpr int kVolumeStep = 10;
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
// The button's own gold when chosen, dimmed when not.
constexpr glm::vec4 kLit{1.0f};
constexpr glm::vec4 kUnlit{0.62f, 0.60f, 0.58f, 1.0f};
constexpr glm::vec4 kVolumeFill{0.30f, 0.62f, 0.25f, 1.0f};
constexpr glm::vec4 kVolumeFrame{0.12f, 0.11f, 0.10f, 1.0f};

void SetFieldAttention(bool onField) {
    if (AndroidTouch* touch = AndroidTouch::_Instance.get()) touch->UIBool = onField;
}

// A fallen castle keeps the field's attention off (the game-over sequence cleared it).
bool CastleStands() {
    // With no castle registered the answer is yes, so closing the panel still gives the attention
    // back.
    My* castle = My::_Instance.get();
    return !castle || castle->hp > 0.0f;
}

// One row of the box: its label, and the rectangle its controls go in.
GameObject& Row(GameObject& box, std::string_view name, const texts::GameText& label, int index,
               float labelWidth = kLabelWidth) {
    float y = kFirstRow - static_cast<float>(index) * kRowStep;
    GameObject& row = ui_kit::Rect(name, box, {{0, 1}, {0, y}, {kBoxSize.x, kRowStep}});
    ui_kit::Label(names::kLabel, row, {kLeft, {kLabelX, 0}, {labelWidth, 44}}, label.english, 26, ui_kit::kInk,
                  TextAnchor::MiddleLeft);
    return row;
}

// Needs a button whose own object carries an Image, as the pointer is followed without a test.
Image& ButtonFace(Button& button) { return *button.gameObject().GetComponent<Image>(); }

// The key is kept as a bare pointer, in the handlers and in the returned row, so it must outlive
// the panel; pass one of the key constants, not the text of a temporary string. From left to right
// the parts stand 10 units apart: minus at 290, the bar from 348 to 538, plus from 548 to 596, the
// value at 606.
SettingsPanel::VolumeRow VolumeControls(GameObject& row, const char* key, SettingsPanel& panel) {
    Ref<SettingsPanel> self(&panel);
    ui_kit::TextButton(names::kMinus, row, {kLeft, {kControlX, 0}, kSmallButton}, "-", [self, key] {
        if (self) self->StepVolume(key, -kVolumeStep);
    });
    GameObject& bar = ui_kit::Rect(names::kBar, row, {kLeft, {kControlX + 58, 0}, {190, 22}});
    BarParts parts = AddBarFill(bar, kVolumeFill, kVolumeFrame, 3.0f);
    ui_kit::TextButton(names::kPlus, row, {kLeft, {kControlX + 258, 0}, kSmallButton}, "+", [self, key] {
        if (self) self->StepVolume(key, kVolumeStep);
    });
    Text& value = ui_kit::Label(names::kValue, row, {kLeft, {kControlX + 316, 0}, {80, 44}}, "", 24, ui_kit::kInk,
                                TextAnchor::MiddleLeft);
    return {key, &parts.slider, &value};
}

struct ChoiceSpec {
    std::string_view name;
    std::string_view caption;
    int value;
};

// The buttons start at `x`, `width` units wide each.
void ChoiceControls(GameObject& row, const char* key, std::initializer_list<ChoiceSpec> specs,
                    SettingsPanel& panel, float x = kControlX, float width = kChoiceButton.x) {
    // The handlers hold a Ref and test it, so a click that comes after the component is gone does
    // nothing.
    Ref<SettingsPanel> self(&panel);
    for (const ChoiceSpec& spec : specs) {
        // Copied out because the handler outlives the call, while the list of specs does not.
        int value = spec.value;
        Button& button = ui_kit::TextButton(spec.name, row, {kLeft, {x, 0}, {width, kChoiceButton.y}}, spec.caption,
                                            [self, key, value] {
                                                if (self) self->Set(key, value);
                                            });
        // This record is what Show lights the button by: its face turns bright when the current
        // value of `key` equals `value`.
        panel.choices.push_back({key, value, &ButtonFace(button)});
        // With the default width the buttons start at 290, 404 and 518; with kWideChoice at 290,
        // 450 and 610, the last ending at 760 inside the 880 wide box.
        x += width + kChoiceGap;
    }
}

// The values 1 and 0 must match what CurrentValue returns for a switch, or neither button would
// light.
void OnOffControls(GameObject& row, const char* key, SettingsPanel& panel, float x = kControlX) {
    ChoiceControls(row, key,
                   {{names::kOn, texts::settings::kOn.english, 1}, {names::kOff, texts::settings::kOff.english, 0}},
                   panel, x);
}

// The value a choice button of `key` stands for when lit.
int CurrentValue(const char* key, const PlayerSettings& settings) {
    using namespace setting_keys;
    // Compared as text, since == on two char pointers would compare addresses. A key that matches
    // none of the tests is taken for the language, so a new choice row needs its own line here.
    std::string_view k = key;
    if (k == kMute) return settings.muted ? 1 : 0;
    if (k == kFrameCap) return settings.frameCap;
    if (k == kVsync) return settings.vsync ? 1 : 0;
    if (k == kFullscreen) return settings.fullscreen ? 1 : 0;
    const StoreTable& table = Engine::Current().store().settings();
    if (k == game_settings::kDamageNumbers) return static_cast<int>(DamageNumberLayer::ReadMode(table));
    if (k == game_settings::kMenuHold) return MenuHold::ReadSetting(table) ? 1 : 0;
    return static_cast<int>(TextTable::Current().language());
}

// A key other than music or effects reads as the master volume, so a further volume row would need
// its own test.
int VolumeOf(const char* key, const PlayerSettings& settings) {
    std::string_view k = key;
    if (k == setting_keys::kMusicVolume) return settings.musicVolume;
    if (k == setting_keys::kEffectsVolume) return settings.effectsVolume;
    return settings.masterVolume;
}

void FillBox(GameObject& box, SettingsPanel& panel) {
    using namespace setting_keys;
    ui_kit::Label(names::kTitle, box, {{0.5f, 1}, {0, -46}, {kBoxSize.x - 100, 56}}, texts::settings::kTitle.english,
                  44);
    const std::array<std::pair<std::string_view, const texts::GameText*>, 3> volumeRows = {
        {{names::kMaster, &texts::settings::kMasterVolume},
         {names::kMusic, &texts::settings::kMusic},
         {names::kEffects, &texts::settings::kEffects}}};
    const std::array<const char*, 3> volumeKeys = {kMasterVolume, kMusicVolume, kEffectsVolume};
    // The index n serves as row number, as place in `panel.volumes` and as index into both tables,
    // so labels and keys must stay in the same order. The rows after the loop go on from 3.
    for (size_t n = 0; n < volumeRows.size(); ++n)
        panel.volumes[n] = VolumeControls(Row(box, volumeRows[n].first, *volumeRows[n].second, static_cast<int>(n)),
                                          volumeKeys[n], panel);
    OnOffControls(Row(box, names::kMute, texts::settings::kMute, 3), kMute, panel);
    ChoiceControls(Row(box, names::kFrameCap, texts::settings::kFrameCap, 4), kFrameCap,
                   {{names::kCap30, "30", 30},
                    {names::kCap60, "60", 60},
                    {names::kUnlimited, texts::settings::kUnlimited.english, PlayerSettings::kUnlimitedFrames}},
                   panel);
    OnOffControls(Row(box, names::kVsync, texts::settings::kVsync, 5), kVsync, panel);
    OnOffControls(Row(box, names::kFullscreen, texts::settings::kFullscreen, 6), kFullscreen, panel);
    // The language names are written out here, each in its own language, so a player can find
    // theirs whichever one is set.
    ChoiceControls(Row(box, names::kLanguage, texts::settings::kLanguage, 7), TextTable::kSettingKey,
                   {{names::kEnglish, "English", static_cast<int>(Language::English)},
                    {names::kChinese, "中文", static_cast<int>(Language::Chinese)}},
                   panel);
    ChoiceControls(Row(box, names::kDamageNumbers, texts::settings::kDamageNumbers, 8), game_settings::kDamageNumbers,
                   {{names::kEveryHit, texts::settings::kEveryHit.english, static_cast<int>(DamageNumberMode::EveryHit)},
                    {names::kMerged, texts::settings::kMerged.english, static_cast<int>(DamageNumberMode::Merged)},
                    {names::kOff, texts::settings::kOff.english, static_cast<int>(DamageNumberMode::Off)}},
                   panel, kControlX, kWideChoice);
    // This label is longer than the default 210 units, so it gets 596 - 66 - 10 = 520, ending one
    // gap before the buttons on the right.
    OnOffControls(Row(box, names::kMenuHold, texts::settings::kMenuHold, 9, kRightControlX - kLabelX - kChoiceGap),
                  game_settings::kMenuHold, panel, kRightControlX);
}

// The gear in the menu's tab row, between the tabs and the coins.
void MenuGear(UIManager& manager, GameObject& panel) {
    // Without a menu there is no place for the gear, and the panel is then left to Escape.
    Image* menu = manager.Main.get();
    if (!menu) return;
    Ref<UIManager> ui(&manager);
    ObjectRef target(&panel);
    GameObject& gear = ui_kit::Picture(widgets::main_menu::kSettings, menu->gameObject(), {kCentre, {179, 260}, {56, 56}}, pictures::kGear)
                           .gameObject();
    gear.AddComponent<Button>().onClick.AddListener([ui, target] {
        // The menu is dealt with first: ShowMP can give the field its attention back, and the
        // panel's OnEnable then takes it away. In the other order the field could react to clicks
        // under the open settings.
        if (ui) ui->ShowMP("");
        if (target) target->SetActive(true);
        Audioman::PlayButtonSound();
    });
}

// The canvas's own panel, so that Escape on one battle screen never opens another's.
void OpenWithEscape(GameObject& canvas, GameObject& panel) {
    // Needs the PanelEscape that SetUpPanelClosing adds, so that call has to come before
    // BuildSettingsPanel on the same canvas; without it Escape does not open the settings.
    ObjectRef target(&panel);
    if (PanelEscape* escape = canvas.GetComponent<PanelEscape>())
        escape->whenNoneOpen = [target] {
            if (target) target->SetActive(true);
        };
}

}  // namespace

void SettingsPanel::OnEnable() {
    // Done on enabling rather than in the openers, so the gear and Escape need not know about the
    // field. Show follows at once so that the controls are right as soon as the panel appears.
    SetFieldAttention(false);
    Show();
}

// While it is open the panel follows the settings, F11's fullscreen included.
void SettingsPanel::Update() { Show(); }

// Reads the settings anew at each call and writes them to the controls, never the other way. A
// volume of 70 sets the bar to 0.7 and the text to "70%". Controls that are gone are passed over.
void SettingsPanel::Show() {
    PlayerSettings settings = PlayerSettings::Read(Engine::Current().store().settings());
    for (const VolumeRow& row : volumes) {
        int volume = VolumeOf(row.key, settings);
        if (Slider* bar = row.bar.get()) bar->SetValue(static_cast<float>(volume) / 100.0f);
        if (Text* value = row.value.get()) value->text = std::to_string(volume) + "%";
    }
    // Among the buttons that share a key, the one whose value is current is lit and the others are
    // dimmed; a stored value that no button stands for, such as a frame cap of 45, would leave
    // that row dim.
    for (const Choice& choice : choices)
        if (Image* face = choice.face.get()) face->color = CurrentValue(choice.key, settings) == choice.value ? kLit : kUnlit;
}

void SettingsPanel::Close() {
    // Closing a panel that is already closed must not reach the last line, which would hand the
    // field its attention while something else may be holding it.
    if (!gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    if (CastleStands()) SetFieldAttention(true);
}

void SettingsPanel::StepVolume(const char* key, int step) {
    // Steps from the stored volume, not from the bar. The clamp keeps the ends: 95 plus 10 stores
    // 100, and 0 minus 10 stores 0.
    int volume = VolumeOf(key, PlayerSettings::Read(Engine::Current().store().settings()));
    Set(key, std::clamp(volume + step, 0, 100));
}

void SettingsPanel::Set(const char* key, int value) {
    // The language goes through the TextTable, which has to know of the change; the other keys are
    // written straight to the store as integers.
    if (std::string_view(key) == TextTable::kSettingKey)
        TextTable::Current().SetLanguage(static_cast<Language>(value));
    else
        Engine::Current().store().settings().SetInt(key, value);
    // Comes after the value is stored, so a refreshed hold can find the new setting. The search
    // goes up from the panel, and a canvas without a MenuHold is fine.
    if (MenuHold* hold = gameObject().GetComponentInParent<MenuHold>()) hold->Refresh();
    Audioman::PlayButtonSound();
    Show();
}

GameObject& BuildSettingsPanel(GameObject& canvas, UIManager& manager) {
    GameObject& panel = ui_kit::Fill(widgets::settings::kPanel, canvas);
    panel.AddComponent<Image>().color = kDim;
    GameObject& box = ui_kit::Picture(widgets::settings::kBox, panel, {kCentre, {0, 0}, kBoxSize}, pictures::kPanel).gameObject();
    // The component must exist before FillBox, which fills its volumes and choices and binds the
    // buttons to it.
    SettingsPanel& settings = panel.AddComponent<SettingsPanel>();
    FillBox(box, settings);
    Ref<SettingsPanel> self(&settings);
    Button& close = ui_kit::TextButton(widgets::settings::kClose, box, {{0.5f, 0}, {0, 52}, {180, 52}},
                                       texts::settings::kClose.english, [self] {
                                           if (self) self->Close();
                                           Audioman::PlayButtonSound();
                                       });
    // Escape presses the same button as a click, so both ways run Close and with it the check on
    // the castle.
    CloseWithEscape(panel, &close);
    panel.SetActive(false);
    MenuGear(manager, panel);
    OpenWithEscape(canvas, panel);
    return panel;
}

namespace pictures {

// A cog: eight teeth around a wheel with a hole, on the buttons' gold.
void RegisterSettingsPictures(PictureSet& set) {
    constexpr glm::vec4 kEdge{0.72f, 0.50f, 0.08f, 1.0f};
    constexpr glm::vec4 kFace{1.0f, 0.80f, 0.20f, 1.0f};
    constexpr glm::vec4 kSteel{0.30f, 0.27f, 0.24f, 1.0f};
    // The face lies 3 units inside the edge on each side, which leaves a darker rim around the
    // button.
    Picture gear{kGear, 64, 64, {PictureShape::RoundedRect({0, 0}, {64, 64}, 12, kEdge),
                                 PictureShape::RoundedRect({3, 3}, {61, 61}, 10, kFace)}};
    // Each line runs through the centre (32, 32) and sticks out on both sides, so four lines give
    // eight teeth. The directions have length 1, 0.7071 being about the square root of one half,
    // so the teeth all reach 22 units.
    for (glm::vec2 d : {glm::vec2{1, 0}, glm::vec2{0, 1}, glm::vec2{0.7071f, 0.7071f}, glm::vec2{0.7071f, -0.7071f}})
        gear.shapes.push_back(PictureShape::Line(glm::vec2(32) - 22.0f * d, glm::vec2(32) + 22.0f * d, 9, kSteel));
    // The wheel of radius 16 covers the crossing and leaves 6 units of each tooth showing. The
    // hole is a smaller disc in the face's gold, so it must be added after the wheel.
    gear.shapes.push_back(PictureShape::Circle({32, 32}, 16, kSteel));
    gear.shapes.push_back(PictureShape::Circle({32, 32}, 7, kFace));
    set.Add(std::move(gear));
}

}  // namespace pictures
