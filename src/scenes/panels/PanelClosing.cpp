/*
 * Ties each battle panel to the button that ends it and lets Escape press that button.
 * SetUpPanelClosing leaves the marks on the panels and puts PanelEscape on the canvas. From then
 * on Update searches the canvas's tree afresh at a press, so the answer follows what is open at
 * that moment and no list of open panels has to be kept.
 */
#include "scenes/panels/PanelClosing.h"

#include <string_view>

#include "names/PurchaseWidgets.h"
#include "names/ReinforceWidgets.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "ui/UIManager.h"

void PanelEscape::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    EscapeClose* top = TopOpenPanel(gameObject());
    // A marked panel without a button still uses up the key: `top` is set, so neither branch runs
    // and whenNoneOpen cannot open anything over it.
    if (Button* close = top ? top->close.get() : nullptr)
        close->onClick.Invoke();
    else if (!top && whenNoneOpen)
        whenNoneOpen();
}

// Later children are drawn over earlier ones, and children over their parent.
EscapeClose* PanelEscape::TopOpenPanel(GameObject& root) {
    Transform& parent = root.transform();
    // Runs from the last child back and goes into a child before looking at the root's own mark,
    // so the first hit is the one drawn last. An inactive child is skipped with its whole subtree,
    // whatever the marks inside it.
    for (int n = parent.childCount() - 1; n >= 0; --n) {
        GameObject& child = parent.GetChild(n).gameObject();
        if (!child.activeSelf()) continue;
        if (EscapeClose* found = TopOpenPanel(child)) return found;
    }
    return root.GetComponent<EscapeClose>();
}

void CloseWithEscape(GameObject& panel, Button* close) {
    // An existing mark is reused, so a second call replaces the button instead of adding a second
    // mark that GetComponent might not return.
    EscapeClose* mark = panel.GetComponent<EscapeClose>();
    if (!mark) mark = &panel.AddComponent<EscapeClose>();
    mark->close = close;
}

void CloseOnClickOutside(GameObject& panel, Button& close) {
    if (panel.transform().childCount() > 0) panel.transform().GetChild(0).gameObject().AddComponent<ClickStop>();
    Button* outside = panel.GetComponent<Button>();
    if (!outside) outside = &panel.AddComponent<Button>();
    // Held as a Ref and tested at the click, since the listener lives on the panel and not on the
    // button it presses.
    Ref<Button> target(&close);
    outside->onClick.AddListener([target] {
        if (target) target->onClick.Invoke();
    });
}

namespace {

Button* ButtonAt(const ObjectRef& panel, std::string_view path) {
    Transform* part = panel ? panel->transform().Find(path) : nullptr;
    return part ? part->gameObject().GetComponent<Button>() : nullptr;
}

}  // namespace

void SetUpPanelClosing(GameObject& canvas, UIManager& manager, GameObject& winPanel) {
    if (GameObject* info = manager.Reinforce.get()) CloseWithEscape(*info, ButtonAt(manager.Reinforce, widgets::reinforce::kCloseIn));
    if (Transform* sale = manager.Reinforce ? manager.Reinforce->transform().Find(widgets::reinforce::kSellConfirm) : nullptr)
        CloseWithEscape(sale->gameObject(), ButtonAt(manager.Reinforce, widgets::reinforce::kCancelIn));
    if (GameObject* purchase = manager.Purchase.get()) {
        Button* close = ButtonAt(manager.Purchase, widgets::Path<widgets::purchase::kBox, widgets::purchase::kClose>);
        CloseWithEscape(*purchase, close);
        if (close) CloseOnClickOutside(*purchase, *close);
    }
    // The message panel is its own close button, so the mark points back at the panel's Button.
    if (GameObject* message = manager.NoCoin.get()) CloseWithEscape(*message, message->GetComponent<Button>());
    if (GameObject* over = manager.Over.get()) CloseWithEscape(*over, nullptr);
    CloseWithEscape(winPanel, nullptr);
    canvas.AddComponent<PanelEscape>();
}
