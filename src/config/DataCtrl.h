// Owner of every configuration table: the level table and the six turret statistics
// tables, each kept as read (raw table) and as typed records by id. One process-wide
// instance; the battle bootstrap reloads everything with LoadAllCfg at every battle.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Singleton.h"
#include "config/LevelDataCsv.h"
#include "config/RawTable.h"
#include "config/TableConverter.h"
#include "config/TurretRecords.h"

class DataCtrl : public Singleton<DataCtrl> {
public:
    RawTable dicLevelData;
    RecordMap<LevelDataCsv> dicLevelDataData;
    RawTable dicTower;
    RecordMap<TowerCsv> dicTowerCsvData;
    RawTable dicTurret;
    RecordMap<TurretCsv> dicTurretsvData;
    RawTable dicTurretDown;
    RecordMap<TurretDownCsv> dicTurretDownData;
    RawTable dicTurretSpeed;
    RecordMap<TurretSpeedCsv> dicTurretSpeedData;
    RawTable dicThunderbolt;
    RecordMap<ThunderboltCsv> dicThunderboltData;
    RawTable dicBounce;
    RecordMap<BounceCsv> dicBounceData;

    // Runs LoadAllCfg.
    void Init() override;
    // Loads the seven tables in a fixed order; the first fault (ConfigError: a cell
    // that is no number, a table without rows, a level the game cannot play, see
    // TableChecks.h) stops the load, and the tables after it keep what they held.
    void LoadAllCfg();
    void LoadLevelData();
    void LoadTowerData();
    void LoadTurretData();
    void LoadTurretDownData();
    void LoadTurreSpeedData();
    void LoadThunderboltData();
    void LoadBounceData();

    // The level stored under Id; ConfigError when there is none.
    std::shared_ptr<const LevelDataCsv> LoadLevelDataCt(int Id) const;
    // The level, or none.
    std::shared_ptr<const LevelDataCsv> LoadLeveID(int leveId) const;
    // Spawn orders of wave d (1..10) of the level, split at ';' (empty pieces kept);
    // none for another d, an unknown level or a cell containing "null".
    std::optional<std::vector<std::string>> LoadLeveD(int leveId, int d) const;
    // The wave's first spawn order split at '|' (code, count); none as for LoadLeveD.
    std::optional<std::vector<std::string>> LoadLeveDNum(int leveId, int d) const;
    // Cell of column keyWord in the row whose key is the decimal text of id;
    // ConfigError when the column or the row is missing.
    std::string ReadDate(std::string_view keyWord, int id, const RawTable& theDic) const;
    // Rows of the table (of its first column); 0 without columns.
    int GetInfotCount(const RawTable& theDic) const;

    std::shared_ptr<const TowerCsv> LoadTowerID(int leveId) const;
    std::shared_ptr<const TurretCsv> LoadTTurretID(int leveId) const;
    std::shared_ptr<const TurretDownCsv> LoadTTurretDownID(int leveId) const;
    std::shared_ptr<const TurretSpeedCsv> LoadTTurretSpeedID(int leveId) const;
    std::shared_ptr<const ThunderboltCsv> LoadThunderboltID(int leveId) const;
    std::shared_ptr<const BounceCsv> LoadBounceID(int leveId) const;

private:
    void ChangeLevelDataData();
    void ChangeTowerData();
    void ChangeTurretData();
    void ChangeTurretDownData();
    void ChangeTurretSpeedData();
    void ChangeThunderboltData();
    void ChangeBounceData();
};
