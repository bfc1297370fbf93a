#pragma once
// The tournament's leagues and its all-time board. Every player plays in the league of the own
// combat-power bracket (Fly to Dragon, the Super League for the full-skill bracket) and may look at
// the others: the league screen ("TournamentLeague") has a card per league and its buttons open the
// tournament scene on that league; the badge names the player's own league. The board screen
// ("TourLeaderBoard") ranks the players by their total tournament score, with the player's own line.
#include "online/TournamentScreens.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// The league names by league - 1, as the screens show them (translated) and their keys.
namespace TourLeagues {
const std::vector<std::string>& Keys();
// The shown name of league 1..6; empty for any other number.
std::string ShownName(int league);
} // namespace TourLeagues

// The league screen's buttons: each opens the tournament scene on its league.
class TourLeague : public engine::Component {
public:
    void OnFlyLeagueClick();
    void OnOwlLeagueClick();
    void OnHawkLeagueClick();
    void OnPhoenixLeagueClick();
    void OnDragonLeagueClick();
    bool WantsUpdate() const override { return false; }

private:
    static void Open(int league);
};

// One league's card: "Join" in the player's own league, "View" and dimmed in the others.
class TourLeagueItem : public engine::Component {
public:
    engine::Ref<engine::Image> itemBackground, icon;
    engine::Ref<engine::Text> buttonText, champions;
    int LeagueType = 1;

    void ShowActiveState();
    void ShowDisableState();
    void UpdateChampions(int index);

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// The badge of the player's own league.
class LeagueDectect : public engine::Component {
public:
    engine::Ref<engine::Text> champions;
    engine::Ref<engine::Image> leagueIcon;
    // Pictures by league - 1.
    std::vector<std::string> leagueSprites;

    void UpdateChampions(int index);

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// A line of the all-time board: the rank (a medal for the first three), the name and the total score.
class TourTopRankItem : public BaseRankItem {
public:
    engine::Ref<engine::Text> score;

    void SetData(const UserBase* data, const RewardInfo* rewardInfos, int rankNumber) override;
};

class TourLeaderboard : public engine::Component {
public:
    engine::Ref<engine::Text> myName, myRank, myScore;
    engine::Ref<engine::Image> myAvatar, myFlag;
    engine::Ref<engine::SceneObject> loader;
    engine::Ref<engine::SceneObject> Content;
    engine::Ref<engine::Button> btnShare;
    std::vector<engine::Ref<BaseRankItem>> listRankItem;

    void Show();
    void Hide();
    void OnCloseClick();
    void ClickShare();
    void OnReceivedData(const std::vector<TopPlayerInfo>& data, const std::string& rank);
    void SetMyInfo(const std::string& rank);
    void ReloadUserList() {}

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ReloadAfter(float seconds);
};
