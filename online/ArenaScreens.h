#pragma once
// The arena's scene ("ArenaHome"): one panel per state of the run (the intro with the join, the
// progress with the wins, hearts and the play button, the victory and defeat panels with the
// claim), the reward list popup, the reward label, and the arena's board scene
// ("ArenaLeaderBoard"), which has no rows yet.
#include "core/SingletonPopup.h"
#include "online/PVPArenaControler.h"
#include "online/TournamentScreens.h"

#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UIArenaHome : public engine::Component {
public:
    engine::Ref<engine::SceneObject> introArena, progressArena, victoryArena, defeatedArena;
    PVPArenaControler mPVPArenaControler;

    void ShowIntro();
    void ShowProgress();
    void ShowVictory();
    void ShowDefeated();
    // The intro's join: the checks, the payment and the first match.
    void OnJoinArenaEvent(const std::any& data);
    void OnLeaderboard();
    void OnClickReward();
    void OnClickClaimAndReset();
    void OnClickLeave();
    void ReloadArena();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowOnly(engine::SceneObject* panel);
};

class UIArenaIntro : public engine::Component {
public:
    engine::Ref<engine::Button> joinButton;

    void OnClickJoin();
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// The wins and hearts of a run, as the progress and end panels show them.
class ArenaRunPanel : public engine::Component {
public:
    engine::Ref<engine::Text> win;
    std::vector<engine::Ref<engine::SceneObject>> hearts;
    PVPArenaControler mPVPArenaControler;

    void ShowTotalWin();
    void ShowRemainHeart();
    bool WantsUpdate() const override { return false; }
};

class UIArenaProgress : public ArenaRunPanel {
public:
    engine::Ref<engine::Button> playButton, leaveButton;

    void OnClickPlay();
    void Start() override;
};

class UIArenaEnd : public ArenaRunPanel {
public:
    engine::Ref<engine::Button> claimButton;

    // Pays the run's reward once and reloads the arena; the button stays off meanwhile.
    void OnClickClaim();
    void Start() override;

private:
    engine::Routine ReloadAfter(float seconds);
    bool claimed_ = false;
};

class ArenaRewardItem : public engine::Component {
public:
    engine::Ref<engine::Text> index, reward;
    // The currency's picture: 0 gold, 1 crystals.
    engine::Ref<engine::Image> iconGold;
    std::vector<std::string> iconSprites;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::HorizontalLayoutGroup> rewardLayouGroup;
    // The row's look: 0 an ordinary row, 1 .. 3 the full runs by hearts kept.
    engine::Ref<engine::Image> backgroundChange;
    std::vector<std::string> backgroundSprites;
    engine::Ref<engine::Image> background;
    std::vector<engine::Ref<engine::SceneObject>> remainHearts;

    void SetData(int index, int win, int reward, BonusType type, bool canClaim);
    static int GetBackgroundIndex(int index);
    void Blinking();
    void ResetLayout();
    void OnClaimClick();
    bool blinking() const { return blinking_; }
    bool WantsUpdate() const override { return false; }

private:
    void StopBlinking();
    bool blinking_ = false;
};

class ArenaRewardPopup : public LumoraAPI::SingletonPopup<ArenaRewardPopup> {
public:
    static constexpr int ROWS = 15;
    // Where the list is scrolled to so that a claimable row of few wins shows.
    static constexpr float LOW_ROWS_SCROLL = 405;

    std::vector<engine::Ref<ArenaRewardItem>> listItem;
    PVPArenaControler mPVPArenaControler;
    bool resetArena = false;
    engine::Ref<engine::RectTransform> scrollViewRectTransform;

    // The list of rewards by wins; with enableClaim the run's own row pays it. After the claim the
    // player goes back to the arena (resetArena) or home.
    static void Show(bool enableClaim, bool resetArena);
    void OnClaimClick();

private:
    void Fill(bool enableClaim);
    bool claimed_ = false;
};

class ArenaRewardManager : public engine::Component {
public:
    engine::Ref<engine::Text> goldReward, crystalsReward;
    bool showRewardOnStart = true;
    PVPArenaControler mPVPArenaControler;

    void ShowReward();
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// The arena's board: it has no rows yet.
class ArenaLeaderBoard : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Content;
    std::vector<engine::Ref<BaseRankItem>> listRankItem;

    void OnClickShare() {}
    bool WantsUpdate() const override { return false; }
};

class ArenaTopPlayerItem : public BaseRankItem {
public:
    void SetData(const UserBase*, const RewardInfo*, int) override {}
    void ChangeFlagCountry() {}
    void OnAvatarClick() {}
};
