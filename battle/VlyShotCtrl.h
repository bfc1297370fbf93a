#pragma once
// The bullet-pattern shot controller of an enemy (aimed shot, fly-path weapon, death fire). The
// patterns come with the bullet-pattern family; for now it only counts the shot routines started,
// so the enemy's choices can be seen.
#include "engine/Component.h"

class VlyShotCtrl : public engine::Component {
public:
    // Shot routines started on this controller.
    int shotsStarted = 0;

    void StartShotRoutine() { ++shotsStarted; }
    bool WantsUpdate() const override { return false; }
};
