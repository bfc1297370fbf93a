#pragma once
// The versus ranking screen ("PvPRanking"): the player's league medal and title, the stars within
// it, the rank points against the next threshold, the next level's medal and stars, the global and
// league boards, and a one-time reward for every rank level from 2 up that the player reached,
// offered one level at a time. OwnerRank builds the player's own ranking record for any screen.
#include "online/PvPRankUser.h"

#include "engine/Component.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// One row of a board: place, name, points and, on the league board, the stars.
class UIPVPRankRow : public engine::Component {
public:
    engine::Ref<engine::Text> rank, nickname, point;
    std::vector<engine::Ref<engine::SceneObject>> stars;

    void SetData(int place, const std::string& name, int pvpPoint, int starCount);
    bool WantsUpdate() const override { return false; }
};

class UIPVPRanking : public engine::Component {
public:
    // The reward for reaching level L is entry L - 1; the entry also fixes the kind (1-4 gold,
    // 5-8 crystals, 9-11 normal chests, 12-14 epic chests). Entry 0 is never offered.
    static constexpr std::array<int, 15> costRewardRank{0, 1000, 2000, 4000, 8000, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    enum class RewardKind { Gold, Crystal, NormalChest, EpicChest };
    static RewardKind KindOfEntry(int entry);
    // The league titles by medal.
    static constexpr std::array<const char*, 5> RANK_TITLES{"title_rank_bronze", "title_rank_silver", "title_rank_gold",
                                                            "title_rank_platinum", "title_rank_diamond"};
    static constexpr const char* SHARE_TEXT = " Hey, This is my pvp ranking in Nebula Raider ";
    static constexpr const char* SHARE_LINK = "https://nebularaider.example/play";

    engine::Ref<engine::Button> btnGlobal, btnRank;
    std::string sprSelect, sprDeselect;
    engine::Ref<engine::SceneObject> contentGlobal, contentRank, loadingStatus;
    engine::Ref<engine::Text> txtCurrentRank;
    engine::Ref<engine::Image> imgCurrentRank;
    std::vector<std::string> listSprRank;
    engine::Ref<engine::Image> imgAvatarUser;
    engine::Ref<engine::Text> txtNameUser, txtPointUser, txtRankUser;
    engine::Ref<engine::Image> progressBarPoint;
    engine::Ref<engine::Image> imgBadgeUser, imgBadgeUserNext;
    std::vector<engine::Ref<engine::SceneObject>> listStarUser, listStarUserNext;
    engine::Ref<engine::SceneObject> groupStarNext;
    engine::Ref<engine::Button> btnShare;
    engine::Ref<engine::SceneObject> rewardRank;
    engine::Ref<engine::Text> txtRewardRank;
    engine::Ref<engine::Image> imgRewardRank;
    std::string sprCoin, sprCrystal, sprNormalChest, sprEpicChest;
    // The boards' rows, top first.
    std::vector<engine::Ref<UIPVPRankRow>> rowsGlobal, rowsRank;

    static inline int levelRank = 0;
    static inline engine::StaticReset statics_{levelRank};
    int currentRankCheck = 0;
    int countClaim = 0;
    bool isGlobal = true;
    int randomBadge = 1;
    PvPRankUser pvpOwnerRankNext;

    static PvPRankUser OwnerRank();
    // The medal position 0 .. 4 of a level (level 0 has Bronze's).
    static int MedalOf(int level) { return level <= 0 ? 0 : (level - 1) / 3; }
    // The stars 1 .. 3 within a league (level 0 has none).
    static int StarsOf(int level) { return level <= 0 ? 0 : (level - 1) % 3 + 1; }
    // The first level from 2 up to level whose reward is still open; 0 when none is.
    static int FirstUnclaimedLevel(int level);
    // Whether a rank reward waits for the player (the hub's marker on its ranking button).
    static bool HasRewardToClaim();
    // "1,000" for gold, "x1" below a thousand.
    static std::string RewardText(int amount);

    void ActiveTabPVP(bool isActiveGlobal);
    void ClickGlobal();
    void ClickRank();
    void SetInfoOwnerRank(bool isGlobal, bool isCheckReward);
    void CheckRewardRank();
    void ClaimRewardRank();
    void SetMedalForUser(int left, int right);
    void Setimagewithid(engine::Image* ava, const std::string& id);
    void ClickShare();
    void SetOwnerRank(const std::string& rank);
    void QueryFirebasePvPLeaderboard(const PvPRankUser& pvpRankuser, bool globalTab);
    void SetData(int index, const std::string& userId, const std::string& nickname, int pvpPoint);
    void SetData2(int index, const std::string& userId, const std::string& nickname, int pvpPoint, int stars);
    void QueryABIPvPLeaderboard(const PvPRankUser&, bool) {}
    void UpdateUser(const std::vector<PvPRankUser>& topUsers, int index);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowStars(const std::vector<engine::Ref<engine::SceneObject>>& stars, int count);
    std::string defaultAvatar_;
    bool claiming_ = false;
};
