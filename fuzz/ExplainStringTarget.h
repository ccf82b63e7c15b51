// One fuzz input for the CSV reader: the text is read as a table directly, then loaded
// as the level table and as a turret table through DataCtrl, and every wave of every
// level read back. Bad input may only raise ConfigError; anything else is a finding.
// Shared by the libFuzzer program and the replay of fuzz/regressions in the tests.
// Needs a current Engine (the texts go through its resources).
#pragma once
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/ConfigError.h"
#include "config/DataCtrl.h"
#include "config/ExcelData.h"
#include "platform/Engine.h"

namespace fuzz_targets {

// A raw table whose columns do not all have one cell per row would be read out of bounds.
inline void CheckShape(const RawTable& table) {
    for (const auto& [name, cells] : table.columns)
        if (!cells.empty() && cells.size() != table.rows.size()) std::abort();
}

inline void ReadAllWaves(const DataCtrl& data) {
    for (const auto& [id, level] : data.dicLevelDataData)
        for (int wave = 0; wave <= 11; ++wave) data.LoadLeveDNum(id, wave);
}

inline void FuzzExplainString(std::string_view text) {
    try {
        ColumnTable content;
        RawTable table;
        ExcelData::ExplainString(text, content, table, "Cfg/Fuzz");
        CheckShape(table);
    } catch (const ConfigError&) {
    }
    ResourceFolder& resources = Engine::Current().resources();
    resources.SetText("Cfg/LevelData", std::string(text));
    resources.SetText("Cfg/Bounce", std::string(text));
    DataCtrl data;
    try {
        data.LoadLevelData();
    } catch (const ConfigError&) {
    }
    try {
        data.LoadBounceData();
    } catch (const ConfigError&) {
    }
    ReadAllWaves(data);
}

}  // namespace fuzz_targets
