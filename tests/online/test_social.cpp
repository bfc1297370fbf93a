// The social network: the local sign-in (success and failure by its setting), the first-login
// reward, the events the game reports, the users' pictures, the nickname popup, the invite tiers of
// the reward panels and the boards built of world objects. The popups and the boards' scene are
// the real ones, driven by taps.
#include "economy/EconomyRun.h"

#include "core/GameSettings.h"
#include "core/StringUtils.h"
#include "online/FBAvatarDownloader.h"
#include "online/FBManager.h"
#include "online/LocalSocialNetwork.h"
#include "online/SocialLogin.h"
#include "online/UIInputName.h"
#include "online/PVPPointCalculator.h"
#include "online/UiInviteFr.h"
#include "online/WorldBoards.h"
#include "screens/frontend/EventClickButton.h"
#include "state/GAMESTATE.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldText.h"
#include "engine/ui/InputField.h"

#include <set>

namespace {

using engine::Prefs;

class SocialTest : public EconomyRun {
protected:
    void SetUp() override {
        EconomyRun::SetUp();
        // The network is one shared instance, so the outcome is set anew before each test; a
        // failure set by one could otherwise reach the next.
        Network().SetOutcome(true);
    }
    static LocalSocialNetwork& Network() { return LocalSocialNetwork::Instance(); }
    // Long enough for the network to answer a sign-in.
    void WaitForNetwork() { Seconds(LocalSocialNetwork::ANSWER_SECONDS + 0.2); }
    // Asks for a sign-in and waits for its answer. The flag is captured by reference, so the
    // answer has to arrive within the wait, while the flag still exists. A failed ASSERT leaves
    // this helper but not the calling test, which goes on signed out.
    void SignIn() {
        bool answered = false;
        FBManager::OnLoginClick([&answered](bool ok) { answered = ok; });
        WaitForNetwork();
        ASSERT_TRUE(answered);
    }
    void TypeName(const std::string& name) {
        engine::SceneObject* input = Find(PopupChild("UIInputName", "Input"));
        ASSERT_NE(input, nullptr);
        input->GetComponent<engine::InputField>()->SetText(name);
    }
    static std::string Board(const std::string& row) { return "Board/Content/" + row; }
    // A finger's tap on a world object where the camera shows it.
    bool WorldTap(const std::string& path) {
        engine::SceneObject* go = Find(path);
        engine::Camera* cam = engine::Camera::main();
        // A hidden object would still have a position to tap, so it is refused here; the false
        // return lets the caller's ASSERT_TRUE stop the test at the right line.
        if (!go || !go->activeInHierarchy() || !cam) {
            ADD_FAILURE() << "nothing to tap at " << path;
            return false;
        }
        engine::Vec3 at = cam->WorldToScreenPoint(go->transform()->position());
        // A tap is a frame with the finger down followed by one with it up. Each is stepped by
        // itself, because with both set before one step the world would see just the last.
        for (bool down : {true, false}) {
            engine::Input::BeginFrame();
            engine::Input::SetPointer({at.x, at.y}, down);
            engine::World::Instance().Step();
        }
        return true;
    }
    // A missing object or text gives a string with the path in it, so a comparison fails readably
    // instead of crashing on a null.
    static std::string MeshAt(const std::string& path) {
        engine::SceneObject* go = Find(path);
        engine::WorldText* t = go ? go->GetComponent<engine::WorldText>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
};

// ---------------------------------------------------------------- sign-in and events

TEST_F(SocialTest, ASignInPaysTheFirstLoginRewardOnceAndAFailureTellsThePlayer) {
    Open("Home");
    int gold = GoldInapp::gold;
    Network().SetOutcome(false);
    ASSERT_TRUE(Tap("Canvas/SocialLogin"));
    Seconds(0.4);
    ASSERT_TRUE(Tap(PopupChild("UILoginFBReward", "Login")));
    WaitForNetwork();
    EXPECT_EQ(DialogText(), Localized("msg_login_failed"));
    EXPECT_EQ(GoldInapp::gold, gold) << "a failed sign-in pays nothing";
    EXPECT_EQ(Prefs::GetInt("FirstLoginFB"), 0);
    EXPECT_TRUE(GAMESTATE::user_id.empty());
    EXPECT_TRUE(Shown(PopupChild("UILoginFBReward", "Login/FirstReward"))) << "the reward still waits";
    // The message lies over the reward popup, so it is closed before Login is tapped again.
    TopPopup<DialogConfirm>()->OnClickYes();
    Seconds(0.4);

    Network().SetOutcome(true);
    ASSERT_TRUE(Tap(PopupChild("UILoginFBReward", "Login")));
    WaitForNetwork();
    EXPECT_EQ(GoldInapp::gold, gold + 1000);
    EXPECT_EQ(Prefs::GetInt("FirstLoginFB"), 1);
    EXPECT_EQ(GAMESTATE::user_id, Network().Me().id) << "the callbacks read the network's id from GAMESTATE";
    EXPECT_EQ(GAMESTATE::name, Network().Me().name);
    EXPECT_FALSE(GAMESTATE::friend_.empty()) << "the network's friends come with the sign-in";
    EXPECT_EQ(TextAt(PopupChild("UILoginFBReward", "Login/Label")), Localized("txt_signed_in"));

    // This request is counted although the player is signed in already: one failure, one success
    // and this one make the three asked for.
    SignIn();
    EXPECT_EQ(GoldInapp::gold, gold + 1000) << "the first-login reward is paid once";
    EXPECT_EQ(Network().loginsAsked, 3);
}

TEST_F(SocialTest, TheSignInSettingDecidesAndAnUnknownOneFails) {
    struct Case {
        const char* setting;
        bool signedIn;
    };
    // Just the word success signs in; the empty text and an unknown word end like fail.
    for (const Case& c : {Case{"success", true}, Case{"fail", false}, Case{"", false}, Case{"maybe", false}}) {
        // Clears the outcome SetUp fixed, which would otherwise be used in place of the setting.
        Network().SetOutcome(std::nullopt);
        // A sign-in left from the row before would make IsLoggedIn true in the rows that expect a
        // failure.
        Network().LogOut();
        GameSettings::Set(LocalSocialNetwork::SETTING_LOGIN, c.setting);
        std::optional<bool> heard;
        FBManager::OnLoginClick([&heard](bool ok) { heard = ok; });
        WaitForNetwork();
        ASSERT_TRUE(heard.has_value()) << c.setting;
        EXPECT_EQ(*heard, c.signedIn) << c.setting;
        EXPECT_EQ(Network().IsLoggedIn(), c.signedIn) << c.setting;
        if (DialogConfirm* d = TopPopup<DialogConfirm>()) d->OnClickYes();
        Seconds(0.4);
    }
}

TEST_F(SocialTest, TheNetworkIdIsMadeOnceFromTheAlphabetAndABadStoredOneIsReplaced) {
    // The stored text has characters outside the id alphabet, so it has to be replaced at sign-in,
    // not used as an id.
    Prefs::SetString(LocalSocialNetwork::PREF_ID, "../../etc");
    SignIn();
    std::string id = Network().Me().id;
    // The 16 characters are the 5 of the prefix local and 11 drawn from the alphabet, which is why
    // the search below starts at position 5.
    ASSERT_EQ(id.size(), 16u);
    EXPECT_EQ(id.rfind("local", 0), 0u);
    EXPECT_EQ(id.find_first_not_of(StringUtils::ALPHABET, 5), std::string::npos);
    EXPECT_EQ(Prefs::GetString(LocalSocialNetwork::PREF_ID), id);
    SignIn();
    EXPECT_EQ(Network().Me().id, id) << "the same player keeps the id";
}

TEST_F(SocialTest, TheGameReportsItsEventsToTheNetwork) {
    FBManager::PutEventFB("TimesShowVideo", 100, {{"fb_content_id", "Free Coin"}});
    FBManager::AppsFlyerTrackEvent("Level_Win3");
    FBManager::PushPurchaseEventFB(1.99f, "USD", "cobaltvortex.crystal199", "199 crystals");
    // The events are expected in the order reported, with a kind for each entry point. The count
    // of 3 also shows that the list holds nothing but what this test sent.
    const std::vector<SocialEvent>& sent = Network().SentEvents();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].kind, SocialEvent::Kind::App);
    EXPECT_EQ(sent[0].name, "TimesShowVideo");
    EXPECT_EQ(sent[0].value, 100);
    EXPECT_EQ(sent[0].parameters.at("fb_content_id"), "Free Coin");
    EXPECT_EQ(sent[1].kind, SocialEvent::Kind::Attribution);
    EXPECT_EQ(sent[1].name, "Level_Win3");
    EXPECT_EQ(sent[2].kind, SocialEvent::Kind::Purchase);
    EXPECT_EQ(sent[2].parameters.at("sku"), "cobaltvortex.crystal199");
}

// ---------------------------------------------------------------- pictures

TEST(SocialPictures, ThePicturePathTakesEachPartThatIsGiven) {
    struct Case {
        std::optional<int> width, height;
        const char* type;
        bool onlyURL;
        const char* path;
    };
    // The parts follow in a fixed order, width, height, type, redirect, and an absent one leaves
    // no trace. The ?g comes in as soon as there is at least one part; with none the path ends at
    // picture.
    const Case cases[] = {{{}, {}, "", false, "/42/picture"},
                          {100, {}, "", false, "/42/picture?g&width=100"},
                          {100, 80, "", false, "/42/picture?g&width=100&height=80"},
                          {{}, {}, "large", true, "/42/picture?g&type=large&redirect=false"},
                          {50, 50, "square", true, "/42/picture?g&width=50&height=50&type=square&redirect=false"}};
    for (const Case& c : cases) EXPECT_EQ(FBAvatarDownloader::Getpicture("42", c.width, c.height, c.type, c.onlyURL), c.path);
}

TEST_F(SocialTest, PicturesComeFromTheNetworkAndTheCacheEmptiesPastFifty) {
    SignIn();
    FBAvatarDownloader* cache = FBAvatarDownloader::Instance();
    engine::SceneObject* go = engine::SceneObject::Create("Avatar");
    auto* picture = go->AddComponent<engine::SpriteRenderer>();
    picture->sprite = "avatar_0";
    const User& first = GAMESTATE::friend_.front();
    cache->LoadOrDownloadAvatar(picture, first.k);
    EXPECT_EQ(picture->sprite, Network().PictureOf(first.k));
    EXPECT_EQ(picture->sprite.rfind(LocalSocialNetwork::PICTURE_PREFIX, 0), 0u);

    picture->sprite = "avatar_0";
    cache->LoadOrDownloadAvatar(picture, "nobody");
    EXPECT_EQ(picture->sprite, "avatar_0") << "an unknown user leaves the picture";

    cache->cachedTexture.clear();
    // The cache is filled by hand with u0 to u49. The network has no picture for these names, so
    // once the cache has been emptied u7 cannot be fetched again: the picture stays as it was and
    // nothing is put back.
    for (int i = 0; i < 50; ++i) cache->cachedTexture[fmt::format("u{}", i)] = "x";
    cache->LoadOrDownloadAvatar(picture, "u7");
    EXPECT_EQ(picture->sprite, "x") << "50 are kept";
    cache->cachedTexture["u50"] = "x";
    picture->sprite = "avatar_0";
    cache->LoadOrDownloadAvatar(picture, "u7");
    EXPECT_EQ(picture->sprite, "avatar_0") << "51 empty the cache before the lookup";
    EXPECT_TRUE(cache->cachedTexture.empty());
}

// ---------------------------------------------------------------- nicknames

TEST(Nicknames, ANameNeedsFourVisibleCharacters) {
    struct Case {
        const char* name;
        bool accepted;
    };
    // What counts is visible characters, not bytes or code points. The three Japanese characters
    // take nine bytes and are still too short, and the e with three combining accents is four code
    // points but one visible character. Spaces, tabs and line breaks are not counted: "a b c d"
    // passes with four letters.
    const Case cases[] = {{"", false},          {"abc", false},         {"abcd", true},          {"    ", false},
                          {"  ab  ", false},    {"a b c d", true},      {"Ünal", true},          {"日本語", false},
                          {"日本語名", true},   {"e\xCC\x81\xCC\x81\xCC\x81", false}, {"\t\n\r ab", false}, {"ŞÇĞİ", true}};
    // No problem is a null pointer; otherwise the result is the key of the message to show, with
    // separate keys for an empty name and a short one.
    for (const Case& c : cases) EXPECT_EQ(UIInputName::NameProblem(c.name) == nullptr, c.accepted) << c.name;
    EXPECT_STREQ(UIInputName::NameProblem(""), "msg_your_name_must_enter_first");
    EXPECT_STREQ(UIInputName::NameProblem("abc"), "msg_name_have_at_least_4");
}

TEST(Nicknames, NamesAreCutByCharactersNotBytes) {
    struct Case {
        const char* name;
        int count;
        const char* cut;
    };
    // Two of the ğ are four bytes, so a cut after two bytes would keep just one. A count beyond
    // the end returns the whole name, and 0 an empty one.
    const Case cases[] = {{"Pilot", 3, "Pil"}, {"ğğğğ", 2, "ğğ"}, {"日本語名前", 4, "日本語名"}, {"abc", 10, "abc"}, {"abc", 0, ""}};
    for (const Case& c : cases) EXPECT_EQ(UIInputName::FirstCharacters(c.name, c.count), c.cut) << c.name;
}

TEST(Nicknames, IdsAreTenCharactersOfTheFiftyLetterAlphabet) {
    std::set<std::string> seen;
    // Ten characters out of fifty make 50^10, about 9.8e16, possible ids. Among 500 of them there
    // are 124750 pairs, so a repeat by chance is next to impossible and a duplicate points at the
    // generator.
    for (int i = 0; i < 500; ++i) {
        std::string id = UIInputName::RandomString(UIInputName::ID_LENGTH);
        ASSERT_EQ(id.size(), 10u);
        EXPECT_EQ(id.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTabcdefghijklmnopqrst"), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 500u);
}

TEST_F(SocialTest, APlayerSetsANicknameAndKeepsTheNetworkId) {
    Open("Home");
    ASSERT_TRUE(Tap("Canvas/Nickname"));
    Seconds(0.4);
    ASSERT_NE(UIInputName::Existing(), nullptr);
    TypeName("Ace");
    ASSERT_TRUE(Tap(PopupChild("UIInputName", "Ok")));
    EXPECT_EQ(TextAt(PopupChild("UIInputName", "Error")), Localized("msg_name_have_at_least_4"));
    EXPECT_FALSE(Prefs::HasKey("NameUser")) << "a refused name stores nothing";
    TypeName("Star Rider");
    ASSERT_TRUE(Tap(PopupChild("UIInputName", "Ok")));
    Seconds(0.5);
    EXPECT_EQ(UIInputName::Existing(), nullptr) << "an accepted name closes the popup";
    EXPECT_EQ(Prefs::GetString("NameUser"), "Star Rider");
    std::string firstId = Prefs::GetString("currentID");
    EXPECT_EQ(firstId.size(), 10u);
    EXPECT_EQ(GAMESTATE::user_id, firstId) << "without a sign-in the local id is the player's";

    // Signed in, a new name gives a new local id but the network's id stays the player's.
    ASSERT_TRUE(Tap("Canvas/Nickname"));
    Seconds(0.4);
    // The popup has its own sign-in button; nothing is confirmed with Ok here, so the stored
    // nickname stays.
    ASSERT_TRUE(Tap(PopupChild("UIInputName", "Login")));
    WaitForNetwork();
    Seconds(0.4);
    EXPECT_EQ(UIInputName::Existing(), nullptr) << "a sign-in that worked closes the popup";
    std::string social = GAMESTATE::user_id;
    ASSERT_EQ(social, Network().Me().id);
    ASSERT_TRUE(Tap("Canvas/Nickname"));
    Seconds(0.4);
    // The field comes up filled with the stored name, so Ok can be tapped without typing anything.
    EXPECT_EQ(engine::SceneObject::Find(PopupChild("UIInputName", "Input"))->GetComponent<engine::InputField>()->text, "Star Rider");
    ASSERT_TRUE(Tap(PopupChild("UIInputName", "Ok")));
    Seconds(0.5);
    EXPECT_NE(Prefs::GetString("currentID"), firstId) << "every confirmation makes a new id";
    // While signed out the local id is also the player's id; once signed in the two part, and a
    // confirmation changes just currentID.
    EXPECT_EQ(GAMESTATE::user_id, social);
}

// ---------------------------------------------------------------- invite tiers

TEST_F(SocialTest, InviteTiersOpenWithAcceptedInvitationsAndPayOnce) {
    struct Case {
        int invited;
        std::array<bool, 4> claimable;
    };
    SignIn();
    // One accepted invitation opens tier 1 and 20 open tier 4. Nine stop short of tier 3, which
    // the taps further down open with 10.
    for (const Case& c : {Case{0, {false, false, false, false}}, Case{1, {true, false, false, false}}, Case{9, {true, true, false, false}},
                          Case{20, {true, true, true, true}}}) {
        Prefs::SetInt(LocalSocialNetwork::PREF_INVITED, c.invited);
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(InviteTiers::Claimable(t), c.claimable[static_cast<size_t>(t - 1)]) << c.invited << " tier " << t;
    }
    // The prefs still say 20 invited here, so the refusal comes from the missing sign-in alone.
    Network().LogOut();
    EXPECT_FALSE(InviteTiers::Claimable(1)) << "nobody signed in, nothing to claim";
    SignIn();

    Prefs::SetInt(LocalSocialNetwork::PREF_INVITED, 0);
    Open("Home");
    ASSERT_TRUE(Tap("Canvas/SocialLogin"));
    Seconds(0.4);
    EXPECT_EQ(TextAt(PopupChild("UILoginFBReward", "Friends/Count")), "0");
    ASSERT_TRUE(Tap(PopupChild("UILoginFBReward", "Invite")));
    Seconds(0.4);
    // Each tap on Invite counts as one accepted invitation, which takes the player from 0 to
    // exactly the 10 that tier 3 asks for.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Tap(PopupChild("UiInviteFr", "Invite")));
    EXPECT_EQ(Network().InvitedFriends(), 10);
    EXPECT_EQ(TextAt(PopupChild("UiInviteFr", "Invited/Count")), "10");
    ASSERT_TRUE(Tap(PopupChild("UiInviteFr", "Close")));
    Seconds(0.5);
    EXPECT_EQ(TextAt(PopupChild("UILoginFBReward", "Friends/Count")), "10") << "the panel looks again";
    int gold = GoldInapp::gold, crystals = GoldInapp::crystal, chests = ItemManager::Instance()->GetNormalChest();
    ASSERT_TRUE(Tap(PopupChild("UILoginFBReward", "Tiers/Tier3/Claim")));
    Seconds(1.5);
    EXPECT_EQ(GoldInapp::gold, gold + 10000);
    EXPECT_EQ(GoldInapp::crystal, crystals + 10);
    EXPECT_EQ(ItemManager::Instance()->GetNormalChest(), chests + 2);
    EXPECT_EQ(Prefs::GetInt("GoldInvite3"), 1);
    EXPECT_EQ(RewardList().size(), 3u) << "gold, crystals and chests are shown";
    // The button can still be tapped after the claim, so the claim itself has to refuse;
    // GoldInvite3 is 1 by now.
    ASSERT_TRUE(Tap(PopupChild("UILoginFBReward", "Tiers/Tier3/Claim")));
    Seconds(0.4);
    EXPECT_EQ(GoldInapp::gold, gold + 10000) << "a second tap pays nothing";
    EXPECT_FALSE(InviteTiers::Claimable(3));
    ASSERT_TRUE(Tap(PopupChild("UILoginFBReward", "Tiers/Tier4/Claim")));
    Seconds(0.4);
    EXPECT_EQ(GoldInapp::gold, gold + 10000) << "tier 4 needs 20 friends";
}

TEST_F(SocialTest, TheWorldPanelPaysItsOwnAmounts) {
    SignIn();
    Prefs::SetInt(LocalSocialNetwork::PREF_INVITED, 10);
    engine::SceneObject* go = engine::SceneObject::Create("Panel");
    // The object is off while the panel gets its four buttons, so that they are in place when it
    // first becomes active.
    go->SetActive(false);
    auto* panel = go->AddComponent<FaceBookLoginButton>();
    for (int t = 0; t < 4; ++t) panel->claimGold.emplace_back(engine::SceneObject::Create("Claim")->AddComponent<EventClickButton>());
    go->SetActive(true);
    Frames(1);
    int gold = GoldInapp::gold;
    panel->claimGold[2]->Release();
    // The same tier pays 20000 here against 10000 in the popup, yet both mark it as claimed in
    // GoldInvite3.
    EXPECT_EQ(GoldInapp::gold, gold + 20000);
    EXPECT_EQ(Prefs::GetInt("GoldInvite3"), 1);
    panel->claimGold[2]->Release();
    panel->claimGold[3]->Release();
    EXPECT_EQ(GoldInapp::gold, gold + 20000) << "once, and tier 4 is not open";
    go->SetActive(false);
    // Tier 1 is open with 10 invited and still unclaimed, so just the hidden panel can be why
    // nothing is paid.
    panel->claimGold[0]->Release();
    EXPECT_EQ(GoldInapp::gold, gold + 20000) << "a hidden panel hears no claim";
}

TEST_F(SocialTest, TheInviteListShowsEveryFriend) {
    // Friends signed in, and the rows shown: every friend and the player, up to the 50 rows.
    struct Case {
        size_t friends, rows;
    };
    // The player takes a row as well, so 49 friends fill the 50 rows exactly and 60 leave eleven
    // entries out.
    const Case cases[] = {{0, 1}, {1, 2}, {48, 49}, {49, 50}, {60, 50}};
    SignIn();
    for (const Case& c : cases) {
        GAMESTATE::friend_.clear();
        for (size_t i = 0; i < c.friends; ++i) {
            User u;
            u.n = fmt::format("Friend {}", i);
            u.k = fmt::format("npcx{}", i);
            u.c = static_cast<int>(i % 60) + 1;
            GAMESTATE::friend_.push_back(u);
        }
        UiInviteFr::Show();
        Seconds(0.4);
        UiInviteFr* popup = UiInviteFr::Existing();
        ASSERT_NE(popup, nullptr);
        popup->ShowListtop();
        for (size_t row = 1; row <= 50; ++row)
            EXPECT_EQ(Shown(PopupChild("UiInviteFr", fmt::format("List/Viewport/Rows/Row{}", row))), row <= c.rows) << c.friends << " friends, row " << row;
        popup->Hide();
        Seconds(0.5);
    }
}

TEST_F(SocialTest, InviteRowsShowTheVersusMarkVipAndThePlayersOwnRow) {
    // The versus level's medal and lit stars, and the VIP text, of a friend's row.
    auto pointsFor = [](int level) {
        // Finds points for a level by asking the calculator, in steps of 5, so this test keeps no
        // copy of the bounds. Level 2 starts at 51, for example, and is met at 55. The result -1
        // means that no points gave the level, which the ASSERT_GE on points catches.
        for (int p = 0; p < 1000000; p += 5)
            if (PVPPointCalculator::GetLevelPvP(p) == level) return p;
        return -1;
    };
    struct Case {
        int level, medal, stars, vip;
        std::string vipText;
    };
    // Medals count from 0 and change after three levels: level 7 gives medal (7 - 1) / 3 = 2 with
    // (7 - 1) % 3 + 1 = 1 star, level 15 medal 4 with 3. Level 0 has the first medal and no star,
    // and a VIP of 0 leaves its text empty.
    const Case cases[] = {{0, 0, 0, 0, ""}, {4, 1, 1, 3, "Vip 3"}, {7, 2, 1, 0, ""}, {15, 4, 3, 12, "Vip 12"}};
    const std::string row1 = "List/Viewport/Rows/Row1";
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "versus level " << c.level);
        int points = pointsFor(c.level);
        ASSERT_GE(points, 0);
        User u;
        u.n = "Orion Vale";
        u.k = "npc02";
        u.c = 99;
        u.pvpPoint = points;
        u.vip = c.vip;
        GAMESTATE::friend_ = {u};
        UiInviteFr::Show();
        Seconds(0.4);
        UiInviteFr::Existing()->ShowListtop();
        auto sprite = [](const std::string& path) { return Find(PopupChild("UiInviteFr", path))->GetComponent<engine::Image>()->sprite; };
        EXPECT_EQ(TextAt(PopupChild("UiInviteFr", row1 + "/Name")), "Orion Vale");
        EXPECT_EQ(sprite(row1 + "/Medal"), fmt::format("pvp_medal_{}", c.medal));
        for (int st = 1; st <= 3; ++st) EXPECT_EQ(sprite(fmt::format("{}/Medal/Star{}", row1, st)), st <= c.stars ? "icon_star" : "icon_star_empty") << st;
        EXPECT_EQ(TextAt(PopupChild("UiInviteFr", row1 + "/Vip")), c.vipText);
        EXPECT_NE(sprite(row1), "frame_own") << "a friend's row";
        UiInviteFr::Existing()->Hide();
        Seconds(0.5);
    }
    // Before signing in the list is the player alone, in the own border with the sign-in button.
    GAMESTATE::friend_.clear();
    Prefs::SetString("NameUser", "Nova Rider");
    UiInviteFr::Show();
    Seconds(0.4);
    auto spriteOf = [](const std::string& path) { return Find(PopupChild("UiInviteFr", path))->GetComponent<engine::Image>()->sprite; };
    EXPECT_EQ(TextAt(PopupChild("UiInviteFr", row1 + "/Name")), "Nova Rider");
    EXPECT_EQ(spriteOf(row1), "frame_own");
    ASSERT_TRUE(Tap(PopupChild("UiInviteFr", row1 + "/Login")));
    WaitForNetwork();
    Frames(2);
    EXPECT_FALSE(GAMESTATE::user_id.empty());
    EXPECT_FALSE(Shown(PopupChild("UiInviteFr", row1 + "/Login"))) << "signed in, no sign-in button";
    ASSERT_FALSE(GAMESTATE::friend_.empty());
    // The rows are the friends and the player, so the last one has the number friends + 1.
    EXPECT_TRUE(Shown(PopupChild("UiInviteFr", fmt::format("List/Viewport/Rows/Row{}", GAMESTATE::friend_.size() + 1)))) << "the friends joined the list";
    // The own row keeps its border wherever it ranks; a friend's picture opens the friend's profile.
    int own = 0;
    // The own row is found by its border, as its place depends on the friends the network
    // returned. If no row has it, own stays 0 and the ASSERT_GT stops the test.
    for (size_t r = 1; r <= GAMESTATE::friend_.size() + 1; ++r)
        if (spriteOf(fmt::format("List/Viewport/Rows/Row{}", r)) == "frame_own") own = static_cast<int>(r);
    ASSERT_GT(own, 0);
    EXPECT_EQ(TextAt(PopupChild("UiInviteFr", fmt::format("List/Viewport/Rows/Row{}/Name", own))), "Nova Rider");
    int other = own == 1 ? 2 : 1;
    std::string friendName = TextAt(PopupChild("UiInviteFr", fmt::format("List/Viewport/Rows/Row{}/Name", other)));
    ASSERT_TRUE(Tap(PopupChild("UiInviteFr", fmt::format("List/Viewport/Rows/Row{}/Avatar", other))));
    Seconds(0.5);
    EXPECT_EQ(TextAt(PopupChild("UIProfileFriend", "Name")), friendName);
}

// ---------------------------------------------------------------- world boards

TEST(WorldBoardTexts, PlayTimesAndCombatPower) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Whole days are dropped: 90061 is 86400 +
    // 3661, and 3661 shows as 1:01:01. The hours have no leading zero, and a negative time reads
    // as zero.
    for (const Case& c : {Case{3725, "1:02:05"}, Case{90061, "1:01:01"}, Case{0, "0:00:00"}, Case{59, "0:00:59"}, Case{-5, "0:00:00"}})
        EXPECT_EQ(Endless::ReturnTime(c.seconds), c.text) << c.seconds;
    // Combat power is shown times ten, 1234 as 12340; zero stays a single 0, which tacking a 0
    // onto the text would miss.
    EXPECT_EQ(WorldBoards::CombatText(1234), "12340");
    EXPECT_EQ(WorldBoards::CombatText(0), "0");
}

TEST_F(SocialTest, TheBoardShowsThePlayersRowAndUpToFortyPlayers) {
    Prefs::SetString("NameUser", "Star Rider");
    SetCampaignLevel(7);
    Open("LeaderBoardWorld");
    EXPECT_EQ(MeshAt("Board/Player/Name"), "Star Rider");
    EXPECT_EQ(MeshAt("Board/Player/Level"), "7");
    EXPECT_TRUE(Shown(Board("Row40"))) << "the global tab starts with the database's rows";
    EXPECT_FALSE(GAMESTATE::rankGlobal.empty()) << "and the player's place among them";

    // 12 players leave rows 13 to 40 hidden, and 45 are more than the 40 rows there are, so the
    // last five are not shown.
    for (size_t count : {size_t{12}, size_t{45}}) {
        GAMESTATE::USall.clear();
        for (size_t i = 0; i < count; ++i) {
            User u;
            u.n = fmt::format("P{}", i + 1);
            u.c = static_cast<int>(i + 1);
            GAMESTATE::USall.push_back(u);
        }
        ASSERT_TRUE(WorldTap("Board/Tabs/Global"));
        Frames(2);
        for (size_t row = 1; row <= 40; ++row)
            EXPECT_EQ(Shown(Board(fmt::format("Row{}", row))), row <= count) << count << " players, row " << row;
        EXPECT_EQ(MeshAt(Board("Row12/Name")), "P12");
    }
    // A name with markup in it shows as typed.
    GAMESTATE::USall[0].n = "<color=red>Ace</color>";
    ASSERT_TRUE(WorldTap("Board/Tabs/Global"));
    Frames(2);
    engine::WorldText* first = Find(Board("Row1/Name"))->GetComponent<engine::WorldText>();
    EXPECT_EQ(first->text, "<color=red>Ace</color>");
    // The text alone would not tell: it holds the tags either way, and with richText on they would
    // be drawn as formatting.
    EXPECT_FALSE(first->richText);
    ASSERT_TRUE(WorldTap(Board("Row3")));
    Seconds(0.5);
    EXPECT_EQ(MeshAt("Show/Panel/Name"), "P3");
    // The panel opens and closes by moving: near y 0 it is in view, and below -10 it is put away.
    EXPECT_NEAR(Find("Show")->transform()->position().y, 0, 0.01) << "the detail panel rises";
    ASSERT_TRUE(WorldTap("Show/Panel"));
    Seconds(0.5);
    EXPECT_LT(Find("Show")->transform()->position().y, -10) << "and goes back";
}

TEST_F(SocialTest, TheFriendsBoardIsSortedFromItsSecondLoadAndTheTabLimitFollowsTheCount) {
    Open("LeaderBoardWorld");
    demo* board = Find("Board")->GetComponent<demo>();
    GAMESTATE::USfr.clear();
    for (int score : {5, 9, 7}) {
        User u;
        u.n = fmt::format("S{}", score);
        u.a = score;
        GAMESTATE::USfr.push_back(u);
    }
    board->loadlistfre();
    EXPECT_EQ(MeshAt(Board("Row1/Name")), "S5") << "the first load shows them as received";
    board->loadlistfre();
    EXPECT_EQ(MeshAt(Board("Row1/Name")), "S9");
    EXPECT_EQ(MeshAt(Board("Row3/Name")), "S5");
    EXPECT_EQ(GAMESTATE::USfr.front().a, 9) << "the shared list itself is sorted";

    LeaderBoardManager* tabs = Find("Board")->GetComponent<LeaderBoardManager>();
    struct Case {
        int count, limit;
        bool scrolls;
    };
    // Up to five friends the limit is fixed and nothing scrolls. From six on it moves by 180 a
    // friend: -2942 + 4 * 180 = -2222 for ten.
    for (const Case& c : {Case{3, -3179, false}, Case{5, -3179, false}, Case{6, -2942, true}, Case{10, -2222, true}}) {
        tabs->countfr = c.count;
        tabs->setpoint();
        EXPECT_EQ(tabs->clampy, c.limit) << c.count;
        EXPECT_EQ(tabs->enable, c.scrolls) << c.count;
    }
}

} // namespace
