#pragma once
// The values of one falling rock, as read from "DataRockWave/<name>".
#include <string>

struct StoneObject {
    float x = 0;
    float y = 0; // never filled from a file
    float delayTime = 0;
    int type = 0;
    float hp = 0;
    bool isDrop = false;
    int percentDrop = 0;
    int point = 0;
    float speed = 0;

    std::string ToJson() const { return {}; }
};
