/*
 * Builds the battle screen first and then lays the tutorial over it, on a canvas of its own. The
 * pieces are made one by one and joined at the end: WireSteps gives Novice the objects its steps
 * show and point at, and SpellFollowUps hooks the two spell buttons. Battle controls are found by
 * their path under "Canvasui", so renaming one there means changing the constants here. Callbacks
 * keep a Ref to the component they call and test it, since they run long after the build.
 */
#include "scenes/TutorialScene.h"

#include <stdexcept>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIMaterial.h"
#include "scenes/BattleScene.h"
#include "scenes/TutorialEnd.h"
#include "scenes/TutorialHints.h"
#include "scenes/TutorialMask.h"
#include "scenes/TutorialPages.h"
#include "scenes/TutorialPictures.h"
#include "scenes/TutorialPress.h"
#include "scenes/UiKit.h"
#include "spells/SpellButton.h"
#include "tutorial/CircleGuidanceController.h"
#include "tutorial/Novice.h"

namespace {

// The battle controls the steps point at, under "Canvasui".
constexpr const char* kFirstCell = "ShopBar/Cells/Cell0";
constexpr const char* kPanel = "Reinforce";
constexpr const char* kPanelClose = "Reinforce/Info/Close";
constexpr const char* kBoost = "SpellBar/Magic1";
constexpr const char* kAimedSpell = "SpellBar/Magic4";
constexpr const char* kMenuButton = "MenuBtn";
// Over the battle canvas, under the drag layer.
constexpr int kHintCanvasOrder = 5;
// Seconds the aimed spell is left to land before the closing card comes.
constexpr float kFinishDelay = 1.5f;

// For controls the tutorial cannot do without: a wrong path stops the build with the path in the
// message instead of failing at a later step.
GameObject& Part(GameObject& canvas, const char* path) {
    Transform* part = canvas.transform().Find(path);
    if (!part) throw std::logic_error(std::string("the battle screen has no Canvasui/") + path);
    return part->gameObject();
}

// The lenient lookup: a missing control, or one without an Image, gives null and the build goes
// on.
Image* PictureOf(GameObject& canvas, const char* path) {
    Transform* part = canvas.transform().Find(path);
    return part ? part->gameObject().GetComponent<Image>() : nullptr;
}

// A darkened screen with a round hole on the menu button; made when the last step ends.
TemplateRef Spotlight(Image* menu) {
    // Without a menu picture there is nothing to point at, and the template stays empty.
    if (!menu) return {};
    Ref<Image> target(menu);
    // The maker runs later than this function, so it captures a Ref by value and not the raw
    // pointer.
    return TemplateRef::Make("Spotlight", [target](GameObject& root) {
        RectTransform::Of(root).StretchToFillParent();
        Image& shade = root.AddComponent<Image>();
        shade.color = kMaskShade;
        shade.material = UIMaterial::Make("UI/HoleCircle");
        root.AddComponent<CircleGuidanceController>().Target = target;
    });
}

TutorialEnd& End(GameObject& hintCanvas, Image* menu) {
    TutorialEnd& end = hintCanvas.AddComponent<TutorialEnd>();
    end.spotlightPlace = &ui_kit::Fill("SpotlightPlace", hintCanvas);
    end.spotlight = Spotlight(menu);
    end.card = &HintCard("TutorialEnd", hintCanvas, {{0.5f, 1}, {0, -150}, {600, 170}},
                         "Upgrades, at the top right, opens the menu: the castle, its cells and the spells. Now hold "
                         "your own castle: press Start, at the left.");
    Ref<TutorialEnd> self(&end);
    GameObject& start = ui_kit::TextButton("Start", hintCanvas, {{0, 1}, {16, -124}, {220, 60}}, "Start", [self] {
                            if (self) self->StartGame();
                        }).gameObject();
    // Hidden from the outset; the reference handed to TutorialEnd below is what it can be shown
    // through.
    start.SetActive(false);
    end.start = &start;
    return end;
}

GameObject& HintCanvas() {
    // TutorialReport finds "Canvas" and "Canvas/Start" by name, so this name and the button's must
    // stay as they are.
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>().sortingOrder = kHintCanvasOrder;
    return canvas;
}

void WireSteps(Novice& novice, GameObject& ui, const TutorialPages& pages, GameObject& mask,
               const TutorialHints& hints) {
    novice.NoviceImage = pages.pages;
    novice.Mask = &mask;
    novice.Btn = pages.next;
    novice.Ta = pages.lastCard;
    // The first cell is handed over as an object found by Part, so its absence throws; the spell
    // and close targets below are Images and may be null.
    novice.TaImage1 = &Part(ui, kFirstCell);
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

// The follow-ups of the two spell steps: the aimed-spell hint after the boost, the
// closing card after the aimed spell.
void SpellFollowUps(GameObject& ui, Novice& novice, TutorialEnd& end) {
    Ref<Novice> steps(&novice);
    // TutorialPress compares the mask's target with the Image on its own object. It therefore sits
    // on the very objects whose pictures WireSteps gives to Novice.
    Part(ui, kBoost).AddComponent<TutorialPress>().onHighlightedPress = [steps] {
        if (steps) steps->FirstMoFa();
    };
    Ref<TutorialEnd> finale(&end);
    Part(ui, kAimedSpell).AddComponent<TutorialPress>().onHighlightedPress = [finale] {
        // The wait starts at the release of the press, not when the spell lands.
        if (finale) finale->Invoke("Finish", kFinishDelay);
    };
}

}  // namespace

void BuildTutorialScene() {
    // Has to come first: it is expected to create "Canvasui", which is dereferenced below without
    // a check.
    BuildBattleScene();
    PictureSet& set = Engine::Current().System<PictureSet>();
    // The set belongs to the engine and may still hold the pictures from an earlier build of this
    // scene. Both are added together, so finding one is enough.
    if (!set.Find(pictures::kTutorialCastle)) pictures::RegisterTutorialPictures(set);

    GameObject& ui = *GameObject::Find("Canvasui");
    Novice& novice = GameObject::Create("Novice").AddComponent<Novice>();
    GameObject& hintCanvas = HintCanvas();
    // The mask first: the pages and hints lie over it.
    GameObject& mask = BuildGuidanceMask(hintCanvas);
    TutorialPages pages = BuildTutorialPages(hintCanvas, novice);
    // The aimed spell must carry a SpellButton, because the hints take it by reference.
    SpellButton* aimed = Part(ui, kAimedSpell).GetComponent<SpellButton>();
    TutorialHints hints = BuildTutorialHints(hintCanvas, Part(ui, kPanel), novice, *aimed);
    TutorialEnd& end = End(hintCanvas, PictureOf(ui, kMenuButton));
    // Wiring comes after all the builders because it copies the references they returned.
    WireSteps(novice, ui, pages, mask, hints);
    SpellFollowUps(ui, novice, end);
}
