// The versus room's level list, as the room hands it to every player: taken, walked wave by wave
// and sent on again.
#include "FuzzSetup.h"

#include "online/PvPLevelGenerator.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    engine::World::Instance().BeginScene("Fuzz");
    if (PvPLevelGenerator* levels = PvPLevelGenerator::Instance()) {
        levels->ParseLevelData(fuzz::Text(data, size));
        for (int wave = 0; wave <= PvPLevelGenerator::TARGET_MAX_WAVE; ++wave) levels->GetNextWave(wave).ToLevelNamePath();
        levels->ParseLevelData(levels->ToJsonString());
    }
    fuzz::ClearWorld();
    return 0;
}
