/*
 * Registers the effect budget, whose limit check answers false throughout.
 */
#include "battle/QXEffectManager.h"

#include "engine/Registry.h"

void QXEffectManager::Init() {}

bool QXEffectManager::isMaxImpactCount(ImpactType) { return false; }

NR_COMPONENT(QXEffectManager) {}
