/*
 * Runs the ad facade, the mediation and the network adapters against a simulated ad network and
 * checks which requests go out and which callbacks come back. Most tests set the AdvertisementData
 * rules first, build a rig, let time pass so that loads finish, and then call the facade.
 * Callbacks counts what returns to the caller and showsRequested counts what reached the network,
 * so a refused request appears as a callback without a show. Shows end over later frames, which is
 * why the tests step frames before they check the outcome of a show.
 */
#include "BuildPaths.h"
#include "CoreTest.h"

#include "core/AdmobController.h"
#include "core/AdvertisementController.h"
#include "core/BaseCode.h"
#include "core/ZelvoController.h"

#include "engine/SceneObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::SceneObject;
using engine::Prefs;
using engine::World;

namespace {
// A Count rule carries its number in count and leaves time at 0; a Time rule does the reverse,
// with time in seconds. Passing false as the last argument keeps the rule in the list but switches
// its position off.
ShowAdvertisementDataInfo Rule(AdsNameSpace position, ShowAdsType type, float time, float count, bool active = true) {
    ShowAdvertisementDataInfo r;
    r.position = position;
    r.isActive = active;
    r.type = type;
    r.time = time;
    r.count = count;
    return r;
}

// Only the first network gets banner and interstitial IDs; the second has a rewarded ID alone, so
// it can serve an interstitial request only by lending a video placement.
AdvertisementData Data(std::vector<ShowAdvertisementDataInfo> rules) {
    AdvertisementData d;
    AdvertisementDataInfo admob;
    admob.adsType = AdsType::AdsAdmob;
    admob.androidBannerID = "banner-1";
    admob.androidIntersID = "inter-1";
    admob.androidRewardID = "reward-1";
    AdvertisementDataInfo zelvo;
    zelvo.adsType = AdsType::AdsZelvo;
    zelvo.androidRewardID = "game-1";
    d.adsDataInfo = {admob, zelvo};
    d.showAdsDataInfo = std::move(rules);
    return d;
}

// The usual rules: every position on, interstitials every time.
std::vector<ShowAdvertisementDataInfo> OpenRules() {
    // A count of 0 lets each request through, where a count of 2 would refuse two before each
    // show. AdsNameSpace::None has no rule here.
    return {Rule(AdsNameSpace::Banner, ShowAdsType::Count, 0, 0), Rule(AdsNameSpace::EndGame, ShowAdsType::Count, 0, 0),
            Rule(AdsNameSpace::Gift, ShowAdsType::Count, 0, 0), Rule(AdsNameSpace::HomeBack, ShowAdsType::Count, 0, 0)};
}

// The lambdas capture this, so the object must stay in place and outlive any show whose callbacks
// were taken from it.
struct Callbacks {
    int reward = 0;
    int close = 0;
    int inter = 0;
    BaseCode::RewardedCallback Reward() { return [this] { ++reward; }; }
    BaseCode::RewardedCallback Close() { return [this] { ++close; }; }
    BaseCode::InterstitalCallback Inter() { return [this] { ++inter; }; }
};
} // namespace

class AdsTest : public CoreTest {
protected:
    // Plain pointers to objects that belong to the World: they are invalid after World::Reset().
    // An adapter that was not asked for stays null.
    struct Rig {
        SceneObject* root = nullptr;
        BaseCode* facade = nullptr;
        AdvertisementController* mediation = nullptr;
        AdmobController* admob = nullptr;
        ZelvoController* zelvo = nullptr;
    };

    // The facade, the mediation and the adapters, set up as a scene would before they wake.
    Rig MakeRig(bool withAdmob = true, bool withZelvo = true) {
        Rig rig;
        // Created inactive, so adding the components does not wake them while the register below
        // is still empty.
        rig.root = World::Instance().CreateObject("Ads", nullptr, false);
        rig.facade = rig.root->AddComponent<BaseCode>();
        rig.mediation = rig.root->AddComponent<AdvertisementController>();
        if (withAdmob) {
            rig.admob = rig.root->AddComponent<AdmobController>();
            rig.mediation->_adsRegister.push_back({AdsType::AdsAdmob, rig.admob});
        }
        if (withZelvo) {
            rig.zelvo = rig.root->AddComponent<ZelvoController>();
            rig.mediation->_adsRegister.push_back({AdsType::AdsZelvo, rig.zelvo});
        }
        // Activation has to come last: the mediation must find its adapters already in
        // _adsRegister when it wakes.
        rig.root->SetActive(true);
        return rig;
    }

    // One instance is shared by all rigs of a test, so loops that build several rigs call Reset()
    // to count shows from zero again.
    SimulatedAdNetwork& Network() { return SimulatedAdNetwork::Instance(); }

    // Past the interstitial throttle, with one interstitial loaded.
    void LoadInterstitial(Rig& rig) {
        // Requests in the first 10 seconds load nothing, so the wait comes before LoadInter(). The
        // second wait covers the simulated load time with a small margin.
        Seconds(10.1);
        rig.mediation->LoadInter();
        Seconds(SimulatedAdNetwork::LOAD_SECONDS + 0.1);
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(rig.mediation->isLoadedInter);
    }
};

// With a count of 2, two requests are refused and the third passes, after which counting starts
// over. EndGame, HomeBack, EndGame are requests 1, 2 and 3 of one shared counter; a counter for
// each position would still refuse the third call. The last three calls show the same cycle from a
// fresh start.
TEST_F(AdsTest, CountRuleShowsEveryThirdRequestAndPositionsShareTheCounter) {
    AdvertisementData::Set(Data({Rule(AdsNameSpace::EndGame, ShowAdsType::Count, 0, 2),
                                 Rule(AdsNameSpace::HomeBack, ShowAdsType::Count, 0, 2)}));
    Rig rig = MakeRig();
    BaseCode& ads = *rig.facade;
    EXPECT_FALSE(ads.isShouldShowAds(AdsNameSpace::EndGame));
    EXPECT_FALSE(ads.isShouldShowAds(AdsNameSpace::HomeBack));
    EXPECT_TRUE(ads.isShouldShowAds(AdsNameSpace::EndGame)); // third request, whatever the position
    EXPECT_FALSE(ads.isShouldShowAds(AdsNameSpace::HomeBack));
    EXPECT_FALSE(ads.isShouldShowAds(AdsNameSpace::HomeBack));
    EXPECT_TRUE(ads.isShouldShowAds(AdsNameSpace::HomeBack));
}

TEST_F(AdsTest, CountRuleOfTwoShowsTheThirdInterstitial) {
    AdvertisementData::Set(Data({Rule(AdsNameSpace::EndGame, ShowAdsType::Count, 0, 2)}));
    Rig rig = MakeRig(true, false);
    LoadInterstitial(rig);
    Callbacks cb;
    rig.facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    rig.facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    // Refused requests call back inside the call itself: both have arrived although no frame has
    // run, so the game flow never waits for an ad that will not show.
    EXPECT_EQ(cb.inter, 2);
    EXPECT_EQ(Network().showsRequested, 0);
    rig.facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    EXPECT_EQ(Network().showsRequested, 1);
    EXPECT_EQ(cb.inter, 2); // waits for the close
    // The simulated show closes during these frames, and the close releases the third callback.
    Frames(2);
    EXPECT_EQ(cb.inter, 3);
}

// The span is measured on the device clock from the last show, whatever its position. The request
// after 100 s falls inside the 120 s and is refused; another 21 s takes the clock past the span
// and the next one passes.
TEST_F(AdsTest, TimeRuleRefusesWithinItsSpanAndSharesTheTime) {
    AdvertisementData::Set(Data({Rule(AdsNameSpace::EndGame, ShowAdsType::Time, 120, 0),
                                 Rule(AdsNameSpace::HomeBack, ShowAdsType::Time, 120, 0)}));
    // Fixes the starting point, so the result does not depend on the clock of the machine that
    // runs the test.
    SetDeviceUtc(DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc));
    Rig rig = MakeRig(true, false);
    LoadInterstitial(rig);
    Callbacks cb;
    rig.facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    Frames(2);
    EXPECT_EQ(Network().showsRequested, 1);
    Seconds(1); // the next interstitial loads by itself after a close
    AdvanceDevice(100);
    rig.facade->ShowInterstitial(AdsNameSpace::HomeBack, cb.Inter());
    // HomeBack has not shown anything itself, yet it is refused because EndGame used the common
    // time.
    EXPECT_EQ(Network().showsRequested, 1);
    AdvanceDevice(21);
    rig.facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    EXPECT_EQ(Network().showsRequested, 2);
    Frames(2);
    // Three requests give three callbacks, although only two of them led to a show.
    EXPECT_EQ(cb.inter, 3);
}

TEST_F(AdsTest, RemovedAdsStopInterstitialsAndBannerButNotVideos) {
    AdvertisementData::Set(Data(OpenRules()));
    Rig rig = MakeRig(true, false);
    LoadInterstitial(rig);
    rig.facade->ShowBanner();
    EXPECT_TRUE(Network().IsBannerShown());
    rig.facade->SetIsHaveAds(false);
    // The stored value has the opposite sense of isHaveAds(): 1 means that ads are removed.
    EXPECT_EQ(Prefs::GetInt(BaseCode::PREF_REMOVE_ADS), 1);
    EXPECT_FALSE(rig.facade->isHaveAds());
    // The banner that was already on screen goes away with the call; the next ShowBanner() must
    // not bring it back.
    EXPECT_FALSE(Network().IsBannerShown());
    rig.facade->ShowBanner();
    EXPECT_FALSE(Network().IsBannerShown());

    Callbacks cb;
    rig.facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    // An interstitial is loaded and the rules are open, so the removed ads alone cause this
    // refusal. The caller still gets its callback at once.
    EXPECT_EQ(cb.inter, 1);
    EXPECT_EQ(Network().showsRequested, 0);

    // Rewarded videos are the player's own choice and keep working after ads are removed, reward
    // included.
    rig.facade->ShowRewardedVideo(AdsNameSpace::Gift, cb.Reward(), cb.Close());
    Frames(2);
    EXPECT_EQ(cb.reward, 1);
    EXPECT_EQ(cb.close, 1);
}

TEST_F(AdsTest, RequestBeforeTheThrottleCallsBackAndLoadsNothing) {
    AdvertisementData::Set(Data(OpenRules()));
    Rig rig = MakeRig(true, false);
    Seconds(5);
    Callbacks cb;
    rig.facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    EXPECT_EQ(cb.inter, 1);
    // Both levels are checked, since a load started in the adapter alone would not show in the
    // mediation's flag.
    EXPECT_FALSE(rig.mediation->isLoadingInter);
    EXPECT_FALSE(rig.admob->isLoadingInter);
    // Brings the total to 10.1 s, just past the limit of 10 s.
    Seconds(5.1);
    rig.facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    // Nothing is loaded yet, so this request also calls back without a show; its other effect is
    // to start the load for a later one.
    EXPECT_EQ(cb.inter, 2);
    EXPECT_TRUE(rig.mediation->isLoadingInter); // the load comes with the first request after 10 s
}

TEST_F(AdsTest, VideoNetworkPlacementStandsInForAMissingInterstitial) {
    AdvertisementData::Set(Data(OpenRules()));
    Rig rig = MakeRig();
    Seconds(1); // the video network's placements are ready; the display network has no interstitial
    ASSERT_FALSE(rig.mediation->isLoadedInter);
    ASSERT_TRUE(rig.mediation->CheckIntersZelvo());
    int rewards = 0;
    // The event is static and outlives the test while the lambda refers to the local counter, so
    // the token is kept for removing the handler at the end.
    auto token = AdvertisementController::OnRewarded_Rewarded.Add([&] { ++rewards; });
    Callbacks cb;
    rig.facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    EXPECT_EQ(Network().showsRequested, 1);
    EXPECT_EQ(cb.inter, 0);
    Frames(2);
    EXPECT_EQ(cb.inter, 1);
    EXPECT_EQ(rewards, 0); // an interstitial that ran to its end is not a rewarded video
    AdvertisementController::OnRewarded_Rewarded.Remove(token);
}

// On this network a completed video gives both the reward and the close, while a skipped or failed
// one gives the close alone. When nothing is loaded the close still comes, without a show, so the
// caller is never left waiting.
TEST_F(AdsTest, RewardedOutcomesReachTheRightCallbacks) {
    struct Case { AdOutcome outcome; int reward; int close; int shows; };
    for (Case c : {Case{AdOutcome::Complete, 1, 1, 1}, Case{AdOutcome::Skip, 0, 1, 1}, Case{AdOutcome::Fail, 0, 1, 1},
                   Case{AdOutcome::NotLoaded, 0, 1, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Network().Reset();
        // Set before the rig wakes, because NotLoaded has to affect the load itself and not just
        // the later show.
        Network().SetOutcome(c.outcome);
        AdvertisementData::Set(Data(OpenRules()));
        Rig rig = MakeRig(true, false);
        Seconds(1);
        EXPECT_EQ(rig.facade->CheckRewarded(), c.outcome != AdOutcome::NotLoaded);
        Callbacks cb;
        rig.facade->ShowRewardedVideo(AdsNameSpace::Gift, cb.Reward(), cb.Close());
        Frames(3);
        EXPECT_EQ(cb.reward, c.reward);
        EXPECT_EQ(cb.close, c.close);
        EXPECT_EQ(Network().showsRequested, c.shows);
        // Without this the next pass would meet the facade of the previous one, and its new rig
        // would be removed as a second copy.
        World::Instance().Reset();
    }
}

// Here each show ends in exactly one callback: a completed video pays the reward and sends no
// close, unlike the other network. Code that resumes the game must therefore be ready to do so
// from either callback.
TEST_F(AdsTest, VideoNetworkOutcomesEndEveryShow) {
    struct Case { AdOutcome outcome; int reward; int close; };
    for (Case c : {Case{AdOutcome::Complete, 1, 0}, Case{AdOutcome::Skip, 0, 1}, Case{AdOutcome::Fail, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Network().Reset();
        Network().SetOutcome(c.outcome);
        AdvertisementData::Set(Data(OpenRules()));
        Rig rig = MakeRig(false, true);
        Seconds(1);
        ASSERT_TRUE(rig.facade->CheckRewarded());
        Callbacks cb;
        rig.facade->ShowRewardedVideo(AdsNameSpace::Gift, cb.Reward(), cb.Close());
        Frames(3);
        EXPECT_EQ(cb.reward, c.reward);
        EXPECT_EQ(cb.close, c.close);
        World::Instance().Reset();
    }
}

TEST_F(AdsTest, KeptRewardRunsAtMostOncePerShow) {
    AdvertisementData::Set(Data(OpenRules()));
    Rig rig = MakeRig(true, false);
    Seconds(1);
    Callbacks cb;
    rig.facade->ShowRewardedVideo(AdsNameSpace::Gift, cb.Reward(), cb.Close());
    Frames(3);
    ASSERT_EQ(cb.reward, 1);
    // Later events of the same kind (another show's, a stray one) pay nothing more.
    AdvertisementController::OnRewarded_Rewarded.Invoke();
    // The first show has used up both of its callbacks, so neither event may raise a count again.
    AdvertisementController::OnRewarded_Closed.Invoke();
    EXPECT_EQ(cb.reward, 1);
    EXPECT_EQ(cb.close, 1);

    // A skipped show keeps no reward for a later event either.
    Network().SetOutcome(AdOutcome::Skip);
    // Gives the next rewarded video time to load after the first show.
    Seconds(1);
    // A separate counter keeps the events of this show apart from those of the first.
    Callbacks skipped;
    rig.facade->ShowRewardedVideo(AdsNameSpace::Gift, skipped.Reward(), skipped.Close());
    Frames(3);
    // The skipped show ended with its close. If the close left the reward callback stored, this
    // event would pay for a video that was not watched.
    AdvertisementController::OnRewarded_Rewarded.Invoke();
    EXPECT_EQ(skipped.reward, 0);
    EXPECT_EQ(skipped.close, 1);
}

TEST_F(AdsTest, PositionThatIsOffOrMissingEndsInTheFailurePath) {
    AdvertisementData::Set(Data({Rule(AdsNameSpace::Gift, ShowAdsType::Count, 0, 0, false),
                                 Rule(AdsNameSpace::EndGame, ShowAdsType::Count, 0, 0, false)}));
    Rig rig = MakeRig(true, false);
    Seconds(1);
    Callbacks cb;
    rig.facade->ShowRewardedVideo(AdsNameSpace::Gift, cb.Reward(), cb.Close());
    // No frame has run, so the refusal is reported inside the call.
    EXPECT_EQ(cb.close, 1);
    rig.facade->ShowRewardedVideo(AdsNameSpace::HomeBack, cb.Reward(), cb.Close()); // no rule at all
    EXPECT_EQ(cb.close, 2);
    rig.facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    rig.facade->ShowInterstitial(AdsNameSpace::HomeBack, cb.Inter());
    // One position is switched off and the other has no rule; for the caller both end the same
    // way, with the callback and no show.
    EXPECT_EQ(cb.inter, 2);
    EXPECT_EQ(cb.reward, 0);
    EXPECT_EQ(Network().showsRequested, 0);
    // Only a position without a rule can produce this message, which names it so that a gap in the
    // settings can be found.
    EXPECT_TRUE(Logged("no show rule for HomeBack"));
}

TEST_F(AdsTest, NoInternetAtStartShowsNothingAndProbesAgainLater) {
    // With a probe address set, the facade decides by a web request, and unanswered requests fail
    // in these tests.
    GameSettings::Set(GameSettings::INTERNET_PROBE_URL, "https://probe.test/");
    AdvertisementData::Set(Data(OpenRules()));
    Rig rig = MakeRig(true, false);
    Frames(3);
    EXPECT_FALSE(rig.facade->isHaveInternet);
    EXPECT_TRUE(Logged("Connection False"));
    Seconds(1);
    Callbacks cb;
    rig.facade->ShowRewardedVideo(AdsNameSpace::Gift, cb.Reward(), cb.Close());
    rig.facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    EXPECT_EQ(cb.close, 1);
    EXPECT_EQ(cb.inter, 1);
    EXPECT_FALSE(rig.facade->CheckRewarded());
    EXPECT_EQ(Network().showsRequested, 0);
    // The ad requests above came within the pause after the first probe, so the count is still
    // one. It is kept as the base for the checks below.
    size_t probes = requests.size();
    EXPECT_EQ(probes, 1u);

    // The connection comes back: the next request after the pause probes again and ads return.
    answer = [](const engine::WebRequest&) {
        engine::WebResponse ok;
        ok.status = 204;
        return ok;
    };
    // Called for its side effect: while offline, asking for a video is also what may start a new
    // probe.
    rig.facade->CheckRewarded();
    EXPECT_EQ(requests.size(), probes); // too soon
    Seconds(BaseCode::REPROBE_SECONDS);
    rig.facade->CheckRewarded();
    // The answer arrives through the frame loop, so isHaveInternet changes only after the call has
    // returned.
    Frames(2);
    EXPECT_EQ(requests.size(), probes + 1);
    EXPECT_TRUE(rig.facade->isHaveInternet);
    // Connection alone is not enough; the video has to load before CheckRewarded() can answer
    // true.
    Seconds(1);
    EXPECT_TRUE(rig.facade->CheckRewarded());
}

TEST_F(AdsTest, FacadeEnteredTwiceKeepsOneCopyAndOneSetOfCallbacks) {
    AdvertisementData::Set(Data(OpenRules()));
    Rig first = MakeRig(true, false);
    Seconds(1);
    World::Instance().BeginScene("Home");
    Rig second = MakeRig(true, false);
    // The second root is destroyed in the next frames. A Ref then tests as false, where the raw
    // pointer would dangle.
    engine::Ref<SceneObject> secondRoot(second.root);
    Frames(2);
    EXPECT_FALSE(secondRoot);
    // The copy that came first wins, so state and loaded ads survive the scene change.
    EXPECT_EQ(BaseCode::instance.Get(), first.facade);
    EXPECT_EQ(AdvertisementController::instance.Get(), first.mediation);
    Callbacks cb;
    first.facade->ShowRewardedVideo(AdsNameSpace::Gift, cb.Reward(), cb.Close());
    Frames(3);
    // If the removed copy had left its event handlers behind, one show could be counted twice
    // here.
    EXPECT_EQ(cb.reward, 1);
    EXPECT_EQ(cb.close, 1);
}

TEST_F(AdsTest, ShippedSettingsAndTemplateServeEveryPosition) {
    // Switches from rules built in code to the shipped resources. The cache is cleared before
    // Reload() so that the data is read from this directory.
    engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    engine::Resources::ClearCache();
    AdvertisementData::Reload();
    const AdvertisementData& data = AdvertisementData::Instance();
    for (AdsNameSpace p : {AdsNameSpace::None, AdsNameSpace::Banner, AdsNameSpace::EndGame, AdsNameSpace::Gift, AdsNameSpace::HomeBack})
        EXPECT_NE(data.FindRule(p), nullptr) << AdsEnumName(p);
    const ShowAdvertisementDataInfo* endGame = data.FindRule(AdsNameSpace::EndGame);
    EXPECT_TRUE(endGame->isActive);
    EXPECT_EQ(endGame->type, ShowAdsType::Time);
    EXPECT_GT(endGame->time, 0);
    ASSERT_NE(data.FindNetwork(AdsType::AdsAdmob), nullptr);
    EXPECT_FALSE(data.FindNetwork(AdsType::AdsAdmob)->androidRewardID.empty());
    ASSERT_NE(data.FindNetwork(AdsType::AdsZelvo), nullptr);

    // No rig is built here: asking for the instance must itself produce the facade, together with
    // the mediation and two adapters.
    BaseCode* facade = BaseCode::Instance();
    ASSERT_NE(facade, nullptr);
    Frames(1);
    ASSERT_NE(AdvertisementController::instance.Get(), nullptr);
    EXPECT_EQ(AdvertisementController::instance->_listAds.size(), 2u);
    EXPECT_EQ(BaseCode::Instance(), facade);
    Seconds(1);
    Callbacks cb;
    facade->ShowRewardedVideo(AdsNameSpace::Gift, cb.Reward(), cb.Close());
    Frames(3);
    EXPECT_EQ(cb.reward, 1);
    // The first level end shows an interstitial (from whichever network has one), the next
    // one right after does not.
    int before = Network().showsRequested;
    facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    Frames(2);
    facade->ShowInterstitial(AdsNameSpace::EndGame, cb.Inter());
    // The rewarded video has already raised the counter, hence the comparison with the earlier
    // value. The second request falls within the Time rule's span and adds nothing.
    EXPECT_EQ(Network().showsRequested, before + 1);
    EXPECT_EQ(cb.inter, 2);
}

TEST_F(AdsTest, ReleaseBuildsNeverStartTheVideoNetworkInTestMode) {
    AdvertisementData::Set(Data(OpenRules()));
    // The returned rig can be dropped because the World holds the objects.
    MakeRig(false, true);
    Frames(1);
    ASSERT_TRUE(Network().IsVideoInitialized());
    // Comparing with the build flag lets the same test hold in both kinds of build: test mode is
    // on in development and off in release.
    EXPECT_EQ(Network().IsVideoTestMode(), engine::Device::IsDevelopmentBuild());
}

TEST_F(AdsTest, HeadlessOutcomeComesFromTheSetting) {
    struct Case { const char* text; AdOutcome outcome; };
    // An empty or unknown text falls back to Complete, and "not loaded" is accepted with or
    // without its space.
    for (Case c : {Case{"", AdOutcome::Complete}, Case{"skip", AdOutcome::Skip}, Case{"Fail", AdOutcome::Fail},
                   Case{"not loaded", AdOutcome::NotLoaded}, Case{"notloaded", AdOutcome::NotLoaded},
                   Case{"sometimes", AdOutcome::Complete}}) {
        GameSettings::Set(GameSettings::AD_OUTCOME, c.text);
        EXPECT_EQ(Network().Outcome(), c.outcome) << c.text;
    }
    // The setting still holds "sometimes", which gives Complete, so Fail can only come from this
    // call.
    Network().SetOutcome(AdOutcome::Fail); // a test's own choice wins
    EXPECT_EQ(Network().Outcome(), AdOutcome::Fail);
}
