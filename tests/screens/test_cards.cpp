// The card screen headless: the level pictures, the buy buttons of each level with their star
// requirements, purchases with gold, crystals and the store, and a card that is never lowered.
#include "FrontRun.h"

#include "core/DialogConfirm.h"
#include "core/SimulatedStore.h"
#include "hangar/CombatPowerManager.h"
#include "hangar/ships/CardCatalogue.h"
#include "hangar/ships/CardManager.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/ui/SkeletonGraphic.h"

namespace {

using engine::Prefs;

// Card 3 of the screen, "CardDamage".
const std::string DAMAGE = "Canvas/Details/Card3/";

// The tests store a card level, stars and money, open the card screen, and then press the buy
// buttons of card 3. Results are read from the stored level, the balances and what the screen
// draws. The stored values are set before the scene opens, so the screen comes up with them.
class CardTest : public FrontRun {
protected:
    void SetUp() override {
        FrontRun::SetUp();
        ItemManager::Instance();
        Frames(1);
    }
    void OpenCards() {
        Open("Card");
        ASSERT_NE(CardManager::Existing(), nullptr);
        ASSERT_TRUE(Tap("Canvas/Cards/Card3"));
    }
    // The result ends in a slash so that a child's name can follow: Level(2) + "Buy" is
    // "Canvas/Details/Card3/Level2/Buy".
    static std::string Level(int level) { return DAMAGE + "Level" + std::to_string(level) + "/"; }
    // The skin number runs one ahead of the card's level: level 0 shows "body 1", level 1 "body 2"
    // and level 2 "body 3".
    std::string Picture(int card) {
        auto* g = Find("Canvas/Cards/Card" + std::to_string(card) + "/Frame")->GetComponent<engine::SkeletonGraphic>();
        return g ? g->SkinName() : "<none>";
    }
    void CloseDialog() {
        // The wait matters as much as the answer, since a buy button does nothing while a dialog
        // is open.
        if (DialogConfirm* d = TopPopup<DialogConfirm>()) d->OnClickNo();
        Seconds(0.4);
    }
};

TEST_F(CardTest, ANewPlayerHasTheFirstSuperTimeLevel) {
    OpenCards();
    EXPECT_EQ(CardCatalogue::Level("CardTimeSuper"), 1) << "the super-time card's first level is every player's";
    EXPECT_EQ(Picture(2), "body 2");
    EXPECT_EQ(Picture(3), "body 1");
    EXPECT_TRUE(Shown(DAMAGE + "Name"));
    EXPECT_EQ(TextAt(Level(4) + "Buy/Price"), "4.99$") << "the store gives no price, so the button's own shows";
    EXPECT_FALSE(Shown(Level(4) + "Require")) << "a store level asks for no stars";
}

TEST_F(CardTest, StarsOpenTheGoldLevels) {
    SetCampaignLevel(19);
    GoldInapp::UpdateGold(40000, CollectGold::Campaign);
    Prefs::SetInt("CardDamage", 1);
    OpenCards();
    EXPECT_FALSE(Shown(Level(1) + "Buy"));
    EXPECT_TRUE(Shown(Level(1) + "Owned"));
    EXPECT_TRUE(Shown(Level(2) + "Require")) << "19 stars of 20";
    ASSERT_TRUE(Tap(Level(2) + "Buy"));
    EXPECT_EQ(DialogText(), Localized("msg_require_star", 20));
    EXPECT_EQ(Prefs::GetInt("CardDamage"), 1);
    CloseDialog();
    SetCampaignLevel(20);
    // Opening the scene again draws the buttons for the new star count: 20 stars now meet the
    // requirement of 20.
    Open("Card");
    ASSERT_TRUE(Tap("Canvas/Cards/Card3"));
    EXPECT_FALSE(Shown(Level(2) + "Require"));
    // Taken before the purchase, so the last check isolates the 2000 points that level 2 adds.
    int before = CombatPowerManager().CalculateTotalCP();
    ASSERT_TRUE(Tap(Level(2) + "Buy"));
    EXPECT_EQ(Prefs::GetInt("CardDamage"), 2);
    EXPECT_EQ(GoldInapp::gold, 40000 - 21000);
    EXPECT_EQ(Picture(3), "body 3");
    EXPECT_EQ(ItemManager::combatPower, before + 2000);
}

TEST_F(CardTest, BuyingTheTopLevelTakesTheLowerOnesOffSale) {
    Prefs::SetInt("CardDamage", 1);
    // These crystals are a control amount: neither the store purchase nor the late click on level
    // 3 may change it.
    GoldInapp::UpdateCrystal(500, CollectCrystal::DailyGift);
    OpenCards();
    EXPECT_TRUE(Shown(Level(2) + "Buy"));
    EXPECT_TRUE(Shown(Level(3) + "Buy"));
    // The outcome must be chosen before the tap, because the store answers during the second that
    // follows.
    SimulatedStore::Instance().SetOutcome(StoreOutcome::Cancel);
    ASSERT_TRUE(Tap(Level(4) + "Buy"));
    Seconds(1);
    EXPECT_EQ(DialogText(), Localized("msg_payment_fail"));
    EXPECT_EQ(Prefs::GetInt("CardDamage"), 1) << "a cancelled purchase grants nothing";
    CloseDialog();

    SimulatedStore::Instance().SetOutcome(StoreOutcome::Purchase);
    ASSERT_TRUE(Tap(Level(4) + "Buy"));
    Seconds(1);
    EXPECT_EQ(Prefs::GetInt("CardDamage"), 4);
    // Levels 2 and 3 were never bought, yet owning level 4 marks them as owned too.
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(Shown(Level(level) + "Buy"));
        EXPECT_TRUE(Shown(Level(level) + "Owned"));
    }
    // Even reached some other way, a lower level sells nothing and lowers nothing.
    Find(Level(3) + "Buy")->GetComponent<BuyCardManager>()->Click();
    EXPECT_EQ(Prefs::GetInt("CardDamage"), 4);
    EXPECT_EQ(GoldInapp::crystal, 500);
}

TEST_F(CardTest, ABuyButtonDoesNothingWhileADialogIsOpen) {
    GoldInapp::UpdateGold(10000, CollectGold::Campaign);
    OpenCards();
    DialogConfirm::Instance()->Show("a dialog", nullptr, nullptr, "");
    Seconds(0.4);
    // The handler is called directly because a tap could land on the dialog, and then the button's
    // own check would go untested.
    Find(Level(1) + "Buy")->GetComponent<BuyCardManager>()->Click();
    EXPECT_EQ(Prefs::GetInt("CardDamage", 0), 0);
    EXPECT_EQ(GoldInapp::gold, 10000);
}

} // namespace
