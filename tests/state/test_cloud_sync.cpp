/*
 * Runs the cloud save manager against a cloud kept in memory and plays the part of the interface
 * that answers its questions. A check fetches a copy, decides whether it may be offered, and calls
 * the listener with the copy, a success flag and a function for the player's answer; only that
 * answer writes the progress. Preference keys carry the state of the checks from one start to the
 * next, and uploads are held back until the check for their copy has ended. The tests therefore
 * follow an order: store a copy, run a check, answer it, then try to send. The last part covers
 * the popup that puts the question to the player.
 */
#include "state/StateTest.h"

#include "state/SavedGamePopup.h"

#include "core/DataTimeUtils.h"

#include <map>
#include <optional>

using engine::Prefs;

namespace {

// A cloud of our own: keeps copies by node and account, can fail, and can hold its answers back.
struct FakeCloud : SaveTransport {
    // The key joins the kind of node with the id, so the device copy and the account copy of one
    // player lie side by side and do not overwrite each other.
    std::map<std::pair<SyncType, std::string>, SyncData> copies;
    bool failSends = false;
    bool failLoads = false;
    bool holdAnswers = false; // never answer a fetch
    int sends = 0;
    int loads = 0;
    std::vector<SyncType> sentTypes;

    // Answers inside the call, so the tests can look at the outcome on the next line without
    // running frames. A failed send is still counted and its type recorded, which tells a refused
    // upload from one that was not attempted.
    void Send(const SyncData& data, SyncType type, const std::string& id, std::function<void(bool)> cb) override {
        ++sends;
        sentTypes.push_back(type);
        if (!failSends) copies[{type, id}] = data;
        cb(!failSends);
    }
    // Gives the manager each way a fetch can end: silence, an error (null with true), no copy
    // (null with false), or a copy. An error and a missing copy both bring null, so only the flag
    // tells them apart.
    void Load(SyncType type, const std::string& id, SysnDataResult result, float) override {
        ++loads;
        if (holdAnswers) return;
        if (failLoads) return result(nullptr, true);
        auto it = copies.find({type, id});
        // Hands out a new object made from the stored copy, so what the receiver does to it leaves
        // the cloud's own data alone.
        result(it == copies.end() ? nullptr : std::make_shared<SyncData>(it->second), false);
    }
};

// What the interface was told.
struct Question {
    // The answer function is kept and not called, so a test can look at the state between the
    // offer and the player's choice.
    SyncDataPtr data;
    bool success = false;
    std::function<void(bool)> answer;
};

class CloudSyncTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Each test gets an empty cloud with its counters at 0, put in place before the manager is
        // first asked for.
        cloud = std::make_shared<FakeCloud>();
        SavedGameManager::SetTransport(cloud);
        here = SavedGameManager::GetDeviceId();
    }

    // Records each report, including those that offer nothing. The number of entries thus shows
    // whether a check told the interface its result exactly once.
    SysnFacebookDataEvent Listener() {
        return [this](SyncDataPtr data, bool success, std::function<void(bool)> answer) {
            questions.push_back({std::move(data), success, std::move(answer)});
        };
    }

    // A copy made on another device with some progress.
    SyncData CopyFrom(const std::string& device, int gold) {
        // Starts from the preferences as they are at the call, then replaces device, gold and
        // level. The sync counters come from those preferences, so tests about the limits set them
        // afterwards.
        SyncData s = SyncDataUtil::GetAllPlayerPrefData();
        s.deviceId = device;
        s.gold = gold;
        s.level = 12;
        return s;
    }
    void PutDeviceCopy(const SyncData& s) { cloud->copies[{SavedGameManager::GetDeviceSysnType(), here}] = s; }
    void PutAccountCopy(const std::string& account, const SyncData& s) { cloud->copies[{SyncType::FacebookId, account}] = s; }

    // Asked for anew each time and not stored, since a reset of the world in one of the tests ends
    // the old manager.
    SavedGameManager* Manager() { return SavedGameManager::Instance(); }

    std::shared_ptr<FakeCloud> cloud;
    // This machine's device id, under which its cloud copy is kept.
    std::string here;
    static void SetOnline(bool online) { engine::Device::SetReachabilitySetting(online); }
    std::vector<Question> questions;
};

// ---------------------------------------------------------------- reinstall check

TEST_F(CloudSyncTest, ReinstallOffersTheDeviceCopyAndRestoresIt) {
    PutDeviceCopy(CopyFrom(here, 4321));
    Manager()->SyncOnReinstall(Listener());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].success);
    EXPECT_EQ(questions[0].data->gold, 4321);
    EXPECT_FALSE(Manager()->isSyncing());
    // The offer and the restore are separate steps: the copy with 4321 gold is already in hand,
    // yet the local value is still 0.
    EXPECT_EQ(Prefs::GetInt("Gold"), 0) << "nothing applied before the player answers";

    questions[0].answer(true);
    EXPECT_EQ(Prefs::GetInt("Gold"), 4321);
    EXPECT_EQ(Prefs::GetInt("Level"), 12);
    // The restore raises the counter by one, from 0 to 1. The counter is what later limits how
    // often a copy may be offered.
    EXPECT_EQ(Prefs::GetInt("reinstallSyncCounter"), 1);
    EXPECT_EQ(Prefs::GetInt("firstOpen"), 0);
    EXPECT_EQ(Prefs::GetInt("sysnSuccess"), 1);

    questions[0].answer(true); // a second answer changes nothing more
    EXPECT_EQ(Prefs::GetInt("reinstallSyncCounter"), 1);
}

TEST_F(CloudSyncTest, KeepingTheLocalProgressChangesNothingButEndsTheCheck) {
    Prefs::SetInt("Gold", 10);
    PutDeviceCopy(CopyFrom(here, 4321));
    Manager()->SyncOnReinstall(Listener());
    ASSERT_EQ(questions.size(), 1u);
    questions[0].answer(false);
    EXPECT_EQ(Prefs::GetInt("Gold"), 10);
    EXPECT_EQ(Prefs::GetInt("sysnSuccess"), 1);
    // Read with a fallback of 1, so a missing key would fail: the 0 must really have been stored
    // for the check to count as done.
    EXPECT_EQ(Prefs::GetInt("firstOpen", 1), 0);
}

TEST_F(CloudSyncTest, SecondStartOffersNothing) {
    PutDeviceCopy(CopyFrom(here, 4321));
    // A stored 0 means the check was done at an earlier start. The listener is still told, but
    // with no data and without a fetch.
    Prefs::SetInt("firstOpen", 0);
    Manager()->SyncOnReinstall(Listener());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_FALSE(questions[0].success);
    EXPECT_EQ(questions[0].data, nullptr);
    EXPECT_EQ(cloud->loads, 0);
}

TEST_F(CloudSyncTest, OfflineOrDisabledOffersNothingAndStoresNothing) {
    SetOnline(false);
    Manager()->SyncOnReinstall(Listener());
    SetOnline(true);
    Manager()->enable = false;
    Manager()->SyncOnReinstall(Listener());
    Manager()->SysnOnFacebookLogin("account", Listener());
    ASSERT_EQ(questions.size(), 3u);
    for (auto& q : questions) EXPECT_FALSE(q.success);
    EXPECT_EQ(cloud->loads, 0);
    // The keys must stay absent. Storing them here would mark the checks as done although the
    // cloud was not asked, and a later start online would skip the offer.
    EXPECT_FALSE(Prefs::HasKey("firstOpen"));
    EXPECT_FALSE(Prefs::HasKey("firstFBLogin"));
}

TEST_F(CloudSyncTest, CopiesThatMayNotBeOfferedOnReinstall) {
    // Two copies that must be refused: one without a device id and one whose counter has reached
    // 1000.
    for (SyncData copy : {CopyFrom("", 50), [&] { SyncData s = CopyFrom(here, 50); s.reinstallSyncCounter = 1000; return s; }()}) {
        // Clears the marks left by the pass before; otherwise the second copy would be turned away
        // because the check is done, and not because of its counter.
        Prefs::DeleteAll();
        questions.clear();
        PutDeviceCopy(copy);
        Manager()->SyncOnReinstall(Listener());
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_FALSE(questions[0].success);
        // Refusing the copy still ends the check, so uploads may start. Only the offer is
        // withheld.
        EXPECT_EQ(Prefs::GetInt("sysnSuccess"), 1);
        EXPECT_EQ(Prefs::GetInt("Gold"), 0);
    }
    // Below the limit it is offered.
    Prefs::DeleteAll();
    questions.clear();
    SyncData s = CopyFrom(here, 50);
    // One below the limit: 999 is offered where 1000 above was not.
    s.reinstallSyncCounter = 999;
    PutDeviceCopy(s);
    Manager()->SyncOnReinstall(Listener());
    EXPECT_TRUE(questions.at(0).success);
}

TEST_F(CloudSyncTest, FetchErrorReArmsTheCheckAndUploadsNothing) {
    cloud->failLoads = true;
    Manager()->SyncOnReinstall(Listener());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_FALSE(questions[0].success);
    // After an error nobody knows whether a copy exists, so the check is armed again with 1 and
    // the success mark stays off. That missing mark is what holds back the upload tried next.
    EXPECT_EQ(Prefs::GetInt("firstOpen"), 1);
    EXPECT_NE(Prefs::GetInt("sysnSuccess"), 1);
    Manager()->SendSyncData("", true);
    EXPECT_EQ(cloud->sends, 0);

    // The next start tries again.
    cloud->failLoads = false;
    Manager()->SyncOnReinstall(Listener());
    EXPECT_EQ(cloud->loads, 2);
    // This time the fetch works and finds no copy, which is a definite answer and ends the check.
    EXPECT_EQ(Prefs::GetInt("sysnSuccess"), 1);
}

TEST_F(CloudSyncTest, NoAnswerWithinTheWaitCountsAsAnError) {
    cloud->holdAnswers = true;
    Manager()->SyncOnReinstall(Listener());
    EXPECT_TRUE(Manager()->isSyncing());
    EXPECT_TRUE(questions.empty());
    // Stops one second short of the limit, where nothing may have been reported. The 1.5 seconds
    // that follow end half a second past it.
    Seconds(SGConst::WAIT_RESPONSE_TIMEOUT - 1);
    EXPECT_TRUE(questions.empty());
    Seconds(1.5);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_FALSE(questions[0].success);
    EXPECT_FALSE(Manager()->isSyncing());
    EXPECT_EQ(Prefs::GetInt("firstOpen"), 1);
}

TEST_F(CloudSyncTest, OfflineFirstStartNeverOverwritesTheCloudCopy) {
    // The copy holds 90000 gold while the local game is new, so a single upload would replace good
    // progress with almost none.
    SyncData saved = CopyFrom(here, 90000);
    PutDeviceCopy(saved);
    SetOnline(false);
    engine::SceneObject::Create("ItemManager")->AddComponent<ItemManager>();
    Frames(1);
    Manager()->SyncOnReinstall(Listener()); // the level map's check, offline
    SetOnline(true);                          // the network comes back during play
    Seconds(1850.0); // a periodic save falls due (a step takes a little over a second)
    EXPECT_EQ(cloud->sends, 0);
    EXPECT_EQ((cloud->copies[{SavedGameManager::GetDeviceSysnType(), here}].gold), 90000);

    // Next start, online: the copy is offered.
    questions.clear();
    Manager()->SyncOnReinstall(Listener());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].success);
}

TEST_F(CloudSyncTest, ClosingTheGameBeforeAnsweringAsksAgain) {
    PutDeviceCopy(CopyFrom(here, 4321));
    Manager()->SyncOnReinstall(Listener());
    ASSERT_TRUE(questions.at(0).success);
    // From the offer until the answer the manager is in a waiting state that blocks both uploads
    // and a second check. The second call is told there is nothing, and the number of fetches
    // stays at 1.
    EXPECT_TRUE(Manager()->isAwaitingRestoreAnswer());
    Manager()->SendSyncData("", true);
    EXPECT_EQ(cloud->sends, 0) << "no upload over the copy on offer";
    // While the question is open the check does not start twice.
    Manager()->SyncOnReinstall(Listener());
    EXPECT_FALSE(questions.at(1).success);
    EXPECT_EQ(cloud->loads, 1);

    engine::World::Instance().Reset(); // the game is closed with the question open
    questions.clear();
    Manager()->SyncOnReinstall(Listener());
    ASSERT_EQ(questions.size(), 1u);
    // The check was not stored as done when the offer was made, so the new manager fetches and
    // offers the copy again.
    EXPECT_TRUE(questions[0].success);
}

// ---------------------------------------------------------------- sending

TEST_F(CloudSyncTest, SendingWaitsForTheChecks) {
    // Neither check has run, so even the call with true sends nothing.
    Manager()->SendSyncData("", false);
    Manager()->SendSyncData("account", true);
    EXPECT_EQ(cloud->sends, 0);

    Manager()->SyncOnReinstall(Listener()); // no copy in the cloud: the check ends
    Manager()->SendSyncData("", false);
    EXPECT_EQ(cloud->sentTypes, (std::vector<SyncType>{SavedGameManager::GetDeviceSysnType()}));
    auto stamp = DataTimeUtils::GetDate(SavedGameManager::GetLastSyncPrefKey(SavedGameManager::GetDeviceSysnType()));
    EXPECT_EQ(stamp, engine::DateTime::UtcNow()); // the clock is fixed on a whole second

    // The account copy follows its own check.
    Manager()->SysnOnFacebookLogin("account", Listener());
    cloud->sentTypes.clear();
    Manager()->SendSyncData("account", false);
    EXPECT_EQ(cloud->sentTypes, (std::vector<SyncType>{SavedGameManager::GetDeviceSysnType()})) << "not settled";
    cloud->sentTypes.clear();
    Manager()->SendSyncData("account", true);
    EXPECT_EQ(cloud->sentTypes.size(), 2u);
    EXPECT_EQ(cloud->sentTypes[0], SyncType::FacebookId);
    EXPECT_TRUE(cloud->copies.count({SyncType::FacebookId, "account"}));
    // The key is built from parts: "lastSyncTimeFacebookId" from the sync type, followed by
    // "sYear" for one field of the stored date.
    EXPECT_TRUE(Prefs::HasKey("lastSyncTimeFacebookIdsYear"));
}

TEST_F(CloudSyncTest, FailedSendsLeaveTheStampsAlone) {
    Manager()->SyncOnReinstall(Listener());
    cloud->failSends = true;
    Manager()->SendSyncData("", true);
    // The count of 1 proves the upload was tried. With the stamp absent, the failure is not taken
    // for a finished save.
    EXPECT_EQ(cloud->sends, 1);
    EXPECT_FALSE(Prefs::HasKey(SavedGameManager::GetLastSyncPrefKey(SavedGameManager::GetDeviceSysnType()) + "sYear"));
}

TEST_F(CloudSyncTest, NothingIsSentOfflineOrDisabled) {
    // Ends the reinstall check first, so the two refusals below can only come from the missing
    // network and the switched-off manager.
    Manager()->SyncOnReinstall(Listener());
    SetOnline(false);
    Manager()->SendSyncData("", true);
    SetOnline(true);
    Manager()->enable = false;
    Manager()->SendSyncData("", true);
    EXPECT_EQ(cloud->sends, 0);
}

// ---------------------------------------------------------------- login check

TEST_F(CloudSyncTest, LoginOffersACopyFromAnotherDevice) {
    SyncData copy = CopyFrom("other-phone", 777);
    // The highest counter that is still accepted. The restore raises it to 3, so a copy saved from
    // that progress would be at the limit.
    copy.syncCounter = 2;
    PutAccountCopy("account", copy);
    Manager()->SysnOnFacebookLogin("account", Listener());
    EXPECT_EQ(Manager()->GetFacebookId(), "account");
    ASSERT_EQ(questions.size(), 1u);
    ASSERT_TRUE(questions[0].success);
    // Set as soon as the check has run, before the player answers, while "syscedFB" below is read
    // only after the answer.
    EXPECT_EQ(Prefs::GetInt("didSyscFB"), 1);
    EXPECT_FALSE(Manager()->isSyncingFB());
    questions[0].answer(true);
    EXPECT_EQ(Prefs::GetInt("Gold"), 777);
    EXPECT_EQ(Prefs::GetInt("syncCounter"), 3);
    EXPECT_EQ(Prefs::GetInt("syscedFB"), 1);
    EXPECT_EQ(Prefs::GetInt("firstFBLogin"), 0);
}

TEST_F(CloudSyncTest, LoginCopyAtTheLimitIsNotOffered) {
    SyncData copy = CopyFrom("other-phone", 777);
    // One higher than in the test before, and the copy is turned down though it comes from another
    // device. The login check still counts as done.
    copy.syncCounter = 3;
    PutAccountCopy("account", copy);
    Manager()->SysnOnFacebookLogin("account", Listener());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_FALSE(questions[0].success) << "the interface hears there is nothing to offer";
    EXPECT_EQ(Prefs::GetInt("Gold"), 0);
    EXPECT_EQ(Prefs::GetInt("firstFBLogin"), 0);
    EXPECT_EQ(Prefs::GetInt("didSyscFB"), 1);
}

TEST_F(CloudSyncTest, LoginFindsThisDevicesOwnCopy) {
    // The account holds what this same device saved, so there is nothing to choose between. The
    // account counts as settled and the local gold is not overwritten.
    PutAccountCopy("account", CopyFrom(here, 5));
    Manager()->SysnOnFacebookLogin("account", Listener());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_FALSE(questions[0].success);
    EXPECT_EQ(Prefs::GetInt("syscedFB"), 1);
    EXPECT_EQ(Prefs::GetInt("Gold"), 0);
}

TEST_F(CloudSyncTest, LoginWithNoCopyTellsTheInterface) {
    Manager()->SysnOnFacebookLogin("account", Listener());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_FALSE(questions[0].success);
    EXPECT_EQ(Prefs::GetInt("firstFBLogin"), 0);
    EXPECT_EQ(Prefs::GetInt("didSyscFB"), 1);
    // This key is the difference from finding the device's own copy: the check is done, but the
    // account is not yet settled.
    EXPECT_FALSE(Prefs::HasKey("syscedFB"));

    // A later login has nothing more to check and says so.
    Manager()->SysnOnFacebookLogin("account", Listener());
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(cloud->loads, 1);
    // An empty account name also gets a report, so a waiting interface is not left without one.
    Manager()->SysnOnFacebookLogin("", Listener());
    EXPECT_EQ(questions.size(), 3u);
}

TEST_F(CloudSyncTest, LoginErrorReArmsTheLoginCheck) {
    cloud->failLoads = true;
    Manager()->SysnOnFacebookLogin("account", Listener());
    // As with the reinstall check, an error arms the login check again. The other mark is set all
    // the same, so it says that a check ran and not that it succeeded.
    EXPECT_EQ(Prefs::GetInt("firstFBLogin"), 1);
    EXPECT_EQ(Prefs::GetInt("didSyscFB"), 1);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_FALSE(questions[0].success);
    Manager()->SyncOnReinstall(Listener());
    cloud->failLoads = false;
    Manager()->SendSyncData("account", true);
    for (SyncType t : cloud->sentTypes) EXPECT_NE(t, SyncType::FacebookId);
}

TEST_F(CloudSyncTest, ValidityRules) {
    EXPECT_FALSE(SavedGameManager::IsValideData(nullptr));
    auto copy = std::make_shared<SyncData>();
    copy->syncCounter = 2;
    // The counter has to be below 3, so 2 and 3 are tried on either side of the limit; no copy at
    // all is invalid too.
    EXPECT_TRUE(SavedGameManager::IsValideData(copy));
    copy->syncCounter = 3;
    EXPECT_FALSE(SavedGameManager::IsValideData(copy));
    // A copy counts as foreign only if it names a device and that device is not this one. An empty
    // id is refused, so a copy of unknown origin is not taken for another phone's.
    EXPECT_FALSE(SavedGameManager::IsExitOtherDeviceData(copy)); // no device
    copy->deviceId = here;
    EXPECT_FALSE(SavedGameManager::IsExitOtherDeviceData(copy));
    copy->deviceId = "elsewhere";
    EXPECT_TRUE(SavedGameManager::IsExitOtherDeviceData(copy));
    EXPECT_EQ(SavedGameManager::GetLastSyncPrefKey(SyncType::FacebookId), "lastSyncTimeFacebookId");
    EXPECT_EQ(SavedGameManager::GetLastSyncPrefKey(SyncType::IoSDeviceId), "lastSyncTimeIoSDeviceId");
    EXPECT_EQ(SavedGameManager::GetDeviceSysnType(), SyncType::IoSDeviceId); // any platform but Android
    EXPECT_EQ(Manager()->object()->name(), "[SavedGameManager]");
    EXPECT_STREQ(SGConst::NODE_SAVE_GAME, "SavedGame_V8");
}

TEST_F(CloudSyncTest, DefaultCloudDoesNothing) {
    // Without a transport the fetch gets no reply, so the report comes from the manager's own time
    // limit. The send is held back meanwhile and adds no report.
    SavedGameManager::SetTransport(nullptr);
    Manager()->SyncOnReinstall(Listener());
    Manager()->SendSyncData("account", true);
    Seconds(SGConst::WAIT_RESPONSE_TIMEOUT + 1);
    ASSERT_EQ(questions.size(), 1u); // the wait ran out
    EXPECT_FALSE(questions[0].success);
}

// ---------------------------------------------------------------- the restore-or-keep popup

TEST_F(CloudSyncTest, PopupShowsBothRowsAndAnswersOnceAfterHiding) {
    // Stored before the popup is filled, because its current row is read from the preferences
    // while the other row comes from the copy handed in: level 7 against level 12.
    Prefs::SetInt("Level", 7);
    Prefs::SetInt("Gold", 2500);
    SavedGamePopup* popup = SavedGamePopup::Instance();
    std::vector<bool> answers;
    popup->SetData(CopyFrom("elsewhere", 1234567), [&](bool restore) { answers.push_back(restore); });
    Frames(1);
    EXPECT_TRUE(popup->object()->activeSelf());
    EXPECT_EQ(popup->oldGameStateItem->levelText, "12");
    EXPECT_EQ(popup->oldGameStateItem->goldText, "1,234,567");
    EXPECT_EQ(popup->currentGameStateItem->levelText, "7");
    EXPECT_EQ(popup->currentGameStateItem->goldText, "2,500");
    EXPECT_EQ(popup->currentGameStateItem->crystalText, "1"); // read with default 1

    // The first press decides. The answer is delivered once the popup has hidden, so the second
    // press falls in between and must neither replace it nor add another.
    popup->OnClickRestore();
    popup->OnClickKeep(); // pressed while hiding
    EXPECT_FALSE(popup->IsShowed());
    Seconds(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(CloudSyncTest, PopupKeepAnswersFalse) {
    SavedGamePopup* popup = SavedGamePopup::Instance();
    // An empty optional is not equal to false, so the check below tells "keep" from no answer at
    // all.
    std::optional<bool> answer;
    popup->SetData(SyncData(), [&](bool restore) { answer = restore; });
    popup->OnClickKeep();
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(popup->IsShowed());
    EXPECT_TRUE(popup->object()->IsDestroyPending()) << "a hidden popup is gone; the next Instance makes a new one";
}

} // namespace
