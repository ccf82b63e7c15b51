/*
 * Loads the level and turret tables and answers lookups on them. Each table goes through two
 * steps: Read fills the raw text table, then Convert builds typed records from it using a list of
 * column names and members, with a check for each row. Lookups by id use the typed records, while
 * ReadDate and GetInfotCount work on whichever raw table the caller passes. A load must come
 * before any lookup, since the tables start out empty.
 */
#include "config/DataCtrl.h"

#include <array>

#include "config/ConfigError.h"
#include "config/ExcelData.h"
#include "config/GameTool.h"
#include "config/TableChecks.h"

namespace {

using LevelField = CsvField<LevelDataCsv>;
// Wave d sits at index d - 1, so the order here decides which column a wave number reads. The
// array's size is also the upper limit for d in LoadLeveD.
constexpr std::array<std::string LevelDataCsv::*, 10> kWaves = {
    &LevelDataCsv::D1, &LevelDataCsv::D2, &LevelDataCsv::D3, &LevelDataCsv::D4, &LevelDataCsv::D5,
    &LevelDataCsv::D6, &LevelDataCsv::D7, &LevelDataCsv::D8, &LevelDataCsv::D9, &LevelDataCsv::D10,
};

const std::array<LevelField, 14> kLevelFields = {{
    {"Leve", &LevelDataCsv::Leve},
    {"Sum", &LevelDataCsv::Sum},
    {"D1", &LevelDataCsv::D1},
    {"D2", &LevelDataCsv::D2},
    {"D3", &LevelDataCsv::D3},
    {"D4", &LevelDataCsv::D4},
    {"D5", &LevelDataCsv::D5},
    {"D6", &LevelDataCsv::D6},
    {"D7", &LevelDataCsv::D7},
    {"D8", &LevelDataCsv::D8},
    {"D9", &LevelDataCsv::D9},
    {"D10", &LevelDataCsv::D10},
    {"Property", &LevelDataCsv::Property},
    {"Gold", &LevelDataCsv::Gold},
}};

// Shared by Tower, Turret and TurretDown: the members belong to the common layout TurretLevelRow,
// so a change here affects all three tables.
const std::array<CsvField<TurretLevelRow>, 7> kTurretFields = {{
    {"LV", &TurretLevelRow::LV},
    {"Attack", &TurretLevelRow::Attack},
    {"AttackSpeed", &TurretLevelRow::AttackSpeed},
    {"AttackRange", &TurretLevelRow::AttackRange},
    {"Extra", &TurretLevelRow::Extra},
    {"Gold", &TurretLevelRow::Gold},
    {"Describe", &TurretLevelRow::Describe},
}};

// The layout with Extra2, shared by TurretSpeed, ThunderBolt and Bounce.
const std::array<CsvField<TurretLevelRow2>, 8> kTurretFields2 = {{
    {"LV", &TurretLevelRow2::LV},
    {"Attack", &TurretLevelRow2::Attack},
    {"AttackSpeed", &TurretLevelRow2::AttackSpeed},
    {"AttackRange", &TurretLevelRow2::AttackRange},
    {"Extra", &TurretLevelRow2::Extra},
    {"Extra2", &TurretLevelRow2::Extra2},
    {"Gold", &TurretLevelRow2::Gold},
    {"Describe", &TurretLevelRow2::Describe},
}};

// R is deduced from the record map and Layout from the field list. The span is built explicitly
// because template deduction would not turn an array into one. Without a check argument, AnyRow is
// used.
template <typename R, typename Layout, size_t N, typename Check = AnyRow>
void Convert(const RawTable& table, const std::array<CsvField<Layout>, N>& fields, RecordMap<R>& records,
             const Check& check = {}) {
    ConvertTable<R, Layout>(table, std::span<const CsvField<Layout>>(fields), records, check);
}

// Every turret row's range, and with `blast` its Extra, is a radius.
struct TurretRadii {
    bool blast = false;
    // A template because the tables have different record types. Each must have both AttackRange
    // and Extra, even where blast is false, since that flag is tested only at run time.
    template <typename R>
    void operator()(const RawTable& table, std::string_view rowKey, const R& row) const {
        table_checks::WarnIfNoRadius(table, rowKey, "AttackRange", row.AttackRange);
        if (blast) table_checks::WarnIfNoRadius(table, rowKey, "Extra", row.Extra);
    }
};

// Wraps CheckLevel in an object that Convert can take as its row check.
struct PlayableLevel {
    void operator()(const RawTable& table, std::string_view rowKey, const LevelDataCsv& level) const {
        table_checks::CheckLevel(table, rowKey, level);
    }
};

// Reads the table; one without rows is a fault like a bad cell.
void Read(std::string_view name, RawTable& table) {
    ExcelData::LoadExcelFormCSV(std::string(name), table);
    // The reader accepts an empty text or one with only heading lines and yields a table without
    // rows, so that case has to be caught here, before conversion.
    table_checks::RequireRows(table);
}

}  // namespace

// The singleton does not call this on first use; the owner of the start-up sequence must call it
// or LoadAllCfg.
void DataCtrl::Init() { LoadAllCfg(); }

void DataCtrl::LoadAllCfg() {
    LoadLevelData();
    LoadTowerData();
    LoadTurretData();
    LoadTurretDownData();
    LoadTurreSpeedData();
    LoadThunderboltData();
    LoadBounceData();
}

// The order matters: the records are built from the raw table just read. If reading throws, the
// conversion is skipped and the typed records stay as they were. The other six loaders follow the
// same pattern.
void DataCtrl::LoadLevelData() {
    Read("LevelData", dicLevelData);
    ChangeLevelDataData();
}

void DataCtrl::LoadTowerData() {
    Read("Tower", dicTower);
    ChangeTowerData();
}

void DataCtrl::LoadTurretData() {
    Read("Turret", dicTurret);
    ChangeTurretData();
}

void DataCtrl::LoadTurretDownData() {
    Read("TurretDown", dicTurretDown);
    ChangeTurretDownData();
}

void DataCtrl::LoadTurreSpeedData() {
    Read("TurretSpeed", dicTurretSpeed);
    ChangeTurretSpeedData();
}

void DataCtrl::LoadThunderboltData() {
    Read("ThunderBolt", dicThunderbolt);
    ChangeThunderboltData();
}

void DataCtrl::LoadBounceData() {
    Read("Bounce", dicBounce);
    ChangeBounceData();
}

void DataCtrl::ChangeLevelDataData() { Convert(dicLevelData, kLevelFields, dicLevelDataData, PlayableLevel{}); }
void DataCtrl::ChangeTowerData() { Convert(dicTower, kTurretFields, dicTowerCsvData, TurretRadii{}); }
// Extra counts as a radius in this table and in TurretSpeed, so only these two switch the blast
// check on.
void DataCtrl::ChangeTurretData() { Convert(dicTurret, kTurretFields, dicTurretsvData, TurretRadii{.blast = true}); }
void DataCtrl::ChangeTurretDownData() { Convert(dicTurretDown, kTurretFields, dicTurretDownData, TurretRadii{}); }
void DataCtrl::ChangeTurretSpeedData() {
    Convert(dicTurretSpeed, kTurretFields2, dicTurretSpeedData, TurretRadii{.blast = true});
}
void DataCtrl::ChangeThunderboltData() { Convert(dicThunderbolt, kTurretFields2, dicThunderboltData, TurretRadii{}); }
void DataCtrl::ChangeBounceData() { Convert(dicBounce, kTurretFields2, dicBounceData, TurretRadii{}); }

std::shared_ptr<const LevelDataCsv> DataCtrl::LoadLevelDataCt(int Id) const {
    if (auto level = LoadLeveID(Id)) return level;
    throw ConfigError(dicLevelData.resource, 0, "Index", "there is no level " + std::to_string(Id));
}

// The caller shares ownership, so a record it still holds stays alive when the tables are loaded
// again.
std::shared_ptr<const LevelDataCsv> DataCtrl::LoadLeveID(int leveId) const {
    return FindRecord(dicLevelDataData, leveId);
}

std::optional<std::vector<std::string>> DataCtrl::LoadLeveD(int leveId, int d) const {
    // Tested before kWaves is indexed: d = 3 reads index 2, the D3 column, while 0 and 11 return
    // none.
    if (d < 1 || d > static_cast<int>(kWaves.size())) return std::nullopt;
    auto level = LoadLeveID(leveId);
    if (!level) return std::nullopt;
    const std::string& wave = (*level).*kWaves[d - 1];
    // "null" anywhere in the cell marks the whole wave as absent, even if orders stand beside it.
    if (wave.find("null") != std::string::npos) return std::nullopt;
    return GameTool::Division(wave);
}

// For a cell "a|2;b|3", LoadLeveD gives "a|2" and "b|3", and this returns "a" and "2". Later
// orders are ignored. The empty test protects front().
std::optional<std::vector<std::string>> DataCtrl::LoadLeveDNum(int leveId, int d) const {
    auto orders = LoadLeveD(leveId, d);
    if (!orders || orders->empty()) return std::nullopt;
    return GameTool::Split(orders->front(), '|');
}

// Reads the raw text, so no typed record is needed. The column is looked up first, so when both
// are missing the error names the column. The result is a copy, as the cell found is only a view
// into the table.
std::string DataCtrl::ReadDate(std::string_view keyWord, int id, const RawTable& theDic) const {
    std::string rowKey = std::to_string(id);
    std::optional<RowMap> column = theDic.Column(keyWord);
    if (!column) throw ConfigError(theDic.resource, 0, std::string(keyWord), "the table has no such column");
    std::optional<std::string_view> cell = column->Find(rowKey);
    if (!cell) throw ConfigError(theDic.resource, 0, std::string(keyWord), "the table has no row " + rowKey);
    return std::string(*cell);
}

// The first column is enough because the reader gives all columns one cell per row. A repeated key
// counts once: index cells 1, 2, 2 make two rows.
int DataCtrl::GetInfotCount(const RawTable& theDic) const {
    return theDic.columns.empty() ? 0 : static_cast<int>(theDic.columns.at(0).second.size());
}

// This and the lookups below return an empty pointer for an unknown id instead of throwing, so
// callers must test the result before using it.
std::shared_ptr<const TowerCsv> DataCtrl::LoadTowerID(int leveId) const { return FindRecord(dicTowerCsvData, leveId); }
std::shared_ptr<const TurretCsv> DataCtrl::LoadTTurretID(int leveId) const {
    return FindRecord(dicTurretsvData, leveId);
}
std::shared_ptr<const TurretDownCsv> DataCtrl::LoadTTurretDownID(int leveId) const {
    return FindRecord(dicTurretDownData, leveId);
}
std::shared_ptr<const TurretSpeedCsv> DataCtrl::LoadTTurretSpeedID(int leveId) const {
    return FindRecord(dicTurretSpeedData, leveId);
}
std::shared_ptr<const ThunderboltCsv> DataCtrl::LoadThunderboltID(int leveId) const {
    return FindRecord(dicThunderboltData, leveId);
}
std::shared_ptr<const BounceCsv> DataCtrl::LoadBounceID(int leveId) const { return FindRecord(dicBounceData, leveId); }
