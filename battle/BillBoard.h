#pragma once
// Keeps the object turned as the main camera is.
#include "engine/Component.h"

class BillBoard : public engine::Component {
public:
    void Update() override;
};
