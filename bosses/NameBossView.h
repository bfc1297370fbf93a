#pragma once
// The boss-name banner. The battle reads which boss it last announced and how strong.
#include "core/Singleton.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

class NameBossView : public Singleton<NameBossView> {
public:
    // The strength shown (1, 2 or 3) and the boss index shown; 0 before any banner in the scene.
    static inline int typeBossNow = 0;
    static inline int levelBossNow = 0;

    engine::Ref<engine::SceneObject> banner;
    engine::Ref<engine::Text> txtName;
    std::vector<std::string> nameBoss;

    // Announces a boss; during a special mission nothing is shown or recorded.
    static void Show(int index, int type);
    static void ResetRun();

    void HideBanner();

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }

private:
    void Display(int index, int type);
};
