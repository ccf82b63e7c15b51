/*
 * Plays queued adverts one at a time on a full-screen overlay. Call turns a request into a queue
 * entry, Tick puts the front entry on screen and removes it once secondsLeft_ is used up, and
 * GameSecondsOf does the counting in between. Tick ignores the time it is given, so an advert ends
 * only if the front end keeps calling both. started_ tells a front entry still waiting from one
 * already on screen.
 */
#include "bridge/DesktopHost.h"

#include <cmath>

#include "bridge/BridgeNames.h"
#include "names/Messages.h"
#include "platform/Audio.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Above every canvas of the game.
constexpr int kOverlaySortingOrder = 30000;
// Opaque: an advert on a phone hides the app, and no panel's text shows through its own.
constexpr glm::vec4 kDimColour{0.04f, 0.05f, 0.07f, 1.0f};
constexpr glm::vec4 kLabelColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr const char* kPlaceholderNote = "Placeholder - no real advertisement is shown";

GameObject& FullScreenChild(const char* name, GameObject& parent) {
    GameObject& child = GameObject::Create(name, &parent);
    RectTransform::Of(child).StretchToFillParent();
    return child;
}

// A label across the middle of the screen, `height` reference units tall, its centre
// `offsetY` above the screen centre.
Text& Label(const char* name, GameObject& parent, float offsetY, float height, int fontSize) {
    GameObject& object = GameObject::Create(name, &parent);
    RectTransform& rect = RectTransform::Of(object);
    // The anchors span the parent's width at half its height, so a width delta of 0 keeps the
    // label as wide as the screen and offsetY counts from the middle.
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, offsetY});
    Text& text = object.AddComponent<Text>();
    text.color = kLabelColour;
    text.fontSize = fontSize;
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    return text;
}

}  // namespace

void DesktopHost::Call(const HostRequest& request) {
    const std::string& method = request.method;
    if (method == messages::host::ShowVideo) {
        Queue({"Rewarded video", kVideoSeconds, true});
    } else if (method == messages::host::ShowInsAD) {
        Queue({"Interstitial advertisement", kShortAdvertSeconds, false});
    } else if (method == messages::host::TableScreenAd) {
        std::string form = request.args.empty() ? "" : " (form " + request.args[0] + ")";
        Queue({"Table-screen advertisement" + form, kShortAdvertSeconds, false});
    } else if (method == messages::host::QuitGame) {
        Debug::Log("Host: the game asks to quit");
        quitRequested_ = true;
    } else if (method == messages::host::MirtStar) {
        Debug::Log("Host: MirtStar");
    } else {
        Debug::LogWarning("Host: no method called '" + method + "'");
    }
}

void DesktopHost::Queue(Advert advert) { queue_.push_back(std::move(advert)); }

float DesktopHost::GameSecondsOf(float frameSeconds) {
    if (queue_.empty()) return frameSeconds;
    // An advert that Tick has not shown yet loses no time here, although the game already stands
    // still for it.
    if (started_) secondsLeft_ -= frameSeconds;
    return 0.0f;
}

// The advert's clock runs in GameSecondsOf: the frame's own time is 0 while it shows.
void DesktopHost::Tick(float) {
    if (queue_.empty()) return;
    // Runs once for each advert, also for one that follows another while the overlay is still up.
    if (!started_) {
        EnsureOverlay();
        ShowOverlay(true);
        secondsLeft_ = queue_.front().seconds;
        started_ = true;
    }
    if (secondsLeft_ > 0.0f) {
        WriteTexts(queue_.front(), secondsLeft_);
        return;
    }
    // Moved out and popped before Finish, so a request made by the callback finds this advert gone
    // and queues as a new one. If another advert is waiting, the overlay stays up and the next
    // Tick starts it.
    Advert done = std::move(queue_.front());
    queue_.pop_front();
    started_ = false;
    if (queue_.empty()) ShowOverlay(false);
    Finish(done);
}

void DesktopHost::Finish(const Advert& advert) {
    if (advert.rewarded) Host::Callback(kIosDataObjectName, messages::ios_data::Call, "watched");
}

void DesktopHost::EnsureOverlay() {
    if (overlay_) return;
    GameObject& root = GameObject::Create(kOverlayName);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = kOverlaySortingOrder;
    DontDestroyOnLoad(&root);
    // The covering screen catches the pointer, so the game below cannot be clicked.
    FullScreenChild("Dim", root).AddComponent<Image>().color = kDimColour;
    title_ = &Label("Title", root, 90.0f, 80.0f, 44);
    Label("Placeholder", root, 20.0f, 40.0f, 22).text = kPlaceholderNote;
    countdown_ = &Label("Countdown", root, -60.0f, 60.0f, 30);
    overlay_ = &root;
}

void DesktopHost::ShowOverlay(bool visible) {
    if (GameObject* root = overlay_.get()) root->SetActive(visible);
    QuietForAdvert(visible);
}

void DesktopHost::QuietForAdvert(bool showing) {
    // Adverts that follow one another pass true again. Without this return the second one would
    // record the first one's pause as the player's setting, and the sound would stay off
    // afterwards.
    if (showing == quiet_) return;
    quiet_ = showing;
    if (showing) audioWasPaused_ = AudioSystem::paused();
    // When the advert ends, the audio stays paused only if it was paused before.
    AudioSystem::SetPaused(showing || audioWasPaused_);
}

void DesktopHost::WriteTexts(const Advert& advert, float secondsLeft) {
    if (Text* title = title_.get()) title->text = "SIMULATED AD: " + advert.title;
    // Rounded up: 2.1 seconds left reads 3, and 0 never shows because Tick writes the texts only
    // while time is left.
    if (Text* countdown = countdown_.get())
        countdown->text = "Closes in " + std::to_string(static_cast<int>(std::ceil(secondsLeft))) + " s";
}
