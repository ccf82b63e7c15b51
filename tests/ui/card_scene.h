// The battle screen's interface as the game builds it (the canvas with the shop bar
// and panels, the drag layer, the mount points), with the bootstrap on a store in
// state 2 and an empty inventory, so each test places the turrets it needs. Frames are
// driven with the mouse like a player's.
#pragma once
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/player_mouse.h"
#include "find_widget.h"
#include "battle/GameManager.h"
#include "config/DataCtrl.h"
#include "names/BattleCanvasWidgets.h"
#include "names/ReinforceWidgets.h"
#include "names/ShopBarWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Message.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/PrefKeys.h"
#include "scenes/battle/BattleCanvas.h"
#include "scenes/battle/ShopBar.h"
#include "scenes/battle/TurretMounts.h"
#include "turrets/TurretLevels.h"
#include "ui/UDragMove.h"
#include "ui/UIManager.h"
#include "ui/UPickup.h"

namespace card_test {

// Stands in for a turret: an upgrade raises its stored level, and it notes whether it
// was active when the upgrade reached it.
class UpgradeProbe : public Component {
public:
    std::vector<bool> upgradedWhileActive;
    void Upgrades() {
        upgradedWhileActive.push_back(gameObject().activeInHierarchy());
        PlayerPrefs::SetInt(gameObject().name(), PlayerPrefs::GetInt(gameObject().name(), 1) + 1);
    }
    MESSAGE_HANDLERS(ON_MESSAGE(UpgradeProbe, Upgrades))
};

class CardScene : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    Engine engine{EngineSettings{.seed = 3, .dataDir = GATEHOLD_DATA_DIR}};
    PlayerMouse mouse{engine, kDt};
    UPickup* pickup = nullptr;
    UIManager* ui = nullptr;
    GameManager* bootstrap = nullptr;
    GameObject* gun = nullptr;
    std::vector<ObjectRef> mounts;

    CardScene() {
        engine.log().SetEcho(false);
        engine.SetScreenSize(1280, 720);
        prefs::Init.Set(prefs::kInitNormal);
        engine.BeginConstruction();
        mounts = BuildTurretMounts(GameObject::Create("My"));
        pickup = BuildBattleCanvas(mounts).pickup;
        BuildDragLayer();
        gun = &GameObject::Create("Gun");
        bootstrap = &GameObject::Create("GameManager").AddComponent<GameManager>();
        bootstrap->Gun = gun;
        engine.EndConstruction();
        ui = UIManager::_Instance.get();
        Frame();
    }

    void Frame(int frames = 1) { mouse.Wait(frames); }

    GameObject& Turret(const std::string& name, int level = 1) {
        GameObject& turret = GameObject::Create(name, gun);
        turret.AddComponent<UpgradeProbe>();
        PlayerPrefs::SetInt(name, level);
        return turret;
    }

    GameObject& CellSlot(int i) const {
        return find_widget::ChildOf(*pickup->cells.at(static_cast<size_t>(i)), widgets::shop_bar::kSlotChild);
    }
    GameObject& DepotSlot(int i) const {
        return find_widget::ChildOf(*pickup->warehouse.at(static_cast<size_t>(i)), widgets::shop_bar::kSlotChild);
    }
    // The card lying in a slot, or null.
    static GameObject* CardIn(const GameObject& slot) {
        return slot.transform().childCount() > 0 ? &slot.transform().GetChild(0).gameObject() : nullptr;
    }
    static GameObject& Child(GameObject& object, int index) { return find_widget::ChildOf(object, index); }
    static std::string TextOf(GameObject* object) {
        Text* label = object ? object->GetComponent<Text>() : nullptr;
        return label ? label->text : "<no text>";
    }
    // A part of a panel, shown or not; a missing one fails the test with its path.
    GameObject* Part(const ObjectRef& panel, std::string_view path) const {
        if (!panel) find_widget::Missing(path);
        return &find_widget::WidgetIn(*panel, path);
    }
    GameObject* Reinforce(std::string_view path) const { return Part(ui->Reinforce, path); }

    glm::vec2 Centre(GameObject& widget) {
        auto centre = EventSystem::WidgetCenter(widget);
        EXPECT_TRUE(centre.has_value()) << widget.name() << " is not on screen";
        return centre.value_or(glm::vec2(-1.0f));
    }

    void Press(glm::vec2 at) { mouse.Press(at); }
    void MoveTo(glm::vec2 at) { mouse.Move(at); }
    void Release(glm::vec2 at) { mouse.Release(at); }
    void Click(GameObject& widget) { mouse.Click(Centre(widget)); }
    // A player's drag: press at `from`, a few frames of movement, release at `to`.
    void Drag(glm::vec2 from, glm::vec2 to) {
        Press(from);
        for (int step = 1; step <= 4; ++step) MoveTo(from + (to - from) * (static_cast<float>(step) / 4.0f));
        Release(to);
    }
    void Drag(GameObject& from, GameObject& to) { Drag(Centre(from), Centre(to)); }

    std::string Message() const {
        GameObject* panel = ui->NoCoin.get();
        if (!panel || !panel->activeSelf()) return "";
        return TextOf(&Child(Child(*panel, widgets::message::kBoxChild), widgets::message::kLineChild));
    }
};

// The warnings of the log that name the store key `key`.
inline int WarningsNaming(Engine& engine, const std::string& key) {
    int count = 0;
    for (const LogLine& line : engine.log().lines())
        count += line.level == LogLevel::Warning && line.text.find("'" + key + "'") != std::string::npos ? 1 : 0;
    return count;
}

// The row of turret `kind` at `level` in the table the game loaded; a kind or level
// the table lacks fails the test.
inline TurretLevelRow2 TableRow(int kind, int level) {
    std::optional<TurretLevelRow2> row = turret_levels::RowOf(kind, level);
    if (!row) {
        ADD_FAILURE() << "no table row for kind " << kind << " at level " << level;
        throw std::runtime_error("no table row");
    }
    return *row;
}

// What selling a turret of `kind` at `level` pays by the loaded table: 60 % of the
// Gold of its levels 1 .. level, truncated.
inline int SaleByTable(int kind, int level) {
    std::int64_t paid = 0;
    for (int at = 1; at <= level; ++at) paid += TableRow(kind, at).Gold;
    return static_cast<int>(static_cast<double>(paid) * 0.6);
}

// A table number as the information panel shows it: the shortest text that reads back
// as the same number ("104", "90.9").
inline std::string PanelNumber(float value) {
    std::array<char, 32> text{};
    auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

inline void ExpectPos(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace card_test
