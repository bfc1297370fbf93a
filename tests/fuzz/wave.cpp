// Wave data: every row read as an enemy row, a flight row and a rock row, and the enemy's look
// picked from its kind.
#include "FuzzSetup.h"

#include "battle/Enemy.h"
#include "battle/WaveData.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    auto json = engine::Resources::ParseJson(fuzz::Text(data, size), "data/DataEnemy/Fuzz.json");
    if (!json || !json->is_array()) return 0;
    for (const engine::Json& row : *json) {
        std::string error;
        EnemyObject enemy;
        if (WaveData::ReadEnemyRow(row, enemy, error)) Enemy::LookSprite(enemy.typeEnemy);
        EnemyFlyObject fly;
        WaveData::ReadPathRow(row, fly, error);
        StoneObject stone;
        WaveData::ReadRockRow(row, stone, error);
    }
    return 0;
}
