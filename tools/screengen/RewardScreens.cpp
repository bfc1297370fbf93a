/*
 * Turns the reward design into a tab-separated table and builds the UI trees of the achievement
 * list and of the lucky-spin popup with its chest tab. ReadRewards checks the sizes in the design
 * before AchievementTable indexes by them. The screen builders nest Nodes and attach components
 * whose references are slash-separated paths to those nodes; the paths are plain text, so renaming
 * or moving a node means changing its references too. RewardFiles puts the table and the popup in
 * the file map, while AchievementPanel returns a Node for another screen to place.
 */
#include "tools/screengen/RewardScreens.h"

#include "economy/RewardKinds.h"
#include "tools/screengen/EconomyScreens.h"
#include "tools/screengen/ScreenParts.h"

#include <cmath>
#include <fstream>
#include <numbers>

namespace screengen {
namespace {

std::string N(int n) { return std::to_string(n); }

// One achievement of the design. Its key starts each of its table lines, and targets holds one
// goal per tier, so targets[t] goes with tierCrystals[t]. ReadRewards accepts it only with a key
// and six rising goals.
struct Achievement {
    std::string key;
    std::vector<int> targets;
};

// Fills list and crystals and returns whether both have the sizes the rest of this code counts on.
// They are filled before the check, so after a false result their contents must not be used; the
// reason is in log.
bool ReadRewards(const std::filesystem::path& file, std::vector<Achievement>& list, std::vector<int>& crystals, std::vector<std::string>& log) {
    std::ifstream in(file);
    // The arguments ask the parser to skip comments and to hand back a discarded value instead of
    // throwing. A file that cannot be opened reads as empty text, so it ends in the same branch as
    // a malformed one.
    J d = J::parse(in, nullptr, false, true);
    if (d.is_discarded() || !d.is_object()) {
        log.push_back("error: cannot read " + file.string());
        return false;
    }
    // A missing key gives an empty list here, which the size checks below refuse, so absence needs
    // no test of its own.
    crystals = d.value("tierCrystals", std::vector<int>{});
    for (const J& a : d.value("achievements", J::array())) list.push_back({a.value("key", ""), a.value("targets", std::vector<int>{})});
    // The literals 6 and 25 return in AchievementTable, in the star loop of AchievementRow and in
    // AchievementPanel. Changing the number of tiers or achievements means changing them together.
    bool ok = crystals.size() == 6 && list.size() == 25;
    for (const Achievement& a : list) {
        ok = ok && !a.key.empty() && a.targets.size() == 6;
        // Starts at 1 because a goal is compared with the one before it, and stops at the first
        // that does not rise. Goals 10, 20, 20 fail at t = 2, since equal is not rising. Once ok
        // is false the loop no longer runs, so a later achievement cannot turn it true again.
        for (size_t t = 1; ok && t < a.targets.size(); ++t) ok = a.targets[t] > a.targets[t - 1];
    }
    if (!ok) log.push_back("error: " + file.string() + " needs 6 tier crystals and 25 achievements of 6 rising targets");
    return ok;
}

// 150 lines, no empty last line.
std::string AchievementTable(const std::vector<Achievement>& list, const std::vector<int>& crystals) {
    // Flattens the list to one line per achievement and tier, achievements in design order and
    // tiers ascending. It reads six entries without a check, so it relies on ReadRewards having
    // returned true.
    std::string out;
    for (const Achievement& a : list)
        for (size_t t = 0; t < 6; ++t) {
            // The line break goes in front of a line instead of behind it, which is what keeps the
            // end of the text free of one.
            if (!out.empty()) out += '\n';
            // The columns are key, crystals and target. The crystals depend on the tier alone:
            // with tierCrystals starting 5, 10, the first tier of any achievement pays 5 and its
            // second pays 10.
            out += a.key + '\t' + N(crystals[t]) + '\t' + N(a.targets[t]);
        }
    return out;
}

// ---------------------------------------------------------------- achievements

Node AchievementRow(const std::string& path, int index, float y) {
    // The row hangs from the top centre of the content, so y is negative and gets more negative
    // further down. path must be the full path at which the caller places the row, because the
    // references below are built from it.
    Node row("Row" + N(index), Rect{{0.5f, 1}, {0.5f, 1}, {0, y}, {660, 150}, {0.5f, 1}});
    row.With(Sliced("panel_dark"));
    J stars = J::array();
    Node starRow("Stars", At(-200, 48, 230, 34));
    for (int s = 0; s < 6; ++s) {
        // Six stars 38 apart and centred: s = 0 gives x = -95 and s = 5 gives 95. They start
        // switched off. Names count from 1 while s counts from 0, so the reference on the next
        // line adds 1 as well.
        starRow.Add(Node("Star" + N(s + 1), At(-95.0f + 38.0f * s, 0, 32, 32)).With(Keep(Image("icon_star"))).Inactive());
        stars.push_back(Ref(path + "/Stars/Star" + N(s + 1)));
    }
    row.Add(starRow);
    row.Add(Value("Title", Rect{{0, 1}, {1, 1}, {-70, -54}, {-170, 44}, {0.5f, 1}}, 30, "MiddleLeft", "#ffffff", true));
    Node bar("Bar", At(-60, -30, 480, 30));
    bar.With(Sliced("panel_light", false, "#26304a"));
    bar.Add(Node("Fill", Fill(3)).With({{"type", "Image"}, {"sprite", "ui_white"}, {"color", "#5dff7a"}, {"imageType", "Filled"},
                                          {"fillMethod", "Horizontal"}, {"fillOrigin", 0}, {"fillAmount", 0}, {"catchesPointer", false}}));
    bar.Add(Value("Current", Rect{{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}}, 24, "MiddleRight", "#ffffff", true).With(DarkOutline()));
    bar.Add(Value("Max", Rect{{0.5f, 0}, {1, 1}, {8, 0}, {-8, 0}}, 24, "MiddleLeft", "#ffffff", true).With(DarkOutline()));
    row.Add(bar);
    Node get("Get", At(250, -10, 130, 96));
    get.With(Sliced("button_green", true)).With(Button());
    get.Add(Node("Icon", At(-30, 0, 44, 44)).With(Keep(Image("reward_crystal"))));
    get.Add(Value("Crystal", Rect{{0.5f, 0}, {1, 1}, {-10, 0}, {0, 0}}, 32, "MiddleLeft", "#ffffff", true).With(DarkOutline()));
    row.Add(get);
    // Done shares its centre with the Get button and starts switched off, so the button is what
    // shows first; with both on they would overlap.
    row.Add(Node("Done", At(250, -10, 120, 60)).With(Fit(Text("", 30, "MiddleCenter", true, "#5dff7a"), 14)).With(Localized("btn_done")).Inactive());
    row.Add(Node("Vip6", At(250, 40, 90, 34)).With(Text("VIP 6", 22, "MiddleCenter", true, GOLD)).Inactive());
    // Ties the nodes above to the row's component. index counts from 0 like the number in the
    // row's name, and listStar keeps the order Star1 to Star6. imgDialog holds the row itself, the
    // node that carries the panel_dark background.
    row.With({{"type", "AchivementModel"},
              {"index", index},
              {"title", Ref(path + "/Title")},
              {"txtCrystal", Ref(path + "/Get/Crystal")},
              {"txtMax", Ref(path + "/Bar/Max")},
              {"txtCurrent", Ref(path + "/Bar/Current")},
              {"btnGet", Ref(path + "/Get")},
              {"imgDone", Ref(path + "/Done")},
              {"percent", Ref(path + "/Bar/Fill")},
              {"listStar", stars},
              {"imgDialog", J::array({Ref(path)})},
              {"stampV6", Ref(path + "/Vip6")},
              {"sprEnable", "button_green"},
              {"sprDisable", "button_gray"}});
    return row;
}

// Two tabs side by side, each with its notice dot; the left one starts selected when leftOn.
Node TwoTabs(float y, const char* left, const char* leftKey, const char* right, const char* rightKey, bool leftOn) {
    // The names given by the caller become node names and so part of the paths: with left given as
    // Spin, the tab is found at Tabs/Spin and its dot at Tabs/Spin/Noti.
    Node tabs("Tabs", At(0, y, 600, 84));
    for (int i = 0; i < 2; ++i) {
        Node tab(i == 0 ? left : right, At(i == 0 ? -150.0f : 150.0f, 0, 290, 80));
        // The comparison lights exactly one tab. With leftOn true it holds for i = 0; with leftOn
        // false it holds for i = 1, where both sides are false.
        tab.With(Sliced((i == 0) == leftOn ? "tab_on" : "tab_off", true)).With(Button()).Add(Label(i == 0 ? leftKey : rightKey, 30, "", Fill(8), true));
        tab.Add(Node("Noti", At(130, 30, 30, 30)).With(Image("badge_dot")).Inactive());
        tabs.Add(tab);
    }
    return tabs;
}

} // namespace

Node AchievementPanel(const std::string& canvas, Rect at) {
    // canvas comes without a trailing slash. The part added here must match the panel's name on
    // the next line, since the row references start with it.
    const std::string P = canvas + "/Achievements/";
    Node panel("Achievements", at);
    Node list("List", Fill());
    const float rowH = 150, gap = 10;
    // Room for 25 rows with a gap above each and one below the last: 25 x 160 + 10 = 4010. Row 0
    // starts at -10 and row 24 at -3850, whose 150 end at -4000, 10 short of the bottom.
    Node content("Content", Rect{{0, 1}, {1, 1}, {0, 0}, {0, 25 * (rowH + gap) + gap}, {0.5f, 1}});
    J rows = J::array();
    for (int a = 0; a < 25; ++a) {
        // The path counts on ScrollRows below to put the content under a Viewport node. The path
        // handed to the row and the reference pushed on the next line must stay the same text.
        content.Add(AchievementRow(P + "List/Viewport/Content/Row" + N(a), a, -gap - a * (rowH + gap)));
        rows.push_back(Ref(P + "List/Viewport/Content/Row" + N(a)));
    }
    ScrollRows(list, P + "List/", content);
    panel.Add(list);
    // rectContent names the scrolling List, not the Content node inside it. The rows are listed in
    // index order, so entry a is the row whose index is a.
    panel.With({{"type", "AchivementController"},
                {"rectContent", Ref(P + "List")},
                {"listAchivement", rows},
                {"sprBgDialog", J::array({"panel_dark", "panel_dark", "panel_dark", "panel_purple", "panel_purple", "panel_purple"})}});
    return panel;
}

namespace {

// ---------------------------------------------------------------- lucky spin and chests

// The wheel's slots: what each shows, in slot order (kind, amount text).
struct WheelSlot {
    // Passed to RewardKinds::Sprite to get the slot's icon. The amount beside it is shown as
    // written, so the two have to be kept in step by hand.
    int kind;
    const char* amount;
};
// Slot n of the wheel is entry n - 1, so the order of the entries fixes where each one sits. Wheel
// loops over exactly 14 of them with a step angle made for 14; another count needs both changed.
const WheelSlot WHEEL[14] = {{2, "20"},        {7, "x1"}, {1, "5K-10K"}, {6, "x1"}, {2, "30"}, {1, "10K-15K"}, {3, "x1"},
                             {4, "x1"},        {7, "x1"}, {1, "3.5K-7.5K"}, {5, "x1"}, {3, "x1"}, {4, "x1"}, {5, "x1"}};

Node Wheel() {
    Node wheel("Wheel", At(0, 90, 540, 540));
    wheel.With(Image("spin_wheel"));
    const float radius = 190;
    for (int s = 1; s <= 14; ++s) {
        // Slot s sits (s - 1) x 25.714 degrees clockwise from the pointer: the wheel turned by that
        // angle brings it under the pointer.
        double deg = (s - 1) * 25.714, rad = deg * std::numbers::pi / 180.0;
        // Sine for x and cosine for y start at the top and run clockwise: slot 1 lands at (0, 190)
        // and slot 2, at 25.714 degrees, at (82, 171).
        float x = static_cast<float>(std::round(radius * std::sin(rad))), y = static_cast<float>(std::round(radius * std::cos(rad)));
        Node s2("Slot" + N(s), At(x, y, 90, 110));
        s2.Add(Node("Icon", At(0, 14, 70, 70)).With(Keep(Image(RewardKinds::Sprite(WHEEL[s - 1].kind)))));
        s2.Add(Node("Amount", At(0, -38, 150, 30)).With(Fit(Text(WHEEL[s - 1].amount, 24, "MiddleCenter", true, "#ffffff"), 12)).With(DarkOutline()));
        J j = s2.Json();
        // Turns the slot by its own angle so that its top points away from the hub. The sign is
        // negative because a positive rotation runs counter-clockwise while the slots are laid out
        // clockwise.
        j["rotation"] = -deg;
        wheel.Add(j);
    }
    return wheel;
}

// Builds one chest's column; a kind other than Normal gets the epic texts and calls. base is the
// path of the chest panel including its trailing slash, and cost is the price printed on the buy
// button.
Node ChestColumn(const std::string& kind, float x, const char* title, const char* picture, int cost, const std::string& base) {
    std::string p = base + kind + "/";
    Node col(kind, At(x, 150, 320, 560));
    col.With(Sliced("panel_dark"));
    col.Add(Node("Title", At(-24, 240, 240, 50)).With(Fit(Text("", 34, "MiddleCenter", true, GOLD), 16)).With(Localized(title)));
    col.Add(Node("Picture", At(0, 120, 170, 170)).With(Keep(Image(picture))));
    col.Add(Value("Count", At(90, 60, 80, 44), 34, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    // Cuts the trailing slash so that the call goes to the panel object itself: PanelChest/
    // becomes PanelChest, the node that carries UIChestController.
    col.Add(RoundButton("Info", At(122, 240, 56, 56), "icon_info", {Call(base.substr(0, base.size() - 1), kind == "Normal" ? "OpenAboutNormal" : "OpenAboutEpic")}));
    Node open("Open", At(0, -10, 260, 84));
    open.With(Sliced("button_green", true)).With(Button());
    // The code writes "Open" and "Free" here as they stand.
    open.Add(Node("Label", Fill(8)).With(Fit(Text("Open", 34, "MiddleCenter", true, "#ffffff"), 17)).With(DarkOutline()));
    col.Add(open);
    // Has the same place and size as Open and starts switched off, so the two have to be shown in
    // turn.
    Node time("Time", At(0, -10, 260, 84));
    time.With(Sliced("panel_light", false, "#26304a"));
    time.Add(Value("Text", Fill(8), 36, "MiddleCenter", "#ffffff", true));
    col.Add(time.Inactive());
    Node buy("Buy", At(-62, -120, 136, 80));
    buy.With(Sliced("button_purple", true)).With(Button());
    buy.Add(Node("Icon", At(-34, 0, 44, 44)).With(Keep(Image("reward_crystal"))));
    buy.Add(Node("Price", Rect{{0.5f, 0}, {1, 1}, {-6, 0}, {0, 0}}).With(Text(N(cost), 34, "MiddleLeft", true, "#ffffff")).With(DarkOutline()));
    col.Add(buy);
    Node video("Video", At(78, -120, 136, 80));
    video.With(Sliced("button_orange", true)).With(Button());
    video.Add(Node("Icon", At(0, 0, 56, 56)).With(Keep(Image("icon_ad"))));
    col.Add(video);
    // Fills the column and is added last, so it lies over the other parts once it is switched on.
    // The whole sheet is a button that closes it again.
    Node about("About", Fill());
    about.With(Sliced("panel_light", true, "#1b2238"));
    about.Add(Node("Text", Fill(24)).With(Fit(Text("", 28, "MiddleCenter", false, "#ffffff"), 14)).With(Localized(kind == "Normal" ? "msg_chest_about_normal" : "msg_chest_about_epic")));
    about.With(Button({Call(base.substr(0, base.size() - 1), kind == "Normal" ? "CloseAboutNormal" : "CloseAboutEpic")}));
    col.Add(about.Inactive());
    return col;
}

// Builds a dimmed overlay with a row of cards and appends one reference per card to refs, from
// left to right. base must be the path prefix of the node the caller adds the overlay to.
Node Cards(const std::string& name, int count, J& refs, const std::string& base) {
    Node panel(name, Fill());
    panel.With(Dim(0.75f));
    // Five cards need the smaller width to fit the 680 of the chest panel: 5 x 120 plus four gaps
    // of 12 is 648, while at 190 they would take 998.
    float w = count == 3 ? 190 : 120;
    for (int c = 0; c < count; ++c) {
        std::string p = base + name + "/Card" + N(c + 1);
        // Centres the row on 0: three cards stand at -202, 0 and 202, five at -264, -132, 0, 132
        // and 264.
        float x = (static_cast<float>(c) - (count - 1) / 2.0f) * (w + 12);
        Node card("Card" + N(c + 1), At(x, 120, w, w * 1.3f));
        card.With(Sliced("frame"));
        card.Add(Node("Item", At(0, 12, w * 0.6f, w * 0.6f)).With(Keep(Image("icon_help"))).Scaled(0.6f));
        card.Add(Value("Number", Rect{{0, 0}, {1, 0}, {0, 6}, {-8, 40}, {0.5f, 0}}, 30, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
        card.With({{"type", "UIItemChest"}, {"imgBorder", Ref(p)}, {"imgItem", Ref(p + "/Item")}, {"txtNumber", Ref(p + "/Number")},
                   {"sprDefault", "frame"}, {"sprSpecial", "panel_purple"}});
        panel.Add(card);
        refs.push_back(Ref(p));
    }
    return panel;
}

Node ChestPanel(const std::string& base) {
    Node panel("PanelChest", At(0, -60, 680, 880));
    std::string b = base + "PanelChest/";
    panel.Add(ChestColumn("Normal", -168, "title_normal_chest", "reward_chest", 8, b));
    panel.Add(ChestColumn("Epic", 168, "title_epic_chest", "reward_chest_epic", 20, b));
    Node piece("Piece", At(0, -220, 300, 80));
    piece.With(Sliced("panel_dark"));
    piece.Add(Node("Icon", At(-60, 0, 64, 64)).With(Keep(Image("reward_piece"))));
    piece.Add(Value("Count", At(30, 0, 120, 60), 36, "MiddleLeft", "#ffffff", true));
    panel.Add(piece);
    // The two Cards calls fill these through their reference parameter, so those calls have to
    // come before the component that stores the arrays.
    J normalCards = J::array(), epicCards = J::array();
    panel.Add(Cards("CardsNormal", 3, normalCards, b).Inactive());
    panel.Add(Cards("CardsEpic", 5, epicCards, b).Inactive());
    // One button serves both card overlays. It is added after them so that it lies on top.
    panel.Add(LabelButton("CloseCards", At(0, -160, 300, 90), "button_green", "btn_claim", 38).Inactive());
    // The list ends with 15 pictures in fixed positions: seven rewards at 0 to 6, the tickets of
    // ships 4 to 10 at 7 to 13 and the piece at 14. An entry put in the middle shifts those behind
    // it.
    J sprites = J::array({"reward_power", "reward_super", "reward_shield", "reward_missile", "reward_life", "reward_crystal", "reward_gold"});
    for (int ship = 4; ship <= 10; ++ship) sprites.push_back("reward_ticket_ship" + N(ship));
    sprites.push_back("reward_piece");
    panel.With({{"type", "UIChestController"},
                {"btnOpenNormal", Ref(b + "Normal/Open")}, {"btnOpenEpic", Ref(b + "Epic/Open")},
                {"btnBuyNormal", Ref(b + "Normal/Buy")}, {"btnBuyEpic", Ref(b + "Epic/Buy")},
                {"btnVideoNormal", Ref(b + "Normal/Video")}, {"btnVideoEpic", Ref(b + "Epic/Video")},
                {"btnCloseItem", Ref(b + "CloseCards")}, {"sprEnable", "button_green"}, {"sprDisable", "button_gray"},
                {"txtNumberNormal", Ref(b + "Normal/Count")}, {"txtNumberEpic", Ref(b + "Epic/Count")},
                {"txtTimeNormal", Ref(b + "Normal/Time/Text")}, {"txtTimeEpic", Ref(b + "Epic/Time/Text")},
                {"timeNormal", Ref(b + "Normal/Time")}, {"timeEpic", Ref(b + "Epic/Time")},
                {"txtPiece", Ref(b + "Piece/Count")},
                {"aboutNormal", Ref(b + "Normal/About")}, {"aboutEpic", Ref(b + "Epic/About")},
                {"dialogItemNormal", Ref(b + "CardsNormal")}, {"dialogItemEpic", Ref(b + "CardsEpic")},
                {"listItemNormal", normalCards}, {"listItemEpic", epicCards}, {"listSprItem", sprites}});
    return panel;
}

// The two panels have the same place and size. The spin panel starts on and the chest panel off,
// which matches the left tab being drawn as selected. References are relative to the popup's root,
// so none starts with Canvas.
J SpinPopup() {
    const float w = 700, h = 1080;
    const std::string S = "PanelSpin/";
    // spinTrans and bgSpinNormal point at the same Pulse node, so renaming it touches both.
    J fields = {{"panelSpin", Ref("PanelSpin")}, {"panelChest", Ref("PanelChest")}, {"btnTabSpin", Ref("Tabs/Spin")}, {"btnTabChest", Ref("Tabs/Chest")},
                {"sprTabEnable", "tab_on"}, {"sprTabDisable", "tab_off"}, {"aboutSpin", Ref(S + "AboutSpin")}, {"spinTrans", Ref(S + "Pulse")},
                {"bgSpin", Ref(S + "Wheel")}, {"btnClose", Ref("Close")}, {"txtNumSpin", Ref(S + "NumSpin")},
                {"btnGoldSpin", Ref(S + "Gold")}, {"btnFreeSpin", Ref(S + "Free")}, {"btnVideoAds", Ref(S + "Video")},
                {"sprDisableFree", "button_gray"}, {"sprEnableFree", "button_green"}, {"sprDisableVideo", "button_gray"}, {"sprEnableVideo", "button_orange"},
                {"coutDownFree", Ref(S + "Free/Countdown")}, {"txtFree", Ref(S + "Free/Label")}, {"aboutNormal", Ref(S + "Hint")},
                {"bgSpinNormal", Ref(S + "Pulse")}, {"btnAbout", Ref(S + "About")}, {"noticeSpin", Ref("Tabs/Spin/Noti")},
                {"noticeChest", Ref("Tabs/Chest/Noti")}};
    Node root = PopupRoot("SpinController", w, h, fields);
    root.Add(Title("title_lucky_spin"));
    root.Add(TwoTabs(420, "Spin", "btn_spin", "Chest", "title_chest", true));

    // Children are drawn in the order they are added: glow, wheel, pointer, hub, count. Adding the
    // wheel later would cover the hub, which is the spin button.
    Node panel("PanelSpin", At(0, -60, 680, 880));
    panel.Add(Node("Pulse", At(0, 90, 600, 600)).With(Image("spin_glow")));
    panel.Add(Wheel());
    panel.Add(Node("Pointer", At(0, 370, 70, 80)).With(Keep(Image("spin_pointer"))));
    panel.Add(Node("Hub", At(0, 90, 120, 120)).With(Image("spin_hub", true)).With(Button({Call("", "ClickSpin")})));
    panel.Add(Value("NumSpin", At(0, 90, 110, 50), 38, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    panel.Add(Node("Hint", At(0, -225, 640, 60)).With(Fit(Text("", 26, "MiddleCenter", false, PALE), 13)).With(Localized("msg_spin_hint")));
    Node gold("Gold", At(-220, -330, 200, 100));
    gold.With(Sliced("button_orange", true)).With(Button());
    gold.Add(Node("Price", Rect{{0.5f, 0}, {1, 1}, {-16, 0}, {-4, 0}}).With(Fit(Text("", 34, "MiddleLeft", true, "#ffffff"), 16)).With(DarkOutline()));
    gold.Add(Node("Icon", At(-58, 0, 50, 50)).With(Keep(Image("reward_gold"))));
    panel.Add(gold);
    Node free("Free", At(0, -330, 200, 100));
    free.With(Sliced("button_green", true)).With(Button());
    free.Add(Value("Label", Rect{{0, 0.4f}, {1, 1}, {0, 0}, {-10, 0}}, 32, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    free.Add(Value("Countdown", Rect{{0, 0}, {1, 0.45f}, {0, 2}, {-10, 0}}, 26, "MiddleCenter", GOLD, true).With(DarkOutline()).Inactive());
    panel.Add(free);
    Node video("Video", At(220, -330, 200, 100));
    video.With(Sliced("button_orange", true)).With(Button());
    video.Add(Node("Icon", At(-50, 0, 56, 56)).With(Keep(Image("icon_ad"))));
    video.Add(Node("Label", Rect{{0.5f, 0}, {1, 1}, {-30, 0}, {-4, 0}}).With(Fit(Text("", 30, "MiddleLeft", true, "#ffffff"), 14)).With(Localized("btn_free")).With(DarkOutline()));
    panel.Add(video);
    panel.Add(RoundButton("About", At(290, 350, 64, 64), "icon_info", {Call("", "OpenAbout")}));
    Node about("AboutSpin", Fill());
    about.With(Sliced("panel_light", true, "#1b2238")).With(Button({Call("", "CloseAbout")}));
    about.Add(Node("Text", Fill(40)).With(Fit(Text("", 30, "MiddleCenter", false, "#ffffff"), 14)).With(Localized("msg_spin_about")));
    panel.Add(about.Inactive());
    root.Add(panel);
    root.Add(ChestPanel("").Inactive());
    root.Add(CloseButton(w, h));
    return root.Json();
}

} // namespace

// The design is read first, so a false result leaves files as it was; on success two entries are
// added.
bool RewardFiles(const std::filesystem::path& design, std::map<std::string, std::string>& files, std::vector<std::string>& log) {
    std::vector<Achievement> list;
    std::vector<int> crystals;
    if (!ReadRewards(design, list, crystals, log)) return false;
    files["data/Achievement.tsv"] = AchievementTable(list, crystals);
    files["templates/Popups/SpinController.json"] = FileText(SpinPopup());
    return true;
}

} // namespace screengen
