/*
 * Builds the tournament's scenes and templates as JSON trees and stores them, as text, in a map
 * from path to content. Each builder fills a Node from the leaves up, because adding a child
 * stores its JSON at that moment and later changes to that child are lost. Scripts reach their
 * objects by path strings, so a Node's name, its parent's name and each Ref to it have to change
 * together. The play scene and its hub are edited copies of the endless mode's JSON, which is left
 * as it was. GameTournament names the template HudTournament, which names DialogEndTour, so those
 * three outputs depend on each other's paths.
 */
#include "tools/screengen/TournamentScreens.h"

#include "tools/screengen/EconomyScreens.h"
#include "tools/screengen/ScreenParts.h"

namespace screengen {

namespace {

constexpr int ROWS = 10; // a tournament's top list
// The step from one row to the next; the row itself is drawn 4 shorter, which leaves the gap
// between rows.
constexpr float ROW_H = 58;
const char* const ROW_TEXT = "#ffffff";

// Names and paths both get their numbers from here, so Row3 as an object name and Row3 inside a
// Ref are spelled alike.
std::string N(int n) { return std::to_string(n); }

// Makes a JSON array whose order is the meaning: a script's sprite list is looked up by position,
// so entries must not be sorted or dropped.
J Sprites(std::initializer_list<const char*> names) {
    J list = J::array();
    for (const char* n : names) list.push_back(n);
    return list;
}

// Both currency lists and the icons they feed go together: a row's rewardUnitIcon is the image,
// rewardIconSprites the choices for it.
J Currency() { return Sprites({"icon_gold", "icon_crystal"}); }
// By rank: the first three, then every other rank.
J RowBacks() { return Sprites({"tour_row_1", "tour_row_2", "tour_row_3", "row_back"}); }
// Four entries to match RowBacks, the last one standing for every rank from the fourth on.
J Medals() { return Sprites({"tour_medal_1", "tour_medal_2", "tour_medal_3", "tour_medal_4"}); }
// By league - 1: Fly, Owl, Hawk, Phoenix, Dragon, the Super League.
J Leagues() { return Sprites({"pvp_league_1", "pvp_league_2", "pvp_league_3", "pvp_league_4", "pvp_league_5", "pvp_league_6"}); }
// By RewardType: normal chests, epic chests, crystals.
J Chests() { return Sprites({"reward_chest", "reward_chest_epic", "reward_crystal"}); }

// The fields every ranking row has: its name and rank texts, its background and medal by rank.
J RankRowFields(const char* type, const std::string& path) {
    // The background is the object at path itself, so a row must carry its own image and have
    // direct children called Name, Rank and TopIcon. RankRow and BoardRow both meet this and then
    // add the fields of their own script type.
    return {{"type", type},
            {"nickName", Ref(path + "/Name")},
            {"rank", Ref(path + "/Rank")},
            {"background", Ref(path)},
            {"backgrounds", RowBacks()},
            {"topIcon", Ref(path + "/TopIcon")},
            {"topIcons", Medals()}};
}

// A ranking row: rank (or its medal for the first three), name, best wave and time, the rank's
// share, score points and chests.
Node RankRow(int i, const std::string& path) {
    // Rows are spread evenly around the middle of their container. With 10 rows of 58, row 1 sits
    // at 9 * 58 / 2 = 261, row 2 at 203 and row 10 at -261. The index starts at 1; an index of 0
    // would land one step above the first row.
    Node row("Row" + N(i), At(0, (ROWS - 1) * ROW_H / 2 - static_cast<float>(i - 1) * ROW_H, 680, ROW_H - 4));
    row.With(Sliced("row_back"));
    row.Add(Node("TopIcon", At(-300, 0, 44, 44)).With(Keep(Image("tour_medal_4"))).Scaled(0.75f));
    // Shares its centre with TopIcon, since a rank shows either as a number or as a medal.
    row.Add(Value("Rank", At(-300, 0, 60, 44), 26, "MiddleCenter", ROW_TEXT, true));
    row.Add(Value("Name", At(-170, 0, 190, 44), 24, "MiddleLeft", ROW_TEXT, true));
    row.Add(Value("Wave", At(-20, 0, 70, 44), 26, "MiddleCenter", ROW_TEXT, true).With(DarkOutline()));
    row.Add(Value("Time", At(60, 0, 90, 44), 22, "MiddleCenter", ROW_TEXT).With(DarkOutline()));
    row.Add(Value("Reward", At(160, 0, 100, 44), 22, "MiddleRight", ROW_TEXT, true));
    row.Add(Node("RewardIcon", At(230, 0, 30, 30)).With(Keep(Image("icon_gold"))));
    row.Add(Value("Score", At(275, 0, 50, 44), 20, "MiddleCenter", ROW_TEXT).With(DarkOutline()));
    row.Add(Node("Chest", At(318, 8, 36, 36)).With(Keep(Image("reward_chest"))));
    row.Add(Value("Chests", At(318, -14, 44, 24), 18, "MiddleCenter", ROW_TEXT, true).With(DarkOutline()));
    // The path has to be the full one from the scene's root, such as Canvas/OnGoing/Rows/Row1,
    // because the same row is built for both the play and the reward screen and each copy must
    // point at its own children.
    J fields = RankRowFields("TourUserRankItem", path);
    fields.update({{"wave", Ref(path + "/Wave")},
                   {"time", Ref(path + "/Time")},
                   {"reward", Ref(path + "/Reward")},
                   {"rewardScore", Ref(path + "/Score")},
                   {"chess", Ref(path + "/Chests")},
                   {"chessType", Ref(path + "/Chest")},
                   {"chessSprites", Chests()},
                   {"rewardUnitIcon", Ref(path + "/RewardIcon")},
                   {"rewardIconSprites", Currency()}});
    // The row is also its own script object: the fields become one more component beside the
    // background image.
    row.With(fields);
    return row;
}

// The parts the play and reward screens share: the league, the players and the pool, the
// countdown, the ranking and the player's own line.
Node StatePanel(const std::string& name, const std::string& clockKey, J& fields) {
    // The screen's name is both the node's name and the prefix of all its refs, so the two screens
    // get separate paths from the same code: Canvas/OnGoing/ and Canvas/OnReward/. It holds only
    // while the caller adds the panel directly to Canvas.
    const std::string P = "Canvas/" + name + "/";
    Node panel(name, Fill());
    panel.Add(Node("League", At(-260, 400, 120, 120)).With(Keep(Image("pvp_league_1"))));
    Node stats("Stats", At(70, 420, 500, 120));
    stats.With(Sliced("panel_dark"));
    stats.Add(Node("PlayersTitle", At(-120, 25, 220, 44)).With(Fit(Text("", 26, "MiddleCenter", true, PALE), 14)).With(Localized("title_player")));
    stats.Add(Value("Players", At(-120, -22, 220, 50), 36, "MiddleCenter", "#ffffff", true));
    stats.Add(Node("PoolTitle", At(120, 25, 220, 44)).With(Fit(Text("", 26, "MiddleCenter", true, PALE), 14)).With(Localized("title_rewards")));
    stats.Add(Value("Rewards", At(100, -22, 180, 50), 36, "MiddleCenter", GOLD, true));
    stats.Add(Node("RewardIcon", At(215, -22, 40, 40)).With(Keep(Image("icon_gold"))));
    // Added once its titles, values and icon are in place, as the panel keeps a finished copy. The
    // clock, the rows and the player's line below follow the same order.
    panel.Add(stats);
    Node clock("Countdown", At(0, 320, 600, 56));
    clock.Add(Node("Title", At(-110, 0, 300, 50)).With(Fit(Text("", 28, "MiddleRight", true, PALE), 14)).With(Localized(clockKey)));
    clock.Add(Value("Clock", At(140, 0, 200, 50), 36, "MiddleLeft", GOLD, true));
    panel.Add(clock);
    // Ten rows take 580, from 275 down to -305, and the player's line starts at -313. The
    // container grows from its middle, so an eleventh row would push its lower edge to -334 and
    // into that line; a change of ROWS or ROW_H needs the neighbours moved as well.
    Node rows("Rows", At(0, -15, 680, ROWS * ROW_H));
    rows.With(Sliced("panel"));
    // Every row starts hidden, so no placeholder line shows before there is a ranking to put in
    // it.
    for (int i = 1; i <= ROWS; ++i) rows.Add(RankRow(i, P + "Rows/Row" + N(i)).Inactive());
    panel.Add(rows);
    Node me("Me", At(0, -345, 680, 64));
    me.With(Sliced("ribbon_gold"));
    me.Add(Value("Name", At(-170, 0, 260, 50), 28, "MiddleLeft", "#3a2200", true));
    // The wave and time texts sit one level deeper than the name, in boxes of their own, which is
    // why their refs below read Me/WaveBox/Wave and Me/TimeBox/Time.
    me.Add(Node("WaveBox", At(40, 0, 120, 50)).Add(Value("Wave", Fill(), 30, "MiddleCenter", "#3a2200", true)));
    me.Add(Node("TimeBox", At(170, 0, 120, 50)).Add(Value("Time", Fill(), 26, "MiddleCenter", "#3a2200", true)));
    panel.Add(me);
    // The play and reward scripts take a list of league icons, here with one entry, whereas the
    // badge of the league scene passes a single ref under the same key.
    J icons = J::array({Ref(P + "League")});
    // The shared refs are written into the caller's object rather than attached here, so that they
    // and the caller's own fields end up in one script component. The caller must attach them;
    // until then the returned panel has no script.
    fields["leagueIcon"] = icons;
    fields["leagueSprites"] = Leagues();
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
    // The type goes in first and StatePanel adds to the same object, so the finished component
    // opens with its type and then lists the shared and the own fields in the order they were set.
    J fields = {{"type", "OnGoingTournament"}};
    Node panel = StatePanel("OnGoing", "txt_tour_ends_in", fields);
    Node play("Play", At(0, -450, 360, 100));
    // Dropping the last character turns Canvas/OnGoing/ into Canvas/OnGoing, the panel that
    // carries the OnGoingTournament script, so the click reaches the screen's own method. P must
    // therefore keep its closing slash.
    play.With(Sliced("button_green", true)).With(Button({Call(P.substr(0, P.size() - 1), "OnPlayNowButtonClick")}));
    play.Add(Node("Label", At(-50, 0, 220, 80)).With(Fit(Text("", 38, "MiddleCenter", true), 18)).With(Localized("btn_play_now")));
    play.Add(Value("Fee", At(100, 0, 80, 60), 32, "MiddleRight", "#ffffff", true).With(DarkOutline()));
    play.Add(Node("FeeIcon", At(155, 0, 40, 40)).With(Keep(Image("icon_gold"))));
    panel.Add(play);
    fields["playButtonText"] = Ref(P + "Play/Fee");
    fields["playButtonRewardUnitIcon"] = Ref(P + "Play/FeeIcon");
    fields["playButton"] = Ref(P + "Play");
    // Comes last because the component is stored by value: a field set after this line would not
    // reach the panel.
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
    // NoChest and Chest take the same place in the prize bar and are two layouts of one prize: the
    // amount alone, or a smaller amount with a chest picture and a count. NoChest starts visible
    // and Chest hidden; showing both would print one over the other.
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
    // The button starts hidden and its ref is handed over as claimButton, so a claim can't be
    // clicked until the button is switched on.
    prize.Add(claim.Inactive());
    panel.Add(prize);
    fields["groupNoChest"] = Ref(P + "Prize/NoChest");
    fields["groupChest"] = Ref(P + "Prize/Chest");
    // The plain keys belong to the layout with a chest and the keys ending in 2 to the one
    // without. Swapping them would fill the hidden layout and leave the visible one with its
    // placeholder.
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
    // The play, reward, wait and ended screens all start hidden and the loading label alone starts
    // visible, so the scene opens in the loading state. They overlap in the middle of the canvas,
    // so no two of them should show at once.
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
    // The target is the controller object made below, which stands beside the canvas at the
    // scene's root, so its path has no Canvas/ in front. Renaming the controller breaks both of
    // these buttons.
    canvas.Add(LabelButton("Leagues", At(-170, -565, 300, 76), "button_blue", "btn_leagues", 30, {Call("TournamentManager", "OnOtherLeagueClick")}));
    canvas.Add(LabelButton("Board", At(170, -565, 300, 76), "button_purple", "btn_leaderboard", 30, {Call("TournamentManager", "OnLeaderBoardClick")}));

    // Four of these refs name whole screens, but loading names the Label inside its box, the
    // object that holds the text.
    J manager = {{"type", "TournamentManager"},
                 {"tournamentOnGoingUI", Ref(C + "OnGoing")},
                 {"tournamentOnRewardUI", Ref(C + "OnReward")},
                 {"tournamentWaitNextUI", Ref(C + "Wait")},
                 {"tournamentEndUI", Ref(C + "Ended")},
                 {"loading", Ref(C + "Loading/Label")}};
    J controller = {{"name", "TournamentManager"}, {"components", J::array({manager})}};
    return Scene("Tournament", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, controller, BackKey(6).Json()});
}

// ------------------------------------------------------------------------------ the leagues

const char* const LEAGUE_CLICKS[] = {"OnFlyLeagueClick", "OnOwlLeagueClick", "OnHawkLeagueClick", "OnPhoenixLeagueClick", "OnDragonLeagueClick"};

// A league's card: its picture and name, and the button that opens its tournament.
Node LeagueCard(int league, float y) {
    // Leagues count from 1 and must stay within 1 to 5: LEAGUE_CLICKS has five entries and is read
    // at league - 1, so league 5 takes the last one. A sixth card needs a sixth method name first,
    // even though Leagues() already lists six pictures.
    const std::string path = "Canvas/Cards/League" + N(league);
    Node card("League" + N(league), At(0, y, 640, 128));
    card.With(Sliced("panel_dark"));
    card.Add(Node("Icon", At(-240, 0, 110, 110)).With(Keep(Image("pvp_league_" + N(league)))));
    card.Add(Value("Name", At(-20, 0, 300, 60), 36, "MiddleLeft", "#ffffff", true).With(DarkOutline()));
    Node open("Open", At(220, 0, 170, 80));
    // The clicks go to the TourLeague script on the common parent, with one method for each
    // league, and not to the card's own script. The first league's button is the green one.
    open.With(Sliced(league == 1 ? "button_green" : "button_blue", true)).With(Button({Call("Canvas/Cards", LEAGUE_CLICKS[league - 1])}));
    open.Add(Value("Label", Fill(10), 32, "MiddleCenter", "#ffffff", true));
    card.Add(open);
    card.With({{"type", "TourLeagueItem"},
               {"itemBackground", Ref(path)},
               {"icon", Ref(path + "/Icon")},
               {"buttonText", Ref(path + "/Open/Label")},
               {"champions", Ref(path + "/Name")},
               {"LeagueType", league}});
    return card;
}

J LeagueScene() {
    const std::string C = "Canvas/";
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(RoundButton("Back", At(-300, 470, 88, 88), "", {Call("BackButton", "HandlerClick")}, "button_back"));
    canvas.Add(Node("Title", At(30, 470, 460, 70)).With(Fit(Text("", 46, "MiddleCenter", true, GOLD), 22)).With(Localized("title_tour_leagues")));
    // The player's own league.
    Node badge("Badge", At(0, 330, 640, 150));
    badge.With(Sliced("panel_purple"));
    badge.Add(Node("Icon", At(-230, 0, 130, 130)).With(Keep(Image("pvp_league_1"))));
    badge.Add(Node("Title", At(40, 30, 360, 50)).With(Fit(Text("", 28, "MiddleLeft", true, PALE), 14)).With(Localized("txt_tour_your_league")));
    badge.Add(Value("Name", At(40, -25, 360, 60), 40, "MiddleLeft", GOLD, true).With(DarkOutline()));
    // The sprite list is in league order, so league 3 is found at index 2; the picture set above
    // is merely what shows until the script replaces it.
    badge.With({{"type", "LeagueDectect"}, {"champions", Ref(C + "Badge/Name")}, {"leagueIcon", Ref(C + "Badge/Icon")}, {"leagueSprites", Leagues()}});
    canvas.Add(badge);
    Node cards("Cards", At(0, -140, 680, 720));
    cards.With({{"type", "TourLeague"}});
    // Cards are 128 high and 144 apart, at 288, 144, 0, -144 and -288, which leaves 16 between
    // them and centres the five in a container of 5 * 144 = 720.
    for (int league = 1; league <= 5; ++league) cards.Add(LeagueCard(league, 288 - 144.0f * static_cast<float>(league - 1)));
    canvas.Add(cards);
    return Scene("TournamentLeague", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, BackKey(7).Json()});
}

// ----------------------------------------------------------------------- the all-time board

constexpr int BOARD_ROWS = 30; // the all-tournament board's top list
constexpr float BOARD_ROW_H = 72;

// A line of the board: the rank (a medal for the first three), the name and the total score.
Node BoardRow(const std::string& name, const std::string& path, Rect r) {
    // The caller supplies the rectangle, since these rows hang from the top of a scrolled list
    // while RankRow places itself around a centre. The name must equal the last part of path.
    Node row(name, r);
    row.With(Sliced("row_back"));
    row.Add(Node("TopIcon", At(-270, 0, 56, 56)).With(Keep(Image("tour_medal_4"))).Scaled(0.9f));
    row.Add(Value("Rank", At(-270, 0, 70, 50), 28, "MiddleCenter", ROW_TEXT, true).With(DarkOutline()));
    row.Add(Value("Name", At(-40, 0, 320, 50), 28, "MiddleLeft", ROW_TEXT, true));
    row.Add(Node("Star", At(170, 0, 40, 40)).With(Keep(Image("icon_star"))));
    row.Add(Value("Score", At(250, 0, 110, 50), 28, "MiddleRight", GOLD, true).With(DarkOutline()));
    J fields = RankRowFields("TourTopRankItem", path);
    fields["score"] = Ref(path + "/Score");
    row.With(fields);
    return row;
}

J LeaderBoardScene() {
    const std::string C = "Canvas/";
    // Already ends in a slash, so refs append bare names to it, and ScrollRows gets the same
    // prefix.
    const std::string B = C + "Board/";
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(RoundButton("Back", At(-300, 470, 88, 88), "", {Call("BackButton", "HandlerClick")}, "button_back"));
    canvas.Add(Node("Title", At(30, 470, 460, 70)).With(Fit(Text("", 46, "MiddleCenter", true, GOLD), 22)).With(Localized("title_tour_leaderboard")));
    Node board("Board", At(0, -40, 680, 900));
    board.With(Sliced("panel"));
    // Anchor and pivot are both at the top middle, so the list starts at the upper edge of its
    // viewport and extends downwards. It is 30 * 72 = 2160 high in a viewport of 740, so about ten
    // rows show at a time.
    Node list("List", Rect{{0.5f, 1}, {0.5f, 1}, {0, 0}, {640, BOARD_ROWS * BOARD_ROW_H}, {0.5f, 1}});
    for (int i = 1; i <= BOARD_ROWS; ++i) {
        std::string name = "Row" + N(i);
        // Positions count down from the list's top edge to each row's middle: row 1 at -36, row 2
        // at -108, row 30 at -2124, whose slot ends exactly at 2160. Each row is 6 lower than its
        // slot to leave a gap.
        Rect r{{0.5f, 1}, {0.5f, 1}, {0, -BOARD_ROW_H / 2 - BOARD_ROW_H * static_cast<float>(i - 1)}, {620, BOARD_ROW_H - 6}};
        // The row's path includes Viewport although no such node is made here: the refs rely on
        // ScrollRows putting the list below Board/Viewport.
        list.Add(BoardRow(name, B + "Viewport/List/" + name, r).Inactive());
    }
    ScrollRows(board, B, list, At(0, 60, 640, 740));
    // The player's own line.
    Node me("Me", At(0, -385, 640, 84));
    me.With(Sliced("ribbon_gold"));
    // The ribbon's ends fold behind it: the line keeps inside its middle.
    me.Add(Node("Avatar", At(-250, 0, 60, 60)).With(Keep(Image("avatar_0"))));
    me.Add(Node("Flag", At(-250, -22, 28, 20)).With(Keep(Image("icon_star"))).Inactive());
    me.Add(Value("Rank", At(-180, 0, 80, 56), 30, "MiddleCenter", "#3a2200", true));
    me.Add(Value("Name", At(-10, 0, 240, 56), 30, "MiddleLeft", "#3a2200", true));
    me.Add(Node("Star", At(140, 0, 40, 40)).With(Keep(Image("icon_star"))));
    me.Add(Value("Score", At(215, 0, 100, 56), 30, "MiddleRight", "#3a2200", true));
    board.Add(me);
    board.Add(Node("Loader", At(0, 60, 400, 80)).Add(Node("Label", Fill()).With(Fit(Text("", 34, "MiddleCenter", true, PALE), 16)).With(Localized("title_loading_tournament"))));
    // Content names the list and not single rows, so the script finds the rows as its children.
    // The share button is the one ref outside the board, a direct child of the canvas.
    board.With({{"type", "TourLeaderboard"},
                {"myName", Ref(B + "Me/Name")},
                {"myRank", Ref(B + "Me/Rank")},
                {"myScore", Ref(B + "Me/Score")},
                {"myAvatar", Ref(B + "Me/Avatar")},
                {"myFlag", Ref(B + "Me/Flag")},
                {"loader", Ref(B + "Loader")},
                {"Content", Ref(B + "Viewport/List")},
                {"btnShare", Ref(C + "Share")}});
    canvas.Add(board);
    // Has no click call of its own; the board's script receives the button as btnShare instead.
    canvas.Add(LabelButton("Share", At(0, -565, 320, 76), "button_green", "btn_share", 30));
    return Scene("TourLeaderBoard", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, BackKey(7).Json()});
}

// --------------------------------------------------------------------- the run's end dialog

// A line of the result: its icon, title and value.
Node ResultLine(const std::string& name, float y, const std::string& icon, const std::string& key, const std::string& color) {
    // Returned as a Node and not as JSON, so the caller can still attach something to the line, as
    // the high wave's line does with RollNumber.
    Node line(name, At(0, y, 540, 84));
    line.Add(Node("Back", Fill()).With(Sliced("row_back")));
    line.Add(Node("Icon", At(-232, 0, 52, 52)).With(Keep(Image(icon))));
    line.Add(Node("Title", At(-60, 0, 260, 60)).With(Fit(Text("", 32, "MiddleLeft", true, PALE), 16)).With(Localized(key)));
    line.Add(Value("Value", At(170, 0, 170, 64), 44, "MiddleRight", color, true).With(DarkOutline()));
    return line;
}

J EndDialog() {
    Node dialog("DialogEndTour", Fill());
    // Unscaled time lets the dialog's show animation run even when the game's time is stopped at
    // the end of a run.
    dialog.With({{"type", "Animator"}, {"controller", "DialogShow"}, {"updateMode", "UnscaledTime"}});
    // These refs start at Panel because the dialog is a template and paths count from its own
    // root. Seen from the hub, the same objects lie below DialogEndTour/.
    dialog.With({{"type", "DialogEndTour"},
                 {"txtTime", Ref("Panel/Info/Time/Value")},
                 {"txtWave", Ref("Panel/Info/Wave/Value")},
                 {"txtHighWave", Ref("Panel/Info/HighWave/Value")},
                 {"ui", Ref("Panel/Info")},
                 {"obHighWave", Ref("Panel/Info/HighWave")}});
    Node panel("Panel", At(0, 10, 640, 720));
    panel.With(Sliced("panel_result", true));
    // The header hangs from the panel's top edge and the buttons stand on its bottom edge, so a
    // change of the panel's height moves them with the edges while the info block stays in the
    // middle.
    Node header("Header", Rect{{0.5f, 1}, {0.5f, 1}, {0, -86}, {520, 118}});
    header.Add(Node("Ribbon", At(0, 0, 520, 118)).With(Sliced("ribbon_gold")));
    header.Add(Node("Title", At(0, 8, 440, 84)).With(Fit(Text("", 54, "MiddleCenter", true, "#fff4d6"), 27)).With(DarkOutline()).With(Localized("title_tournament")));
    panel.Add(header);
    Node info("Info", At(0, 20, 560, 330));
    info.Add(ResultLine("Wave", 110, "icon_wave", "msg_wave", "#ffffff"));
    info.Add(ResultLine("Time", 0, "icon_clock", "msg_time", "#ffffff"));
    info.Add(ResultLine("HighWave", -110, "icon_star", "msg_high_wave", GOLD).With({{"type", "RollNumber"}}));
    panel.Add(info);
    Node buttons("Buttons", Rect{{0.5f, 0}, {0.5f, 0}, {0, 90}, {560, 110}});
    Node back("Tournament", At(0, 0, 340, 100));
    // The button makes no call here, as the template can't name an object of the hub;
    // TournamentHub connects it through btnHomeTournament.
    back.With(Sliced("button_green", true)).With(Button());
    back.Add(Node("Icon", At(-120, 0, 60, 60)).With(Keep(Image("icon_tournament"))));
    back.Add(Node("Label", At(30, 0, 220, 80)).With(Fit(Text("", 34, "MiddleCenter", true), 16)).With(DarkOutline()).With(Localized("title_tournament")));
    buttons.Add(back);
    panel.Add(buttons);
    dialog.Add(panel);
    // The template's root is hidden, so the dialog doesn't show when the hub loads.
    return dialog.Inactive().Json();
}

// The endless mode's hub with the tournament's result dialog, whose button goes back to the
// tournament: a run's fee is paid there, never by a replay.
J TournamentHub(const J& endlessHub) {
    // Works on a copy, so the caller can still write the endless hub unchanged. The hub needs both
    // children and components, because indexing a missing key would add it as null.
    J hub = endlessHub;
    // The whole child is replaced at its old position in the list, so the order of siblings stays
    // while anything else set on the old child goes. A child without a template reads as an empty
    // string and is passed over.
    for (J& child : hub["children"])
        if (child.value("template", "") == "InGame/DialogEndless") child = {{"name", "DialogEndTour"}, {"template", "InGame/DialogEndTour"}};
    for (J& c : hub["components"]) {
        if (c.value("type", "") != "UIGameplay") continue;
        // The key keeps its endless name because the same UIGameplay script reads it; only the
        // dialog behind it changes. The home and replay refs go, since the new dialog has a single
        // button. Erasing a key that isn't there does nothing.
        c["dialogEndless"] = Ref("DialogEndTour");
        c.erase("btnHome");
        c.erase("btnReplayLose");
        c["btnHomeTournament"] = Ref("DialogEndTour/Panel/Buttons/Tournament");
    }
    return hub;
}

// The endless mode's play scene as a tournament run: the same ship, pool and hub; the run is an
// endless one with the tournament's switch on.
J TournamentPlayScene(const J& endless) {
    J scene = endless;
    scene["name"] = "GameTournament";
    // Both the object and its component are called GameManager, so the name picks the object and
    // the type picks the component on it; other objects and components stay as copied.
    for (J& object : scene["objects"]) {
        if (object.value("name", "") != "GameManager") continue;
        for (J& c : object["components"]) {
            if (c.value("type", "") != "GameManager") continue;
            c["isTournament"] = true;
        }
    }
    // Only the template's name is swapped, so whatever else the scene sets on the hub object still
    // applies. The match is on the exact name: were the endless hub's template renamed, this loop
    // would change nothing and the run would keep the endless dialog.
    for (J& object : scene["objects"])
        if (object.value("template", "") == "InGame/HudEndless") object["template"] = "InGame/HudTournament";
    return scene;
}

} // namespace

// Entries already in the map under other paths are kept, while one under the same path is
// overwritten. The template paths must agree with the names used above: InGame/HudTournament in
// the play scene and InGame/DialogEndTour in the hub.
void TournamentFiles(const J& endless, const J& endlessHub, std::map<std::string, std::string>& files) {
    files["scenes/Tournament.json"] = FileText(TournamentScene());
    files["scenes/GameTournament.json"] = FileText(TournamentPlayScene(endless));
    files["scenes/TournamentLeague.json"] = FileText(LeagueScene());
    files["scenes/TourLeaderBoard.json"] = FileText(LeaderBoardScene());
    files["templates/InGame/DialogEndTour.json"] = FileText(EndDialog());
    files["templates/InGame/HudTournament.json"] = FileText(TournamentHub(endlessHub));
}

} // namespace screengen
