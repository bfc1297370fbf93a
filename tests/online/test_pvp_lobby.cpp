// The versus lobby: the entry rules of every stake as a table, the join popup's reading of a room
// code, and the lobby driven headless with taps as a player goes through it: from the home screen
// to the hub, a quick one-against-one match played to its result against the local room service,
// a join by a code nobody opened, and a one-against-three match the player is knocked out of.
#include "screens/FrontRun.h"

#include "battle/PvPGameManager.h"
#include "core/GameSettings.h"
#include "core/LocalizationManager.h"
#include "hangar/UpgradeWP.h"
#include "online/LocalRoomService.h"
#include "online/MultiChoseLevel.h"
#include "online/PvPEntry.h"
#include "online/PvPPlayerProfile.h"
#include "online/RoomManager.h"
#include "online/UIDialogJoin.h"
#include "online/UIMultiplayer.h"
#include "online/UIQuickPlay1vs1.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/DateTime.h"
#include "engine/ui/InputField.h"

#include <fmt/format.h>

namespace {

using Step = PvPEntry::Verdict::Step;
using Phase = LocalRoomService::Phase;

// ------------------------------------------------------------------------------ entry rules

struct EntryCase {
    const char* what;
    // The player count picks the checker: 2 goes to CheckOneVsOne and any other value to
    // CheckOneVsThree. The same amount can therefore pass in one half of the table and be refused
    // in the other, as two and four crystals are.
    int players;
    int amount;
    BetType type;
    PvPEntry::Facts facts;
    Step step;
    // The defaults from here down are compared as well, so a row that leaves them out still
    // demands a verdict with no message, no argument and no full skill. A not-enough-gold row, for
    // instance, fails if its verdict carries an argument.
    const char* key = "";
    int argument = PvPEntry::Verdict::NO_ARGUMENT;
    // True in the two rows that enter with seven crystals at 200,000 combat power. At 199,999 the
    // same stake gets a message and no full skill.
    bool fullSkill = false;
};

// A player who meets every rule of every stake.
PvPEntry::Facts Able() { return {20, true, 100000, 100, 250000, true}; }
// Starts from the able player, so a row spells out just the facts it breaks. The parameter is a
// plain function pointer, which means a row's lambda cannot capture anything; its auto& becomes
// PvPEntry::Facts& in the conversion.
PvPEntry::Facts With(void (*change)(PvPEntry::Facts&)) {
    PvPEntry::Facts f = Able();
    change(f);
    return f;
}

// Rows that break two rules at once pin the order of the checks. Level 4 offline gets the campaign
// message in a 1v1, while level 8 offline gets NoConnection in a 1v3. One crystal with zero combat
// power reports the crystals, so there the wallet is looked at before the combat power. Pairs such
// as 69,999 and 70,000 pin each limit as inclusive.
TEST(PvPLobbyEntry, EveryStakeChecksItsRulesInItsModesOrder) {
    const BetType G = BetType::Gold, C = BetType::Crystal;
    const EntryCase cases[] = {
        {"1v1 gold for an able player", 2, 3000, G, Able(), Step::Enter},
        {"1v1 the 5,000 button stakes 10,000", 2, 10000, G, Able(), Step::Enter},
        {"1v1 a stake no button offers", 2, 5000, G, Able(), Step::Refused},
        {"1v1 a negative stake never passes the gold check", 2, -1000, G, Able(), Step::Refused},
        {"1v1 a zero stake", 2, 0, G, Able(), Step::Refused},
        {"1v1 level 4: the campaign before the network", 2, 1000, G, With([](auto& f) { f.level = 4; f.connected = false; }), Step::Message,
         "msg_pass_x_lv_campaign_first", 4},
        {"1v1 level 5 offline", 2, 1000, G, With([](auto& f) { f.level = 5; f.connected = false; }), Step::NoConnection},
        {"1v1 one gold short", 2, 3000, G, With([](auto& f) { f.gold = 2999; }), Step::NotEnough, "msg_not_enough_gold"},
        {"1v1 exactly the stake", 2, 3000, G, With([](auto& f) { f.gold = 3000; }), Step::Enter},
        {"1v1 three crystals for four", 2, 4, C, With([](auto& f) { f.crystals = 3; }), Step::NotEnough, "msg_not_enough_crystal"},
        {"1v1 super league at 199,999 combat power", 2, 7, C, With([](auto& f) { f.combatPower = 199999; }), Step::Message, "txt_cp_at_least_x", 200000},
        {"1v1 super league at 200,000", 2, 7, C, With([](auto& f) { f.combatPower = 200000; }), Step::Enter, "", PvPEntry::Verdict::NO_ARGUMENT, true},
        {"1v1 two crystals is a 1v3 stake", 2, 2, C, Able(), Step::Refused},
        {"1v3 level 8 offline: the network first", 4, 20000, G, With([](auto& f) { f.level = 8; f.connected = false; }), Step::NoConnection},
        {"1v3 level 8", 4, 20000, G, With([](auto& f) { f.level = 8; }), Step::Message, "msg_pass_x_lv_campaign_first", 8},
        {"1v3 gold before any 1v1", 4, 20000, G, With([](auto& f) { f.playedOneVsOne = false; }), Step::Message, "text_noti_play_pvp1_first"},
        {"1v3 crystals need no 1v1", 4, 2, C, With([](auto& f) { f.playedOneVsOne = false; f.combatPower = 70000; }), Step::Enter},
        {"1v3 gold at 69,999 combat power", 4, 20000, G, With([](auto& f) { f.combatPower = 69999; }), Step::Message, "txt_cp_at_least_x", 70000},
        {"1v3 gold one short", 4, 20000, G, With([](auto& f) { f.gold = 19999; }), Step::NotEnough, "msg_not_enough_gold"},
        {"1v3 one crystal for two", 4, 2, C, With([](auto& f) { f.crystals = 1; f.combatPower = 0; }), Step::NotEnough, "msg_not_enough_crystal"},
        {"1v3 two crystals at 69,999", 4, 2, C, With([](auto& f) { f.combatPower = 69999; }), Step::Message, "txt_cp_at_least_x", 70000},
        {"1v3 super league at 199,999", 4, 7, C, With([](auto& f) { f.combatPower = 199999; }), Step::Message, "txt_cp_at_least_x", 200000},
        {"1v3 super league at 200,000", 4, 7, C, With([](auto& f) { f.combatPower = 200000; }), Step::Enter, "", PvPEntry::Verdict::NO_ARGUMENT, true},
        {"1v3 a negative stake", 4, -20000, G, Able(), Step::Refused},
        {"1v3 four crystals is a 1v1 stake", 4, 4, C, Able(), Step::Refused},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.what);
        PvPEntry::Verdict v = c.players == 2 ? PvPEntry::CheckOneVsOne(c.facts, c.amount, c.type) : PvPEntry::CheckOneVsThree(c.facts, c.amount, c.type);
        EXPECT_EQ(v.step, c.step);
        EXPECT_EQ(v.messageKey, c.key);
        EXPECT_EQ(v.argument, c.argument);
        EXPECT_EQ(v.fullSkill, c.fullSkill);
        // The shop tab is compared only when the player is short of the stake: 3 for crystals, 0
        // for gold.
        if (c.step == Step::NotEnough) {
            EXPECT_EQ(v.shopTab, c.type == C ? 3 : 0) << "the shop opens on the stake's currency";
        }
    }
}

// The host has to match as a whole. A path after it is accepted, but a longer name that merely
// begins with it, a user part before it or a port behind it is refused, so a prefix or substring
// comparison would not pass these rows.
TEST(PvPLobbyEntry, AMessagesLinkOpensOnlyHttpsPagesOfTheConfiguredHost) {
    GameSettings::Set(UIQuickPlay1vs1::LINK_HOST_SETTING, "play.nebularaider.example");
    for (auto [link, allowed] : std::initializer_list<std::pair<const char*, bool>>{
             {"https://play.nebularaider.example/news", true},
             {"https://play.nebularaider.example", true},
             {"http://play.nebularaider.example/news", false},
             {"https://play.nebularaider.example.evil.test/", false},
             {"https://user@play.nebularaider.example/", false},
             {"https://play.nebularaider.example:8443/", false},
             {"javascript:alert(1)", false},
             {"file:///etc/passwd", false}}) {
        EXPECT_EQ(UIQuickPlay1vs1::IsAllowedLink(link), allowed) << link;
    }
    GameSettings::Set(UIQuickPlay1vs1::LINK_HOST_SETTING, "");
    EXPECT_FALSE(UIQuickPlay1vs1::IsAllowedLink("https://play.nebularaider.example/")) << "no host configured, no link";
}

// Ships run from 1 to 10 and skins from 0 to 3, and numbers outside are pulled to the nearest end:
// ship 0 with skin -1 becomes 1_0, ship 11 with skin 9 becomes 10_3.
TEST(PvPLobbyEntry, AvatarsAreNamedByShipAndSkinAndCountedInOneRow) {
    EXPECT_EQ(PvPAvatarSprite(3, 2), "pvp_avatar_3_2");
    EXPECT_EQ(PvPAvatarSprite(0, -1), "pvp_avatar_1_0");
    EXPECT_EQ(PvPAvatarSprite(11, 9), "pvp_avatar_10_3");
    // The picture number of a ship in a skin, as the match's entries count them.
    EXPECT_EQ(PvPAvatarSpriteByIndex(10), "pvp_avatar_3_2");
    // The picture number is (ship - 1) * 4 + skin, so 0 is ship 1 in skin 0, 10 is ship 3 in skin
    // 2 and 39 is ship 10 in skin 3.
    EXPECT_EQ(PvPAvatarSpriteByIndex(0), "pvp_avatar_1_0");
    EXPECT_EQ(PvPAvatarSpriteByIndex(39), "pvp_avatar_10_3");
    // One past the last picture stays on the last one instead of naming an eleventh ship.
    EXPECT_EQ(PvPAvatarSpriteByIndex(40), "pvp_avatar_10_3");
}

// ---------------------------------------------------------------------------- the lobby

class PvPLobby : public FrontRun {
protected:
    // The figures in the tests are worked out from this start: 50,000 gold less a 3,000 stake is
    // the 47,000 checked later, and the 300 rank points are the base of the rank check. A test
    // that needs another level or wallet sets it again in its own body.
    void SetUp() override {
        FrontRun::SetUp();
        SetCampaignLevel(20);
        engine::Prefs::SetString("NameUser", "Tester");
        engine::Prefs::SetInt("RankPoint", 300);
        Wallet(50000, 50);
    }
    // The hourly test installs a clock that reads a local variable of its own body, so the
    // override has to go before anything asks for the time once that body has returned.
    void TearDown() override { engine::DateTime::SetClockOverride(nullptr); }
    // The balance is kept both in the preferences and in GoldInapp's static fields. Both are
    // written, so that code reading either one sees the same amount.
    static void Wallet(int gold, int crystals) {
        engine::Prefs::SetInt("Gold", gold);
        engine::Prefs::SetInt("TotalCrystal", crystals);
        GoldInapp::gold = gold;
        GoldInapp::crystal = crystals;
    }
    static int Gold() { return engine::Prefs::GetInt("Gold", 0); }
    static LocalRoomService& Service() { return *LocalRoomService::Instance(); }
    // Gets to the hub through the home screen's own button, and may be called again from another
    // scene to start over, as the test of the hub's other buttons does.
    void OpenHub() {
        Open("Home");
        ASSERT_TRUE(Tap("Canvas/Multiplayer"));
        ASSERT_TRUE(run.RunUntil([] { return SceneName() == RoomManager::HUB_SCENE; }, 5)) << "the home screen leads to the hub";
        Frames(3);
    }
    // Plays the match with the finger until the room service ends it; the stake's movement in
    // the frame it ended.
    int PlayToTheEnd(double seconds) {
        run.fingerDown = true;
        // Holds the balance seen at the last check that found the match still running, so gold
        // gained earlier in the match is not counted as part of the payout.
        int before = Gold();
        EXPECT_TRUE(run.RunUntil([&] {
            // The phase is tested before the balance is read. The other way round, the payout
            // would already be in the reading and the result would be 0 instead of, say, 53,000 -
            // 47,000 = 6,000.
            if (Service().phase() == Phase::Over) return true;
            before = Gold();
            return false;
        }, seconds)) << "the match never ended";
        return Gold() - before;
    }
};

// Who wins is not fixed. The checks after the match follow the outcome, so both a win and a loss
// have to settle the gold, the rank points and the dialog correctly.
TEST_F(PvPLobby, AQuickOneAgainstOneFromTheHomeScreenIsPlayedToItsResultAndPaysTheStakeOnce) {
    OpenHub();
    EXPECT_FALSE(ItemManager::isHome);
    ASSERT_TRUE(Tap("Canvas/OneVsOne/Quick"));
    Frames(30);
    const std::string popup = PopupPath("UIQuickPlay1vs1");
    EXPECT_EQ(TextAt(popup + "/Title"), Localized("btn_quick_play"));
    ASSERT_TRUE(Tap(popup + "/Buttons/Gold3000"));
    ASSERT_TRUE(run.RunUntil([] { return Service().phase() == Phase::Waiting; }, 10)) << "the waiting room never opened";
    EXPECT_EQ(SceneName(), "PvPRoom");
    EXPECT_EQ(Gold(), 47000) << "the stake is taken as the room opens";
    EXPECT_EQ(engine::Prefs::GetInt("PvP1Played", 0), 1);
    EXPECT_EQ(PvPGameManager::roomConfig.bet, 3000);
    EXPECT_TRUE(PvPGameManager::roomConfig.password.empty()) << "a quick match has no code";
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "MultiPlayerGame" && Service().phase() == Phase::Playing; }, 30))
        << "the room never filled with a computer opponent";
    // Copied as play begins, so the rank check at the end uses the points that were in force then,
    // whatever happens to the static fields afterwards.
    const int win = RoomManager::winPointEnd, lose = RoomManager::losePointEnd;
    const int payout = PlayToTheEnd(420);
    Seconds(2);
    bool won = GameManager::state == GameManager::State::WinMulti;
    ASSERT_TRUE(won || GameManager::state == GameManager::State::LoseMulti);
    // A win pays both players' stakes, 2 x 3,000. A loss moves nothing here, because the 3,000
    // left the wallet when the room opened.
    EXPECT_EQ(payout, won ? 6000 : 0);
    // A loss stops at zero: from 300 points, losing 20 leaves 280 and losing 350 would leave 0.
    EXPECT_EQ(engine::Prefs::GetInt("RankPoint", 0), won ? 300 + win : std::max(0, 300 - lose));
    PvPGameManager* match = PvPGameManager::Instance();
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(Shown(won ? match->dialogWinMulti : match->dialogLoseMulti)) << "the result dialog";
    // Read back rather than calculated, so the five seconds that follow test one thing: that no
    // second payout arrives.
    int settled = Gold();
    Seconds(5);
    EXPECT_EQ(Gold(), settled) << "the stake moved once";
}

// Follows one stake out and back: 50,000, then 45,000 while the room waits, then 50,000. The gold
// is taken although the code leads nowhere, since that is known only when the wait runs out.
TEST_F(PvPLobby, AJoinByACodeNobodyOpenedTimesOutAndGivesTheStakeBack) {
    OpenHub();
    ASSERT_TRUE(Tap("Canvas/OneVsOne/Join"));
    Frames(30);
    UIDialogJoin* join = UIDialogJoin::Existing();
    ASSERT_NE(join, nullptr);
    // A code of the 5,000-gold bet type.
    join->inputCode->SetText("312345");
    EXPECT_EQ(join->codeRoomJoin, 312345);
    EXPECT_EQ(join->txtNoteCode->text, Localized("msg_bet_amount_gold", 5000));
    ASSERT_TRUE(Tap(PopupPath("UIDialogJoin") + "/Join"));
    ASSERT_TRUE(run.RunUntil([] { return Service().phase() == Phase::Waiting; }, 10));
    EXPECT_EQ(Gold(), 45000);
    EXPECT_EQ(PvPGameManager::roomConfig.password, "312345");
    // The limit is built from the service's own time-out plus three seconds of slack, so a changed
    // time-out does not break the test.
    ASSERT_TRUE(run.RunUntil([] { return Service().phase() == Phase::Over; }, LocalRoomService::JOIN_BY_CODE_TIME_OUT + 3));
    EXPECT_EQ(Gold(), 50000) << "the stake came back";
    Frames(30);
    EXPECT_EQ(DialogText(), Localized("msg_pvp_room_code_not_found"));
    ASSERT_TRUE(Tap(PopupChild("DialogConfirm", "No")));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == RoomManager::HUB_SCENE; }, 5)) << "either answer leads back to the hub";
    Seconds(2);
    EXPECT_EQ(Gold(), 50000) << "returned once";
}

TEST_F(PvPLobby, TheJoinNoteReadsOnlySixDigitCodesWithAStake) {
    OpenHub();
    ASSERT_TRUE(Tap("Canvas/OneVsOne/Join"));
    Frames(30);
    UIDialogJoin* join = UIDialogJoin::Existing();
    ASSERT_NE(join, nullptr);
    // Five thousand gold pays the first code's stake exactly, while three crystals are one short
    // of the smaller crystal stake. It is set with the popup already open, so the note has to go
    // by the balance at the time of typing.
    Wallet(5000, 3);
    struct Code {
        const char* typed;
        std::string note;
        // Zero for a code that is malformed and also for a proper code whose stake the wallet
        // cannot pay.
        int stored;
    };
    const std::string invalid = Localized("msg_code_room_not_valid");
    // The first digit selects the stake: 3 is 5,000 gold, 4 is 10,000 gold, 5 is four crystals and
    // 7 is seven. The digits 6 and 8 select none. Signs, spaces and any length but six are
    // refused, even where a number parser would accept the text.
    for (const Code& c : {Code{"312345", Localized("msg_bet_amount_gold", 5000), 312345},
                          Code{"512345", Localized("msg_not_enough_x_crystal", 4), 0},
                          Code{"712345", Localized("msg_not_enough_x_crystal", 7), 0},
                          Code{"412345", Localized("msg_not_enough_x_gold", 10000), 0},
                          Code{"12345", invalid, 0}, Code{"abc", invalid, 0}, Code{"", invalid, 0}, Code{"-312345", invalid, 0},
                          Code{"+312345", invalid, 0}, Code{"3123456", invalid, 0}, Code{"612345", invalid, 0}, Code{"812345", invalid, 0},
                          Code{"31 2345", invalid, 0}, Code{"999999999", invalid, 0}}) {
        SCOPED_TRACE(c.typed);
        // A text that is in none of the rows goes in first, so each code is a real change of the
        // field and no row starts from the text of the row before.
        join->inputCode->SetText("0");
        join->inputCode->SetText(c.typed);
        EXPECT_EQ(join->txtNoteCode->text, c.note);
        EXPECT_EQ(join->codeRoomJoin, c.stored);
        EXPECT_EQ(join->txtNoteCode->color == engine::Color::Yellow(), c.stored != 0);
    }
}

TEST_F(PvPLobby, AStakeTheRulesRefuseMovesNothingAndSaysWhy) {
    // Has to precede the tap on the stake. Level 4 is the highest that a 1v1 still turns away,
    // since the entry table lets level 5 past the campaign rule.
    SetCampaignLevel(4);
    OpenHub();
    ASSERT_TRUE(Tap("Canvas/OneVsOne/Quick"));
    Frames(30);
    ASSERT_TRUE(Tap(PopupPath("UIQuickPlay1vs1") + "/Buttons/Gold1000"));
    Frames(30);
    EXPECT_EQ(DialogText(), Localized("msg_pass_x_lv_campaign_first", 4));
    EXPECT_EQ(SceneName(), RoomManager::HUB_SCENE);
    EXPECT_EQ(Gold(), 50000);
    EXPECT_FALSE(Service().InRoom());
    // A refused entry must not count as a 1v1 played.
    EXPECT_EQ(engine::Prefs::GetInt("PvP1Played", 0), 0);
}

TEST_F(PvPLobby, TheHubsOtherButtonsLeadToTheRankingTheArenaAndTheChat) {
    OpenHub();
    ASSERT_TRUE(Tap("Canvas/Ranking"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "PvPRanking"; }, 5));
    OpenHub();
    ASSERT_TRUE(Tap("Canvas/Arena"));
    // The arena opens after a loading time, so the wait is that constant plus the five seconds
    // allowed to the ranking.
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "ArenaHome"; }, UIMultiplayer::ARENA_LOADING + 5));
    OpenHub();
    ASSERT_TRUE(Tap("Canvas/Chat"));
    EXPECT_TRUE(Shown("Chat/Panel")) << "the world chat opens over the hub";
}

TEST_F(PvPLobby, APlayerKnockedOutOfAOneAgainstThreeWaitsOnlyForTheDeathCountdown) {
    // The strongest ship brings the player's combat power past what one against three asks.
    engine::Prefs::SetInt(UpgradeWP::GetSpaceShipPrefs(10), 1);
    // Guards the setup. If the ship's power ever falls under the limit, the test stops here with a
    // clear cause instead of at a room that never opens.
    ASSERT_GE(PvPEntry::Current().combatPower, PvPEntry::ONE_VS_THREE_CP);
    OpenHub();
    ASSERT_TRUE(Tap("Canvas/OneVsThree/Quick"));
    Frames(30);
    ASSERT_TRUE(Tap(PopupPath("UIQuickPlay1vs3") + "/Buttons/Crystal2"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "4PlayerGame" && Service().phase() == Phase::Playing; }, 40));
    EXPECT_EQ(engine::Prefs::GetInt("TotalCrystal", 0), 48);
    // Into the enemies' fire: one life in a four-player match.
    run.fingerDown = true;
    run.finger.seekFire = true;
    // The match may end before the player is knocked out, so either event ends the wait. The
    // countdown is measured only in the case where the match is still running.
    ASSERT_TRUE(run.RunUntil([] { return PvPGameManager::playerData.isDefeat || Service().phase() == Phase::Over; }, 240));
    if (Service().phase() != Phase::Over) {
        float out = Service().MatchTime();
        ASSERT_TRUE(run.RunUntil([] { return Service().phase() == Phase::Over; }, PvPConst::COUNT_DOWN_ON_DEATH + 3))
            << "knocked out at " << out << " s, the match went on";
    }
}

// The mark is stamped only when the answer is true. Had the refused call at 59 minutes stamped it
// again, the call at 61 would see two minutes gone and answer false.
TEST_F(PvPLobby, TheHourlyMarkIsStampedOnceAnHour) {
    engine::DateTime now(2026, 12, 30, 3, 0, 0, engine::DateTimeKind::Utc);
    int64_t ticks = now.Ticks();
    // The clock captures ticks by reference, so assigning to ticks is all it takes to move the
    // time.
    engine::DateTime::SetClockOverride([&ticks] { return ticks; });
    EXPECT_TRUE(MultiChoseLevel::IsSendTimePassed()) << "nothing stored yet";
    EXPECT_FALSE(MultiChoseLevel::IsSendTimePassed());
    ticks = now.AddMinutes(59).Ticks();
    EXPECT_FALSE(MultiChoseLevel::IsSendTimePassed());
    ticks = now.AddMinutes(61).Ticks();
    EXPECT_TRUE(MultiChoseLevel::IsSendTimePassed());
}

TEST_F(PvPLobby, LeavingTheSuperLeagueGivesTheShipsTheirSkinsBack) {
    engine::Prefs::SetInt("SkinActive2", 3);
    ItemManager::EnableSkinSuperLeague();
    ItemManager::isPvpFullSkill = true;
    ItemManager::DisableSkinSuperLeague();
    // With the skin known to be 0 here, the 3 at the end can only come from EndFullSkill bringing
    // back the saved SkinActive2.
    ASSERT_EQ(ItemManager::indexSkinSpaceship2, 0);
    ClickLeaveRoom::EndFullSkill();
    EXPECT_FALSE(ItemManager::isPvpFullSkill);
    EXPECT_EQ(ItemManager::indexSkinSpaceship2, 3);
}

} // namespace
