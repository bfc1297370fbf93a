#pragma once
// The spawner of a wave of ordinary enemies. It reads the wave's enemy and path rows when its wave
// object is created and then switches the wave off; when the sequencer starts the wave, every row
// becomes one pooled "EnemyNew" placed on its flight path after the row's delay. When the wave's
// count of living enemies reaches zero during play, and nothing its template placed is left (eggs,
// enemies of their own, what hatched from its eggs), it destroys its own object: that is how the
// sequencer learns the wave has ended.
//
// A row that cannot be read (bad value, or no path row for it) is skipped with a logged error and
// not counted, so a broken wave still ends once the enemies it did spawn are gone.
#include "battle/BaseSpawner.h"
#include "battle/EnemyFlyObject.h"
#include "battle/EnemyObject.h"
#include "battle/WaveData.h"
#include "engine/FieldCodec.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <string>
#include <vector>

class SpawnEnemy : public BaseSpawner {
public:
    static constexpr const char* ENEMY_TEMPLATE = "EnemyNew";
    // Where a pooled enemy waits before its flight moves it, off the right edge.
    static constexpr float SPAWN_X = 8;
    static constexpr const char* DATA_FAULT_LINE = "================ Cần xem lại Data, Level này bị lỗi: ";

    // Living enemies of the running wave, shared by all spawners, enemies and bosses.
    static inline int count = 0;
    static inline engine::StaticReset statics_{count};

    float sec = 0;
    bool startCheckEnd = false;
    std::string nameData;
    bool checkMove = false;
    bool nowEndMove = false;
    float randomTimeShot = 0;
    float timedelayMoveEndless = 5;
    int levelEndless = 0;
    int hpBonus = 0;
    float speedBullBonus = 0;
    engine::Transform* mTransform = nullptr;
    int forceHP = 0;
    const engine::Json* eData = nullptr;
    const engine::Json* ePathData = nullptr;

    void StartSpawn() override;
    void CheckCustomizeHP();
    engine::Routine SPawn(EnemyObject ene, EnemyFlyObject eneFly, WaveData::WaveAttack attack = {});
    void ChangeConfigHPAndSpeed(int lvl, int leagueIndex);
    void ForceChangeHP(int enemyHP) { forceHP = enemyHP; }
    void ReplaceHP(int /*hp*/) {}

    // The rows of "DataEnemy/" + fileName, or null (logged) when missing or malformed.
    static const engine::Json* loadDataNode(const std::string& fileName);

    // The rows this wave read well and scheduled at its start.
    int ScheduledRows() const { return scheduledRows_; }

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void LoadData();
    bool loaded_ = false;
    std::vector<WaveData::WaveAttack> attacks_;
    bool ending_ = false;
    int scheduledRows_ = 0;
};
