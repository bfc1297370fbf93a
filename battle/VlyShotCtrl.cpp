#include "battle/VlyShotCtrl.h"

#include "engine/Registry.h"

NR_COMPONENT(VlyShotCtrl) {}
