#pragma once
// Components that only mark or hold pictures for others to use, and the Check record.
#include "engine/Component.h"
#include "engine/ui/Image.h"

#include <string>

// A tab's two pictures; switching tabs is done by the screen that owns them.
class UITab : public engine::Component {
public:
    engine::Ref<engine::Image> activeImage;
    engine::Ref<engine::Image> deactiveImage;

    void OnActive() {}
    bool WantsUpdate() const override { return false; }
};

class CachedReset : public engine::Component {
public:
    void Start() override {}
    bool WantsUpdate() const override { return false; }
};

class EShoot : public engine::Component {
public:
    bool WantsUpdate() const override { return false; }
};

struct Check {
    std::string id;
    Check() = default;
    explicit Check(std::string checkId) : id(std::move(checkId)) {}
};
