/*
 * Builds three scenes and one popup as trees of nodes and turns each into JSON text under its path
 * in the caller's map. Small helpers make the shared parts (hearts, wins, reward, stars, board
 * rows), panel functions combine them, and one function per screen hangs the panels on a canvas
 * and attaches the screen's component. Components find their nodes through Ref paths, which are
 * plain strings built beside the nodes: renaming or moving a node means changing each path that
 * runs through it. Helpers that take a J& append their refs to it, so they have to run before the
 * component that receives the list is written.
 */
#include "tools/screengen/ArenaScreens.h"

#include "tools/screengen/EconomyScreens.h"
#include "tools/screengen/ScreenParts.h"

#include <fmt/format.h>

namespace screengen {

namespace {

// A reward row takes 84 units plus a gap of 6, so 15 rows make a table 1350 high, which scrolls
// inside the popup's list of 820.
constexpr int REWARD_ROWS = 15;
constexpr float REWARD_ROW_H = 84;
constexpr int BOARD_ROWS = 10;
constexpr float BOARD_ROW_H = 50;
const char* const RED = "#ff5a6e";

J Sprites(std::initializer_list<const char*> names) {
    J list = J::array();
    for (const char* n : names) list.push_back(n);
    return list;
}

// The unnamed namespace keeps this apart from the function of the same name in BoardScreens.cpp;
// without it the two would clash at link time.
J Medals() { return Sprites({"pvp_medal_0", "pvp_medal_1", "pvp_medal_2", "pvp_medal_3", "pvp_medal_4"}); }

// Three hearts in a row, each over its dark slot; field refs under path.
Node Hearts(const std::string& name, Rect r, const std::string& path, J& refs, float size = 72) {
    Node row(name, r);
    for (int i = 0; i < 3; ++i) {
        // Centres the row on the middle heart: with size 84 the step is 98 and the hearts stand at
        // -98, 0 and 98; with the default 72 they stand at -86, 0 and 86.
        float x = (static_cast<float>(i) - 1) * (size + 14);
        // Slot and heart share one position, and the slot is added first so that the heart covers
        // it. A heart that gets hidden leaves its dark slot in view, so the row still shows three
        // places.
        row.Add(Node(fmt::format("Slot{}", i + 1), At(x, 0, size, size)).With(Keep(Image("icon_heart", false, "#00000080"))));
        std::string heart = fmt::format("Heart{}", i + 1);
        row.Add(Node(heart, At(x, 0, size, size)).With(Keep(Image("icon_heart"))));
        // The path is joined to the name as it is, so it must already end with '/'. Only the
        // hearts are referenced, not the slots, and they are appended from left to right.
        refs.push_back(Ref(path + heart));
    }
    return row;
}

// The reward the run would pay now: gold or crystals, each under its own parent.
Node RewardNow(Rect r) {
    // Gold and Crystals lie at the same spot, and Crystals starts hidden so that the two amounts
    // do not overlap. The names Reward, Gold, Crystals and Amount are spelled out again in
    // RewardManager's paths and have to stay the same in both.
    Node box("Reward", r);
    box.With(Sliced("panel_dark"));
    box.Add(Node("Title", At(-120, 0, 240, 56)).With(Fit(Text("", 28, "MiddleCenter", true, PALE), 14)).With(Localized("txt_arena_reward_now")));
    Node gold("Gold", At(110, 0, 220, 60));
    gold.Add(Node("Icon", At(-80, 0, 48, 48)).With(Keep(Image("icon_gold"))));
    gold.Add(Value("Amount", At(30, 0, 160, 56), 34, "MiddleLeft", GOLD, true).With(DarkOutline()));
    box.Add(gold);
    Node crystals("Crystals", At(110, 0, 220, 60));
    crystals.Add(Node("Icon", At(-80, 0, 48, 48)).With(Keep(Image("icon_crystal"))));
    crystals.Add(Value("Amount", At(30, 0, 160, 56), 34, "MiddleLeft", "#7fe3ff", true).With(DarkOutline()));
    box.Add(crystals.Inactive());
    return box;
}

// Expects the box from RewardNow as a direct child of the panel whose path is given, with the
// final '/'. For "Canvas/Progress/" the gold amount is found at
// "Canvas/Progress/Reward/Gold/Amount".
J RewardManager(const std::string& path) {
    return {{"type", "ArenaRewardManager"}, {"goldReward", Ref(path + "Reward/Gold/Amount")}, {"crystalsReward", Ref(path + "Reward/Crystals/Amount")}};
}

// The count is right-aligned and ends at x = 40, and the "/12" is left-aligned from x = 50, so the
// two read as one figure whether the count has one digit or two. The "/12" is fixed text: the
// panels hand only Count to their components.
Node Wins(const std::string& name, Rect r) {
    Node wins(name, r);
    wins.Add(Node("Title", At(0, 50, 300, 50)).With(Fit(Text("", 30, "MiddleCenter", true, PALE), 14)).With(Localized("txt_arena_wins")));
    wins.Add(Value("Count", At(-30, -20, 140, 100), 84, "MiddleRight", GOLD, true).With(DarkOutline()));
    wins.Add(Node("Of", At(100, -30, 100, 60)).With(Text("/12", 44, "MiddleLeft", true, "#ffffff")));
    return wins;
}

Node IntroPanel() {
    // Has to match the canvas name and the panel's own name in the next line, because the paths
    // below are built on it.
    const std::string P = "Canvas/Intro/";
    Node panel("Intro", At(0, -10, 660, 860));
    panel.With(Sliced("panel"));
    panel.Add(Node("Medal", At(0, 290, 210, 210)).With(Keep(Image("pvp_league_5"))));
    panel.Add(Node("Text", At(0, 90, 580, 170)).With(Fit(Text("", 32, "MiddleCenter", false, "#ffffff"), 16)).With(Localized("txt_arena_intro")));
    // Hearts needs a list to append to, but the intro's component has no hearts field, so these
    // refs are dropped. The three hearts here are a picture that stays full.
    J none = J::array();
    panel.Add(Hearts("Hearts", At(0, -50, 300, 80), P + "Hearts/", none));
    Node best("Best", At(0, -150, 560, 70));
    best.With(Sliced("panel_dark"));
    best.Add(Node("Title", At(-70, 0, 380, 56)).With(Fit(Text("", 28, "MiddleRight", true, PALE), 14)).With(Localized("txt_arena_best_prize")));
    best.Add(Node("Amount", At(165, 0, 70, 56)).With(Text("20", 36, "MiddleRight", true, "#7fe3ff")).With(DarkOutline()));
    best.Add(Node("Icon", At(228, 0, 46, 46)).With(Keep(Image("icon_crystal"))));
    panel.Add(best);
    Node join("Join", At(0, -270, 380, 110));
    // Join carries no click call of its own; the component receives the button through joinButton.
    // The Rewards button below works the other way: it names its target and method here. The cost
    // of 2 and the best prize of 20 are fixed texts that no component field refers to.
    join.With(Sliced("button_green", true)).With(Button());
    join.Add(Node("Label", At(-50, 0, 230, 90)).With(Fit(Text("", 42, "MiddleCenter", true), 18)).With(Localized("btn_join")));
    join.Add(Node("Cost", At(105, 0, 60, 70)).With(Text("2", 40, "MiddleRight", true, "#ffffff")).With(DarkOutline()));
    join.Add(Node("Icon", At(155, 0, 48, 48)).With(Keep(Image("icon_crystal"))));
    panel.Add(join);
    panel.Add(LabelButton("Rewards", At(0, -375, 300, 70), "button_blue", "btn_arena_rewards", 30, {Call("Canvas", "OnClickReward")}));
    panel.With({{"type", "UIArenaIntro"}, {"joinButton", Ref(P + "Join")}});
    return panel;
}

Node ProgressPanel() {
    const std::string P = "Canvas/Progress/";
    Node panel("Progress", At(0, -10, 660, 860));
    panel.With(Sliced("panel"));
    panel.Add(Wins("Wins", At(0, 290, 400, 180)));
    // Filled by the Hearts call in the next line and then copied into the component's fields
    // further down. Writing the component before that call would give it an empty list.
    J hearts = J::array();
    panel.Add(Hearts("Hearts", At(0, 130, 300, 90), P + "Hearts/", hearts, 84));
    panel.Add(RewardNow(At(0, 10, 560, 84)));
    Node play("Play", At(0, -140, 400, 120));
    play.With(Sliced("button_green", true)).With(Button());
    play.Add(Label("btn_play", 46, "", Fill(10), true));
    panel.Add(play);
    // Leave is wired twice: a click calls OnClickLeave on the canvas, where ArenaHome puts its
    // UIArenaHome, and the panel's own component also holds the button through leaveButton.
    panel.Add(LabelButton("Leave", At(-150, -290, 260, 80), "button_red", "btn_arena_leave", 32, {Call("Canvas", "OnClickLeave")}));
    panel.Add(LabelButton("Rewards", At(150, -290, 260, 80), "button_blue", "btn_arena_rewards", 32, {Call("Canvas", "OnClickReward")}));
    panel.With({{"type", "UIArenaProgress"},
                {"win", Ref(P + "Wins/Count")},
                {"hearts", hearts},
                {"playButton", Ref(P + "Play")},
                {"leaveButton", Ref(P + "Leave")}});
    panel.With(RewardManager(P));
    return panel;
}

// Serves both outcomes, which differ in name, title and title colour. The name is used for the
// node and for its paths alike, so the two instances never refer to each other's nodes.
Node EndPanel(const std::string& name, const std::string& titleKey, const std::string& color) {
    const std::string P = "Canvas/" + name + "/";
    Node panel(name, At(0, -10, 660, 860));
    panel.With(Sliced("panel"));
    panel.Add(Node("Title", At(0, 340, 600, 90)).With(Fit(Text("", 52, "MiddleCenter", true, color), 24)).With(Localized(titleKey)));
    panel.Add(Wins("Wins", At(0, 200, 400, 180)));
    J hearts = J::array();
    panel.Add(Hearts("Hearts", At(0, 50, 300, 90), P + "Hearts/", hearts, 84));
    panel.Add(RewardNow(At(0, -70, 560, 84)));
    Node claim("Claim", At(0, -200, 400, 120));
    // The call's target is the panel itself, where UIArenaEnd sits, and not the canvas. Cutting
    // the last character removes the closing '/': "Canvas/Victory/" becomes "Canvas/Victory".
    claim.With(Sliced("button_green", true)).With(Button({Call(P.substr(0, P.size() - 1), "OnClickClaim")}));
    claim.Add(Label("btn_claim", 46, "", Fill(10), true));
    panel.Add(claim);
    panel.Add(LabelButton("Rewards", At(0, -330, 300, 76), "button_blue", "btn_arena_rewards", 30, {Call("Canvas", "OnClickClaimAndReset")}));
    panel.With({{"type", "UIArenaEnd"}, {"win", Ref(P + "Wins/Count")}, {"hearts", hearts}, {"claimButton", Ref(P + "Claim")}});
    panel.With(RewardManager(P));
    return panel;
}

J ArenaHome() {
    const std::string C = "Canvas/";
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(Node("Title", At(0, 470, 600, 80)).With(Fit(Text("", 54, "MiddleCenter", true, GOLD), 24)).With(Localized("title_arena")));
    // The four panels fill the same rectangle and are all added hidden, so the scene shows none of
    // them until one is switched on. UIArenaHome gets a ref to each; a panel left active here
    // would lie over or under the chosen one.
    canvas.Add(IntroPanel().Inactive());
    canvas.Add(ProgressPanel().Inactive());
    canvas.Add(EndPanel("Victory", "txt_arena_victory", GOLD).Inactive());
    canvas.Add(EndPanel("Defeated", "txt_arena_defeated", RED).Inactive());
    canvas.Add(LabelButton("Board", At(0, -560, 340, 76), "button_purple", "btn_leaderboard", 30, {Call("Canvas", "OnLeaderboard")}));
    canvas.With({{"type", "UIArenaHome"},
                 {"introArena", Ref(C + "Intro")},
                 {"progressArena", Ref(C + "Progress")},
                 {"victoryArena", Ref(C + "Victory")},
                 {"defeatedArena", Ref(C + "Defeated")}});
    return Scene("ArenaHome", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, BackKey(17).Json()});
}

// ------------------------------------------------------------------------------ the rewards

Node RewardRow(int i, const std::string& path) {
    const float w = 580;
    // Hangs from the top edge of the table, centre first: row 0 lies at y = -42, row 1 at -132 and
    // row 14 at -1302, whose lower edge of -1344 still fits into the table's 1350. RewardPopup
    // computes the table height from the same two numbers, 84 and 6.
    Node row(fmt::format("Row{}", i + 1), Rect{{0.5f, 1}, {0.5f, 1}, {0, -REWARD_ROW_H / 2 - static_cast<float>(i) * (REWARD_ROW_H + 6)}, {w, REWARD_ROW_H}});
    row.Add(Node("Look", Fill()).With(Sliced("row_back")));
    row.Add(Value("Index", At(-200, 0, 160, 56), 28, "MiddleLeft", "#ffffff", true).With(DarkOutline()));
    J hearts = J::array();
    Node h("Hearts", At(-70, 0, 110, 40));
    for (int k = 0; k < 3; ++k) {
        std::string name = fmt::format("Heart{}", k + 1);
        // These hearts start hidden and have no dark slots behind them, so a row shows none until
        // they are switched on. The path in this function comes without a closing '/', unlike in
        // Hearts and Stars, so each ref adds its own.
        h.Add(Node(name, At(-34.0f + 34.0f * static_cast<float>(k), 0, 32, 32)).With(Keep(Image("icon_heart"))).Inactive());
        hearts.push_back(Ref(path + "/Hearts/" + name));
    }
    row.Add(h);
    Node amount("Amount", At(70, 0, 200, 60));
    // Keeps the number and its icon together as a centred pair. With control and forced expansion
    // off, both children keep their own widths: 130 + 8 + 44 = 182, which fits into the 200 of the
    // node.
    amount.With({{"type", "HorizontalLayoutGroup"}, {"spacing", 8}, {"childAlignment", "MiddleCenter"}, {"childForceExpandWidth", false},
                 {"childForceExpandHeight", false}, {"childControlWidth", false}, {"childControlHeight", false}});
    amount.Add(Value("Value", At(-25, 0, 130, 56), 32, "MiddleRight", GOLD, true).With(DarkOutline()));
    amount.Add(Node("Icon", At(72, 0, 44, 44)).With(Keep(Image("icon_gold"))));
    row.Add(amount);
    Node claim("Claim", At(215, 0, 130, 64));
    claim.With(Sliced("button_green", true)).With(Button());
    claim.Add(Label("btn_claim", 26, "", Fill(6), true));
    row.Add(claim);
    // Look is handed over as both backgroundChange and background. The sprite lists keep their
    // order, and panel_purple stands in two places of backgroundSprites on purpose of position:
    // removing one would move ribbon_gold from index 3 to index 2.
    row.With({{"type", "ArenaRewardItem"},
              {"index", Ref(path + "/Index")},
              {"reward", Ref(path + "/Amount/Value")},
              {"iconGold", Ref(path + "/Amount/Icon")},
              {"iconSprites", Sprites({"icon_gold", "icon_crystal"})},
              {"claimButton", Ref(path + "/Claim")},
              {"rewardLayouGroup", Ref(path + "/Amount")},
              {"backgroundChange", Ref(path + "/Look")},
              {"backgroundSprites", Sprites({"row_back", "panel_purple", "panel_purple", "ribbon_gold"})},
              {"background", Ref(path + "/Look")},
              {"remainHearts", hearts}});
    return row;
}

J RewardPopup() {
    const float w = 640, h = 1000;
    J list = J::array();
    // Anchored and pivoted at its top centre, so the table starts at the top of the list and
    // extends downwards; the rows count their positions from that edge.
    Node rows("Rows", Rect{{0.5f, 1}, {0.5f, 1}, {0, 0}, {w - 40, REWARD_ROWS * (REWARD_ROW_H + 6)}, {0.5f, 1}});
    for (int i = 0; i < REWARD_ROWS; ++i) {
        // Paths in a popup start below its root, without "Canvas/". They rely on ScrollRows
        // placing the table under a node named Viewport inside List.
        std::string path = fmt::format("List/Viewport/Rows/Row{}", i + 1);
        rows.Add(RewardRow(i, path));
        list.push_back(Ref(path));
    }
    // The fields are passed before the list and its rows are attached to the root. That works
    // because refs are paths, but the row list itself must be complete by now, hence the loop
    // above.
    Node root = PopupRoot("ArenaRewardPopup", w, h, {{"listItem", list}, {"scrollViewRectTransform", Ref("List/Viewport/Rows")}});
    root.Add(Title("title_arena_rewards"));
    Node scroll("List", At(0, -30, w - 30, 820));
    ScrollRows(scroll, "List/", rows);
    root.Add(scroll);
    root.Add(CloseButton(w, h, {Call("", "OnCloseClick")}));
    return root.Json();
}

J ArenaBoard() {
    const std::string C = "Canvas/";
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(Node("Title", At(0, 470, 640, 80)).With(Fit(Text("", 50, "MiddleCenter", true, GOLD), 22)).With(Localized("title_arena_leaderboard")));
    Node content("Content", At(0, -20, 660, 860));
    content.With(Sliced("panel"));
    content.Add(Node("Empty", Fill(40)).With(Fit(Text("", 36, "MiddleCenter", true, PALE), 18)).With(Localized("msg_coming_soon")));
    canvas.Add(content);
    canvas.With({{"type", "ArenaLeaderBoard"}, {"Content", Ref(C + "Content")}});
    return Scene("ArenaLeaderBoard", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, BackKey(18).Json()});
}

// ------------------------------------------------------------------------------ the ranking

Node Stars(const std::string& name, Rect r, const std::string& path, J& refs, float size) {
    Node stars(name, r);
    for (int i = 0; i < 3; ++i) {
        // With size 28 the step is 34 and the stars stand at -34, 0 and 34, 96 wide in total. With
        // size 30 they take 102, so both sizes used below fit into the given width of 110.
        float x = (static_cast<float>(i) - 1) * (size + 6);
        stars.Add(Node(fmt::format("Slot{}", i + 1), At(x, 0, size, size)).With(Keep(Image("icon_star_empty"))));
        std::string star = fmt::format("Star{}", i + 1);
        // Unlike the hearts, the filled stars start hidden, so a group that has not been filled in
        // yet shows three empty stars. Only the filled ones go into refs.
        stars.Add(Node(star, At(x, 0, size, size)).With(Keep(Image("icon_star"))).Inactive());
        refs.push_back(Ref(path + star));
    }
    return stars;
}

Node BoardRows(const std::string& name, const std::string& path, bool withStars, J& refs) {
    Node board(name, At(0, -300, 660, BOARD_ROWS * BOARD_ROW_H + 20));
    board.With(Sliced("panel_dark"));
    for (int i = 0; i < BOARD_ROWS; ++i) {
        std::string row = fmt::format("Row{}", i + 1);
        std::string p = path + row + "/";
        // Spreads the rows evenly around the board's centre: the first lies at y = 225, the last
        // at -225, 50 apart. Each is 46 high, which leaves a gap of 4, and the board's extra 20
        // gives a margin at both ends.
        Node r(row, At(0, (BOARD_ROWS - 1) * BOARD_ROW_H / 2 - static_cast<float>(i) * BOARD_ROW_H, 640, BOARD_ROW_H - 4));
        r.With(Sliced("row_back"));
        r.Add(Value("Rank", At(-280, 0, 60, 40), 26, "MiddleCenter", GOLD, true));
        r.Add(Value("Name", At(-90, 0, 300, 40), 24, "MiddleLeft", "#ffffff", true));
        // Without stars the list stays empty, but the field is still written, so rows of both
        // boards have the same set of fields.
        J stars = J::array();
        if (withStars) r.Add(Stars("Stars", At(130, 0, 110, 34), p + "Stars/", stars, 28));
        r.Add(Value("Points", At(255, 0, 110, 40), 24, "MiddleRight", "#7fe3ff", true));
        r.With({{"type", "UIPVPRankRow"}, {"rank", Ref(p + "Rank")}, {"nickname", Ref(p + "Name")}, {"point", Ref(p + "Points")}, {"stars", stars}});
        // Rows start hidden, so a board that has no data yet shows its bare panel instead of blank
        // entries.
        board.Add(r.Inactive());
        // Drops the closing '/' to name the row itself: "Canvas/GlobalBoard/Row1/" becomes
        // "Canvas/GlobalBoard/Row1".
        refs.push_back(Ref(p.substr(0, p.size() - 1)));
    }
    return board;
}

J Ranking() {
    const std::string C = "Canvas/";
    const std::string K = C + "Card/";
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(Node("Title", At(0, 480, 600, 70)).With(Fit(Text("", 48, "MiddleCenter", true, GOLD), 22)).With(Localized("title_pvp_ranking")));
    // The league: medal and title.
    Node league("League", At(0, 370, 660, 130));
    league.Add(Node("Medal", At(-200, 0, 120, 120)).With(Keep(Image("pvp_medal_0"))));
    league.Add(Value("Name", At(60, 0, 380, 80), 48, "MiddleLeft", GOLD, true).With(DarkOutline()));
    canvas.Add(league);
    // The player's card: avatar, name, points against the next threshold, medals and stars of
    // this level and the next, and the rank reward on offer.
    Node card("Card", At(0, 160, 680, 270));
    card.With(Sliced("panel_purple"));
    card.Add(Node("Avatar", At(-260, 50, 110, 110)).With(Keep(Image("avatar_0"))));
    card.Add(Value("Name", At(-20, 90, 320, 50), 32, "MiddleLeft", "#ffffff", true));
    card.Add(Value("Rank", At(220, 90, 180, 44), 26, "MiddleRight", PALE, true));
    J starsNow = J::array(), starsNext = J::array();
    card.Add(Node("Badge", At(-120, 20, 80, 80)).With(Keep(Image("pvp_medal_0"))));
    card.Add(Stars("Stars", At(-120, -40, 110, 32), K + "Stars/", starsNow, 30));
    Node bar("Bar", At(60, 20, 220, 40));
    bar.With(Sliced("bar_bg"));
    // A filled image whose visible part grows with fillAmount. It starts at 0, so the bar is empty
    // until the component sets it through progressBarPoint; the points text is added after it and
    // stays readable on top.
    bar.Add(Node("Fill", Fill(4)).With({{"type", "Image"}, {"sprite", "bar_fill_gold"}, {"imageType", "Filled"}, {"fillMethod", "Horizontal"},
                                        {"fillAmount", 0}, {"catchesPointer", false}}));
    bar.Add(Value("Points", Fill(), 24, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    card.Add(bar);
    card.Add(Node("BadgeNext", At(240, 20, 80, 80)).With(Keep(Image("pvp_medal_1"))));
    // The next level's stars get a parent of their own so that groupStarNext can address them as
    // one group. Their path therefore runs through "Next/", which the current stars' path does
    // not.
    Node next("Next", At(240, -40, 110, 32));
    next.Add(Stars("Stars", At(0, 0, 110, 32), K + "Next/Stars/", starsNext, 30));
    card.Add(next);
    Node reward("RewardRank", At(40, -90, 520, 76));
    reward.With(Sliced("panel_dark"));
    reward.Add(Node("Title", At(-160, 0, 180, 60)).With(Fit(Text("", 26, "MiddleCenter", true, PALE), 14)).With(Localized("txt_rank_reward")));
    reward.Add(Node("Picture", At(-35, 0, 56, 56)).With(Keep(Image("reward_gold"))));
    reward.Add(Value("Amount", At(60, 0, 120, 56), 32, "MiddleLeft", GOLD, true).With(DarkOutline()));
    Node claim("Claim", At(188, 0, 130, 60));
    claim.With(Sliced("button_green", true)).With(Button({Call("Canvas", "ClaimRewardRank")}));
    claim.Add(Label("btn_claim", 28, "", Fill(6), true));
    reward.Add(claim);
    // The offer starts hidden. Its claim button calls ClaimRewardRank on the canvas, which carries
    // UIPVPRanking, so it needs no field in that component.
    card.Add(reward.Inactive());
    card.Add(RoundButton("Share", At(-280, -95, 72, 72), "icon_share"));
    canvas.Add(card);
    // The boards' tabs and panels.
    Node tabs("Tabs", At(0, -20, 660, 76));
    // The tab sprites and the boards' visibility have to agree at the start: Global has tab_on and
    // its board is active, League has tab_off and its board is hidden.
    tabs.Add(LabelButton("Global", At(-165, 0, 320, 70), "tab_on", "btn_rank_global", 30));
    tabs.Add(LabelButton("League", At(165, 0, 320, 70), "tab_off", "btn_rank_league", 30));
    canvas.Add(tabs);
    J global = J::array(), byLeague = J::array();
    canvas.Add(BoardRows("GlobalBoard", C + "GlobalBoard/", false, global));
    canvas.Add(BoardRows("LeagueBoard", C + "LeagueBoard/", true, byLeague).Inactive());
    // Lies at the same centre as the two boards and is visible from the start; with the rows still
    // hidden, the text stands on an empty panel.
    canvas.Add(Node("Loading", At(0, -300, 500, 80)).With(Fit(Text("", 34, "MiddleCenter", true, PALE), 16)).With(Localized("title_loading")));
    // Nodes are passed as refs, sprites by their bare names. The fields with Rank in btnRank,
    // contentRank and rowsRank take the league tab, board and rows, while txtRankUser is the rank
    // text on the player's card.
    canvas.With({{"type", "UIPVPRanking"},
                 {"btnGlobal", Ref(C + "Tabs/Global")},
                 {"btnRank", Ref(C + "Tabs/League")},
                 {"sprSelect", "tab_on"},
                 {"sprDeselect", "tab_off"},
                 {"contentGlobal", Ref(C + "GlobalBoard")},
                 {"contentRank", Ref(C + "LeagueBoard")},
                 {"loadingStatus", Ref(C + "Loading")},
                 {"txtCurrentRank", Ref(C + "League/Name")},
                 {"imgCurrentRank", Ref(C + "League/Medal")},
                 {"listSprRank", Medals()},
                 {"imgAvatarUser", Ref(K + "Avatar")},
                 {"txtNameUser", Ref(K + "Name")},
                 {"txtPointUser", Ref(K + "Bar/Points")},
                 {"txtRankUser", Ref(K + "Rank")},
                 {"progressBarPoint", Ref(K + "Bar/Fill")},
                 {"imgBadgeUser", Ref(K + "Badge")},
                 {"imgBadgeUserNext", Ref(K + "BadgeNext")},
                 {"listStarUser", starsNow},
                 {"listStarUserNext", starsNext},
                 {"groupStarNext", Ref(K + "Next")},
                 {"btnShare", Ref(K + "Share")},
                 {"rewardRank", Ref(K + "RewardRank")},
                 {"txtRewardRank", Ref(K + "RewardRank/Amount")},
                 {"imgRewardRank", Ref(K + "RewardRank/Picture")},
                 {"sprCoin", "reward_gold"},
                 {"sprCrystal", "reward_crystal"},
                 {"sprNormalChest", "reward_chest"},
                 {"sprEpicChest", "reward_chest_epic"},
                 {"rowsGlobal", global},
                 {"rowsRank", byLeague}});
    return Scene("PvPRanking", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, BackKey(17).Json()});
}

} // namespace

// Each entry is assigned, so a text already stored under the same path is replaced.
void ArenaFiles(std::map<std::string, std::string>& files) {
    files["scenes/ArenaHome.json"] = FileText(ArenaHome());
    files["scenes/ArenaLeaderBoard.json"] = FileText(ArenaBoard());
    files["templates/Popups/ArenaRewardPopup.json"] = FileText(RewardPopup());
    files["scenes/PvPRanking.json"] = FileText(Ranking());
}

} // namespace screengen
