#pragma once
// The waiting room of a versus match: one slot per player (2 or 4), the stake, the points a win
// would add and a loss take, the league, and the buttons to leave or invite. It is the room's side
// of the room service (the hooks of PvPRoomComponent). Two of its operations serve the whole game
// without a room: the player's combat-power bracket and a ship's equipped skin.
#include "online/PVPPointCalculator.h"
#include "online/PvPRoomComponent.h"
#include "state/PlayModes.h"

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class PvPPlayerProfile;
namespace engine {
class Image;
class Text;
} // namespace engine

class RoomManager : public PvPRoomComponent {
public:
    static constexpr int WAIT_JOIN_WITH_CODE_MINUTES = 5;
    // The versus hub, where a room that is left or closes returns the player.
    static constexpr const char* HUB_SCENE = "EndLessChose";
    // The rank points a win adds and a loss takes, as last previewed; the result dialog shows them.
    static inline int winPointEnd = 0;
    static inline int losePointEnd = 0;
    static inline bool isCanLeaveRoom = true;
    static inline std::string opponentId;
    // The request the next waiting room opens with.
    static inline PvPGameConfig pendingConfig;
    // Whether the next waiting room joins a friend's room by the request's code.
    static inline bool pendingJoinByCode = false;
    static inline engine::StaticReset statics_{winPointEnd, losePointEnd, isCanLeaveRoom, opponentId, pendingConfig, pendingJoinByCode};

    std::vector<engine::Ref<PvPPlayerProfile>> playerProfiles;
    engine::Ref<engine::SceneObject> waitingOptText, waitingFriendText, roomCodeUIGroup, noRoomCodeUIGroup, Invite;
    engine::Ref<engine::Text> roomCode;
    engine::Ref<engine::Text> winPoint;
    engine::Ref<engine::Text> losePoint;
    engine::Ref<engine::Text> champions;
    engine::Ref<engine::Image> imgLeagueIcon1;
    engine::Ref<engine::Image> imgLeagueIcon2;
    std::vector<std::string> sprLeague;
    engine::Ref<engine::Text> countDownText;
    PVPPointCalculator mPVPPointCalculator;
    int maxPlayer = 0;
    engine::Ref<engine::Text> betAmount;
    engine::Ref<engine::Image> betIcon;
    engine::Ref<engine::SceneObject> betAmoutObj;
    engine::Vec3 initBetPos{};
    engine::Ref<engine::SceneObject> leaveButton;
    engine::Ref<engine::SceneObject> leaveButton2;

    // Opens the waiting room of that request: "PvPRoom" for two players, "PvPRoom4" for four.
    static void Enter(const PvPGameConfig& config);
    // The same for a friend's room, joined by the code in the request's password.
    static void EnterByCode(const PvPGameConfig& config);
    static const char* SceneFor(int maxPlayer) { return maxPlayer == 4 ? "PvPRoom4" : "PvPRoom"; }

    PvPPlayerData InitLocalPlayerData() override;
    std::string CreateLevelData() override;
    void OnReceivedSyncLevelDataEvent(const std::string& jsonLevelData) override;
    void OnSubOrAddBetEvent(int betAmount, BetType type) override;
    void OnSomePlayerDataChangeEvent(const std::vector<std::optional<PvPPlayerData>>& listPlayerDatas, DataIn dataPlace) override;
    void OnGameFlowEvent(PvPGameFlowEvent) override {}

    void OnCountDownTimeOut() {}
    void UpdateBetInfo();
    void OnClickInvite() {}
    // The one-against-one preview: the points against that opponent (none in a room made for friends).
    void UpdateWinLosePoint(int optPoint, const std::string& opponentId);
    void UpdateWinLosePoint(const std::vector<int>& optPoint);
    static std::vector<int> CalcDevideCPRange(bool, int) { return {}; }
    void OnCountdownTick(const std::string& time);
    void InviteFr();
    void HideLeaveButton();
    void ShowLeaveButton();
    void UpdateChampions(int cpRange);
    // The leave button: back to the hub with the stake returned, while the room may be left.
    void ClickLeave();

    // False, with the no-internet message, when the device has no connection.
    static bool CheckConnection();
    static CPRange CalcCPRange();
    // The equipped skin of ship index + 1 for ships 1 .. 8; ships 9 and 10 have none.
    static int GetSkillSpaceShip(int typeBullIndex);
    // The highest ship from 4 to 10 the player owns, else 3.
    static int HighestOwnedShip();

    void OnCreate() override;
    void Start() override;
};
