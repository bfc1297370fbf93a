/*
 * Builds the JSON for four popup templates and the world leaderboard scene, and adds the matching
 * entry buttons to the home canvas. The popups are Node trees that start from PopupRoot, while the
 * board is put together from world objects with sprites, text meshes and colliders. Components
 * find other objects through Ref paths, plain strings counted from the popup root or the scene, so
 * renaming or moving an object means changing the paths that lead to it. SocialFiles runs the
 * builders and stores each text under its resource path. The home buttons call methods on the
 * object that SocialEntryObject returns, so a scene needs both.
 */
#include "tools/screengen/SocialScreens.h"

#include "tools/screengen/EconomyScreens.h"
#include "tools/screengen/HomeLayout.h"
#include "tools/screengen/ScreenParts.h"

#include <fmt/format.h>

namespace screengen {
namespace {

// The invite tiers as the reward panel shows them: friends needed and what the tier pays.
struct InviteTier {
    // Written into the row's text as the replacement value of txt_invite_x_friends.
    int friends;
    // Gold is shown for each tier; a zero in crystals or chests leaves out that icon and its
    // count.
    int gold, crystals, chests;
    // Changes only the chest picture, not the number of chests.
    bool epic;
};
// The order is that of the rows: TIERS[0] fills Tier1 and TIERS[3] fills Tier4. The loops in
// LoginRewardPopup run from 1 to 4, so a change in the number of tiers has to be made there too.
constexpr InviteTier TIERS[4] = {{1, 1000, 0, 0, false}, {3, 3000, 2, 1, false}, {10, 10000, 10, 2, false}, {20, 30000, 20, 1, true}};

// Names typed by players show as typed: markup in them is never read as rich text.
J Plain(J text) {
    // The argument is a copy, so the caller's component stays as it was. It serves both the canvas
    // texts and the world texts, since both are given the same richText key.
    text["richText"] = false;
    return text;
}

J NicknamePopup() {
    const float w = 600, h = 600;
    // The paths are resolved by name, so they must match the nodes added below. Input's own
    // component also writes Input/Text, not Text: paths start at the popup root, not at the node
    // that holds them.
    Node root = PopupRoot("UIInputName", w, h,
                          {{"btnOk", Ref("Ok")}, {"btnFacebook", Ref("Login")}, {"inputName", Ref("Input")}, {"txtError", Ref("Error")}});
    root.Add(Title("title_nickname"));
    root.Add(Node("Avatar", At(0, 130, 130, 130)).With(Keep(Image("avatar_1"))));
    Node input("Input", At(0, 0, 480, 90));
    // The text and the placeholder are separate children with the same margin, so the hint stands
    // where the typed name will appear. Input is limited to 16 characters.
    input.With(Sliced("panel_dark", true)).With({{"type", "InputField"}, {"textComponent", Ref("Input/Text")}, {"placeholder", Ref("Input/Hint")}, {"characterLimit", 16}});
    input.Add(Node("Text", Fill(14)).With(Plain(Fit(Text("", 40, "MiddleCenter", true, "#ffffff"), 20))));
    input.Add(Node("Hint", Fill(14)).With(Fit(Text("", 30, "MiddleCenter", false, PALE), 14)).With(Localized("txt_enter_nickname")));
    root.Add(input);
    root.Add(Value("Error", At(0, -75, 540, 50), 28, "MiddleCenter", "#ff8a7a", true));
    root.Add(LabelButton("Ok", At(0, -160, 260, 90), "button_green", "btn_ok", 38));
    root.Add(LabelButton("Login", At(0, -255, 320, 76), "button_blue", "btn_login", 32));
    // This popup's fields hold no reference to the close button, so the click is wired on the
    // button itself. The other popups here pass btnClose instead and give the button no call.
    root.Add(CloseButton(w, h, {Call("", "OnCloseClick")}));
    return root.Json();
}

J LoginPopup() {
    const float w = 560, h = 460;
    // Neither button carries a call of its own; these two references are what links them to the
    // popup component.
    Node root = PopupRoot("PopupLoginFB", w, h, {{"btnLogin", Ref("Login")}, {"btnClose", Ref("Close")}});
    root.Add(Title("title_social_login"));
    root.Add(Node("Icon", At(0, 50, 140, 140)).With(Keep(Image("icon_login"))));
    root.Add(Node("Text", At(0, -60, 480, 70)).With(Fit(Text("", 28, "MiddleCenter", false, PALE), 14)).With(Localized("txt_login_reward")));
    root.Add(LabelButton("Login", At(0, -155, 300, 90), "button_blue", "btn_login", 38));
    root.Add(CloseButton(w, h));
    return root.Json();
}

J LoginRewardPopup() {
    const float w = 660, h = 940;
    J claims = J::array(), claimImages = J::array(), golds = J::array();
    // Only path strings are gathered here, before the rows exist; the second loop must create the
    // same names. The button and its image are the same node, because LabelButton puts the face
    // and the Button component side by side.
    for (int t = 1; t <= 4; ++t) {
        std::string row = fmt::format("Tiers/Tier{}", t);
        claims.push_back(Ref(row + "/Claim"));
        claimImages.push_back(Ref(row + "/Claim"));
        golds.push_back(Ref(row + "/Icon"));
    }
    // The sprite pairs are the two looks of a row. The rows below are built with button_grey and
    // reward_gold_off, the disabled pair, so a row looks locked until something changes it.
    Node root = PopupRoot("UILoginFBReward", w, h,
                          {{"listBtnClaim", claims}, {"listImgClaim", claimImages}, {"listImgGold", golds}, {"btnLogin", Ref("Login")},
                           {"txtLogin", Ref("Login/Label")}, {"goldFB", Ref("Login/FirstReward")}, {"sprEnable", "button_green"},
                           {"sprDisable", "button_grey"}, {"sprGoldEnable", "reward_gold"}, {"sprGoldDisable", "reward_gold_off"},
                           {"txtFriend", Ref("Friends/Count")}, {"btnClose", Ref("Close")}});
    root.Add(Title("title_invite_friends"));
    Node friends("Friends", At(0, 330, 560, 70));
    friends.With(Sliced("panel_dark"));
    friends.Add(Node("Label", Rect{{0, 0}, {1, 1}, {-60, 0}, {-160, -8}}).With(Fit(Text("", 30, "MiddleLeft", true, PALE), 14)).With(Localized("txt_invited_friends")));
    friends.Add(Value("Count", Rect{{1, 0}, {1, 1}, {-70, 0}, {120, -8}}, 38, "MiddleCenter", GOLD, true));
    root.Add(friends);
    Node tiers("Tiers", At(0, 20, 600, 520));
    for (int t = 1; t <= 4; ++t) {
        const InviteTier& tier = TIERS[t - 1];
        // Rows are 130 apart and 118 high, which leaves a gap of 12. Their centres are 195, 65,
        // -65 and -195, so the outer edges reach 254 either way, inside the 260 that half of Tiers
        // offers.
        Node row(fmt::format("Tier{}", t), At(0, 195 - (t - 1) * 130.0f, 590, 118));
        row.With(Sliced("panel_dark"));
        row.Add(Node("Icon", At(-235, 0, 96, 96)).With(Image("reward_gold_off")));
        // The negative size is taken off the row's own: 590 - 330 leaves a width of 260 centred on
        // -40, from -170 to 90. That clears the icon, which ends at -187, and the claim button,
        // which begins at 130.
        row.Add(Node("Friends", Rect{{0, 0}, {1, 1}, {-40, 24}, {-330, -64}}).With(Fit(Text("", 28, "MiddleLeft", true, "#ffffff"), 14))
                    .With({{"type", "LocalizedText"}, {"key", "txt_invite_x_friends"}, {"replaceValue", std::to_string(tier.friends)}}));
        // What the tier pays: gold, then crystals and chests each with its icon.
        row.Add(Node("Gold", Rect{{0, 0}, {1, 1}, {-40, -22}, {-330, -64}}).With(Text(Thousands(tier.gold), 28, "MiddleLeft", true, GOLD)));
        // Crystals and chests have fixed columns, so they line up from row to row and a missing
        // one leaves a gap. Tier 1 shows gold alone; tier 4 shows 30,000, x20 and x1 with the epic
        // chest.
        if (tier.crystals > 0) {
            row.Add(Node("Crystal", At(-45, -22, 36, 36)).With(Keep(Image("reward_crystal"))));
            row.Add(Node("Crystals", At(-2, -22, 50, 36)).With(Text(fmt::format("x{}", tier.crystals), 24, "MiddleLeft", true, "#ffffff")));
        }
        if (tier.chests > 0) {
            row.Add(Node("Chest", At(45, -22, 40, 40)).With(Keep(Image(tier.epic ? "reward_chest_epic" : "reward_chest"))));
            row.Add(Node("Chests", At(86, -22, 40, 36)).With(Text(fmt::format("x{}", tier.chests), 24, "MiddleLeft", true, "#ffffff")));
        }
        // The node's name is part of the paths gathered above, and the grey face is the same
        // sprite as sprDisable.
        row.Add(LabelButton("Claim", At(205, 0, 150, 80), "button_grey", "btn_claim", 30));
        tiers.Add(row);
    }
    root.Add(tiers);
    // LabelButton names its text child Label, which is what the path Login/Label relies on.
    Node login = LabelButton("Login", At(0, -375, 340, 96), "button_blue", "btn_login", 38);
    // The badge is a child of the login button, so it moves with it and is found as
    // Login/FirstReward. Centred at 150, 46 on a button of 340 by 96, it hangs over the top right
    // corner. Its amount is fixed text and does not come from TIERS.
    Node badge("FirstReward", At(150, 46, 150, 56));
    badge.With(Sliced("ribbon_gold", false));
    badge.Add(Node("Icon", At(-44, 0, 44, 44)).With(Keep(Image("reward_gold"))));
    badge.Add(Node("Amount", Rect{{0, 0}, {1, 1}, {18, 0}, {-60, 0}}).With(Text("1,000", 26, "MiddleCenter", true, "#2a1a00")));
    login.Add(badge);
    root.Add(login);
    // Fits the space between the tiers, which end at y -240, and the login button, which starts at
    // -327: 60 high around -275, it covers -245 to -305.
    root.Add(LabelButton("Invite", At(0, -275, 300, 60), "button_green", "btn_invite_fr", 28, {Call("", "ClickInvite")}));
    root.Add(CloseButton(w, h));
    return root.Json();
}

J InvitePopup() {
    // At a height of 1000 the popup still sits in the middle: 500 + 4 is below the 520 that
    // PopupRoot allows. Above 1032 it would be moved down, and its contents with it.
    const float w = 640, h = 1000, rowH = 96;
    const int rows = 50;
    J list = J::array();
    // Viewport is the node that ScrollRows inserts between the list and its rows, so it belongs in
    // the path although it is not created in this function.
    for (int i = 0; i < rows; ++i) list.push_back(Ref(fmt::format("List/Viewport/Rows/Row{}", i + 1)));
    Node root = PopupRoot("UiInviteFr", w, h,
                          {{"btnClose", Ref("Close")}, {"btnInvite", Ref("Invite")}, {"listtop", list}, {"txtInvited", Ref("Invited/Count")}});
    root.Add(Title("title_invite_friends"));
    Node invited("Invited", At(0, 380, 560, 60));
    invited.With(Sliced("panel_dark"));
    invited.Add(Node("Label", Rect{{0, 0}, {1, 1}, {-60, 0}, {-160, -8}}).With(Fit(Text("", 28, "MiddleLeft", true, PALE), 14)).With(Localized("txt_invited_friends")));
    invited.Add(Value("Count", Rect{{1, 0}, {1, 1}, {-70, 0}, {120, -8}}, 34, "MiddleCenter", GOLD, true));
    root.Add(invited);
    // Anchored and pivoted at its top, so the list opens on row 1 and grows downwards. The height
    // covers all rows with their gaps: 50 * 104 = 5200.
    Node table("Rows", Rect{{0.5f, 1}, {0.5f, 1}, {0, 0}, {w - 60, rows * (rowH + 8)}, {0.5f, 1}});
    for (int i = 0; i < rows; ++i) {
        std::string name = fmt::format("Row{}", i + 1);
        std::string path = "List/Viewport/Rows/" + name;
        // Half a step of 104 puts the first centre at -52, then -156 and so on. Row 50 is centred
        // at -5148 and ends at -5196, just inside the table.
        Node row(name, Rect{{0.5f, 1}, {0.5f, 1}, {0, -52 - static_cast<float>(i) * (rowH + 8)}, {w - 60, rowH}});
        // The gold frame belongs to the first place, not to a particular player.
        row.With(Sliced(i == 0 ? "frame_gold" : "frame", true));
        J stars = J::array(), medals = J::array();
        for (int st = 1; st <= 3; ++st) stars.push_back(Ref(fmt::format("{}/Medal/Star{}", path, st)));
        for (int m = 0; m < 5; ++m) medals.push_back(fmt::format("pvp_medal_{}", m));
        // References use the full path from the popup root, although the component sits on the row
        // itself. The avatar serves twice, as the picture and as the button that shows the
        // profile, so its node needs both an image and a Button.
        row.With({{"type", "UserFrFacebook"}, {"top", i + 1}, {"name", Ref(path + "/Name")}, {"Level", Ref(path + "/Level")}, {"Star", Ref(path + "/Star")},
                  {"EndLess", Ref(path + "/Wave")}, {"txtTop", Ref(path + "/Rank")}, {"avatar", Ref(path + "/Avatar")}, {"txtVip", Ref(path + "/Vip")},
                  {"btnShowProfile", Ref(path + "/Avatar")}, {"btnLogin", Ref(path + "/Login")}, {"star", stars}, {"medal", Ref(path + "/Medal")},
                  {"activeStar", "icon_star"}, {"unActiveStar", "icon_star_empty"}, {"UserBorder", "frame_own"}, {"typeMedal", medals}});
        row.Add(Node("Rank", At(-258, 0, 50, 50)).With(Text(std::to_string(i + 1), 30, "MiddleCenter", true, GOLD)));
        row.Add(Node("Avatar", At(-195, 0, 72, 72)).With(Keep(Image("avatar_0", true))).With(Button()));
        row.Add(Node("Name", At(-45, 18, 220, 40)).With(Plain(Fit(Text("", 28, "MiddleLeft", true, "#ffffff"), 14))));
        row.Add(Node("LevelLabel", At(-120, -20, 70, 30)).With(Fit(Text("", 20, "MiddleLeft", false, PALE), 10)).With(Localized("txt_board_level")));
        row.Add(Value("Level", At(-60, -20, 50, 30), 22, "MiddleLeft", "#ffffff", true));
        row.Add(Value("Vip", At(10, -20, 80, 30), 22, "MiddleLeft", GOLD, true));
        Node medal("Medal", At(95, 10, 52, 52));
        medal.With(Keep(Image("pvp_medal_0")));
        // Three small stars at x -17, 0 and 17 under the medal; the names Star1 to Star3 must
        // match the references collected in stars.
        for (int st = 1; st <= 3; ++st) medal.Add(Node(fmt::format("Star{}", st), At(-17.0f + 17.0f * static_cast<float>(st - 1), -32, 16, 16)).With(Keep(Image("icon_star_empty"))));
        row.Add(medal);
        row.Add(Node("StarIcon", At(150, 0, 36, 36)).With(Keep(Image("icon_star"))));
        row.Add(Value("Star", At(192, 0, 50, 40), 24, "MiddleLeft", GOLD, true));
        row.Add(Value("Wave", At(255, 0, 56, 40), 24, "MiddleCenter", "#9fd0ff", true));
        // Reaches from x 68 to the right edge, over the medal, star and wave columns, so it starts
        // inactive to leave them visible.
        row.Add(LabelButton("Login", At(180, 0, 224, 66), "button_blue", "btn_login", 26).Inactive());
        // Rows are written inactive, so a list with fewer than 50 entries need not show empty
        // frames. The popup reaches them through listtop.
        row.Inactive();
        table.Add(row);
    }
    Node scroll("List", At(0, -20, w - 40, 700));
    // The second argument must be the list's own path with its slash, since ScrollRows puts it in
    // front of the viewport and content references. The window of 700 shows between six and seven
    // rows at a time.
    ScrollRows(scroll, "List/", table);
    root.Add(scroll);
    root.Add(LabelButton("Invite", At(0, -420, 340, 100), "button_green", "btn_invite_fr", 38));
    root.Add(CloseButton(w, h));
    return root.Json();
}

// ---------------------------------------------------------------- the world boards

J Pos(float x, float y, float z = 0) { return J::array({x, y, z}); }

// With a size the sprite is drawn sliced and stretched to it, in world units; without one no draw
// mode or size is written, and callers shrink the picture through the object's scale.
J Sprite(const std::string& sprite, int order, J size = nullptr) {
    J s = {{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingOrder", order}};
    if (!size.is_null()) {
        s["drawMode"] = "Sliced";
        s["size"] = size;
    }
    return s;
}

// Sizes, colours and order vary, but the outline is the same for all world text. The order has to
// be higher than that of the panel behind, or the text is hidden.
J Mesh(const std::string& text, float size, int order, const std::string& align = "MiddleCenter", J color = J::array({1, 1, 1, 1}),
       bool bold = false) {
    return {{"type", "WorldText"}, {"text", text}, {"fontSize", size}, {"alignment", align}, {"sortingOrder", order}, {"color", color},
            {"bold", bold}, {"outlineWidth", 2}};
}

// The world objects have no canvas buttons; this trigger area is what a finger can hit, so callers
// give it the size of the sprite it covers.
J Box(float w, float h) { return {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", J::array({w, h})}}; }

// Children and the active flag are written only when they differ from the default, so an object
// without an active key is active.
J WorldObject(const std::string& name, J position, std::vector<J> components, std::vector<J> children = {}, bool active = true) {
    J o = {{"name", name}, {"position", position}, {"components", components}};
    if (!children.empty()) o["children"] = children;
    if (!active) o["active"] = false;
    return o;
}


// World objects take colours as numbers from 0 to 1. This is GOLD rounded: #ffd23f is 255, 210,
// 63, which divided by 255 gives about 1, 0.82, 0.25. PALE_COLOUR follows PALE in the same way.
const J GOLD_COLOUR = J::array({1, 0.82, 0.25, 1});
const J PALE_COLOUR = J::array({0.72, 0.78, 0.9, 1});

// Row n of the board (0-based), the player's own row when n is -1.
J BoardRow(int n, const std::string& path, float y) {
    // Names count from 1 while n counts from 0: n = 0 gives Row1. WorldBoardScene builds the same
    // names for its references.
    std::string name = n < 0 ? "Player" : fmt::format("Row{}", n + 1);
    std::string at = path + "/" + name;
    // The x values of Name, Star and Wave are repeated in the scene's Header, so a column has to
    // be moved in both places. Order 12 keeps the contents above the row's panel at 10.
    std::vector<J> children = {
            WorldObject("Rank", Pos(-2.95f, 0), {Mesh(n < 0 ? "" : std::to_string(n + 1), 34, 12, "MiddleCenter", GOLD_COLOUR, true)}),
            WorldObject("Avatar", Pos(-2.3f, 0), {Sprite("avatar_0", 12)}),
            WorldObject("Name", Pos(-1.8f, 0.14f), {Plain(Mesh("", 28, 12, "MiddleLeft", J::array({1, 1, 1, 1}), true))}),
            WorldObject("Level", Pos(-1.8f, -0.2f), {Mesh("", 22, 12, "MiddleLeft", PALE_COLOUR)}),
            WorldObject("StarIcon", Pos(0.95f, 0), {Sprite("icon_star", 12)}),
            WorldObject("Star", Pos(1.5f, 0), {Mesh("", 28, 12, "MiddleCenter", GOLD_COLOUR, true)}),
            WorldObject("Wave", Pos(2.55f, 0), {Mesh("", 28, 12, "MiddleCenter", J::array({0.6, 0.9, 1, 1}), true)})};
    // The pictures are drawn at half and two fifths of their size.
    children[1]["scale"] = J::array({0.5, 0.5, 1});
    // The indices are places in the list above, 1 for Avatar and 4 for StarIcon; an object
    // inserted before them would shift the scaling to the wrong one.
    children[4]["scale"] = J::array({0.4, 0.4, 1});
    J row = {{"type", "leaderboad"}, {"name", Ref(at + "/Name")}, {"star", Ref(at + "/Star")}, {"Endlesss", Ref(at + "/Wave")},
             {"Level", Ref(at + "/Level")}, {"avatar", Ref(at + "/Avatar")}, {"ava", "avatar_0"}};
    std::vector<J> comps = {Sprite(n < 0 ? "panel_gold" : "panel_dark", 10, J::array({6.6, 0.8})), Box(6.6f, 0.8f), row};
    // Only ranked rows open the detail panel, each handing over itself; the player's own row has
    // no such component.
    if (n >= 0) comps.push_back({{"type", "ShowDetailUser"}, {"infor", Ref(at)}});
    // The player's row is active from the start, while ranked rows begin inactive.
    return WorldObject(name, Pos(0, y), comps, children, n < 0);
}

J WorldBoardScene() {
    const std::string content = "Board/Content";
    std::vector<J> rows;
    J rowRefs = J::array();
    // Rows are 0.8 high and 0.9 apart, so row 1 is at y 0 of Content and row 40 at -35.1. The
    // references keep the same order as the rows.
    for (int n = 0; n < 40; ++n) {
        rows.push_back(BoardRow(n, content, -0.9f * static_cast<float>(n)));
        rowRefs.push_back(Ref(fmt::format("{}/Row{}", content, n + 1)));
    }
    J demoComp = {{"type", "demo"}, {"listLD", rowRefs}, {"uesr", Ref("Board/Player")}};
    // Each tab is a blue button with a green copy, On, over it; switching On shows which tab is
    // chosen. The orders 14, 15 and 16 keep the label readable above either face.
    auto tab = [](const std::string& name, float x, const std::string& key, bool on) {
        return WorldObject(name, Pos(x, 0), {Sprite("button_blue", 14, J::array({2.05, 0.8})), Box(2.05f, 0.8f), {{"type", "EventClickButton"}}},
                           {WorldObject("Label", Pos(0, 0), {Mesh("", 30, 16, "MiddleCenter", J::array({1, 1, 1, 1}), true), Localized(key)}),
                            WorldObject("On", Pos(0, 0), {Sprite("button_green", 15, J::array({2.05, 0.8}))}, {}, on)});
    };
    J tabs = WorldObject("Tabs", Pos(0, 3.95f), {},
                         {tab("Global", -2.2f, "txt_board_global", true), tab("Friends", 0, "txt_board_friends", false),
                          tab("Local", 2.2f, "txt_board_local", false)});
    // The manager gets the tabs and, separately, their On objects, so it can tell what was tapped
    // from what marks the choice. Content is the object that scrolls.
    J manager = {{"type", "LeaderBoardManager"},   {"a", Ref("Board")},
                 {"friends", Ref("Board/Tabs/Friends")}, {"global", Ref("Board/Tabs/Global")},
                 {"local", Ref("Board/Tabs/Local")},     {"spriteFriends", Ref("Board/Tabs/Friends/On")},
                 {"spriteGlobal", Ref("Board/Tabs/Global/On")}, {"spriteLocal", Ref("Board/Tabs/Local/On")},
                 {"scrollrect", Ref(content)},          {"countfr", 0}};
    J header = WorldObject("Header", Pos(0, 3.25f), {},
                           {WorldObject("Name", Pos(-1.8f, 0), {Mesh("", 24, 12, "MiddleLeft", PALE_COLOUR), Localized("txt_board_name")}),
                            WorldObject("Star", Pos(1.5f, 0), {Mesh("", 24, 12, "MiddleCenter", PALE_COLOUR), Localized("txt_board_stars")}),
                            WorldObject("Wave", Pos(2.55f, 0), {Mesh("", 24, 12, "MiddleCenter", PALE_COLOUR), Localized("txt_board_wave")})});
    // The rows, dragged up and down by the finger (the drag reaches the board's tab bar).
    J list = WorldObject("Content", Pos(0, 2.6f), {}, rows);
    // The player's row hangs under Board, not under Content, so it stays in place at y -4.7 while
    // the ranked rows scroll.
    J board = WorldObject("Board", Pos(0, 0),
                          {Sprite("panel", 2, J::array({7.0, 10.6})), demoComp, manager},
                          {WorldObject("Title", Pos(0, 4.85f), {Mesh("", 44, 16, "MiddleCenter", GOLD_COLOUR, true), Localized("title_leaderboard")}),
                           tabs, header, list, BoardRow(-1, "Board", -4.7f)});
    // The detail panel waits below the screen and rises to y 0 for a row.
    J shipList = J::array();
    // The list starts at 0 and the ships at 1, so ship1_body is entry 0 and ship10_body entry 9.
    for (int s = 1; s <= 10; ++s) shipList.push_back(fmt::format("ship{}_body", s));
    J panelFields = {{"type", "ButonClose"},
                     {"name", Ref("Show/Panel/Name")},
                     {"star", Ref("Show/Panel/Star")},
                     {"Endlesss", Ref("Show/Panel/Wave")},
                     {"Level", Ref("Show/Panel/Level")},
                     {"limit", Ref("Show/Panel/Limit")},
                     {"power", Ref("Show/Panel/Power")},
                     {"Combat", Ref("Show/Panel/Combat")},
                     {"avatar", Ref("Show/Panel/Avatar")},
                     {"spaceship", Ref("Show/Panel/Ship")},
                     {"listspace", shipList}};
    // The caption takes the suffix Label and leaves the bare name to the value, which is the one
    // panelFields refers to. Captions end at x -1.2 and values begin at -0.9, so the pair meets
    // around a narrow gap whatever the text lengths.
    auto line = [](const std::string& name, float y, const std::string& key) {
        return WorldObject(name + "Label", Pos(-1.2f, y), {Mesh("", 26, 32, "MiddleRight", PALE_COLOUR), Localized(key)});
    };
    auto value = [](const std::string& name, float y) { return WorldObject(name, Pos(-0.9f, y), {Mesh("", 30, 32, "MiddleLeft", GOLD_COLOUR, true)}); };
    J avatarObject = WorldObject("Avatar", Pos(0, 2.2f), {Sprite("avatar_0", 32)});
    avatarObject["scale"] = J::array({1.1, 1.1, 1});
    J shipObject = WorldObject("Ship", Pos(1.9f, 0.4f), {Sprite("ship1_body", 32)});
    shipObject["scale"] = J::array({0.8, 0.8, 1});
    // Orders 30 to 32 put the panel above everything on the board and the login button at 20 and
    // 21. The collider covers the whole panel, so a tap anywhere on it counts, not just on the
    // closing hint.
    J panel = WorldObject("Panel", Pos(0, 0),
                          {Sprite("panel", 30, J::array({6.4, 7.0})), Box(6.4f, 7.0f), panelFields},
                          {avatarObject, WorldObject("Name", Pos(0, 1.2f), {Plain(Mesh("", 40, 32, "MiddleCenter", J::array({1, 1, 1, 1}), true))}),
                           line("Level", 0.4f, "txt_board_level"), value("Level", 0.4f), line("Star", -0.2f, "txt_board_stars"), value("Star", -0.2f),
                           line("Wave", -0.8f, "txt_board_wave"), value("Wave", -0.8f), line("Combat", -1.4f, "txt_board_combat"), value("Combat", -1.4f),
                           line("Limit", -2.0f, "txt_board_limit"), value("Limit", -2.0f), line("Power", -2.6f, "txt_board_power"), value("Power", -2.6f),
                           shipObject, WorldObject("Close", Pos(0, -3.1f), {Mesh("", 26, 32, "MiddleCenter", PALE_COLOUR), Localized("txt_tap_to_close")})});
    // With a height of 7 the panel's top edge is at -10.5 here, well below the backdrop's lower
    // edge at -6.4. Show is the parent that carries the offset, so Panel itself stays at 0 within
    // it.
    J show = WorldObject("Show", Pos(0, -14), {}, {panel});
    // Must not play on awake, or the click would sound as the scene opens.
    J sound = WorldObject("SoundClick", Pos(0, 0), {{{"type", "AudioSource"}, {"clip", "ClickButtonMachine"}, {"playOnAwake", false}}, {{"type", "SoundFollow"}}});
    J login = WorldObject("Login", Pos(2.7f, 5.75f), {Sprite("button_round", 20), Box(0.9f, 0.9f), {{"type", "NewBottonleaderboard"}}},
                          {WorldObject("Icon", Pos(0, 0), {Sprite("icon_login", 21)})});
    login["scale"] = J::array({0.9, 0.9, 1});
    // The visible back button calls HandlerClick on BackButton, the object that BackKey adds to
    // the scene below, so both lead to the same handler and neither can be dropped alone.
    Node canvas = Canvas("Canvas");
    canvas.Add(RoundButton("Back", At(-300, 560, 88, 88), "", {Call("BackButton", "HandlerClick")}, "button_back"));
    J backdrop = WorldObject("Backdrop", Pos(0, 0, 5), {{{"type", "SpriteRenderer"}, {"sprite", "bg_space"}, {"sortingOrder", -10}, {"drawMode", "Sliced"}, {"size", J::array({7.2, 12.8})}}});
    // The detail panel comes before the board so that, over a row, the finger finds the panel.
    return Scene("LeaderBoardWorld", {CameraObject(), backdrop, show, board, login, sound, canvas.Json(), BackKey(1).Json()});
}

} // namespace

// The entry's name does double duty: it names the node and selects its place through
// HomeButtonRect and HomeCaption, so a new entry needs a place in the home layout as well.
void AddSocialEntries(Node& canvas) {
    struct Entry {
        const char* name;
        const char* icon;
        const char* key;
        const char* method;
    };
    for (const Entry& e : {Entry{"Nickname", "icon_nickname", "btn_nickname", "ShowNickname"},
                           Entry{"SocialLogin", "icon_login", "btn_login", "ShowLoginReward"},
                           Entry{"Boards", "icon_board", "title_leaderboard", "ShowBoards"}}) {
        Node b = RoundButton(e.name, HomeButtonRect(e.name), e.icon, {Call("Social", e.method)});
        b.Add(Node("Label", HomeCaption(e.name, 0)).With(Fit(Text("", 22, "MiddleCenter", true, GOLD), 11)).With(Localized(e.key)));
        canvas.Add(b);
    }
}

// The name must stay Social, because the home buttons address their calls to it.
J SocialEntryObject() { return {{"name", "Social"}, {"components", J::array({{{"type", "SocialEntry"}}})}}; }

// Paths are relative to the resources folder, and each popup's file is named after the type given
// to PopupRoot. An entry already in the map under the same path is replaced.
void SocialFiles(std::map<std::string, std::string>& files) {
    files["templates/Popups/UIInputName.json"] = FileText(NicknamePopup());
    files["templates/Popups/PopupLoginFB.json"] = FileText(LoginPopup());
    files["templates/Popups/UILoginFBReward.json"] = FileText(LoginRewardPopup());
    files["templates/Popups/UiInviteFr.json"] = FileText(InvitePopup());
    files["scenes/LeaderBoardWorld.json"] = FileText(WorldBoardScene());
}

} // namespace screengen
