#pragma once
// The boss tuning helpers besides the overlay: a test-scene loader, and the two editor-time tools
// that set a boss's module health from their shares or the shares from their health.
#include "engine/Component.h"
#include "engine/Object.h"

class QXBossController;

class QXBossTest : public engine::Component {
public:
    static constexpr const char* BUFFER_SCENE = "Buffer";
    void OnCreate() override;
    bool WantsUpdate() const override { return false; }
};

// Every module's health from its share of the boss's `hp`.
class QXSetBossHealthDistr : public engine::Component {
public:
    engine::Ref<QXBossController> boss;
    bool activate = false;
    void Apply();
    bool WantsUpdate() const override { return false; }
};

// Every module's share from its health.
class QXSetBossHealthShare : public engine::Component {
public:
    engine::Ref<QXBossController> boss;
    bool activate = false;
    void Apply();
    bool WantsUpdate() const override { return false; }
};
