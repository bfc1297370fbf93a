// A game killed as the player claims a daily quest, a milestone, a daily task or a calendar day:
// in the frame of the claim (the payment made, nothing saved yet) and once that frame is saved.
// After the restart the claim is either still open and pays when claimed again, or done: each
// claim pays exactly once.
#include "core/TimeFromToGoogle.h"
#include "core/WaitScene.h"
#include "helpers/KillAt.h"
#include "helpers/SavedGame.h"
#include "helpers/ScratchDir.h"

#include "engine/Prefs.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using engine::Prefs;

constexpr int START_GOLD = 1000;

struct Claim {
    const char* what;
    const char* scene;
    // Opened first on the screen (a popup), then the claim itself.
    const char* opener;
    const char* button;
    int pays;
};

const Claim CLAIMS[] = {
    {"a daily quest", "DailyTask", nullptr, "Canvas/DailyQuests/Rows/Quest1/Button", 500},
    {"the first milestone", "DailyTask", nullptr, "Canvas/DailyQuests/Milestones/Step1/Claim", 500},
    {"a daily task", "DailyTask", nullptr, "Canvas/DailyQuests/Tasks/Step1/Claim", 500},
    {"a calendar day", "Home", "Canvas/DailyGift", "[PopupManager]/Parent/UIDailyGiftNew/Days/Day1", 1000},
};

// A player with one of each claim waiting.
void Waiting() {
    engine::DateTime today = TimeFromToGoogle::Now();
    Prefs::SetInt("firstTutorialPass", 1);
    Prefs::SetInt("Level", 5);
    Prefs::SetInt("levelPassCampaignMode", 4);
    Prefs::SetInt("Gold", START_GOLD);
    // Today's quests: the campaign quest complete, another one claimed before.
    Prefs::SetString("HasDaily", "Checked");
    Prefs::SetInt("NewUpdate310", 1);
    Prefs::SetInt("IsNewDailyQuest1", 1);
    Prefs::SetInt("YearNew", today.Year());
    // Yesterday's login: today is the first day of the calendar.
    Prefs::SetInt("DayNew", today.DayOfYear() - 1);
    Prefs::SetInt("ItemQuestId1", 2);
    Prefs::SetInt("ItemQuestProgress1", 3);
    Prefs::SetInt("ClaimItemQuest1", 1);
    Prefs::SetInt("ItemQuestId2", 9);
    Prefs::SetInt("ClaimItemQuest2", 2);
    // The daily tasks: 1000 gold earned in the campaign today.
    Prefs::SetInt("Day", engine::DateTime::Now().DayOfYear());
    Prefs::SetInt("Year", engine::DateTime::Now().Year());
    Prefs::SetInt("DTCampaign", 1000);
}

[[noreturn]] void ClaimAndDie(const std::string& dir, const Claim& c, int framesAfter) {
    {
        SavedGame game(dir);
        Waiting();
        SavedGame::Frames(2);
        if (!SavedGame::Open(c.scene)) _exit(3);
        if (c.opener && !SavedGame::Press(c.opener)) _exit(4);
        SavedGame::Frames(30);
        if (!SavedGame::Press(c.button)) _exit(5);
        SavedGame::Frames(framesAfter);
        _exit(9);
    }
}

TEST(ClaimKillTest, AClaimKilledBeforeOrAfterItsSaveIsPaidExactlyOnce) {
    int run = 0;
    for (const Claim& c : CLAIMS) {
        for (int framesAfter : {0, 2}) {
            SCOPED_TRACE(std::string(c.what) + (framesAfter == 0 ? ", killed in the frame of the claim" : ", killed once it is saved"));
            std::string dir = ScratchDir("claim-kill-" + std::to_string(run++)).string();
            ASSERT_EQ(ExitOfChild([&] { ClaimAndDie(dir, c, framesAfter); }), 9) << "the claim was not reached";

            SavedGame again(dir);
            SavedGame::Frames(2);
            int gold = Prefs::GetInt("Gold");
            EXPECT_TRUE(gold == START_GOLD || gold == START_GOLD + c.pays) << gold;
            ASSERT_TRUE(SavedGame::Open(c.scene));
            // The player claims again whatever is still open, twice over.
            for (int attempt = 0; attempt < 2; ++attempt) {
                if (c.opener) SavedGame::Press(c.opener);
                SavedGame::Frames(30);
                SavedGame::Press(c.button);
                SavedGame::Frames(150);
            }
            EXPECT_EQ(Prefs::GetInt("Gold"), START_GOLD + c.pays) << "paid once";
        }
    }
}

} // namespace
