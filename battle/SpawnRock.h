#pragma once
// The spawner of a rock wave: its rows say where along the spawner's line each rock falls from,
// how big, strong and fast it is and when it comes. The wave ends 7 s of play after its last rock
// has come, whether or not rocks are still falling; a game over holds the rocks still to come.
#include "battle/BaseSpawner.h"
#include "battle/StoneObject.h"

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

class Stone;

class SpawnRock : public BaseSpawner {
public:
    static constexpr float END_AFTER = 7;

    int count = 0;
    float sec = 0;
    bool startCheckEnd = false;
    std::string nameData;
    engine::Vec3 posSpawn;
    int hpBonus = 0;
    bool checkTime = false;
    float checkt = 0;
    engine::Transform* mTransform = nullptr;
    std::vector<StoneObject> rockData;
    engine::Ref<Stone> stone;

    void StartSpawn() override;
    void CheckCustomizeHP();
    void ChangeConfigHPAndSpeed(int lvl, int leagueIndex);
    engine::Routine SPawn(StoneObject s);

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void LoadData();
    bool loaded_ = false;
};
