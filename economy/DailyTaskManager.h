#pragma once
// The daily tasks: the gold earned today per mode (campaign, endless, boss mode, PvP), each counting
// up to 1000, and four claims unlocked by every full 1000 of their sum. A new day on the device's
// calendar starts the sums and the claims afresh.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class DailyTaskManager : public engine::Component {
public:
    enum Mode { CAMPAIGN = 0, ENDLESS = 1, BOSS = 2, PVP = 3 };
    static constexpr int CAP = 1000;
    static constexpr int STEPS = 4;

    static inline int goldCampaign = 0, goldEndless = 0, goldBoss = 0, goldPVP = 0;
    static inline int coutMake = 0;

    static void UpdateData(int gCampaign, int gEndless, int gBoss, int gPVP);
    static int GetAllGoldMake();
    static bool GetNotifiCation();
    // Today's sum of a mode.
    static int Total(int mode);
    // The day's start: a day later than the stored one clears the sums and the claims and is stored.
    static void StartCheck();
    static void StartNew();
    static void UpdateValue();

    // Step 1..4: the total it needs, its claim key, its gold and crystals below VIP 10 (doubled from VIP 10).
    struct Step {
        int total;
        const char* claimKey;
        int gold;
        int crystal;
    };
    static const Step& StepOf(int step);

    void Start() override { StartCheck(); }
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::StaticReset statics_{goldCampaign, goldEndless, goldBoss, goldPVP, coutMake};
};

// The badge of the daily tasks' button.
class DailyTaskController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> notification;
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// The daily tasks' panel: a bar per mode, the total's bar and the four claims.
class DailyTaskView : public engine::Component {
public:
    engine::Ref<engine::Image> viewCampaign, viewBoss, viewEndless, viewPVP, viewAllCollection;
    engine::Ref<engine::Button> btn1000, btn2000, btn3000, btn4000;
    engine::Ref<engine::Text> txtClaim1, txtClaim2, txtClaim3, txtClaim4;
    std::string sprEnable, sprDisable;
    std::vector<engine::Ref<engine::SceneObject>> listVip;
    bool click1 = false, click2 = false, click3 = false, click4 = false;

    void Btn1000ClickListen() { Claim(1); }
    void Btn2000ClickListen() { Claim(2); }
    void Btn3000ClickListen() { Claim(3); }
    void Btn4000ClickListen() { Claim(4); }

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void Claim(int step);
    engine::Button* ButtonOf(int step) const;
    engine::Text* CaptionOf(int step) const;
    bool& ClickedOf(int step);
};
