// The reward popup in a real scene: the amount texts of each kind, the fly-in and the result
// panel, the skip and the claim, the back key, and a paused game (time scale 0).
#include "EconomyRun.h"

#include "engine/Time.h"

namespace {

// The base SetUp runs first and the home scene opens after it. Popup() dereferences the instance
// unchecked, so a test calls one of the Show functions before Popup() or Flying().
class RewardPopupTest : public EconomyRun {
protected:
    void SetUp() override {
        EconomyRun::SetUp();
        Open("Home");
    }
    static UIRewardAll& Popup() { return *UIRewardAll::instance(); }
    static bool Flying() { return Popup().uiReward && Popup().uiReward->activeSelf(); }
    // Looks at activeSelf, so an icon counts by its own switch even when a parent is hidden; empty
    // entries in imgItem are skipped.
    static int FlyIconsShown(const std::string& sprite) {
        int n = 0;
        for (const auto& img : Popup().imgItem)
            if (img && img->object()->activeSelf() && img->sprite == sprite) ++n;
        return n;
    }
};

TEST_F(RewardPopupTest, AmountsAreWrittenByKind) {
    struct Case {
        TypeRewardAll kind;
        int amount;
        const char* text;
    };
    using K = TypeRewardAll;
    // The amount decides before the kind does: 0 reads "Unlocked" even for gold. Otherwise gold is
    // grouped by thousands and the other kinds here get an "x" in front.
    for (Case c : {Case{K::GOLD, 12000, "12,000"}, Case{K::GOLD, 999, "999"}, Case{K::CRYSTAL, 5, "x5"}, Case{K::ITEM_BOMB, 10, "x10"},
                   Case{K::TICKET_MINISHIP, 20, "x20"}, Case{K::UNLOCK_SPACE9, 0, "Unlocked"}, Case{K::GOLD, 0, "Unlocked"},
                   Case{K::CARD_POWER_4, 0, "Unlocked"}})
        EXPECT_EQ(RewardKinds::AmountText(static_cast<int>(c.kind), c.amount, Localized("title_unlock")), c.text) << c.amount;
}

TEST_F(RewardPopupTest, AListFliesInAndThenStaysUntilClaimed) {
    UIRewardAll::ShowItem({1, 2, 21}, {12000, 5, 0}, false, false, 0, "", 0);
    ASSERT_NE(UIRewardAll::instance(), nullptr) << "the scene's popup is made from its template";
    EXPECT_TRUE(Flying());
    EXPECT_FALSE(RewardResultShown());
    // One icon flies for each entry, so the three sprites add up to 3. Type 21 shows as ship 8,
    // and its amount 0 becomes "Unlocked" in the list.
    EXPECT_EQ(FlyIconsShown("reward_gold") + FlyIconsShown("reward_crystal") + FlyIconsShown("reward_ship8"), 3);
    Seconds(1.3);
    EXPECT_FALSE(Flying());
    ASSERT_TRUE(RewardResultShown());
    EXPECT_EQ(RewardList(), (std::vector<std::pair<std::string, std::string>>{
                                    {"reward_gold", "12,000"}, {"reward_crystal", "x5"}, {"reward_ship8", "Unlocked"}}));
    ASSERT_TRUE(Tap("UIRewardAll/Result/Panel/Claim"));
    EXPECT_FALSE(RewardResultShown());
}

TEST_F(RewardPopupTest, GoldLightsEveryFlyIconButOneSlot) {
    UIRewardAll::ShowGold(4000, false);
    // Every slot of imgItem flies for a single gold reward, yet the result list below still holds
    // one entry.
    EXPECT_EQ(FlyIconsShown("reward_gold"), static_cast<int>(Popup().imgItem.size()));
    Seconds(1.3);
    EXPECT_EQ(RewardList(), (std::vector<std::pair<std::string, std::string>>{{"reward_gold", "4,000"}}));
}

TEST_F(RewardPopupTest, ATapSkipsTheFlyInButNotOfTheAnimationAlone) {
    UIRewardAll::ShowOnlyAnim(TypeRewardAll::GOLD);
    ASSERT_TRUE(Tap("UIRewardAll/Fly"));
    EXPECT_TRUE(Flying()) << "the animation alone plays through";
    Seconds(1.3);
    EXPECT_FALSE(Flying());
    EXPECT_FALSE(RewardResultShown()) << "and never opens the list";

    // Here the fourth argument is true, which makes it an animation-only show, but unlike
    // ShowOnlyAnim it has a list that a tap can open.
    UIRewardAll::ShowItem({3}, {2}, false, true, 0, "", 0);
    ASSERT_TRUE(Tap("UIRewardAll/Fly"));
    EXPECT_FALSE(Flying());
    EXPECT_TRUE(RewardResultShown()) << "a tap opens the list even of an animation-only show";
}

TEST_F(RewardPopupTest, ThePopupRunsOnRealTimeWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    UIRewardAll::ShowCrystal(5, false);
    Seconds(1.3);
    EXPECT_FALSE(Flying());
    EXPECT_TRUE(RewardResultShown());
    // The time scale is global. The checks above are EXPECTs, which go on after a failure, so this
    // reset is still reached.
    engine::Time::SetTimeScale(1);
}

TEST_F(RewardPopupTest, TheBackKeyClosesThePopupFirst) {
    UIRewardAll::ShowGold(100, false);
    Back();
    EXPECT_FALSE(Flying());
    EXPECT_EQ(SceneName(), "Home");
    // The first back key came during the fly-in; this show is left to reach its result panel, so
    // both stages are covered. The scene must stay Home each time.
    UIRewardAll::ShowGold(100, false);
    Seconds(1.3);
    Back();
    EXPECT_FALSE(RewardResultShown());
    EXPECT_EQ(SceneName(), "Home");
}

} // namespace
