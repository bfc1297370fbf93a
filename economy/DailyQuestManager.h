#pragma once
// The six daily quests, one a slot: campaign, boss, endless, purchase, other and social. The home
// screen draws a new set on each new login day; the battle, the bosses, the shop, the hangar and
// the wallet report progress through UpdateData, and a slot is complete once its progress reaches
// its quest's target. The quest table ("gift/DailyQuest") is read once a run by LoadDataJson.
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/StaticReset.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class TypeDailyQuest { CAMPAIN = 1, BOSS = 2, ENDLESS = 3, PVP = 4, OTHER = 5, SOCIAL = 6 };

// One line of the quest table.
struct DailyQuest {
    int id = 0;
    std::string name;
    // Read from the table; the quest screen pays a fixed amount.
    int reward = 0;
    int require = 0;
    // Where the quest's go button leads.
    int go = 0;
};

// Keeps the quest table for the run.
class LoadDataJson : public engine::Component {
public:
    static constexpr const char* DAILY_QUEST_FILE = "gift/DailyQuest";

    static LoadDataJson* instance() { return instance_.Get(); }
    static inline std::vector<DailyQuest> listDailyQuest;

    // Reads the table again; a broken line ends the reading and keeps the lines before it.
    static void LoadDataDailyQuest();
    // The quest of an id, read on first use; nothing (and a logged error) for an id the table lacks.
    static const DailyQuest* Quest(int id);
    // The JSON of a text resource, nothing when it is missing or unreadable.
    static std::optional<nlohmann::ordered_json> loadData(const std::string& fileName);

    void OnCreate() override;
    void Start() override { LoadDataDailyQuest(); }
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<LoadDataJson> instance_;
    static inline bool loaded_ = false;
    static inline engine::StaticReset statics_{instance_, listDailyQuest, loaded_};
};

class DailyQuestManager : public engine::Component {
public:
    static constexpr int SLOTS = 6;

    static DailyQuestManager* instance() { return instance_.Get(); }

    // Each slot's quest id and progress.
    static inline int campain_Quest = 0, campain_Value = 0;
    static inline int boss_Quest = 0, boss_Value = 0;
    static inline int endless_Quest = 0, endless_Value = 0;
    static inline int pvp_Quest = 0, pvp_Value = 0;
    static inline int other_Quest = 0, other_Value = 0;
    static inline int social_Quest = 0, social_Value = 0;

    // Set by the quest screen's go buttons, cleared by the screen that acts on them: the level map
    // (endless before boss), the home screen (spin, invite, chest), the hangar (wingmen), the shop.
    static inline bool isGoSpin = false;
    static inline bool isGoBoss = false;
    static inline bool isGoEndless = false;
    static inline bool isGoInvite = false;
    static inline bool isGoVideo = false;
    static inline bool isGoChest = false;
    static inline bool isGoMiniship = false;
    static inline bool isGoChat = false;

    // The trusted local time at which this run of the game began.
    static inline engine::DateTime timePlay;
    // The play time the last CheckTimePlay measured.
    engine::TimeSpan countPlay;

    // A progress report; counts only while idQuest is the slot's quest and the slot is open.
    static void UpdateData(int valueComplete, TypeDailyQuest typeQuest, int idQuest);
    // Everything reported for one quest since the game started, counted or not (tests read it).
    static int Reported(TypeDailyQuest typeQuest, int idQuest);

    // The day's start-up of the quests, called by the home screen as it starts.
    static void ActiveDailyQuest();
    static void StartCheck();
    // A new set: every progress, claim and milestone cleared.
    static void StartNew();
    static void SetListDefaultQuest();
    static void GetCurrentValue();
    // The saved set, read once a run when nothing has read or drawn it yet.
    static void EnsureLoaded();
    static void SavePrefCurrent();
    // Reports this run's play time to the play-time quest (the quest screen does, as it opens).
    void CheckTimePlay();
    // Something waits on the quest screen: a complete quest or a milestone reached and unpaid.
    static bool GetNotifiCation();
    // False for the social quests the player has already done elsewhere.
    static bool CheckQuest(int idQuest);
    // The number of a three-letter English month name ("Jan" 1 .. "Dec" 12); 0, logged, for any
    // other text (never a month picked for it).
    static int setMonth(const std::string& month);

    // A slot's quest id and progress (slot 1..6); nothing for another slot.
    static int* QuestOf(int slot);
    static int* ValueOf(int slot);
    // A slot's claim state: 0 in progress, 1 complete, 2 claimed.
    static int ClaimState(int slot);
    static std::string Key(const char* prefix, int number);

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }

private:
    static void ClearProgress();
    static inline engine::Ref<DailyQuestManager> instance_;
    static inline bool loaded_ = false;
    static inline std::map<std::pair<int, int>, int> reports_;
    static inline engine::StaticReset statics_{instance_, campain_Quest, campain_Value, boss_Quest, boss_Value, endless_Quest,
            endless_Value, pvp_Quest, pvp_Value, other_Quest, other_Value, social_Quest, social_Value, isGoSpin, isGoBoss,
            isGoEndless, isGoInvite, isGoVideo, isGoChest, isGoMiniship, isGoChat, timePlay, loaded_, reports_};
};
