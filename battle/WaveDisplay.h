#pragma once
// The wave banner of the play scene: the localized round title with the wave number ("3/6" in
// the campaign, "3" in endless-type runs) for 2 s at the start of each wave, and a loading text
// while the sequencer creates the next batch of waves.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <string>

namespace engine {
class Text;
}

class WaveDisplay : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 2;

    engine::Ref<engine::Text> roundText;
    engine::Ref<engine::Text> waveText;
    engine::Ref<engine::SceneObject> titleWave;
    engine::Ref<engine::Text> loadStatusText;

    // Banners shown in this process (read by tests and scenarios).
    static inline int bannersShown = 0;

    // The banner of the scene, or null.
    static WaveDisplay* Instance() { return mInstance.Get(); }
    // "3/6", or "3" for endless-type runs; waveIndex is 0-based.
    static std::string WaveLabel(bool endless, int waveIndex, int waveLength);

    void ShowWave(bool endless, int waveIndex, int waveLength);
    void ShowLoading();
    void HideLoading();
    engine::Routine IDelayHide(float delay);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<WaveDisplay> mInstance;
    static inline engine::StaticReset statics_{bannersShown, mInstance};
};
