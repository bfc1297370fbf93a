// Buying boosters and start ships for gold outside the loadout popups: the buy popup's picture and
// price, the older sliding buy dialog, the world-space booster shop; and the older seven-day gift.
#include "economy/DailyQuestManager.h"
#include "economy/DialogBuyItem.h"
#include "economy/ItemController.h"
#include "economy/UIDailyGift.h"
#include "economy/UIDialogBuyItem.h"
#include "hangar/loadout/StartShips.h"
#include "hangar/ships/ImageChange.h"
#include "helpers/LogCapture.h"
#include "screens/Boosters.h"
#include "screens/frontend/HomeController.h"

#include "EconomyRun.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Prefs;

// Covers the ways gold becomes boosters and start ships, and the older seven-day gift. The two buy
// dialogs ask the question and answer through the caller's callbacks, while ItemController takes
// the gold and adds the item itself. The sliding dialog and the shop are built by hand in the open
// scene, so their references have to be set before a frame runs. The gift table and the month
// names are plain functions and are tested without the fixture.
class BuyDialogsTest : public EconomyRun {
protected:
    static void SetGold(int gold) {
        Prefs::SetInt("Gold", gold);
        GoldInapp::UpdateTxtGold();
    }
};

TEST_F(BuyDialogsTest, TheBuyPopupShowsThePictureAtItsOwnSizeAndThePrice) {
    Open("Home");
    int yes = 0;
    for (int item : {2, 7}) {
        SCOPED_TRACE(item);
        // No callback is given for a refusal, so the OnClickNo below also has to cope with an
        // empty one.
        UIDialogBuyItem::Show(item, 5000, [&yes] { ++yes; }, nullptr);
        Seconds(0.4);
        UIDialogBuyItem* buy = TopPopup<UIDialogBuyItem>();
        ASSERT_NE(buy, nullptr);
        engine::Image* picture = buy->imgItem.Get();
        ASSERT_NE(picture, nullptr);
        // The item number is a zero-based index into the sprite list: item 2 shows the third
        // sprite.
        EXPECT_EQ(picture->sprite, buy->listSprItem[static_cast<size_t>(item)]);
        engine::Vec2 native = picture->NativeSize();
        // Without this a picture of no size would match an empty sizeDelta and the next check
        // would prove nothing.
        ASSERT_GT(native.x, 0);
        EXPECT_EQ(picture->rectTransform()->sizeDelta, native);
        EXPECT_EQ(buy->txtGold->text, "5,000");
        // No only closes: nothing runs, nothing is spent.
        int gold = Prefs::GetInt("Gold");
        buy->OnClickNo();
        Seconds(0.5);
        EXPECT_EQ(TopPopup<UIDialogBuyItem>(), nullptr);
        EXPECT_EQ(yes, 0);
        EXPECT_EQ(Prefs::GetInt("Gold"), gold);
    }
}

TEST_F(BuyDialogsTest, TheSlidingBuyDialogComesDownAnswersOnceAndGoesBack) {
    Open("Home");
    engine::SceneObject* go = engine::World::Instance().CreateObject("DialogBuyItem", nullptr);
    // 8 is the dialog's resting height: Show slides it down to 0, and either answer must bring it
    // back here.
    go->transform()->SetPosition({0, 8, 0});
    go->AddComponent<ImageChange>();
    engine::SceneObject* label = engine::World::Instance().CreateObject("Gold", go->transform());
    DialogBuyItem* dialog = go->AddComponent<DialogBuyItem>();
    dialog->images = go->GetComponent<ImageChange>();
    dialog->goldText = label->AddComponent<engine::Text>();
    Frames(1);

    int yes = 0, no = 0;
    dialog->Show(3, 4000, [&yes] { ++yes; }, [&no] { ++no; });
    EXPECT_TRUE(dialog->checkShow);
    // This dialog writes the price without a thousands separator, unlike the popup's "5,000".
    EXPECT_EQ(dialog->goldText->text, "4000");
    Seconds(DialogBuyItem::SLIDE_SECONDS + 0.1);
    EXPECT_NEAR(go->transform()->position().y, 0, 1e-3);
    dialog->OnClickYes();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FALSE(dialog->checkShow);
    // Compared exactly and with no frame in between: the way back is a jump, while the way down
    // takes SLIDE_SECONDS.
    EXPECT_EQ(go->transform()->position().y, 8);

    // Answered while still sliding in: it goes back at once and stays there.
    dialog->Show(1, 2000, nullptr, [&no] { ++no; });
    Frames(2);
    dialog->OnClickNo();
    // Two frames are too few to finish the slide. If it were still running after the answer, this
    // half second would pull the dialog away from 8.
    Seconds(0.5);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(go->transform()->position().y, 8);
    // The second Show passed no yes callback; one kept from the first Show would raise the count
    // to 2.
    dialog->OnClickYes();
    EXPECT_EQ(yes, 1) << "the earlier yes was replaced by none";
}

TEST_F(BuyDialogsTest, TheBoosterShopBuysOneForItsPriceOrNothing) {
    Open("Home");
    // Its prices are those of the loadout popups.
    EXPECT_EQ(ItemController::goldPower, Boosters::RuleOf(Booster::Power).price);
    EXPECT_EQ(ItemController::goldSuper, Boosters::RuleOf(Booster::Super).price);
    EXPECT_EQ(ItemController::goldHeath, Boosters::RuleOf(Booster::Life).price);
    EXPECT_EQ(ItemController::goldBoom, Boosters::RuleOf(Booster::Bomb).price);
    EXPECT_EQ(ItemController::goldShied, Boosters::RuleOf(Booster::Shield).price);

    engine::SceneObject* go = engine::World::Instance().CreateObject("Shop", nullptr);
    ItemController* shop = go->AddComponent<ItemController>();
    // Only two labels are made, so the purchase of ship 2 further down also runs without one.
    shop->heath = engine::World::Instance().CreateObject("Life", go->transform())->AddComponent<engine::Text>();
    shop->spaceShip5 = engine::World::Instance().CreateObject("Ship5", go->transform())->AddComponent<engine::Text>();
    ItemManager::numLife = 1;
    Frames(1);
    EXPECT_EQ(shop->heath->text, "X1");
    EXPECT_EQ(shop->spaceShip5->text, "X0");

    // Chosen to leave 1000 after a life at 5000: too little for another life or for ship 6, but
    // enough for ship 2 at 500.
    SetGold(6000);
    shop->HandClickHeath();
    EXPECT_EQ(Prefs::GetInt("Gold"), 1000);
    EXPECT_EQ(ItemManager::numLife, 2);
    EXPECT_EQ(Prefs::GetInt("NumLife"), 2) << "saved at once";
    EXPECT_EQ(shop->heath->text, "X2");
    // Too little gold: nothing happens.
    shop->HandClickHeath();
    shop->HandClickSpaceship6();
    EXPECT_EQ(Prefs::GetInt("Gold"), 1000);
    EXPECT_EQ(ItemManager::numLife, 2);
    EXPECT_EQ(StartShips::Stock(6), 0);
    shop->HandClickSpaceship2();
    EXPECT_EQ(Prefs::GetInt("Gold"), 500);
    EXPECT_EQ(StartShips::Stock(2), 1);
    EXPECT_EQ(Prefs::GetInt("NumSpaceship2"), 1);
}

TEST(WeekGift, EachDayGivesItsGiftAndVipAddsToIt) {
    using G = UIDailyGift::Gift;
    struct Case {
        int day, vip;
        G gift;
    };
    // Fields not named in a row keep their defaults, so the comparison also shows that nothing
    // extra is given. VIP adds more than a doubling: day 6 gives 2 crystals and 1 life without
    // VIP, but 1000 gold, 5 crystals and 2 lives at VIP 9.
    const Case cases[] = {
        {0, 0, G{.gold = 500, .ship = 4, .shipTickets = 1}},
        {1, 0, G{.gold = 1000, .power = 1}},
        {3, 0, G{.crystals = 1, .shield = 1}},
        {6, 0, G{.crystals = 2, .life = 1}},
        {2, 1, G{.gold = 2000, .super = 1}},
        {4, 4, G{.gold = 2000, .crystals = 1, .bomb = 1}},
        // From VIP 9 the day's gold comes twice and its items are doubled.
        {5, 9, G{.gold = 5000, .crystals = 1, .ship = 5, .shipTickets = 2}},
        {6, 9, G{.gold = 1000, .crystals = 5, .life = 2}},
        // The home screen's 28-day count reaches past the seven: no gift there.
        {7, 0, G{}},
        {-1, 9, G{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << ", VIP " << c.vip);
        EXPECT_EQ(UIDailyGift::GiftOfDay(c.day, c.vip), c.gift);
    }
}

TEST_F(BuyDialogsTest, TheSevenDayGiftIsTakenOnceAndStartsTheTasksDay) {
    Open("Home");
    // Yesterday's tasks are still stored.
    Prefs::SetInt("Day", engine::DateTime::Now().DayOfYear() - 1);
    // The fixture's clock stands on 10 March, so yesterday falls in the same year and only the day
    // differs.
    Prefs::SetInt("Year", engine::DateTime::Now().Year());
    // Left above 0 so that the reset by the new day can be seen.
    Prefs::SetInt("DTCampaign", 700);
    SetGold(0);
    ItemManager::numSuper = 0;
    // Days count from 0, so 2 is the third slot: slot 1 already shows the received picture and
    // slot 2 does not.
    HomeController::dayReturn = 2;
    UIDailyGift::Show(2);
    Seconds(0.4);
    UIDailyGift* gift = TopPopup<UIDailyGift>();
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(gift->listChange.size(), 7u);
    EXPECT_EQ(gift->listChange[1]->sprite, gift->sprReceived);
    EXPECT_NE(gift->listChange[2]->sprite, gift->sprReceived);
    ASSERT_TRUE(Tap(PopupChild("UIDailyGift", "Accept")));
    EXPECT_EQ(Prefs::GetInt("Gold"), 1000);
    EXPECT_EQ(ItemManager::numSuper, 1);
    EXPECT_EQ(Prefs::GetInt("Day"), engine::DateTime::Now().DayOfYear());
    EXPECT_EQ(Prefs::GetInt("DTCampaign"), 0) << "the tasks started their new day";
    // Calls the handler directly, before the popup has had time to close, so the second claim
    // surely reaches it.
    gift->HanderAcceptButton();
    EXPECT_EQ(Prefs::GetInt("Gold"), 1000) << "taken once";
    Seconds(0.5);

    // A day of the 28 beyond the seven takes nothing and says why.
    LogCapture log;
    HomeController::dayReturn = 12;
    UIDailyGift::Show(12);
    Seconds(0.4);
    TopPopup<UIDailyGift>()->HanderAcceptButton();
    EXPECT_EQ(Prefs::GetInt("Gold"), 1000);
    EXPECT_TRUE(log.Has("seven-day gift", "12"));
}

TEST(QuestMonths, AMonthNameIsItsNumberAndAnythingElseNone) {
    // The match is exact and minds capitals; 0 is free to mean "no month" because real months
    // start at 1.
    const std::pair<const char*, int> cases[] = {{"Jan", 1}, {"Oct", 10}, {"Dec", 12}, {"dec", 0}, {"", 0}, {"Sept", 0}};
    for (const auto& [name, month] : cases) EXPECT_EQ(DailyQuestManager::setMonth(name), month) << name;
}

} // namespace
