/*
 * Passes the texts of the engine's advert overlay on to the page. Each tick lets the desktop host
 * go first, then looks up the overlay and calls the page only if its texts differ from those in
 * shown_, which is empty while no advert is shown.
 */
#include "WebHost.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

extern "C" void gatehold_page_advert(const char* title, const char* note, const char* countdown);

namespace {

std::string TextOf(GameObject& overlay, const char* part) {
    Transform* child = overlay.transform().Find(part);
    Text* text = child ? child->gameObject().GetComponent<Text>() : nullptr;
    return text ? text->text : "";
}

}  // namespace

void WebHost::Tick(float unscaledDt) {
    DesktopHost::Tick(unscaledDt);
    ShowOnPage();
}

// The page shows the texts of the engine's own overlay, so the two never tell different things.
void WebHost::ShowOnPage() {
    GameObject* overlay = showingAdvert() ? GameObject::Find(kOverlayName) : nullptr;
    if (!overlay) {
        // Null texts tell the page that the advert is over, once, since shown_ is then cleared.
        if (!shown_.empty()) gatehold_page_advert(nullptr, nullptr, nullptr);
        shown_.clear();
        return;
    }
    const std::string title = TextOf(*overlay, "Title"), note = TextOf(*overlay, "Placeholder"),
                      countdown = TextOf(*overlay, "Countdown");
    if (title + note + countdown == shown_) return;
    shown_ = title + note + countdown;
    gatehold_page_advert(title.c_str(), note.c_str(), countdown.c_str());
}
