// Every key the game keeps in the stored-settings store, with the value readers use
// when the key is missing, the values the first run writes, and the names of a
// turret's keys. The store itself is the model: values are read where they are
// needed and written at the moment they change.
#pragma once
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Store.h"

namespace prefs {

// An integer key and the value its readers use when it is missing.
struct IntKey {
    std::string_view name;
    int defaultValue = 0;

    int Get() const { return PlayerPrefs::GetInt(name, defaultValue); }
    void Set(int value) const { PlayerPrefs::SetInt(name, value); }
    // The value, or `fallback` when a hand edit left it below `lowest`: one warning per
    // key naming `wanted`, nothing written back.
    int GetAtLeast(int lowest, int fallback, const char* wanted) const {
        const int value = Get();
        if (value >= lowest) return value;
        PlayerPrefs::ReportUnusable(name, wanted);
        return fallback;
    }
};

// First-run state: 0 never started, 1 tutorial, 2 normal game.
inline constexpr IntKey Init{"Init", 0};
inline constexpr int kInitNeverStarted = 0;
inline constexpr int kInitTutorial = 1;
inline constexpr int kInitNormal = 2;

// 1 once the tutorial has been entered; the first scene then goes to the battle.
inline constexpr IntKey greenhand{"greenhand", 0};
// The level a battle starts at; saved when the levels 7, 13, 19, ... are reached.
inline constexpr IntKey Leve{"Leve", 1};
inline constexpr IntKey Coin{"Coin", 0};
// Energy for spells, cut to the cap every frame.
inline constexpr IntKey Energy{"Energy", 0};
// Castle base hit points; +1000 per hit-point upgrade.
inline constexpr IntKey MyHP{"MyHP", 5000};
inline constexpr IntKey MyHPLV{"MyHPLV", 1};
// Main castle upgrade: each level adds 1 % to castle hit points, energy cap and damage.
inline constexpr IntKey BigCB{"BigCB", 1};
inline constexpr IntKey MFLV{"MFLV", 1};
// Base of the energy cap; +50 per energy upgrade.
inline constexpr IntKey MFLVNum{"MFLVNum", 300};
// Number of usable turret cells.
inline constexpr IntKey TurretNums{"TurretNums", 4};
inline constexpr std::array<IntKey, 4> MagicLV = {{
    {"Magic1LV", 1},
    {"Magic2LV", 1},
    {"Magic3LV", 1},
    {"Magic4LV", 1},
}};
// Tutorial steps done (1).
inline constexpr IntKey Fisrcl{"Fisrcl", 0};
inline constexpr IntKey FirstCloseBtnint{"FirstCloseBtnint", 0};
inline constexpr IntKey FirstMoFa{"FirstMoFa", 0};
// 1 once the turret panel has been closed for the first time.
inline constexpr IntKey InitClose{"InitClose", 0};
// Text: the days on which the bridge's once-a-day action ran, each after a "/".
inline constexpr std::string_view AllDay = "AllDay";

// What the first bootstrap writes, in this order ("Init" last).
struct FirstRunValue {
    IntKey key;
    int value;
};
inline constexpr std::array<FirstRunValue, 9> kFirstRunValues = {{
    {TurretNums, 15},
    {BigCB, 4},
    {MyHPLV, 41},
    {MFLV, 41},
    {Coin, 500000},
    {Energy, 100},
    {Leve, 241},
    {MyHP, 400000},
    {Init, kInitTutorial},
}};

// The fifteen tutorial turrets (kind, id) and the level they are given.
struct TurretId {
    int kind;
    int id;
};
inline constexpr std::array<TurretId, 15> kTutorialTurrets = {{
    {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1},
    {4, 2}, {4, 3}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {6, 0},
}};
inline constexpr int kTutorialTurretLevel = 30;

// A turret's level when its level key is missing.
inline constexpr int kTurretLevelDefault = 1;
// Values of a place key: the card lies on a cell, or in the warehouse.
inline constexpr int kPlaceCell = 1;
inline constexpr int kPlaceWarehouse = 2;
inline constexpr int kTurretKinds = 6;

// The keys of the turret of kind k (1..6) with id n.
struct TurretKeys {
    std::string level;    // "T" + k + n: its level, and the name of its scene object
    std::string place;    // "Warehouse" + level key: 2 in the warehouse, 1 on a cell
    std::string list;     // "T" + k: the ids owned of the kind (integer array)
    std::string counter;  // "T" + k + "Name": the last id issued for the kind

    static TurretKeys Of(int kind, int id);
    // The place key of a turret named by its level key ("T43" -> "WarehouseT43").
    static std::string PlaceKeyFor(std::string_view levelKey);
};

// The kind (1..6) a turret's name begins with ("T1".."T6"), 0 for any other name.
inline int TurretKindOf(std::string_view name) {
    if (name.size() < 2 || name[0] != 'T' || name[1] < '1' || name[1] > '0' + kTurretKinds) return 0;
    return name[1] - '0';
}

// Kind and id of a turret named "T" + kind + id ("T43" -> 4, 3); empty when the name
// has no such prefix or goes on with anything but a decimal number.
inline std::optional<TurretId> ParseTurretName(std::string_view name) {
    int kind = TurretKindOf(name);
    if (kind == 0) return std::nullopt;
    std::string_view digits = name.substr(2);
    int id = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return TurretId{kind, id};
}

inline std::string TurretKeys::PlaceKeyFor(std::string_view levelKey) {
    return "Warehouse" + std::string(levelKey);
}

inline TurretKeys TurretKeys::Of(int kind, int id) {
    std::string list = "T" + std::to_string(kind);
    std::string level = list + std::to_string(id);
    return TurretKeys{level, PlaceKeyFor(level), list, list + "Name"};
}

}  // namespace prefs
