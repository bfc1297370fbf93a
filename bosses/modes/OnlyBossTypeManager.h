#pragma once
// The boss mode, as the level map's boss tab: one boss at a time with back and next arrows, its
// name, level title, stars and one-time chest, the crystals it has dropped so far at each
// difficulty against its cap, and three difficulty buttons that open one after another (easy once
// the boss is discovered in the campaign, medium with one star, hard with two) and start a
// boss-mode run through "LoadingBoss".
#include "core/SingletonPopup.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class UIRewardBoss;
class UIChooseBoss;

// One boss entry of the list: its picture (and further pictures) in the template's colours until
// the boss is discovered, then white, and a cover while undiscovered.
class CheckBoss : public engine::Component {
public:
    engine::Ref<engine::Image> viewObj;
    std::vector<engine::Ref<engine::Image>> listOtherView;
    engine::Ref<engine::SceneObject> activeObj;
    // The boss's campaign level, a multiple of 4.
    int lvBoss = 4;

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};

class OnlyBossTypeManager : public engine::Component {
public:
    static OnlyBossTypeManager* instance() { return instance_.Get(); }
    // How far (canvas units) an entry slides in from beside the shown one.
    static constexpr float SLIDE = 720;
    static constexpr float SLIDE_SECONDS = 0.5f;

    engine::Ref<UIRewardBoss> uiRewardBoss;
    engine::Ref<engine::Text> txtLevelBoss;
    std::vector<engine::Ref<engine::SceneObject>> stars;
    engine::Ref<engine::Button> next, back;
    std::vector<engine::Ref<CheckBoss>> bossListView;
    std::vector<engine::Ref<engine::Text>> txtCurrentCrystal;
    int indexBossView = 0;
    bool checkClick = false;

    void ChangeBossView(int change, bool isNext, bool isStart);
    void UpdateListBoss(bool isStart, bool isNext);
    void UpdateStar();
    void EndMoveBoss();
    void EndMoveBoss2();
    void HandleEventManagerOnClickNext();
    void HandleEventManagerOnClickBack();
    void HandleEventManagerOnClickEasy();
    void HandleEventManagerOnClickMedium();
    void HandleEventManagerOnClickHard();

    // The entry shown now, or null.
    CheckBoss* Shown() const;

    void OnCreate() override { instance_ = this; }
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    // The gate of one difficulty (1 to 3); starts the run when it opens.
    void TryDifficulty(int difficulty);
    void Slide(int from, int to, bool isNext);
    CheckBoss* Entry(int position) const;
    static inline engine::Ref<OnlyBossTypeManager> instance_;
    static inline engine::StaticReset statics_{instance_};
};

class UIChooseBoss : public engine::Component {
public:
    static UIChooseBoss* instance() { return instance_.Get(); }

    engine::Ref<OnlyBossTypeManager> onlyBoss;
    engine::Ref<engine::Button> btnEasy, btnMedium, btnHard, btnHelpBoss;
    engine::Ref<engine::Text> txtNameBoss;
    engine::Ref<engine::Text> txtEasyPercentDrop, txtMediumPercentDrop, txtHardPercentDrop;

    void ClickShowHelp();

    void OnCreate() override { instance_ = this; }
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<UIChooseBoss> instance_;
    static inline engine::StaticReset statics_{instance_};
};

// The boss mode's help: a popup with its content in its template and one close button.
class UIHelpBoss : public LumoraAPI::SingletonPopup<UIHelpBoss> {
public:
    engine::Ref<engine::Button> btnClose;

    static void Show();
    void ClickClose();
    void Start() override;
};
