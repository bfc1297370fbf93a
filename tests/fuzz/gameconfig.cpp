// The game's general data ("DataGeneral/Game"), read through the run's own accessor, in a data
// folder of its own that changes with every input.
#include "FuzzSetup.h"

#include "battle/GameManager.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    const std::filesystem::path dir = fuzz::DataFolderWith("gameconfig", "data/DataGeneral/Game.json", data, size);
    if (const engine::Json* config = GameManager::configGame()) config->dump();
    std::filesystem::remove_all(dir);
    return 0;
}
