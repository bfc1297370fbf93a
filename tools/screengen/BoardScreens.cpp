/*
 * Builds the leaderboard scene and the friend profile popup as JSON text, and supplies the button
 * and object through which another scene opens the board. BoardRow makes each line, for the two
 * scrolling boards as well as for the player's own row below them, and collects the paths its
 * component needs. The scene's component sits on a root object beside the canvas, and the tabs
 * call it there by name. Rows and the friend strip start out of sight, so the scene holds the
 * layout and the wiring but no board data.
 */
#include "tools/screengen/BoardScreens.h"

#include "tools/screengen/EconomyScreens.h"
#include "tools/screengen/HomeLayout.h"
#include "tools/screengen/ScreenParts.h"

#include <fmt/format.h>

namespace screengen {
namespace {

constexpr int ROWS = 50;
// The pitch of a row is 96 + 6 = 102, so the 50 rows need a table 5100 high.
constexpr float ROW_W = 660, ROW_H = 96, ROW_GAP = 6;

// Names typed by players show as typed: markup in them is never read as rich text.
J Plain(J text) {
    // Applied last, around Fit and Text, to the player, clan and friend names. Texts from the
    // translation tables and numbers do not need it.
    text["richText"] = false;
    return text;
}

J Medals() {
    J list = J::array();
    for (int m = 0; m < 5; ++m) list.push_back(fmt::format("pvp_medal_{}", m));
    return list;
}

// One row of a board at path; the player's own row when own is set.
Node BoardRow(const std::string& name, const std::string& path, Rect at, int rank, bool global, bool own) {
    Node row(name, at);
    // Own is tested first because the player's row is built with rank 0, which would also pass
    // rank <= 3 and take the look of the top three.
    row.With(Sliced(own ? "board_row_own" : rank <= 3 ? "board_row_top" : "board_row"));
    J stars = J::array();
    for (int s = 1; s <= 3; ++s) stars.push_back(Ref(fmt::format("{}/Medal/Star{}", path, s)));
    J fields = {{"type", "NewLeaerBoard"},
                {"topUser", rank - 1},
                {"Globla", global},
                {"CurrentUser", own},
                {"ava", "avatar_0"},
                {"name", Ref(path + "/Name")},
                {"avatar", Ref(path + "/Avatar")},
                {"btnAvatar", Ref(path + "/Avatar")},
                {"Level", Ref(path + "/Level")},
                {"Star", Ref(path + "/Star")},
                {"EndLess", Ref(path + "/Wave")},
                {"txtVip", Ref(path + "/Avatar/Vip")},
                {"star", stars},
                {"medal", Ref(path + "/Medal")},
                {"activeStar", "icon_star"},
                {"unActiveStar", "icon_star_empty"},
                {"typeMedal", Medals()},
                {"imgAvatarClan", Ref(path + "/Clan/Picture")},
                {"txtNameClan", Ref(path + "/Clan/Name")},
                {"ClickAvatar", Ref(path + "/Clan/Picture")}};
    // Each kind of row names only the nodes it has: the others have a Rank text, the own row has a
    // Login button and a fixed caption instead of a number. This choice and the two own checks
    // further down must stay in step, or a ref would point at no node.
    if (!own) fields["txtTop"] = Ref(path + "/Rank");
    else fields["loginFB"] = Ref(path + "/Login");
    row.With(fields);
    if (!own) row.Add(Node("Rank", At(-296, 0, 56, 50)).With(Fit(Text(std::to_string(rank), 32, "MiddleCenter", true, rank <= 3 ? GOLD : "#ffffff"), 16)));
    else row.Add(Node("You", At(-296, 0, 60, 50)).With(Fit(Text("", 26, "MiddleCenter", true, GOLD), 12)).With(Localized("txt_board_you")));
    Node avatar("Avatar", At(-228, 4, 68, 68));
    avatar.With(Keep(Image("avatar_0", true))).With(Button());
    avatar.Add(Node("Vip", Rect{{0.5f, 0}, {0.5f, 0}, {0, -6}, {80, 24}}).With(Fit(Text("", 18, "MiddleCenter", true, GOLD), 10)).With(DarkOutline()));
    row.Add(avatar);
    row.Add(Node("Name", Rect{{0.5f, 0.5f}, {0.5f, 0.5f}, {-94, 16}, {180, 38}}).With(Plain(Fit(Text("", 28, "MiddleLeft", true, "#ffffff"), 14))));
    Node clan("Clan", Rect{{0.5f, 0.5f}, {0.5f, 0.5f}, {-94, -22}, {180, 30}});
    clan.Add(Node("Picture", At(-76, 0, 28, 28)).With(Keep(Image("clan_badge", true))).With(Button()));
    // Stretched over the clan line but 36 narrower and shifted right by 18, which leaves the left
    // 36 of its 180 units to the badge.
    clan.Add(Node("Name", Rect{{0, 0}, {1, 1}, {18, 0}, {-36, 0}}).With(Plain(Fit(Text("", 20, "MiddleLeft", false, PALE), 10))));
    // Hidden at first, so a row without clan data shows no stray badge.
    row.Add(clan.Inactive());
    row.Add(Value("Level", At(40, 0, 70, 44), 30, "MiddleCenter", "#ffffff", true));
    row.Add(Value("Star", At(118, 0, 70, 44), 30, "MiddleCenter", GOLD, true));
    row.Add(Value("Wave", At(202, 0, 92, 44), 30, "MiddleCenter", "#9fd0ff", true));
    Node medal("Medal", At(286, 8, 56, 56));
    medal.With(Keep(Image("pvp_medal_0")));
    // One node per star, at x = -18, 0 and 18. The component gets the full and the empty sprite by
    // name, so a star changes its picture instead of covering a second node.
    for (int s = 1; s <= 3; ++s) medal.Add(Node(fmt::format("Star{}", s), At(-18.0f + 18.0f * static_cast<float>(s - 1), -34, 18, 18)).With(Keep(Image("icon_star_empty"))));
    row.Add(medal);
    // Spans x = 15 to 245 and so lies across the level, star and wave values; it is added last to
    // be on top of them.
    if (own) row.Add(LabelButton("Login", At(130, 0, 230, 70), "button_blue", "btn_login", 26));
    return row;
}

// A board panel: 50 rows in a scroll view, all hidden until the board's answer shows them.
Node BoardPanel(const std::string& name, bool global, J& rowRefs) {
    // Spells out where LeaderboardScene hangs the panel and where ScrollRows puts the table. The
    // row refs are built on it, so a change of either place has to be made here too.
    const std::string content = fmt::format("Canvas/Boards/{}/Viewport/Rows", name);
    Node table("Rows", Rect{{0.5f, 1}, {0.5f, 1}, {0, 0}, {ROW_W, ROWS * (ROW_H + ROW_GAP)}, {0.5f, 1}});
    for (int i = 0; i < ROWS; ++i) {
        std::string row = fmt::format("Row{}", i + 1);
        rowRefs.push_back(Ref(content + "/" + row));
        // Measured from the table's top edge: row 1 lies at y = -48, row 2 at -150 and row 50 at
        // -5046, its lower edge at -5094 inside the 5100.
        Rect at{{0.5f, 1}, {0.5f, 1}, {0, -ROW_H / 2 - static_cast<float>(i) * (ROW_H + ROW_GAP)}, {ROW_W, ROW_H}};
        table.Add(BoardRow(row, content + "/" + row, at, i + 1, global, false).Inactive());
    }
    Node panel(name, Fill());
    ScrollRows(panel, fmt::format("Canvas/Boards/{}/", name), table);
    // The country board starts hidden, in line with the sprites the scene gives the two tabs.
    if (!global) panel.Inactive();
    return panel;
}

Node Tab(const std::string& name, float x, const std::string& sprite, const std::string& key, const std::string& method) {
    Node tab(name, At(x, 0, 300, 76));
    // The target is the root object LeaderBoard, not the canvas. The method name is written into
    // the scene as text, which the compiler cannot check against the component.
    tab.With(Sliced(sprite, true)).With(Button({Call("LeaderBoard", method)}));
    tab.Add(Label(key, 32, "", Fill(10), true));
    return tab;
}

J ShipSprites() {
    J list = J::array();
    for (int ship = 1; ship <= 10; ++ship) list.push_back(fmt::format("ship{}_body", ship));
    return list;
}

// The friend strip: five friends sliding in from the left; a slot opens the friend's profile.
Node FriendStrip() {
    const std::string at = "Canvas/FriendStrip";
    J slots = J::array(), avatars = J::array(), names = J::array();
    // The strip waits W to the left of its place in the middle. The Friends button calls
    // ShowRanked on this node.
    Node strip("FriendStrip", At(-W, 250, 680, 250));
    strip.With(Sliced("panel"));
    strip.Add(Node("Title", At(-60, 92, 420, 50)).With(Fit(Text("", 34, "MiddleCenter", true, GOLD), 16)).With(Localized("txt_board_friends")));
    Node close("Close", At(300, 92, 70, 70));
    close.With(Image("button_close", true)).With({{"type", "EventClickButton"}});
    strip.Add(close);
    for (int n = 1; n <= 5; ++n) {
        std::string slot = fmt::format("Slot{}", n);
        // The three lists grow together, so the same index means the same friend slot in each.
        slots.push_back(Ref(at + "/" + slot));
        avatars.push_back(Ref(at + "/" + slot + "/Avatar"));
        names.push_back(Ref(at + "/" + slot + "/Name"));
        // Puts the slots at -264, -132, 0, 132 and 264; at a width of 120 they have gaps of 12 and
        // stay inside the strip's 680.
        Node s(slot, At(-264.0f + 132.0f * static_cast<float>(n - 1), -24, 120, 150));
        s.With(Sliced("frame", true)).With({{"type", "EventClickButton"}});
        s.Add(Node("Avatar", At(0, 16, 88, 88)).With(Keep(Image("avatar_0"))));
        s.Add(Node("Name", At(0, -52, 112, 30)).With(Plain(Fit(Text("", 20, "MiddleCenter", true, "#ffffff"), 10))));
        strip.Add(s);
    }
    strip.With({{"type", "GroupFriendsView"}, {"btnClose", Ref(at + "/Close")}, {"listFriend", slots}, {"avataList", avatars}, {"nameList", names}});
    return strip;
}

// The profile popup of a friend.
J ProfilePopup() {
    const float w = 560, h = 700;
    // These paths start at the popup's root. Those ending in "/Value" depend on the line names in
    // the table below, so a renamed line needs its path changed here.
    Node root = PopupRoot("UIProfileFriend", w, h,
                          {{"imgAvatar", Ref("Avatar")}, {"txtName", Ref("Name")}, {"txtCampaign", Ref("Level/Value")}, {"txtEndless", Ref("Wave/Value")},
                           {"imgSpaceship", Ref("Ship")}, {"txtLimit", Ref("Limit/Value")}, {"txtPower", Ref("Power/Value")},
                           {"txtCombat", Ref("Combat/Value")}, {"btnClose", Ref("Close")}, {"listSpaceship", ShipSprites()}});
    root.Add(Title("title_friend_profile"));
    root.Add(Node("Avatar", At(-150, 170, 140, 140)).With(Keep(Image("avatar_0"))));
    root.Add(Node("Name", At(60, 190, 300, 56)).With(Plain(Fit(Text("", 38, "MiddleLeft", true, "#ffffff"), 18))));
    root.Add(Node("ShipLabel", At(60, 140, 300, 36)).With(Fit(Text("", 24, "MiddleLeft", false, PALE), 12)).With(Localized("txt_profile_ship")));
    root.Add(Node("Ship", At(150, 60, 120, 120)).With(Keep(Image("ship3_body"))));
    struct Line {
        const char* name;
        const char* key;
    };
    float y = 40;
    for (const Line& l : {Line{"Level", "txt_board_level"}, Line{"Wave", "txt_board_wave"}, Line{"Limit", "txt_board_limit"},
                          Line{"Power", "txt_board_power"}, Line{"Combat", "txt_board_combat"}}) {
        Node line(l.name, At(-70, y, 340, 56));
        line.With(Sliced("panel_dark"));
        line.Add(Node("Label", Rect{{0, 0}, {1, 1}, {-50, 0}, {-120, 0}}).With(Fit(Text("", 26, "MiddleLeft", false, PALE), 12)).With(Localized(l.key)));
        line.Add(Value("Value", Rect{{1, 0}, {1, 1}, {-60, 0}, {120, 0}}, 30, "MiddleCenter", GOLD, true));
        root.Add(line);
        // Steps by the line height of 56 plus a gap of 10: the five lines lie at y = 40, -26, -92,
        // -158 and -224.
        y -= 66;
    }
    root.Add(CloseButton(w, h));
    return root.Json();
}

J LeaderboardScene() {
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(Node("Title", At(0, 440, 520, 70)).With(Fit(Text("", 48, "MiddleCenter", true, GOLD), 24)).With(Localized("title_leaderboard")).With(DarkOutline()));
    Node tabs("Tabs", At(0, 360, 640, 80));
    tabs.Add(Tab("Global", -160, "board_tab_on", "txt_board_global", "ButtonGloabal"));
    tabs.Add(Tab("Country", 160, "board_tab_off", "txt_board_country", "ButtonFre"));
    canvas.Add(tabs);
    Node header("Header", At(0, 296, ROW_W, 40));
    // The x values repeat those of the cells in BoardRow, and the header is as wide as a row, so
    // each caption stands above its column. Move a column in both places.
    auto column = [&](const char* name, float x, float w, const char* key) {
        header.Add(Node(name, At(x, 0, w, 36)).With(Fit(Text("", 22, "MiddleCenter", false, PALE), 11)).With(Localized(key)));
    };
    column("Rank", -296, 60, "txt_board_rank");
    column("Name", -94, 180, "txt_board_name");
    column("Level", 40, 80, "txt_board_level");
    column("Star", 118, 80, "txt_board_stars");
    column("Wave", 202, 92, "txt_board_wave");
    column("Medal", 286, 80, "txt_board_medal");
    canvas.Add(header);
    J globalRows = J::array(), countryRows = J::array();
    Node boards("Boards", At(0, -60, ROW_W + 20, 680));
    boards.With(Sliced("panel_dark"));
    boards.Add(BoardPanel("Global", true, globalRows));
    boards.Add(BoardPanel("Country", false, countryRows));
    canvas.Add(boards);
    // Rank 0 and own give the row its own look and the login button; the real rank is shown by the
    // separate Rank value below. It reuses BoardRow so that its columns line up with the boards.
    canvas.Add(BoardRow("Player", "Canvas/Player", At(0, -460, ROW_W, ROW_H + 10), 0, true, true));
    Node rank("Rank", At(-110, -560, 420, 56));
    rank.Add(Node("Label", Rect{{0, 0}, {1, 1}, {-50, 0}, {-100, 0}}).With(Fit(Text("", 28, "MiddleRight", true, PALE), 14)).With(Localized("txt_your_rank")));
    rank.Add(Value("Value", Rect{{1, 0}, {1, 1}, {-50, 0}, {100, 0}}, 34, "MiddleCenter", GOLD, true));
    canvas.Add(rank);
    canvas.Add(Value("Country", At(-300, -560, 80, 40), 24, "MiddleCenter", PALE, true));
    canvas.Add(LabelButton("Share", At(230, -560, 200, 70), "button_green", "btn_share", 30));
    canvas.Add(RoundButton("Back", At(-300, 515, 88, 88), "", {Call("BackButton", "HandlerClick")}, "button_back"));
    canvas.Add(RoundButton("Friends", At(300, 440, 88, 88), "icon_friends", {Call("Canvas/FriendStrip", "ShowRanked")}));
    // Added after the rest of the canvas so that it slides in over the boards.
    canvas.Add(FriendStrip());
    // Each board is passed twice, as the panel and as its srcall or srcfr. The row lists must have
    // been filled by the BoardPanel calls before this point.
    J screen = {{"type", "ManagerLeaderBoard"},
                {"global", Ref("Canvas/Tabs/Global")},
                {"Fre", Ref("Canvas/Tabs/Country")},
                {"sprSelect", "board_tab_on"},
                {"sprUnselect", "board_tab_off"},
                {"GLOBLA", Ref("Canvas/Boards/Global")},
                {"FRE", Ref("Canvas/Boards/Country")},
                {"srcall", Ref("Canvas/Boards/Global")},
                {"srcfr", Ref("Canvas/Boards/Country")},
                {"us", Ref("Canvas/Player")},
                {"txtRank", Ref("Canvas/Rank/Value")},
                {"btnShare", Ref("Canvas/Share")},
                {"ListGloabal", globalRows},
                {"Country", Ref("Canvas/Country")},
                {"ListFre", countryRows}};
    // The object's name is the target of the tabs' calls; renaming it would cut them off.
    J manager = {{"name", "LeaderBoard"}, {"components", J::array({screen})}};
    return Scene("LeaderBoard", {CameraObject(), canvas.Json(), manager, BackKey(1).Json()});
}

} // namespace

void AddBoardEntries(Node& canvas) {
    // The click goes to the object named Boards, which BoardEntryObject makes, so a scene that
    // takes this button needs that object too.
    Node b = RoundButton("Leaderboard", HomeButtonRect("Leaderboard"), "icon_ranking", {Call("Boards", "ShowLeaderboard")});
    b.Add(Node("Label", HomeCaption("Leaderboard", 0)).With(Fit(Text("", 22, "MiddleCenter", true, GOLD), 11)).With(Localized("btn_ranking")));
    canvas.Add(b);
}

J BoardEntryObject() { return {{"name", "Boards"}, {"components", J::array({{{"type", "LeaderboardEntry"}}})}}; }

void BoardFiles(std::map<std::string, std::string>& files) {
    files["scenes/LeaderBoard.json"] = FileText(LeaderboardScene());
    files["templates/Popups/UIProfileFriend.json"] = FileText(ProfilePopup());
}

} // namespace screengen
