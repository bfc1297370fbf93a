#include "tools/screengen/TournamentScreens.h"

#include "tools/screengen/EconomyScreens.h"
#include "tools/screengen/ScreenParts.h"

namespace screengen {

namespace {

constexpr int ROWS = 10; // a tournament's top list
constexpr float ROW_H = 58;
const char* const ROW_TEXT = "#ffffff";

std::string N(int n) { return std::to_string(n); }

J Sprites(std::initializer_list<const char*> names) {
    J list = J::array();
    for (const char* n : names) list.push_back(n);
    return list;
}

J Currency() { return Sprites({"icon_gold", "icon_crystal"}); }
// By RewardType: normal chests, epic chests, crystals.
J Chests() { return Sprites({"reward_chest", "reward_chest_epic", "reward_crystal"}); }

// A ranking row: rank (or its medal for the first three), name, best wave and time, the rank's
// share, score points and chests.
Node RankRow(int i, const std::string& path) {
    Node row("Row" + N(i), At(0, (ROWS - 1) * ROW_H / 2 - static_cast<float>(i - 1) * ROW_H, 680, ROW_H - 4));
    row.With(Sliced("row_back"));
    row.Add(Node("TopIcon", At(-300, 0, 44, 44)).With(Keep(Image("icon_star"))).Scaled(0.75f));
    row.Add(Value("Rank", At(-300, 0, 60, 44), 26, "MiddleCenter", ROW_TEXT, true));
    row.Add(Value("Name", At(-170, 0, 190, 44), 24, "MiddleLeft", ROW_TEXT, true));
    row.Add(Value("Wave", At(-20, 0, 70, 44), 26, "MiddleCenter", ROW_TEXT, true).With(DarkOutline()));
    row.Add(Value("Time", At(60, 0, 90, 44), 22, "MiddleCenter", ROW_TEXT).With(DarkOutline()));
    row.Add(Value("Reward", At(160, 0, 100, 44), 22, "MiddleRight", ROW_TEXT, true));
    row.Add(Node("RewardIcon", At(230, 0, 30, 30)).With(Keep(Image("icon_gold"))));
    row.Add(Value("Score", At(275, 0, 50, 44), 20, "MiddleCenter", ROW_TEXT).With(DarkOutline()));
    row.Add(Node("Chest", At(318, 8, 36, 36)).With(Keep(Image("reward_chest"))));
    row.Add(Value("Chests", At(318, -14, 44, 24), 18, "MiddleCenter", ROW_TEXT, true).With(DarkOutline()));
    row.With({{"type", "TourUserRankItem"},
              {"nickName", Ref(path + "/Name")},
              {"rank", Ref(path + "/Rank")},
              {"background", Ref(path)},
              {"backgrounds", Sprites({"button_orange", "button_gray", "button_red", "row_back"})},
              {"topIcon", Ref(path + "/TopIcon")},
              {"topIcons", Sprites({"icon_star", "icon_star", "icon_star", "icon_star"})},
              {"wave", Ref(path + "/Wave")},
              {"time", Ref(path + "/Time")},
              {"reward", Ref(path + "/Reward")},
              {"rewardScore", Ref(path + "/Score")},
              {"chess", Ref(path + "/Chests")},
              {"chessType", Ref(path + "/Chest")},
              {"chessSprites", Chests()},
              {"rewardUnitIcon", Ref(path + "/RewardIcon")},
              {"rewardIconSprites", Currency()}});
    return row;
}

// The parts the play and reward screens share: the league, the players and the pool, the
// countdown, the ranking and the player's own line.
Node StatePanel(const std::string& name, const std::string& clockKey, J& fields) {
    const std::string P = "Canvas/" + name + "/";
    Node panel(name, Fill());
    panel.Add(Node("League", At(-260, 400, 120, 120)).With(Keep(Image("icon_tournament"))));
    Node stats("Stats", At(70, 420, 500, 120));
    stats.With(Sliced("panel_dark"));
    stats.Add(Node("PlayersTitle", At(-120, 25, 220, 44)).With(Fit(Text("", 26, "MiddleCenter", true, PALE), 14)).With(Localized("title_player")));
    stats.Add(Value("Players", At(-120, -22, 220, 50), 36, "MiddleCenter", "#ffffff", true));
    stats.Add(Node("PoolTitle", At(120, 25, 220, 44)).With(Fit(Text("", 26, "MiddleCenter", true, PALE), 14)).With(Localized("title_rewards")));
    stats.Add(Value("Rewards", At(100, -22, 180, 50), 36, "MiddleCenter", GOLD, true));
    stats.Add(Node("RewardIcon", At(215, -22, 40, 40)).With(Keep(Image("icon_gold"))));
    panel.Add(stats);
    Node clock("Countdown", At(0, 320, 600, 56));
    clock.Add(Node("Title", At(-110, 0, 300, 50)).With(Fit(Text("", 28, "MiddleRight", true, PALE), 14)).With(Localized(clockKey)));
    clock.Add(Value("Clock", At(140, 0, 200, 50), 36, "MiddleLeft", GOLD, true));
    panel.Add(clock);
    Node rows("Rows", At(0, -15, 680, ROWS * ROW_H));
    rows.With(Sliced("panel"));
    for (int i = 1; i <= ROWS; ++i) rows.Add(RankRow(i, P + "Rows/Row" + N(i)).Inactive());
    panel.Add(rows);
    Node me("Me", At(0, -345, 680, 64));
    me.With(Sliced("ribbon_gold"));
    me.Add(Value("Name", At(-170, 0, 260, 50), 28, "MiddleLeft", "#3a2200", true));
    me.Add(Node("WaveBox", At(40, 0, 120, 50)).Add(Value("Wave", Fill(), 30, "MiddleCenter", "#3a2200", true)));
    me.Add(Node("TimeBox", At(170, 0, 120, 50)).Add(Value("Time", Fill(), 26, "MiddleCenter", "#3a2200", true)));
    panel.Add(me);
    J icons = J::array({Ref(P + "League")});
    fields["leagueIcon"] = icons;
    fields["leagueSprites"] = Sprites({"icon_tournament", "icon_tournament", "icon_tournament", "icon_tournament", "icon_tournament"});
    fields["players"] = Ref(P + "Stats/Players");
    fields["rewards"] = Ref(P + "Stats/Rewards");
    fields["clock"] = Ref(P + "Countdown/Clock");
    fields["rewardUnitIcon"] = Ref(P + "Stats/RewardIcon");
    fields["rewardIconSprites"] = Currency();
    fields["myName"] = Ref(P + "Me/Name");
    fields["myWave"] = Ref(P + "Me/WaveBox/Wave");
    fields["myTime"] = Ref(P + "Me/TimeBox/Time");
    fields["Me"] = Ref(P + "Me");
    fields["layoutGroupTrans"] = Ref(P + "Rows");
    return panel;
}

Node PlayScreen() {
    const std::string P = "Canvas/OnGoing/";
    J fields = {{"type", "OnGoingTournament"}};
    Node panel = StatePanel("OnGoing", "txt_tour_ends_in", fields);
    Node play("Play", At(0, -450, 360, 100));
    play.With(Sliced("button_green", true)).With(Button({Call(P.substr(0, P.size() - 1), "OnPlayNowButtonClick")}));
    play.Add(Node("Label", At(-50, 0, 220, 80)).With(Fit(Text("", 38, "MiddleCenter", true), 18)).With(Localized("btn_play_now")));
    play.Add(Value("Fee", At(100, 0, 80, 60), 32, "MiddleRight", "#ffffff", true).With(DarkOutline()));
    play.Add(Node("FeeIcon", At(155, 0, 40, 40)).With(Keep(Image("icon_gold"))));
    panel.Add(play);
    fields["playButtonText"] = Ref(P + "Play/Fee");
    fields["playButtonRewardUnitIcon"] = Ref(P + "Play/FeeIcon");
    fields["playButton"] = Ref(P + "Play");
    panel.With(fields);
    return panel;
}

Node RewardScreen() {
    const std::string P = "Canvas/OnReward/";
    J fields = {{"type", "OnRewardingTournament"}};
    Node panel = StatePanel("OnReward", "txt_tour_claim_ends_in", fields);
    Node prize("Prize", At(0, -455, 680, 110));
    prize.With(Sliced("panel_purple"));
    prize.Add(Node("Title", At(-230, 0, 200, 80)).With(Fit(Text("", 30, "MiddleCenter", true, GOLD), 14)).With(Localized("txt_tour_your_prize")));
    Node none("NoChest", At(-20, 0, 220, 80));
    none.Add(Value("Amount", At(-20, 0, 160, 60), 38, "MiddleRight", "#ffffff", true));
    none.Add(Node("Icon", At(85, 0, 44, 44)).With(Keep(Image("icon_gold"))));
    prize.Add(none);
    Node chest("Chest", At(-20, 0, 220, 80));
    chest.Add(Value("Amount", At(-50, 0, 120, 60), 34, "MiddleRight", "#ffffff", true));
    chest.Add(Node("Icon", At(30, 0, 40, 40)).With(Keep(Image("icon_gold"))));
    chest.Add(Node("Picture", At(80, 0, 56, 56)).With(Keep(Image("reward_chest"))));
    chest.Add(Value("Count", At(80, -28, 60, 30), 22, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    prize.Add(chest.Inactive());
    Node claim("Claim", At(220, 0, 200, 84));
    claim.With(Sliced("button_green", true)).With(Button({Call(P.substr(0, P.size() - 1), "OnClaimClick")}));
    claim.Add(Label("btn_claim", 34, "", Fill(8), true));
    prize.Add(claim.Inactive());
    panel.Add(prize);
    fields["groupNoChest"] = Ref(P + "Prize/NoChest");
    fields["groupChest"] = Ref(P + "Prize/Chest");
    fields["claimRewardText"] = Ref(P + "Prize/Chest/Amount");
    fields["claimRewardText2"] = Ref(P + "Prize/NoChest/Amount");
    fields["claimRewardUnitIcon"] = Ref(P + "Prize/Chest/Icon");
    fields["claimRewardUnitIcon2"] = Ref(P + "Prize/NoChest/Icon");
    fields["contentChest"] = Ref(P + "Prize/Chest/Count");
    fields["typeChest"] = Ref(P + "Prize/Chest/Picture");
    fields["allChest"] = Chests();
    fields["claimButton"] = Ref(P + "Prize/Claim");
    panel.With(fields);
    return panel;
}

J TournamentScene() {
    const std::string C = "Canvas/";
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(Node("Title", At(0, 492, 600, 64)).With(Fit(Text("", 48, "MiddleCenter", true, GOLD), 24)).With(Localized("title_tournament")));
    canvas.Add(PlayScreen().Inactive());
    canvas.Add(RewardScreen().Inactive());
    Node wait("Wait", At(0, 60, 640, 260));
    wait.With(Sliced("panel"));
    wait.Add(Node("Title", At(0, 50, 560, 70)).With(Fit(Text("", 36, "MiddleCenter", true, PALE), 18)).With(Localized("txt_tour_starts_in")));
    wait.Add(Value("Clock", At(0, -40, 400, 90), 64, "MiddleCenter", GOLD, true));
    wait.With({{"type", "OnWaitNextTournament"}, {"clock", Ref(C + "Wait/Clock")}});
    canvas.Add(wait.Inactive());
    Node ended("Ended", At(0, 60, 640, 200));
    ended.With(Sliced("panel"));
    ended.Add(Node("Text", Fill(20)).With(Fit(Text("", 38, "MiddleCenter", true, "#ffffff"), 18)).With(Localized("txt_tournament_end")));
    canvas.Add(ended.Inactive());
    Node loading("Loading", At(0, 60, 560, 120));
    loading.Add(Node("Label", Fill()).With(Fit(Text("", 36, "MiddleCenter", true, PALE), 18)).With(Localized("title_loading_tournament")));
    canvas.Add(loading);
    canvas.Add(LabelButton("Leagues", At(-170, -565, 300, 76), "button_blue", "btn_leagues", 30, {Call("TournamentManager", "OnOtherLeagueClick")}));
    canvas.Add(LabelButton("Board", At(170, -565, 300, 76), "button_purple", "btn_leaderboard", 30, {Call("TournamentManager", "OnLeaderBoardClick")}));

    J manager = {{"type", "TournamentManager"},
                 {"tournamentOnGoingUI", Ref(C + "OnGoing")},
                 {"tournamentOnRewardUI", Ref(C + "OnReward")},
                 {"tournamentWaitNextUI", Ref(C + "Wait")},
                 {"tournamentEndUI", Ref(C + "Ended")},
                 {"loading", Ref(C + "Loading/Label")}};
    J controller = {{"name", "TournamentManager"}, {"components", J::array({manager})}};
    return Scene("Tournament", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, controller, BackKey(6).Json()});
}

// The endless mode's play scene as a tournament run: the same ship, pool and hub; the run is an
// endless one with the tournament's switch on.
J TournamentPlayScene(const J& endless) {
    J scene = endless;
    scene["name"] = "GameTournament";
    for (J& object : scene["objects"]) {
        if (object.value("name", "") != "GameManager") continue;
        for (J& c : object["components"]) {
            if (c.value("type", "") != "GameManager") continue;
            c["isTournament"] = true;
        }
    }
    return scene;
}

} // namespace

void TournamentFiles(const J& endless, std::map<std::string, std::string>& files) {
    files["scenes/Tournament.json"] = FileText(TournamentScene());
    files["scenes/GameTournament.json"] = FileText(TournamentPlayScene(endless));
}

} // namespace screengen
