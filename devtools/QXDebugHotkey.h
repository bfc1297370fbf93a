#pragma once
// The developer overlay. It exists only in scenes that carry it; the boss framework shows the
// errors it catches on its text, and the boss mode counts every boss as discovered while it exists.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

namespace engine {
class Text;
}

class QXDebugHotkey : public engine::Component {
public:
    // The overlay of the scene; empty in ordinary play.
    static inline engine::Ref<QXDebugHotkey> instance;
    static inline engine::StaticReset statics_{instance};

    engine::Ref<engine::Text> txtError;

    void OnCreate() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
};
