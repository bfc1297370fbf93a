#pragma once
// The weekly quests: a chain of twelve collection quests that starts again every week. The table
// "gift/WeekyQuest" names each quest's target and rewards (and, for weeks 1-10, the item to
// collect); the quest box of the loadout popup shows the current quest, counts down to the next
// one and pays a finished quest.
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace engine

struct WeekyQuest {
    int questID = 0;
    std::string questName;
    int target = 0;
    int reward1 = 0; // wingman tickets
    int reward2 = 0; // gold, crystals for quests 11 and 12
};

class WeekyQuestManager : public engine::Component {
public:
    static constexpr const char* FILE = "gift/WeekyQuest";
    static constexpr int QUESTS = 12;

    static inline engine::Ref<WeekyQuestManager> instance;
    static inline std::vector<WeekyQuest> listWeekyQuest;
    static inline engine::StaticReset statics_{instance, listWeekyQuest};

    // Reads the table; what a broken entry cuts off is logged, the entries before it stay.
    static void LoadDataWeekyQuest();
    static std::vector<WeekyQuest> Parse(const std::string& text);
    // Quest n of the chain (1-based), read from the table when needed; nothing (logged) outside it.
    static std::optional<WeekyQuest> Quest(int n);

    void OnCreate() override;
    bool WantsUpdate() const override { return false; }
};

class WeekyQuestPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> requireObj, questEnable, questDisable, arrowQuest;
    engine::Ref<engine::Button> btnClaim;
    std::vector<std::string> listIconQuest;
    std::string sprHalloween;
    engine::Ref<engine::Image> imgItemQuest, imgQuestCoin;
    engine::Ref<engine::Text> txtDesQuest, txtQuestTarget, txtTimeNextQuest, txtValueTicket, txtValueCoin;
    std::string sprCoin = "icon_gold", sprCrystal = "icon_crystal";
    int currentWeek = 0, currentQuest = 1;
    engine::DateTime timeWaittingQuest;
    engine::TimeSpan countWaitting;
    bool isCountTime = false;

    // The loadout popup's start, once the weekly reset has run: finds the box that holds these
    // objects and opens it.
    static void Refresh(engine::SceneObject* questEnable, engine::SceneObject* questDisable, engine::SceneObject* arrowQuest,
                        engine::Button* btnClaim);
    // "1 Days  02:03:04" with a day or more left, else "00:05:06".
    static std::string CountdownText(const engine::TimeSpan& left);

    void Open();
    void UpdateTime();
    void CheckCurrentQuest();
    void ClaimWeekyQuest();

    void Start() override;
    void Update() override;

private:
    bool bound_ = false;
};
