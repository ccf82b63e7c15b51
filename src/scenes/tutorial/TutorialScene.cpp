#include "scenes/tutorial/TutorialScene.h"

#include <stdexcept>
#include <string>

#include "battle/EnemyManager.h"
#include "battle/My.h"
#include "names/Messages.h"
#include "names/ReinforceWidgets.h"
#include "names/SettingsWidgets.h"
#include "names/ShopBarWidgets.h"
#include "names/SpellBarWidgets.h"
#include "names/Texts.h"
#include "names/TutorialWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIMaterial.h"
#include "progress/PrefKeys.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/tutorial/TutorialEnd.h"
#include "scenes/tutorial/TutorialHints.h"
#include "scenes/tutorial/TutorialHold.h"
#include "scenes/tutorial/TutorialMask.h"
#include "scenes/tutorial/TutorialPages.h"
#include "scenes/tutorial/TutorialPictures.h"
#include "scenes/tutorial/TutorialPress.h"
#include "scenes/UiKit.h"
#include "spells/SpellButton.h"
#include "tutorial/CircleGuidanceController.h"
#include "tutorial/HeldControl.h"
#include "tutorial/Novice.h"

namespace {

// The battle controls the steps point at, under "Canvasui".
std::string FirstCell() {
    using namespace widgets::shop_bar;
    return widgets::Under(widgets::Path<kBar, kCells>, widgets::Numbered(kCellPrefix, 0));
}
std::string SpellAt(int spell) { return widgets::Under(widgets::spell_bar::kBar, widgets::spell_bar::ButtonName(spell)); }
const std::string kBoost = SpellAt(1);
const std::string kFrost = SpellAt(3);
const std::string kAimedSpell = SpellAt(4);
constexpr std::string_view kPanel = widgets::reinforce::kPanel;
constexpr std::string_view kPanelClose = widgets::Path<widgets::reinforce::kPanel, widgets::reinforce::kCloseIn>;
constexpr std::string_view kSettings = widgets::settings::kPanel;
// Over the battle canvas, under the drag layer.
constexpr int kHintCanvasOrder = 5;
// Seconds the aimed spell is left to land before the closing card comes.
constexpr float kFinishDelay = 1.5f;

GameObject& Part(GameObject& canvas, std::string_view path) {
    Transform* part = canvas.transform().Find(path);
    if (!part) throw std::logic_error("the battle screen has no " + widgets::Under(widgets::kCanvas, path));
    return part->gameObject();
}

Image* PictureOf(GameObject& canvas, std::string_view path) {
    Transform* part = canvas.transform().Find(path);
    return part ? part->gameObject().GetComponent<Image>() : nullptr;
}

// A darkened screen with a round hole on "Start"; made when the last step ends.
TemplateRef Spotlight(Image* start) {
    if (!start) return {};
    Ref<Image> target(start);
    return TemplateRef::Make(std::string(widgets::tutorial::kSpotlight), [target](GameObject& root) {
        RectTransform::Of(root).StretchToFillParent();
        Image& shade = root.AddComponent<Image>();
        shade.color = kMaskShade;
        shade.material = UIMaterial::Make("UI/HoleCircle");
        root.AddComponent<CircleGuidanceController>().Target = target;
    });
}

TutorialEnd& End(GameObject& hintCanvas) {
    TutorialEnd& end = hintCanvas.AddComponent<TutorialEnd>();
    end.spotlightPlace = &ui_kit::Fill(widgets::tutorial::kSpotlightPlace, hintCanvas);
    end.card = &HintCard(widgets::tutorial::kEndCard, hintCanvas, {{0.5f, 1}, {0, -150}, 540},
                         texts::tutorial::kClosing.english);
    Ref<TutorialEnd> self(&end);
    GameObject& start = ui_kit::TextButton(widgets::tutorial::kStart, hintCanvas, {{0, 1}, {16, -124}, {220, 60}},
                                           texts::tutorial::kStart.english,
                                           [self] {
                                               if (self) self->StartGame();
                                           })
                            .gameObject();
    start.SetActive(false);
    end.start = &start;
    end.spotlight = Spotlight(start.GetComponent<Image>());
    return end;
}

GameObject& HintCanvas() {
    GameObject& canvas = GameObject::Create(std::string(widgets::tutorial::kCanvas));
    canvas.AddComponent<Canvas>().sortingOrder = kHintCanvasOrder;
    return canvas;
}

void WireSteps(Novice& novice, GameObject& ui, const TutorialPages& pages, GameObject& mask,
               const TutorialHints& hints) {
    novice.NoviceImage = pages.pages;
    novice.Mask = &mask;
    novice.Btn = pages.next;
    novice.Ta = pages.lastCard;
    novice.TaImage1 = &Part(ui, FirstCell());
    // The last page is the hint for Ta: the first turret step hides it.
    novice.FirstTaBtnBtn = pages.pages.back();
    novice.NewbieClose = hints.newbieClose;
    novice.TaImage2 = PictureOf(ui, kPanelClose);
    novice.FirstTaBtnBtn2 = hints.panelHint;
    novice.MoFa1 = PictureOf(ui, kBoost);
    novice.Xinshoumf = hints.xinshoumf;
    novice.FirstCloseBtnBtn = hints.boostHint;
    novice.FirstNewMoFa = hints.aimedHint;
    novice.MoFaImage = PictureOf(ui, kAimedSpell);
}

// The follow-ups of the two spell steps: the aimed-spell hint after the boost (and a
// card meanwhile), the closing card after the aimed spell.
void SpellFollowUps(GameObject& ui, Novice& novice, TutorialEnd& end, const TutorialHints& hints) {
    Ref<Novice> steps(&novice);
    ObjectRef running = hints.boostRunning;
    Part(ui, kBoost).AddComponent<TutorialPress>().onHighlightedPress = [steps, running] {
        if (!steps) return;
        bool first = prefs::FirstMoFa.Get() == 0;
        steps->FirstMoFa();
        if (first && running) running->SetActive(true);
    };
    Ref<TutorialEnd> finale(&end);
    Part(ui, kAimedSpell).AddComponent<TutorialPress>().onHighlightedPress = [finale] {
        if (finale) finale->Invoke(messages::tutorial::Finish, kFinishDelay);
    };
}

// The aimed spells are held and dragged: under the mask the press takes their step.
void MarkHeldControls(GameObject& ui) {
    for (const std::string& spell : {kFrost, kAimedSpell}) Part(ui, spell).AddComponent<HeldControl>();
}

ObjectRef ButtonIn(const ObjectRef& card) {
    Transform* button = card ? card->transform().Find(widgets::card::kBadge) : nullptr;
    return button ? ObjectRef(&button->gameObject()) : ObjectRef();
}

void HoldTheTutorial(Novice& novice, GameObject& ui, GameObject& hintCanvas, TutorialEnd& end) {
    TutorialHold& hold = novice.gameObject().AddComponent<TutorialHold>();
    hold.tutorialCanvas = &hintCanvas;
    hold.battleCanvas = &ui;
    hold.settings = &Part(ui, kSettings);
    hold.mask = novice.Mask;
    hold.end = &end;
    hold.waits = novice.NoviceImage;
    for (const ObjectRef& card : {novice.FirstTaBtnBtn2, novice.NewbieClose, novice.FirstCloseBtnBtn, novice.FirstNewMoFa})
        hold.waits.push_back(ButtonIn(card));
    hold.waits.push_back(novice.Mask);
}

// The showcase has no win panel: a block's end must not stop time under the mask.
// Its castle stands until the steps are done.
// The scene's components are not registered yet while it is built: found by name.
void ShowcaseBattle() {
    GameObject* spawner = GameObject::Find("EnemyManager");
    if (EnemyManager* waves = spawner ? spawner->GetComponent<EnemyManager>() : nullptr) waves->WinUI = {};
    GameObject* castle = GameObject::Find("My");
    if (My* walls = castle ? castle->GetComponent<My>() : nullptr) walls->canFall = false;
}

}  // namespace

void BuildTutorialScene() {
    BuildBattleScene();
    ShowcaseBattle();
    PictureSet& set = Engine::Current().System<PictureSet>();
    if (!set.Find(pictures::kTutorialCastle)) pictures::RegisterTutorialPictures(set);

    GameObject& ui = *GameObject::Find(widgets::kCanvas);
    Novice& novice = GameObject::Create("Novice").AddComponent<Novice>();
    GameObject& hintCanvas = HintCanvas();
    // The mask first: the pages and hints lie over it.
    GameObject& mask = BuildGuidanceMask(hintCanvas);
    TutorialPages pages = BuildTutorialPages(hintCanvas, novice);
    SpellButton* aimed = Part(ui, kAimedSpell).GetComponent<SpellButton>();
    TutorialHints hints = BuildTutorialHints(hintCanvas, Part(ui, kPanel), novice, *aimed);
    TutorialEnd& end = End(hintCanvas);
    WireSteps(novice, ui, pages, mask, hints);
    SpellFollowUps(ui, novice, end, hints);
    MarkHeldControls(ui);
    HoldTheTutorial(novice, ui, hintCanvas, end);
}
