/*
 * Lays out a bar of two titled blocks, cells on the left and warehouse on the right, and hands
 * their places to the UPickup on the bar. Cells and Warehouse share the path Block, Place, Slot: a
 * block's size follows from its rows and columns, a place's offset from its index, and a slot's
 * click passes the slot object to the UIManager. Other code finds some children by position, so
 * the order in which they are made matters. The drag layer is a separate root object with its own
 * canvas.
 */
#include "scenes/battle/ShopBar.h"

#include <string>
#include <string_view>

#include "names/BattleCanvasWidgets.h"
#include "names/ShopBarWidgets.h"
#include "names/Tags.h"
#include "names/Texts.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/battle/TurretCards.h"
#include "scenes/pictures/TurretPictures.h"
#include "scenes/UiKit.h"
#include "ui/UIManager.h"
#include "ui/UPickup.h"

namespace {

namespace names = widgets::shop_bar;

constexpr float kSlot = 60.0f;
constexpr float kGap = 6.0f;
constexpr float kPadding = 8.0f;
constexpr float kHeader = 20.0f;
constexpr int kCellColumns = 8;
constexpr int kDepotColumns = 2;
constexpr glm::vec4 kBarShade{0.08f, 0.07f, 0.06f, 0.72f};
constexpr glm::vec4 kDepotShade{0.20f, 0.13f, 0.07f, 0.80f};
// The drag layer is drawn over the battle canvas.
constexpr int kDragLayerOrder = 10;

// Gaps lie only between slots, one fewer than the columns: 8 columns give 16 + 480 + 42 = 538, and
// 2 give 16 + 120 + 6 = 142.
float BlockWidth(int columns) { return kPadding * 2 + columns * kSlot + (columns - 1) * kGap; }
float BlockHeight(int rows) { return kPadding * 2 + kHeader + rows * kSlot + (rows - 1) * kGap; }

// A place at row r, column c of a block, holding its slot as first child.
GameObject& Place(const std::string& name, GameObject& block, int row, int column) {
    // Rows step down from the block's top left corner, so y is negative. With a step of 66, row 1,
    // column 2 lands at (140, -94).
    glm::vec2 offset{kPadding + column * (kSlot + kGap), -(kPadding + kHeader + row * (kSlot + kGap))};
    return ui_kit::Rect(name, block, {{0, 1}, offset, {kSlot, kSlot}});
}

void Slot(GameObject& place, std::string_view tag, const char* picture, UIManager& manager) {
    GameObject& slot = ui_kit::Fill(names::kSlot, place);
    ui_kit::RequireChildAt(place, names::kSlotChild, names::kSlot);
    slot.SetTag(std::string(tag));
    slot.AddComponent<Image>().sprite = picture;
    // Manager and slot are held as references and tested at the click, so a handler whose slot or
    // manager is gone does nothing.
    Ref<UIManager> ui(&manager);
    ObjectRef self(&slot);
    slot.AddComponent<Button>().onClick.AddListener([ui, self] {
        if (ui && self) ui->ShowBuyTaUI(*self);
    });
}

GameObject& Block(std::string_view name, GameObject& bar, glm::vec2 offset, glm::vec2 size, glm::vec4 shade,
                  const texts::GameText& title) {
    GameObject& block = ui_kit::Rect(name, bar, {{0, 0}, offset, size});
    block.AddComponent<Image>().color = shade;
    ui_kit::Label("Title", block, {{0, 1}, {kPadding, -4}, {size.x - 2 * kPadding, kHeader}}, title.english, 15,
                  ui_kit::kPaper, TextAnchor::MiddleLeft);
    return block;
}

std::vector<ObjectRef> Cells(GameObject& bar, UIManager& manager) {
    // 16 places in 8 columns make 2 rows; a count that 8 does not divide would leave its last row
    // out of the block's height.
    int rows = kCellPlaces / kCellColumns;
    GameObject& block = Block(names::kCells, bar, {0, 0}, {BlockWidth(kCellColumns), BlockHeight(rows)}, kBarShade,
                              texts::battle::kTurretCells);
    std::vector<ObjectRef> places;
    for (int i = 0; i < kCellPlaces; ++i) {
        // Places fill row by row: index 10 is row 1, column 2.
        GameObject& place = Place(widgets::Numbered(names::kCellPrefix, i), block, i / kCellColumns, i % kCellColumns);
        Slot(place, tags::shop::kLockedCell, pictures::kCellLocked, manager);
        places.emplace_back(&place);
    }
    return places;
}

std::vector<ObjectRef> Warehouse(GameObject& bar, UIManager& manager) {
    int rows = UPickup::kWarehouseSlots / kDepotColumns;
    // Starts one gap past the cells' block, at x = 538 + 6 = 544.
    GameObject& block = Block(names::kWarehouse, bar, {BlockWidth(kCellColumns) + kGap, 0},
                              {BlockWidth(kDepotColumns), BlockHeight(rows)}, kDepotShade, texts::battle::kWarehouse);
    std::vector<ObjectRef> places;
    for (int i = 0; i < UPickup::kWarehouseSlots; ++i) {
        GameObject& place = Place(widgets::Numbered(names::kDepotPrefix, i), block, i / kDepotColumns, i % kDepotColumns);
        Slot(place, tags::shop::kDepot, pictures::kDepotSlot, manager);
        places.emplace_back(&place);
    }
    return places;
}

}  // namespace

UPickup& BuildShopBar(GameObject& canvas, UIManager& manager, const std::vector<ObjectRef>& mounts) {
    int rows = kCellPlaces / kCellColumns;
    // The height is taken from the cells alone. The warehouse's 4 places in 2 columns also make 2
    // rows, so 162 fits both blocks; more warehouse rows would stick out of the bar.
    glm::vec2 size{BlockWidth(kCellColumns) + kGap + BlockWidth(kDepotColumns), BlockHeight(rows)};
    GameObject& bar = ui_kit::Rect(names::kBar, canvas, {{0, 0}, {10, 10}, size});
    UPickup& pickup = bar.AddComponent<UPickup>();
    // New cards appear at the middle of the bar, before they move to their slot; UPickup
    // finds the place by its place among the bar's children.
    ui_kit::Rect(names::kNewCard, bar, {{0.5f, 0.5f}, {0, 0}, {kSlot, kSlot}});
    // Holds only while this is the first child made, so the two blocks have to be built after it.
    ui_kit::RequireChildAt(bar, names::kNewCardChild, names::kNewCard);
    pickup.cells = Cells(bar, manager);
    pickup.warehouse = Warehouse(bar, manager);
    pickup.mounts = mounts;
    pickup.instantiate = MakeTurretCardTemplate();
    pickup._Sprite.assign(pictures::kTurrets.begin(), pictures::kTurrets.end());
    pickup.TurretNumImage = pictures::kCellOpen;
    return pickup;
}

void BuildDragLayer() {
    GameObject& main = GameObject::Create(std::string(widgets::drag_layer::kRoot));
    main.AddComponent<Canvas>().sortingOrder = kDragLayerOrder;
    ui_kit::Fill(widgets::drag_layer::kLayer, main);
}
