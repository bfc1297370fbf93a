#include "battle/QXEffectManager.h"

#include "engine/Registry.h"

bool QXEffectManager::isMaxImpactCount(ImpactType) { return false; }

NR_COMPONENT(QXEffectManager) {}
