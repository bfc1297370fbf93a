#pragma once
// The versus match's run manager, in the play scenes "MultiPlayerGame" and "4PlayerGame". Every
// device plays the same list of waves with its own ship; the room service exchanges the players'
// records and asks the match's rules who is ahead, who is too far behind and whether an
// opponent's claimed win is believable. The match shows the countdowns, the players' entries, the
// leader marker and the result, and takes the stake's movements from the service, within the
// room's bet.
#include "battle/GameManager.h"

#include "engine/StaticReset.h"

#include <optional>
#include <string>
#include <vector>

class PVPPlayerInGame;
namespace engine {
class Text;
class Transform;
} // namespace engine

class PvPGameManager : public GameManager {
public:
    // The local player's record: the battle writes its wave, wave time and lives.
    static inline PvPPlayerData playerData;
    // The room the match belongs to: the stake's bet, currency and number of players.
    static inline PvPGameConfig roomConfig;
    // Whether the stake was taken, and whether it came back (a payout or a refund): each moves once.
    static inline bool stakeCharged = false;
    static inline bool stakeReturned = false;
    static inline engine::StaticReset statics_{playerData, roomConfig, stakeCharged, stakeReturned};

    std::vector<engine::Ref<PVPPlayerInGame>> playerInGames;
    bool isGameStarted = false;
    int maxPlayer = 0;
    engine::Ref<engine::Text> countDown;
    engine::Ref<engine::Transform> leaderPlayerLayout;
    std::vector<engine::Ref<engine::Transform>> leaderPlayerLayoutPositions;
    bool isCountdownTick = false;
    bool isCountdownEndingTick = false;
    // The result dialogs (each a MultiDialogWinLose).
    engine::Ref<engine::SceneObject> dialogWinMulti;
    engine::Ref<engine::SceneObject> dialogLoseMulti;

    static PvPGameManager* Instance();

    // The rules.
    bool IsFirstHigherSecondResult(const PvPPlayerData& first, const PvPPlayerData& second) override;
    bool IsValidOpponentWinResult(const PvPPlayerData& winPlayer, const PvPPlayerData& localPlayer) override;
    bool IsLoseSoFarCompareWithLeader(const PvPPlayerData& localPlayer, const PvPPlayerData& leader) override;

    void OnCountDownTickEvent(const std::string& remainTimeInSeconds) override;
    void OnCountDownEndMatchTickEvent(const std::string& remainTimeInSeconds) override;
    void OnCountDownEndingMatchTickEvent(const std::string& remainTimeInSeconds) override;
    // StartGame starts the waves; WinGame and LoseGame end the match with its result.
    void OnGameFlowEvent(PvPGameFlowEvent eventType) override;
    // Draws the players' entries, in slot order.
    void OnSomePlayerDataChangeEvent(const std::vector<std::optional<PvPPlayerData>>& listPlayerDatas, DataIn dataPlace) override;
    void OnSubOrAddBetEvent(int betAmount, BetType betType) override;
    void OnChangeLeaderEvent(int positionIndex) override;

    void RegisterGoChat() override { playerData.chatAfterMacth = true; }
    void RegisterReplay() override { playerData.replayAfterMath = true; }
    void SendShortChat(int chatCode) override { playerData.chatCode = chatCode; }

    void CheckAvaiableMini();
    void CheckAutoNextAction() {}
    void LeaveRoomAndGoPvPHome() {}
    engine::Routine IDelayCallback(float delay, std::function<void()> callback);

    // Charges (negative) or pays (positive) a stake in the room's currency. An amount past the
    // room's bet is cut to it (a charge to the bet, a payout to the pot); a second charge, a
    // payout before the charge and a second payout are refused, so a stake moves once each way.
    // Returns the amount that moved.
    static int ApplyStake(int betAmount, BetType betType);
    // A new room: its bet, and no stake moved yet.
    static void BeginRoom(const PvPGameConfig& config);

    void OnCreate() override;
    void Start() override;
    // The run's own steps, except that the end of the wave list wins nothing by itself: the
    // match's result comes from the room.
    void Update() override;

    // The end of the match on this screen: the result state, the ship gone, the dialog (1 win,
    // 0 loss). The stake and the points are the room's; a second call changes nothing.
    void ShowResult(int win);
};
