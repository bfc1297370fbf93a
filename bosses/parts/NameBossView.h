#pragma once
// The boss-name banner of a play scene: when a boss wave begins it shows the boss's name and
// grade ("I", "II", "III"), slides the name in and hides itself 4 s later. The battle reads which
// boss it last announced and how strong.
#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Text;
} // namespace engine

class NameBossView : public Singleton<NameBossView> {
public:
    static constexpr const char* TUTORIAL_BOSS_NAME = "Soklo Guardian";
    static constexpr float SLIDE_SECONDS = 2;
    static constexpr float SHOW_SECONDS = 4;

    // The grade shown (1, 2 or 3) and the boss number shown; 0 before any banner in the scene.
    static inline int typeBossNow = 0;
    static inline int levelBossNow = 0;
    static inline engine::StaticReset statics_{typeBossNow, levelBossNow};

    engine::Ref<engine::Text> nameBoss;
    // One text key per boss number (from 1); an entry the texts do not know is shown as written.
    std::vector<std::string> listName;
    engine::Vec3 savePos;
    // The banner's background picture.
    engine::Ref<engine::SceneObject> banner;

    // Announces a boss; during a ship mission nothing is shown or recorded.
    static void Show(int index, int type);
    static void ResetRun();
    // The banner's text for a boss number and grade.
    std::string BannerText(int index, int type) const;
    void EndShow();

    void OnCreate() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void Display(int index, int type);
};
