#include "battle/LevelManager.h"

#include "engine/Registry.h"

NR_COMPONENT(LevelManager) {
    type.Field("waveLength", &LevelManager::waveLength).Field("level", &LevelManager::level);
}

void LevelManager::Awake() {
    if (!_instance) _instance = this;
}
