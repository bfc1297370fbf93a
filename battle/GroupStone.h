/*
 * Keeps copies of stones in the order added, duplicates included.
 */
#pragma once
#include "battle/StoneObject.h"

#include <vector>

struct GroupStone {
    std::vector<StoneObject> arraySo;
    void AddStone(const StoneObject& so) { arraySo.push_back(so); }
};
