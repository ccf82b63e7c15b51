/*
 * Assembles the first scene: the bridge objects, a camera, the title canvas and last an object
 * with the Loading component, which takes over from there. Nothing drawn here changes afterwards
 * in this code; the scene is only set up once.
 */
#include "scenes/LoadingScene.h"

#include "battle/Loading.h"
#include "bridge/BridgeObjects.h"
#include "names/Tags.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/pictures/Pictures.h"
#include "scenes/UiKit.h"

namespace {

// Shared by the camera's background and the backdrop image, so the two cannot differ in colour.
constexpr glm::vec4 kNight{0.08f, 0.09f, 0.16f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};

void TitleScreen() {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    // Created before the crest and the labels, as it fills the whole canvas and they belong in
    // front of it.
    ui_kit::Fill("Backdrop", canvas).AddComponent<Image>().color = kNight;
    ui_kit::Picture("Crest", canvas, {kCentre, {0, 120}, {200, 200}}, pictures::kCrest);
    ui_kit::Label("Title", canvas, {kCentre, {0, -50}, {900, 130}}, "Gatehold", 110, ui_kit::kGold);
    ui_kit::Label("Subtitle", canvas, {kCentre, {0, -140}, {900, 50}}, texts::loading::kSubtitle.english, 32,
                  ui_kit::kPaper);
    ui_kit::Label("Loading", canvas, {{0.5f, 0.0f}, {0, 40}, {400, 40}}, texts::loading::kLoading.english, 26,
                  ui_kit::kPaper);
}

}  // namespace

void BuildLoadingScene() {
    // The bridges are made in the first scene so the host can reach them from the start.
    CreateBridgeObjects();
    GameObject& eye = GameObject::Create("Main Camera");
    // The tag constant is turned into a std::string explicitly for SetTag.
    eye.SetTag(std::string(tags::kMainCamera));
    eye.AddComponent<Camera>().SetBackgroundColor(kNight);
    TitleScreen();
    GameObject::Create("Loading").AddComponent<Loading>();
}
