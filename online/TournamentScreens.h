#pragma once
// The tournament scene ("Tournament"): one screen per state of the current window. The play screen
// shows the ranking, the pool, the fee and the play button with the countdown to the reward time;
// the reward screen the same ranking with the player's prize and the claim button, counting down
// to the end; the wait screen counts down to the next start; a plain panel says the day's
// tournaments are over. The scene's controller waits for the handler's state and shows the screen.
#include "online/TournamentRecords.h"

#include "engine/Component.h"
#include "engine/Event.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

// A ranking row: ranks 1 to 3 have backgrounds and top icons of their own, the others share the fourth.
class BaseRankItem : public engine::Component {
public:
    engine::Ref<engine::Text> nickName, rank;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> flagCountry;
    std::vector<engine::Ref<engine::Image>> backgroundList;
    std::vector<std::string> backgrounds;
    engine::Ref<engine::Image> topIcon;
    std::vector<std::string> topIcons;

    virtual void SetData(const UserBase* data, const RewardInfo* rewardInfos, int rankNumber);
    void ChangeBackground(int rankNumber);
    void ChangeTopIcon(int rankNumber);
    // A copy of this row on a new object of that name, beside it.
    BaseRankItem* Clone(const std::string& name) const;
    bool WantsUpdate() const override { return false; }
};

class TourUserRankItem : public BaseRankItem {
public:
    engine::Ref<engine::Text> wave, time, reward, rewardScore, chess;
    // The chest's picture by RewardType.
    engine::Ref<engine::Image> chessType;
    std::vector<std::string> chessSprites;
    engine::Ref<engine::Image> rewardUnitIcon;
    std::vector<std::string> rewardIconSprites; // 0 gold, 1 crystals

    void SetData(const UserBase* data, const RewardInfo* rewardInfos, int rankNumber) override;
};

namespace TavTournament {

class OnGoingTournament : public engine::Component {
public:
    // League pictures by league - 1.
    std::vector<engine::Ref<engine::Image>> leagueIcon;
    std::vector<std::string> leagueSprites;
    engine::Ref<engine::Text> players, rewards, clock;
    engine::Ref<engine::Image> rewardUnitIcon;
    std::vector<std::string> rewardIconSprites; // 0 gold, 1 crystals
    engine::Ref<engine::Text> myName, myWave, myTime;
    engine::Ref<engine::SceneObject> Me;
    engine::Ref<engine::Text> playButtonText;
    engine::Ref<engine::Image> playButtonRewardUnitIcon;
    engine::Ref<engine::SceneObject> playButton;
    engine::Ref<engine::SceneObject> layoutGroupTrans;
    std::vector<engine::Ref<BaseRankItem>> listRankItem;

    void Show(const UITourInfo* tourInfo);
    virtual void OnReceivedData(const std::vector<PlayerInfo>& data, const std::vector<RewardInfo>* rewardInfos);
    virtual void UpdateTourInfo(const UITourInfo& tourinfo);
    void UpdateMyInfo(const PlayerInfo& user);
    void OnPlayNowButtonClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

protected:
    // The countdown this screen shows.
    virtual engine::Event<std::string>& TickEvent();
    std::string CurrencySprite(BonusType bonus) const;
    void CollectRows();
    static bool OwnLeague();
};

class OnRewardingTournament : public OnGoingTournament {
public:
    engine::Ref<engine::SceneObject> groupNoChest, groupChest;
    engine::Ref<engine::Text> claimRewardText, claimRewardText2;
    engine::Ref<engine::Image> claimRewardUnitIcon, claimRewardUnitIcon2;
    engine::Ref<engine::Text> contentChest;
    engine::Ref<engine::Image> typeChest;
    std::vector<std::string> allChest; // by RewardType
    engine::Ref<engine::SceneObject> claimButton;
    float claimRewardQuality = 0;
    int claimRewardChess = 0;
    int topIndex = -1;
    RewardType claimRewardChessType = RewardType::NormalChess;

    void OnReceivedData(const std::vector<PlayerInfo>& data, const std::vector<RewardInfo>* rewardInfos) override;
    void UpdateClaimInfo();
    void OnClaimClick();

protected:
    engine::Event<std::string>& TickEvent() override;
};

class OnWaitNextTournament : public engine::Component {
public:
    engine::Ref<engine::Text> clock;
    void Show();
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

// The home screen's tournament button.
class HomeManager : public engine::Component {
public:
    void OnTournamentClick();
    bool WantsUpdate() const override { return false; }
};

class TournamentManager : public engine::Component {
public:
    engine::Ref<OnGoingTournament> tournamentOnGoingUI;
    engine::Ref<OnRewardingTournament> tournamentOnRewardUI;
    engine::Ref<OnWaitNextTournament> tournamentWaitNextUI;
    engine::Ref<engine::SceneObject> tournamentEndUI;
    bool createDatabase = false;
    bool newPlayer = false;
    engine::Ref<engine::Text> loading;
    std::string id;
    std::string nickname;

    // The league names by league - 1.
    static const std::vector<std::string>& LeagueNames();

    void OnTournamentStateChange(EventState state, const UITourInfo* info);
    void InitTournament();
    void ShowLoading(const std::string& msg);
    void HideLoading();
    void HideAllUI();
    std::string GetOrRandomUserName();
    void OnLeaderBoardClick();
    void OnOtherLeagueClick();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine InitAfter(float seconds);
};

} // namespace TavTournament
