/*
 * Generates the game's scene and template files as text: Generate reads the designs and a few
 * existing resources, builds each screen as a tree of Nodes or plain JSON, and WriteAll puts the
 * resulting map of relative path to text on disk. A builder adds children first and then
 * components that point at them by path, so a node's name, its place in the tree and its
 * references have to change together. Play scenes and hubs are not built from nothing but derived
 * from the campaign's. A failed input ends in an empty map, which WriteAll takes as the sign to
 * write nothing.
 */
#include "tools/screengen/ScreenGen.h"

#include "tools/screengen/ArenaScreens.h"
#include "tools/screengen/BoardScreens.h"
#include "tools/screengen/ChatScreens.h"
#include "tools/screengen/EconomyScreens.h"
#include "tools/screengen/EventScreens.h"
#include "tools/screengen/HangarScreens.h"
#include "tools/screengen/HomeLayout.h"
#include "tools/screengen/PvPLobbyScreens.h"
#include "tools/screengen/PvPScreens.h"
#include "tools/screengen/QuestScreens.h"
#include "tools/screengen/RewardScreens.h"
#include "tools/screengen/ScreenParts.h"
#include "tools/screengen/SocialScreens.h"
#include "tools/screengen/TournamentScreens.h"
#include "tools/screengen/UiJson.h"
#include "tools/screengen/WeeklyQuestScreens.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace screengen {
namespace {

// ---------------------------------------------------------------- file text

// Objects one key a line, arrays of plain values on one line: files that read well in a diff.
void Write(std::ostringstream& out, const J& j, int indent) {
    // The caller has already written the indentation or key in front of this value, so the opening
    // bracket goes out as it is. pad is for the closing bracket, inner for the lines between.
    std::string pad(static_cast<size_t>(indent), ' ');
    std::string inner(static_cast<size_t>(indent + 2), ' ');
    if (j.is_object()) {
        if (j.empty()) {
            out << "{}";
            return;
        }
        out << "{\n";
        // The note under COMMENT_KEY is not a member, so it must not count when the commas are
        // placed. An object with a note and two keys has size 3 but members 2: the first key gets
        // a comma and the second none, wherever the note stands.
        size_t members = j.size() - j.count(COMMENT_KEY), written = 0;
        for (auto it = j.begin(); it != j.end(); ++it) {
            // The note becomes a comment line, so the output is JSON with comments and a reader
            // has to allow them. It must be a string without line breaks, as just its first line
            // would get the slashes.
            if (it.key() == COMMENT_KEY) {
                out << inner << "// " << it.value().get<std::string>() << "\n";
                continue;
            }
            // Dumping the key as a JSON value adds the quotes and escapes what needs escaping.
            out << inner << J(it.key()).dump() << ": ";
            Write(out, it.value(), indent + 2);
            out << (++written < members ? ",\n" : "\n");
        }
        out << pad << "}";
        return;
    }
    if (j.is_array()) {
        bool flat = true;
        // One nested object or array is enough to make the whole array go over several lines. An
        // empty array counts as flat and is written as [].
        for (const J& e : j) flat = flat && !e.is_object() && !e.is_array();
        if (flat) {
            out << "[";
            for (size_t i = 0; i < j.size(); ++i) out << (i ? ", " : "") << j[i].dump();
            out << "]";
            return;
        }
        out << "[\n";
        for (size_t i = 0; i < j.size(); ++i) {
            out << inner;
            Write(out, j[i], indent + 2);
            out << (i + 1 < j.size() ? ",\n" : "\n");
        }
        out << pad << "]";
        return;
    }
    // Strings, numbers, booleans and null end the recursion here.
    out << j.dump();
}

// ---------------------------------------------------------------- home

J Home() {
    // The first node of the tree. Its name is the first part of the Canvas/ references further
    // down.
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(Node("Logo", At(0, 360, 440, 230))
                   .With(Text("NEBULA\nRAIDER", 92, "MiddleCenter", true, "#9fd0ff"))
                   .With({{"type", "Outline"}, {"effectColor", J::array({0.05, 0.1, 0.3, 1})}, {"effectDistance", J::array({3, -3})}}));
    // Small enough to leave the columns beside it their room.
    Node ships("Ships", At(0, 80, 228, 228));
    // Ten pictures on top of each other, one per ship, each switched off. HomeController gets
    // their parent as homeSpaceshipSkeleton, so the children's order and names are what tell the
    // ships apart.
    for (int n = 1; n <= 10; ++n) ships.Add(Node("Ship" + std::to_string(n), Fill()).With(Keep(Image("ship" + std::to_string(n) + "_body"))).Inactive());
    canvas.Add(ships);

    canvas.Add(LabelButton("Campaign", At(0, -230, 440, 130), "button_green", "btn_campaign", 52));
    Node row("Row", At(0, -410, 680, 150));
    struct Entry {
        const char* name;
        float x;
        const char* sprite;
        const char* icon;
        const char* key;
    };
    // The three big buttons differ by this table alone. e.name becomes the node name, so
    // Canvas/Row/Hangar and its two neighbours in the controller's references depend on it.
    for (const Entry& e : {Entry{"Hangar", -230, "button_blue", "icon_hangar", "btn_hangar"},
                           Entry{"DailyTask", 0, "button_orange", "icon_tasks", "btn_daily_task"},
                           Entry{"Shop", 230, "button_purple", "icon_shop", "btn_shop"}}) {
        Node b(e.name, At(e.x, 0, 210, 140));
        b.With(Sliced(e.sprite, true)).With(Button());
        // Room for a label of two lines under the icon.
        b.Add(Node("Icon", At(0, 28, 60, 60)).With(Keep(Image(e.icon))));
        b.Add(Label(e.key, 28, "", Rect{{0, 0}, {1, 0}, {0, 10}, {-16, 56}, {0.5f, 0}}, true));
        // The quest screen's dot: a quest, a milestone or a daily task to claim.
        if (std::string(e.name) == "DailyTask") b.Add(Node("Noti", At(88, 54, 34, 34)).With(Image("badge_dot")).Inactive());
        // Wrapped in std::string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(e.name) == "Hangar") {
            // The badges that hint a ship can be unlocked or upgraded.
            b.Add(Node("NotiUnlock", At(88, 54, 34, 34)).With(Image("badge_dot", false, "#5dff7a")).Inactive());
            // Sits exactly on NotiUnlock, so with both lit this one, added later, covers the green
            // dot.
            b.Add(Node("NotiUpgrade", At(88, 54, 34, 34)).With(Image("badge_dot")).Inactive());
            b.With({{"type", "CheckNotiUpgrade"}, {"isHome", true}, {"notiUnlock", Ref("Canvas/Row/Hangar/NotiUnlock")},
                    {"notiUpgrade", Ref("Canvas/Row/Hangar/NotiUpgrade")}});
        }
        row.Add(b);
    }
    canvas.Add(row);

    // HomeButtonRect looks the place up by name, so the name passed to it here and the node name
    // are given as the same text.
    canvas.Add(RoundButton("Setting", HomeButtonRect("Setting"), "icon_settings"));
    Node gift = RoundButton("Gift", HomeButtonRect("Gift"), "icon_gift", {}, "button_round");
    // The second child lights when a rewarded video is ready.
    gift.Add(Node("Ready", At(30, 30, 34, 34)).With(Image("badge_dot")).Inactive());
    canvas.Add(gift);
    Node spin = RoundButton("Spin", HomeButtonRect("Spin"), "icon_spin");
    // Lit while a chest is ready or the free spin is back.
    spin.Add(Node("Noti", At(34, 34, 30, 30)).With(Image("badge_dot")).Inactive());
    // The component sits on the button while the dot it refers to is a child that starts switched
    // off.
    spin.With({{"type", "TimeDelaySpin"}, {"noti", Ref("Canvas/Spin/Noti")}});
    canvas.Add(spin);
    canvas.Add(RoundButton("Chest", HomeButtonRect("Chest"), "reward_chest"));
    // The click goes to the button's own object, where ButtonController is added on the next line.
    // This button is therefore absent from HomeController's references.
    Node achievements = RoundButton("Achievement", HomeButtonRect("Achievement"), "icon_star", {Call("Canvas/Achievement", "Achiverment")});
    achievements.With({{"type", "ButtonController"}, {"methodName", "Achiverment"}});
    canvas.Add(achievements);
    Node bossWorld = RoundButton("BossWorld", HomeButtonRect("BossWorld"), "icon_boss");
    bossWorld.Add(Node("Label", HomeCaption("BossWorld", 0)).With(Fit(Text("", 22, "MiddleCenter", true, GOLD), 11)).With(Localized("btn_bossworld")));
    canvas.Add(bossWorld);
    // The offers: the starter packs, the day's sale with its countdown, the best sale while it runs.
    auto offer = [](const char* name, const char* icon, const char* key) {
        Node b = RoundButton(name, HomeButtonRect(name), icon);
        b.Add(Node("Label", HomeCaption(name, 0)).With(Fit(Text("", 22, "MiddleCenter", true, GOLD), 11)).With(Localized(key)));
        return b;
    };
    canvas.Add(offer("StarterPack", "reward_chest_epic", "btn_starter_pack"));
    Node sale = offer("Sale", "icon_shop", "txt_only_today");
    // Empty text that HomeOffers gets as txtSaleTime, unlike the best sale's countdown, which
    // carries a component of its own.
    sale.Add(Node("Time", HomeCaption("Sale", 1)).With(Fit(Text("", 22, "MiddleCenter", true, "#ffffff"), 11)));
    canvas.Add(sale);
    Node best = offer("BestSale", "reward_crystal", "title_best_sale");
    Node countdown("Time", HomeCaption("BestSale", 1));
    countdown.With(Fit(Text("", 22, "MiddleCenter", true, "#ffffff"), 11)).With({{"type", "CountTimeBestSale"}, {"txtTimeBestSale", Ref("Canvas/BestSale/Time")}});
    best.Add(countdown);
    // Switched off here and referenced as btnBestSale, so the button takes up its place from the
    // start but is not seen until something turns it on.
    canvas.Add(best.Inactive());
    // These three put their buttons on the canvas. The matching objects, SocialEntryObject,
    // BoardEntryObject and ChatPanelObject, are added to the scene at the end, so an entry and its
    // object have to be added or removed together.
    AddSocialEntries(canvas);
    AddBoardEntries(canvas);
    AddChatEntry(canvas);
    // The login calendar; its dot lights while today's gift waits.
    Node calendar = offer("DailyGift", "icon_gift", "btn_daily_gift");
    calendar.Add(Node("Ready", At(30, 30, 34, 34)).With(Image("badge_dot")).Inactive());
    canvas.Add(calendar);
    // The dim sheet fills the screen and is added last, so it lies over the buttons once it is
    // switched on.
    canvas.Add(Node("Back", Fill()).With(Dim(0.45f)).Inactive());

    // The controllers live in objects of their own beside the canvas. Their references therefore
    // start at the scene's root with Canvas/ and not at the node they sit on.
    J home = {{"type", "HomeController"},
              {"btnSingleplayer", Ref("Canvas/Campaign")},
              {"btnUpgrade", Ref("Canvas/Row/Hangar")},
              {"btnDailyTask", Ref("Canvas/Row/DailyTask")},
              {"btnShop", Ref("Canvas/Row/Shop")},
              {"btnSetting", Ref("Canvas/Setting")},
              {"btnGift", Ref("Canvas/Gift")},
              {"btnDailyGift", Ref("Canvas/DailyGift")},
              {"btnSpin", Ref("Canvas/Spin")},
              {"btnChest", Ref("Canvas/Chest")},
              {"btnBossWorld", Ref("Canvas/BossWorld")},
              {"backObj", Ref("Canvas/Back")},
              {"homeSpaceshipSkeleton", Ref("Canvas/Ships")}};
    J controller = {{"name", "HomeController"}, {"components", J::array({home})}};
    J offers = {{"name", "HomeOffers"},
                {"components", J::array({{{"type", "HomeOffers"},
                                          {"btnStarterPack", Ref("Canvas/StarterPack")},
                                          {"btnSale", Ref("Canvas/Sale")},
                                          {"txtSaleTime", Ref("Canvas/Sale/Time")},
                                          {"btnBestSale", Ref("Canvas/BestSale")}}})}};
    // The canvas is turned into JSON here, after the last child has been added; what is added to
    // it later would not reach the scene.
    return Scene("Home", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, controller, offers, SocialEntryObject(), BoardEntryObject(), ChatPanelObject("Home"), BackKey(0).Json()});
}

// ---------------------------------------------------------------- level map

struct MapDesign {
    // The values here are the fallbacks: ReadDesign passes the current value as the default, so a
    // key left out of the design file keeps it. ReadDesign accepts 1 to 200 levels.
    int levels = 68;
    // bottom is the height of the first node, spacing the step between nodes and top the room
    // above the last one. swing is how far the path strays to either side, swingStep the angle in
    // radians from one level to the next.
    float bottom = 190, spacing = 190, top = 700, swing = 190, swingStep = 0.8f;
    std::vector<std::pair<int, int>> missions; // mission, levelRequire
    // Kept apart from bossPictures, and the boss tab makes as many entries as there are pictures.
    // Entry b of both lists has to mean the same boss.
    std::vector<std::string> bossNames;
    // The picture of each boss of the boss tab, in list order.
    std::vector<std::string> bossPictures;
};

// A sine wave around the middle of the map. With the defaults index 0 stands at 0, index 1 at 190
// x sin(0.8) = 136, index 2 at 190 and index 4 already at -11 on the other side.
float NodeX(const MapDesign& d, int index) { return std::round(d.swing * std::sin(static_cast<float>(index) * d.swingStep)); }
// index counts from 0, so level 1 stands at bottom and level 2 one spacing above it: 190 and 380
// with the defaults.
float NodeY(const MapDesign& d, int index) { return d.bottom + static_cast<float>(index) * d.spacing; }

// Scene references are paths from the scene's root objects.
const std::string MAP_PATH = "Canvas/Campaign/Viewport/Map/";

// level counts from 1 and at is measured from the bottom centre of the map. The node carries
// picture, button and LevelItem together, so img and btnLevel refer to the node itself.
Node LevelNode(int level, V2 at) {
    std::string name = "Level" + std::to_string(level);
    std::string path = MAP_PATH + name;
    Node node(name, Rect{{0.5f, 0}, {0.5f, 0}, at, {112, 112}});
    node.With(Image("node_level", true)).With(Button());
    // Two sprites for the two states, drawn at first with the open one. star is not a path but the
    // name of the template that StarOfLevelTemplate builds.
    node.With({{"type", "LevelItem"},
               {"level", level},
               {"img", Ref(path)},
               {"deActive", "node_level_locked"},
               {"activeSprite", "node_level"},
               {"mesh", Ref(path + "/Number")},
               {"star", "StarOfLevel"},
               {"btnLevel", Ref(path)}});
    node.Add(Node("Number", At(0, -6, 100, 70)).With(Text(std::to_string(level), 40, "MiddleCenter", true))
                 .With({{"type", "Outline"}, {"effectColor", J::array({0, 0, 0, 0.7})}, {"effectDistance", J::array({2, -2})}}));
    return node;
}

// mission does three jobs: it names the node, goes into the component as level and picks the ship
// picture. Mission 3 becomes Mission3 with ship3_body. The campaign level that opens it is
// levelRequire.
Node MissionNode(int mission, int levelRequire, V2 at) {
    std::string name = "Mission" + std::to_string(mission);
    std::string path = MAP_PATH + name;
    Node node(name, Rect{{0.5f, 0}, {0.5f, 0}, at, {124, 124}});
    node.With(Image("node_special", true)).With(Button());
    node.With({{"type", "UILevelSpecialItem"},
               {"level", mission},
               {"levelRequire", levelRequire},
               {"btnLevel", Ref(path)},
               {"star", Ref(path + "/Star")},
               {"star2", Ref(path + "/Star2")}});
    node.Add(Node("Ship", At(0, 4, 76, 76)).With(Keep(Image("ship" + std::to_string(mission) + "_body"))));
    node.Add(Node("Name", At(0, -78, 150, 34)).With(Text("S" + std::to_string(mission), 26, "MiddleCenter", true, "#e6c7ff")));
    // Both stars start switched off, unlike in the boss tab, where empty stars lie underneath.
    node.Add(Node("Star", At(-30, 52, 36, 36)).With(Image("icon_star")).Inactive());
    node.Add(Node("Star2", At(30, 52, 36, 36)).With(Image("icon_star")).Inactive());
    return node;
}

// The boss tab: one boss at a time between the arrows, its level, name and stars, its one-time
// chest, and for each difficulty its start button, the crystals dropped so far and the drop chance.
Node BossTab(const MapDesign& d, Rect area) {
    // The references are fixed to this path, so the returned node has to be added directly under
    // Canvas. area comes from the caller to give the three tabs the same space.
    const std::string P = "Canvas/Boss/";
    Node boss("Boss", area);
    boss.Inactive();
    boss.Add(Value("LevelTitle", At(0, 372, 420, 56), 40, "MiddleCenter", GOLD, true));
    boss.Add(Value("Name", At(0, 322, 520, 50), 34, "MiddleCenter", "#ffffff", true));
    Node stars("Stars", At(0, 268, 200, 60));
    // For each of the three places an empty star stays on and a full one lies over it, switched
    // off. Turning on Star2 covers Empty2. The places are -62, 0 and 62.
    for (int k = 1; k <= 3; ++k) {
        float x = static_cast<float>(k - 2) * 62;
        stars.Add(Node("Empty" + std::to_string(k), At(x, 0, 52, 52)).With(Image("icon_star_empty")));
        stars.Add(Node("Star" + std::to_string(k), At(x, 0, 52, 52)).With(Image("icon_star")).Inactive());
    }
    boss.Add(stars);
    boss.Add(RoundButton("Help", At(290, 372, 76, 76), "icon_help"));

    // The entries sit on top of each other; only the one shown is on.
    Node list("Bosses", At(0, 80, 460, 320));
    J entries = J::array();
    // With no pictures in the design the loop makes no entries, and bossListView becomes an empty
    // list.
    int count = static_cast<int>(d.bossPictures.size());
    for (int b = 0; b < count; ++b) {
        std::string name = "Boss" + std::to_string(b + 1);
        Node entry(name, Fill());
        entry.Inactive();
        // Undiscovered, the boss is a dark shape under its cover; discovery turns it white.
        entry.Add(Node("Glow", At(0, 0, 340, 340)).With(Image("fx_rays", false, "#202a44")));
        // The near-black tint is what makes the picture a silhouette; the sprite itself is the
        // finished boss.
        entry.Add(Node("View", At(0, 0, 300, 300)).With(Keep(Image(d.bossPictures[static_cast<size_t>(b)], false, "#0b0f1e"))));
        Node cover("Cover", At(0, -10, 120, 120));
        cover.With(Image("icon_lock"));
        entry.Add(cover);
        // CheckBoss gets the picture, the glow and the lock of its own entry. lvBoss rises by 4
        // from boss to boss: 4 for the first, 8 for the second, 40 for the tenth.
        entry.With({{"type", "CheckBoss"},
                    {"viewObj", Ref(P + "Bosses/" + name + "/View")},
                    {"listOtherView", J::array({Ref(P + "Bosses/" + name + "/Glow")})},
                    {"activeObj", Ref(P + "Bosses/" + name + "/Cover")},
                    {"lvBoss", 4 * (b + 1)}});
        list.Add(entry);
        entries.push_back(Ref(P + "Bosses/" + name));
    }
    boss.Add(list);
    boss.Add(RoundButton("Back", At(-300, 80, 88, 88), "", {}, "button_back"));
    Node next = RoundButton("Next", At(300, 80, 88, 88), "", {}, "button_back");
    // Mirrors the back button's picture instead of using a second sprite.
    next.scaleX = -1;
    boss.Add(next);

    // The chest: one icon and amount by kind, and the claim.
    Node reward("Reward", At(0, -132, 560, 110));
    Node panel("Panel", Fill());
    panel.With(Sliced("panel_dark"));
    panel.Add(Node("Title", At(-170, 0, 180, 80)).With(Fit(Text("", 30, "MiddleCenter", true, GOLD), 16)).With(Localized("title_reward")));
    struct Kind {
        const char* name;
        const char* icon;
    };
    // The four kinds share one place and start switched off, so just one should be on at a time.
    // Their names are used again in the references of UIRewardBoss.
    for (Kind k : {Kind{"Gold", "icon_gold"}, Kind{"Crystal", "icon_crystal"}, Kind{"ChestNormal", "icon_chest"}, Kind{"ChestEpic", "icon_chest_epic"}}) {
        Node kind(k.name, At(10, 0, 180, 90));
        kind.Add(Node("Icon", At(-50, 0, 76, 76)).With(Keep(Image(k.icon))));
        kind.Add(Value("Amount", At(40, 0, 110, 60), 34, "MiddleLeft", "#ffffff", true));
        kind.Inactive();
        panel.Add(kind);
    }
    // The call goes to the Reward node, which carries UIRewardBoss, and not to the inner Panel
    // that the component switches as objReward.
    panel.Add(LabelButton("Claim", At(190, 0, 150, 76), "button_green", "btn_claim", 30, {Call(P + "Reward", "ClickClaimReward")}));
    reward.Add(panel);
    reward.With({{"type", "UIRewardBoss"},
                 {"objReward", Ref(P + "Reward/Panel")},
                 {"gold", Ref(P + "Reward/Panel/Gold")},
                 {"txtGold", Ref(P + "Reward/Panel/Gold/Amount")},
                 {"crystal", Ref(P + "Reward/Panel/Crystal")},
                 {"txtCrystal", Ref(P + "Reward/Panel/Crystal/Amount")},
                 {"chestNormal", Ref(P + "Reward/Panel/ChestNormal")},
                 {"txtNormal", Ref(P + "Reward/Panel/ChestNormal/Amount")},
                 {"chestEpic", Ref(P + "Reward/Panel/ChestEpic")},
                 {"txtEpic", Ref(P + "Reward/Panel/ChestEpic/Amount")},
                 {"btnClaimReward", Ref(P + "Reward/Panel/Claim")}});
    boss.Add(reward);

    // The difficulties.
    Node modes("Modes", At(0, -300, 680, 200));
    // names, keys and faces run in parallel: index m is one difficulty in all three. The names are
    // also used in the counter references and in the paths of UIChooseBoss.
    const char* names[3] = {"Easy", "Medium", "Hard"};
    const char* keys[3] = {"btn_easy", "btn_medium", "btn_hard"};
    const char* faces[3] = {"button_green", "button_orange", "button_red"};
    for (int m = 0; m < 3; ++m) {
        // The columns stand at -226, 0 and 226 and are 216 wide, which leaves 10 between them.
        Node column(names[m], At(static_cast<float>(m - 1) * 226, 0, 216, 200));
        column.Add(LabelButton("Start", At(0, 50, 206, 92), faces[m], keys[m], 34));
        Node crystals("Crystals", At(0, -22, 206, 44));
        crystals.Add(Node("Icon", At(-62, 0, 38, 38)).With(Keep(Image("icon_crystal"))));
        crystals.Add(Value("Count", At(22, 0, 120, 40), 28, "MiddleLeft", "#ffffff", true));
        column.Add(crystals);
        column.Add(Value("Drop", At(0, -70, 206, 40), 24, "MiddleCenter", PALE));
        modes.Add(column);
    }
    boss.Add(modes);

    // Stars and counters are collected in display order, left to right and easy to hard, so that a
    // position in the list stands for a star or a difficulty.
    J stars3 = J::array(), counters = J::array();
    for (int k = 1; k <= 3; ++k) stars3.push_back(Ref(P + "Stars/Star" + std::to_string(k)));
    for (const char* n : names) counters.push_back(Ref(P + "Modes/" + n + "/Crystals/Count"));
    boss.With({{"type", "OnlyBossTypeManager"},
               {"uiRewardBoss", Ref(P + "Reward")},
               {"txtLevelBoss", Ref(P + "LevelTitle")},
               {"stars", stars3},
               {"next", Ref(P + "Next")},
               {"back", Ref(P + "Back")},
               {"bossListView", entries},
               {"txtCurrentCrystal", counters}});
    // A second component on the same node. Its onlyBoss reference is the node itself, which is how
    // it reaches the OnlyBossTypeManager added just above; both have to stay on this node.
    boss.With({{"type", "UIChooseBoss"},
               {"onlyBoss", Ref("Canvas/Boss")},
               {"btnEasy", Ref(P + "Modes/Easy/Start")},
               {"btnMedium", Ref(P + "Modes/Medium/Start")},
               {"btnHard", Ref(P + "Modes/Hard/Start")},
               {"btnHelpBoss", Ref(P + "Help")},
               {"txtNameBoss", Ref(P + "Name")},
               {"txtEasyPercentDrop", Ref(P + "Modes/Easy/Drop")},
               {"txtMediumPercentDrop", Ref(P + "Modes/Medium/Drop")},
               {"txtHardPercentDrop", Ref(P + "Modes/Hard/Drop")}});
    return boss;
}

// Builds the level screen: a header, the weekly quest box, three tab bodies in the same area and
// the tab bar. One UIChooseLevel on a root object ties them together.
J ChoseLevel(const MapDesign& d) {
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());

    // Header: back, total stars, tournament and social login.
    Node header("Header", Rect{{0, 1}, {1, 1}, {0, -120}, {0, 100}, {0.5f, 1}});
    // BackButton is a path from the scene's roots, not a child of this canvas.
    header.Add(RoundButton("Back", At(-300, 0, 88, 88), "", {Call("BackButton", "HandlerClick")}, "button_back"));
    Node stars("Stars", At(-130, 0, 200, 70));
    stars.With(Sliced("panel_dark")).With({{"type", "NumStarView"}, {"txtStar", Ref("Canvas/Header/Stars/Count")}});
    stars.Add(Node("Icon", At(-66, 0, 56, 56)).With(Image("icon_star")));
    stars.Add(Value("Count", Rect{{0, 0}, {1, 1}, {28, 0}, {-70, 0}}, 36, "MiddleCenter", GOLD, true));
    header.Add(stars);
    // Map means the root object made at the end of this function, which carries UIChooseLevel. The
    // scrolling node of the same name lies deeper, under Canvas/Campaign/Viewport.
    header.Add(RoundButton("Tournament", At(190, 0, 88, 88), "icon_tournament", {Call("Map", "ClickTournament")}, "button_round"));
    header.Add(RoundButton("Login", At(300, 0, 88, 88), "icon_login", {Call("Map", "ClickLogin")}, "button_round"));
    canvas.Add(header);

    // The weekly quest box.
    Node quest("Quest", At(0, 370, 680, 96));
    quest.With(Sliced("panel_dark"));
    quest.Add(Node("Icon", At(-290, 0, 70, 70)).With(Keep(Image("icon_quest"))));
    quest.Add(Node("Title", Rect{{0, 0}, {1, 1}, {-50, 16}, {-330, -40}}).With(Fit(Text("", 30, "MiddleLeft", true, GOLD), 18)).With(Localized("title_weekly_quest")));
    quest.Add(Value("Time", Rect{{0, 0}, {1, 1}, {-50, -18}, {-330, -44}}, 28, "MiddleLeft", PALE));
    quest.Add(Node("Reward", At(150, 0, 70, 70)).With(Keep(Image("icon_chest"))));
    Node claim = LabelButton("Claim", At(260, 0, 140, 70), "button_green", "btn_claim", 28);
    quest.Add(claim);
    // Covers the quest box when it is switched on. It is added after the other parts so that it
    // lies above them, the Claim button included.
    quest.Add(Node("Disable", Fill()).With(Sliced("panel_dark", true, "#000000a0")).Add(Node("Lock", At(150, 0, 56, 56)).With(Image("icon_lock"))).Inactive());
    canvas.Add(quest);

    // Campaign tab: the scrolling map.
    const float viewTop = 312, viewBottom = -505;
    Rect area{{0, 0.5f}, {1, 0.5f}, {0, (viewTop + viewBottom) / 2}, {0, viewTop - viewBottom}};
    Node campaign("Campaign", area);
    // The height of the last node plus the room above it. With the defaults that is 190 + 67 x 190
    // + 700 = 13620.
    float contentH = NodeY(d, d.levels - 1) + d.top;
    // Anchored and pivoted at the bottom, so level 1 is at the lower end and the map extends
    // upward. The nodes use the same bottom anchor, which lets NodeY be used as it is.
    Node map("Map", Rect{{0.5f, 0}, {0.5f, 0}, {0, 0}, {W, contentH}, {0.5f, 0}});
    // The path: dots between the nodes.
    Node path("Path", Fill());
    // Two dots at one third and two thirds of each gap. The loop runs over gaps, one fewer than
    // the levels, so a map with one level gets no dots and 68 levels get 134.
    for (int i = 0; i + 1 < d.levels; ++i)
        for (int k = 1; k <= 2; ++k) {
            float t = static_cast<float>(k) / 3.0f;
            float x = NodeX(d, i) + (NodeX(d, i + 1) - NodeX(d, i)) * t;
            float y = NodeY(d, i) + d.spacing * t;
            // i * 2 + k numbers the dots without a break: gap 0 has Dot1 and Dot2, gap 1 has Dot3
            // and Dot4.
            path.Add(Node("Dot" + std::to_string(i * 2 + k), Rect{{0.5f, 0}, {0.5f, 0}, {std::round(x), std::round(y)}, {22, 22}}).With(Image("map_dot")));
        }
    // Added before the level nodes so that the dots lie beneath them.
    map.Add(path);
    J levelRefs = J::array();
    for (int i = 0; i < d.levels; ++i) {
        // The name and the printed number count from 1, the position from 0. levelRefs follows the
        // same order, so entry 0 is level 1.
        map.Add(LevelNode(i + 1, {NodeX(d, i), NodeY(d, i)}));
        levelRefs.push_back(Ref(MAP_PATH + "Level" + std::to_string(i + 1)));
    }
    J missionRefs = J::array();
    for (auto [mission, require] : d.missions) {
        // Beside the first level it opens with, on the other side of the path.
        int index = std::min(require, d.levels - 1);
        // Picks the side away from the node. For require 1 the node is at 136, so the mission goes
        // to -215; where the node is left of the middle it goes to 215.
        float x = NodeX(d, index) < 0 ? 215 : -215;
        map.Add(MissionNode(mission, require, {x, NodeY(d, index)}));
        missionRefs.push_back(Ref(MAP_PATH + "Mission" + std::to_string(mission)));
    }
    // The map's references contain Campaign/Viewport/Map, so the prefix given here and the names
    // of both nodes have to agree with MAP_PATH.
    ScrollRows(campaign, "Canvas/Campaign/", map);
    canvas.Add(campaign);

    // Endless tab.
    Node endless("Endless", area);
    // Only the campaign's body starts on. The endless and boss bodies fill the same area and would
    // lie over it.
    endless.Inactive();
    Node card("Card", At(0, 40, 640, 620));
    card.With(Sliced("panel"));
    card.Add(Node("Title", At(0, 240, 560, 80)).With(Fit(Text("", 54, "MiddleCenter", true, GOLD), 28)).With(Localized("title_endless")));
    card.Add(Node("Icon", At(0, 110, 160, 160)).With(Keep(Image("icon_endless"))));
    card.Add(Node("About", At(0, -40, 560, 120)).With(Fit(Text("", 32, "MiddleCenter", false, PALE), 18)).With(Localized("msg_in_this_mode_earn_gold")));
    card.Add(LabelButton("Play", At(0, -190, 360, 110), "button_green", "btn_start", 46));
    card.Add(RoundButton("Help", At(250, 240, 76, 76), "icon_help", {Call("Map", "ClickHelpEndless")}));
    endless.Add(card);
    canvas.Add(endless);

    canvas.Add(BossTab(d, area));

    // Tabs.
    Node tabs("Tabs", Rect{{0, 0}, {1, 0}, {0, 70}, {0, 120}, {0.5f, 0}});
    // The first face is tab_on and the others tab_off, in line with the body that starts on. Both
    // sprites are also given to UIChooseLevel as sprSelect and sprUnselect.
    tabs.Add(LabelButton("Campaign", At(-228, 0, 224, 104), "tab_on", "btn_campaign", 34));
    tabs.Add(LabelButton("Endless", At(0, 0, 224, 104), "tab_off", "btn_endless", 34));
    tabs.Add(LabelButton("Boss", At(228, 0, 224, 104), "tab_off", "btn_boss", 34));
    canvas.Add(tabs);

    // scrollRect is the scrolling frame, level the map inside it. The two special lists follow the
    // design file: bossNames as written and missions in the order they were read.
    J mapComponent = {{"type", "UIChooseLevel"},
                      {"sprSelect", "tab_on"},
                      {"sprUnselect", "tab_off"},
                      {"btnCampaign", Ref("Canvas/Tabs/Campaign")},
                      {"btnEndless", Ref("Canvas/Tabs/Endless")},
                      {"btnBoss", Ref("Canvas/Tabs/Boss")},
                      {"groupCampaign", Ref("Canvas/Campaign")},
                      {"groupEndless", Ref("Canvas/Endless")},
                      {"groupBoss", Ref("Canvas/Boss")},
                      {"btnPlayEndless", Ref("Canvas/Endless/Card/Play")},
                      {"listNameBoss", d.bossNames},
                      {"listLevel", levelRefs},
                      {"listLevelSpecial", missionRefs},
                      {"scrollRect", Ref("Canvas/Campaign")},
                      {"level", Ref("Canvas/Campaign/Viewport/Map")},
                      {"questObject", Ref("Canvas/Quest")},
                      {"questDisable", Ref("Canvas/Quest/Disable")},
                      {"txtTimeQuest", Ref("Canvas/Quest/Time")},
                      {"rewardQuest", Ref("Canvas/Quest/Reward")},
                      {"btnClaimQuest", Ref("Canvas/Quest/Claim")}};
    // This object has no picture of its own; its name is the target of the header's and the
    // endless card's calls.
    J mapObject = {{"name", "Map"}, {"components", J::array({mapComponent})}};
    return Scene("ChoseLevel", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, mapObject, BackKey(1).Json()});
}

// ---------------------------------------------------------------- map node stars

J StarOfLevelTemplate() {
    // The references have no prefix because a template's paths start below its own root. LevelItem
    // names this template once per level node.
    Node root("StarOfLevel", At(0, 0, 120, 50));
    root.With({{"type", "StarOfLevel"},
               {"star1", Ref("Star1")},
               {"star2", Ref("Star2")},
               {"star3", Ref("Star3")},
               {"activeSpr", "icon_star"},
               {"deactiveSpr", "icon_star_empty"}});
    // The stars start as empty ones. The middle star is larger and sits higher, which makes a
    // small arch.
    root.Add(Node("Star1", At(-36, 10, 36, 36)).With(Image("icon_star_empty")));
    root.Add(Node("Star2", At(0, 20, 40, 40)).With(Image("icon_star_empty")));
    root.Add(Node("Star3", At(36, 10, 36, 36)).With(Image("icon_star_empty")));
    return root.Json();
}

// ---------------------------------------------------------------- popups

const char* const BOOSTER_PICTURES[5] = {"booster_power", "booster_super", "booster_life", "booster_bomb", "booster_shield"};
// Runs parallel to BOOSTER_PICTURES, so both need the same order. The names serve as node names
// and also as the ends of field names: Bullet gives btnBullet and txtBullet in
// SpecialMissionPopup.
const char* const BOOSTER_NAMES[5] = {"Bullet", "Super", "Health", "Bomb", "Shield"};

// Builds the popup shown before a run. The campaign and endless parts share one place, with
// endless switched off, and the boosters, the quest box and the start button below serve both.
J LoadoutPopup() {
    const float w = 640, h = 1080;
    J fields = {{"btnBullet", Ref("Boosters/Bullet")},   {"btnSuper", Ref("Boosters/Super")},
                {"btnHealth", Ref("Boosters/Health")},   {"btnBomb", Ref("Boosters/Bomb")},
                {"btnShield", Ref("Boosters/Shield")},   {"btnSpaceship", Ref("Boosters/Ship")},
                {"btnClose", Ref("Close")},              {"btnBack", Ref("Campaign/Mode/Back")},
                {"btnNext", Ref("Campaign/Mode/Next")},  {"btnStart", Ref("Start")},
                {"txtBullet", Ref("Boosters/Bullet/Count")}, {"txtSuper", Ref("Boosters/Super/Count")},
                {"txtHealth", Ref("Boosters/Health/Count")}, {"txtBomb", Ref("Boosters/Bomb/Count")},
                {"txtShield", Ref("Boosters/Shield/Count")}, {"imgSpaceship", Ref("Boosters/Ship/Picture")}};
    // Position 0 means no ship, and ship n follows at position n - 1, up to ship10 at 9. Ship 1
    // has no picture here, and StartShipPopup offers none for it either.
    J ships = J::array({"icon_no_ship"});
    for (int n = 2; n <= 10; ++n) ships.push_back("ship" + std::to_string(n) + "_body");
    fields["listSprSpace"] = ships;
    fields["sprSelect"] = "frame_gold";
    fields["sprUnSelect"] = "frame";
    fields["botContentCampaign"] = Ref("Campaign");
    fields["botContentEndless"] = Ref("Endless");
    // titleCampaign and txtLevelCampaign are the same node: one is used as the object, the other
    // as its text.
    fields["titleCampaign"] = Ref("Title");
    fields["txtLevelCampaign"] = Ref("Title");
    // The campaign's three difficulties carry the names the play screen and the end screen give them.
    fields["modeString"] = J::array({"btn_medium", "btn_hard", "title_crazy_mode"});
    fields["txtMode"] = Ref("Campaign/Mode/Name");
    fields["txtGoldAward"] = Ref("Campaign/Gold/Amount");
    fields["txtGoldAwardBonus"] = Ref("Campaign/Gold/Bonus");
    fields["starRequire"] = Ref("Campaign/StarRequire");
    fields["txtRequire"] = Ref("Campaign/StarRequire/Need");
    // Six hints in tile order, the five boosters and then the ship. The node names must match
    // those given to the tiles below.
    J hints = J::array();
    for (const char* slot : {"Bullet", "Super", "Health", "Bomb", "Shield", "Ship"}) hints.push_back(Ref(std::string("Boosters/") + slot + "/Hint"));
    fields["animatorItem"] = hints;
    fields["questEnable"] = Ref("Quest/Enable");
    fields["questDisable"] = Ref("Quest/Disable");
    fields["arrowQuest"] = Ref("Quest/Arrow");
    fields["btnClaim"] = Ref("Quest/Claim");
    Node root = PopupRoot("UICustomItem", w, h, fields);

    // Made by hand with empty text instead of with Title and a key, since a field of the component
    // writes the level into it.
    root.Add(Node("Title", Rect{{0, 1}, {1, 1}, {0, -26}, {-140, 76}, {0.5f, 1}}).With(Fit(Text("", 50, "MiddleCenter", true, GOLD), 26)));
    root.Add(CloseButton(w, h));

    Node campaign("Campaign", At(0, 300, w - 60, 300));
    Node mode("Mode", At(0, 90, 560, 100));
    mode.With(Sliced("panel_dark"));
    mode.Add(RoundButton("Back", At(-230, 0, 84, 84), "", {}, "button_back"));
    Node next = RoundButton("Next", At(230, 0, 84, 84), "", {}, "button_back");
    next.scaleX = -1; // the back arrow, pointing the other way
    mode.Add(next);
    mode.Add(Value("Name", At(0, 0, 340, 80), 48, "MiddleCenter", GOLD, true));
    campaign.Add(mode);
    Node gold("Gold", At(0, -20, 560, 90));
    gold.Add(Node("Award", At(-160, 0, 220, 60)).With(Fit(Text("", 30, "MiddleRight", false, PALE), 18)).With(Localized("msg_award")));
    gold.Add(Node("Icon", At(-10, 0, 60, 60)).With(Image("icon_gold")));
    gold.Add(Value("Amount", At(130, 8, 200, 56), 44, "MiddleLeft", GOLD, true));
    gold.Add(Value("Bonus", At(130, -30, 200, 30), 26, "MiddleLeft", "#6ef07a", true));
    campaign.Add(gold);
    // The notice for missing stars starts off; the component reaches it through starRequire and
    // its number through txtRequire.
    Node starNeed("StarRequire", At(0, -110, 360, 70));
    starNeed.With(Sliced("panel_dark", false, "#5a1020e0"));
    starNeed.Add(Node("Icon", At(-120, 0, 52, 52)).With(Image("icon_star")));
    starNeed.Add(Value("Need", Rect{{0, 0}, {1, 1}, {30, 0}, {-120, 0}}, 36, "MiddleCenter", "#ff6b6b", true));
    starNeed.Inactive();
    campaign.Add(starNeed);
    root.Add(campaign);

    Node endless("Endless", At(0, 300, w - 60, 300));
    endless.Inactive();
    endless.Add(Node("Title", At(0, 80, 540, 80)).With(Fit(Text("", 52, "MiddleCenter", true, GOLD), 26)).With(Localized("title_endless")));
    endless.Add(Node("About", At(0, -40, 540, 130)).With(Fit(Text("", 32, "MiddleCenter", false, PALE), 18)).With(Localized("msg_in_this_mode_earn_gold")));
    root.Add(endless);

    root.Add(Node("Choose", At(0, 110, 560, 56)).With(Fit(Text("", 32, "MiddleCenter", false, PALE), 18)).With(Localized("msg_choose_boosters_start")));
    Node boosters("Boosters", At(0, -70, 560, 330));
    const V2 spots[6] = {{-180, 85}, {0, 85}, {180, 85}, {-180, -85}, {0, -85}, {180, -85}};
    for (int i = 0; i < 6; ++i) {
        // The sixth spot is the ship. This test also guards the two booster tables, which have
        // five entries and must not be read at 5.
        bool ship = i == 5;
        Node tile = Tile(ship ? "Ship" : BOOSTER_NAMES[i], At(spots[i].x, spots[i].y, 150, 150), ship ? "icon_no_ship" : BOOSTER_PICTURES[i]);
        if (ship) {
            // The start ship is shown at its native size, scaled into the tile.
            tile.children[0] = Node("Picture", At(0, 10, 110, 110)).With(Keep(Image("icon_no_ship"))).Scaled(0.62f).Json();
        }
        // The negative inset makes the frame reach 10 beyond the tile on each side, so its pulse
        // is seen around the edge.
        tile.Add(Node("Hint", Fill(-10)).With(Sliced("frame_green")).With({{"type", "Animator"}, {"controller", "FxPulse"}}).Inactive());
        boosters.Add(tile);
    }
    root.Add(boosters);

    Node quest("Quest", At(0, -305, 560, 80));
    quest.With(Sliced("panel_dark"));
    Node enable("Enable", Fill());
    enable.Add(Node("Icon", At(-230, 0, 56, 56)).With(Keep(Image("icon_quest"))));
    enable.Add(Node("Title", Rect{{0, 0}, {1, 1}, {-20, 0}, {-240, 0}}).With(Fit(Text("", 28, "MiddleCenter", true, GOLD), 16)).With(Localized("title_weekly_quest")));
    quest.Add(enable);
    // Lies over Enable in the same box. The quest's claim button is added later and would stay
    // above it.
    quest.Add(Node("Disable", Fill()).With(Sliced("panel_dark", false, "#000000a0")).Add(Node("Lock", At(-230, 0, 48, 48)).With(Image("icon_lock"))).Inactive());
    quest.Add(Node("Arrow", At(180, 0, 44, 44)).With(Image("icon_arrow")));
    quest.Add(LabelButton("Claim", At(200, 0, 130, 64), "button_green", "btn_claim", 26).Inactive());
    root.Add(quest);

    root.Add(LabelButton("Start", At(0, -440, 380, 120), "button_green", "btn_start", 52));
    return root.Json();
}

// Nine ships, 2 to 10, in a grid of three by three. buttons and counts are filled in the same
// loop, so position 0 of both is ship 2.
J StartShipPopup() {
    const float w = 600, h = 800;
    J buttons = J::array(), counts = J::array();
    for (int n = 2; n <= 10; ++n) {
        buttons.push_back(Ref("Ships/Ship" + std::to_string(n)));
        counts.push_back(Ref("Ships/Ship" + std::to_string(n) + "/Count"));
    }
    Node root = PopupRoot("UIChooseSpaceship", w, h, {{"btnSpaceship", buttons}, {"txtCountSpaceship", counts}, {"btnOk", Ref("Ok")}});
    root.Add(Title("msg_start_with_spaceship", 40));
    Node ships("Ships", At(0, 10, 540, 540));
    for (int n = 2; n <= 10; ++n) {
        int i = n - 2;
        // i % 3 is the column and i / 3, a whole-number division, the row. Ship 6 has i = 4, so
        // column 1 and row 1, which is the centre (0, 0).
        ships.Add(Tile("Ship" + std::to_string(n), At(-175.0f + 175.0f * (i % 3), 175.0f - 175.0f * (i / 3), 160, 160), "ship" + std::to_string(n) + "_body"));
    }
    root.Add(ships);
    root.Add(LabelButton("Ok", At(0, -325, 260, 96), "button_blue", "btn_ok", 40));
    return root.Json();
}

// The yes and no question before an item is bought. Title, picture and price are separate nodes;
// picture and price are placeholders that UIDialogBuyItem fills in.
J BuyPopup() {
    const float w = 540, h = 560;
    J pictures = J::array();
    // Five boosters first, then ships 2 to 10, 14 pictures in all. Booster i is at position i and
    // ship n at n + 3, so ship 2 is at 5 and ship 10 at 13.
    for (const char* b : BOOSTER_PICTURES) pictures.push_back(b);
    for (int n = 2; n <= 10; ++n) pictures.push_back("ship" + std::to_string(n) + "_body");
    Node root = PopupRoot("UIDialogBuyItem", w, h,
                          {{"imgItem", Ref("Item")}, {"txtGold", Ref("Price/Amount")}, {"btnYes", Ref("Yes")}, {"btnNo", Ref("No")}, {"listSprItem", pictures}});
    root.Add(Title("popup_buy_with", 40));
    root.Add(Node("Frame", At(0, 70, 200, 200)).With(Sliced("frame")));
    // Shows the first booster until another picture from the list is set.
    root.Add(Node("Item", At(0, 70, 160, 160)).With(Keep(Image(BOOSTER_PICTURES[0]))));
    Node price("Price", At(0, -90, 360, 80));
    price.With(Sliced("panel_dark"));
    price.Add(Node("Icon", At(-120, 0, 60, 60)).With(Image("icon_gold")));
    price.Add(Value("Amount", Rect{{0, 0}, {1, 1}, {30, 0}, {-120, 0}}, 44, "MiddleCenter", GOLD, true));
    root.Add(price);
    root.Add(LabelButton("Yes", At(-125, -205, 220, 96), "button_green", "btn_yes", 38));
    root.Add(LabelButton("No", At(125, -205, 220, 96), "button_red", "btn_no", 38));
    return root.Json();
}

// A settings row: its name on the left, a button with the current value on the right.
Node SettingRow(const std::string& name, float y, const std::string& key, const std::string& icon, const std::string& valueName) {
    Node row(name, At(0, y, 540, 100));
    row.With(Sliced("panel_dark"));
    row.Add(Node("Icon", At(-225, 0, 64, 64)).With(Keep(Image(icon))));
    row.Add(Node("Name", Rect{{0, 0}, {0.55f, 1}, {40, 0}, {-90, 0}}).With(Fit(Text("", 32, "MiddleLeft", true), 18)).With(Localized(key)));
    // The value is a child of the button, so a row called Sound with valueName Value is reached as
    // Sound/Button/Value. SettingsPopup writes its references in that form.
    Node button("Button", At(140, 0, 230, 80));
    button.With(Sliced("button_blue", true)).With(Button());
    button.Add(Value(valueName, Fill(8), 30, "MiddleCenter", "", true));
    row.Add(button);
    return row;
}

J SettingsPopup() {
    const float w = 600, h = 900;
    J fields = {{"btnSound", Ref("Sound/Button")},       {"btnMusic", Ref("Music/Button")},
                {"btnControl", Ref("Control/Button")},   {"btnPosition", Ref("Position/Button")},
                {"btnLanguage", Ref("Language/Button")}, {"btnClose", Ref("Close")},
                {"btnRestorePurchase", Ref("Restore")},  {"txtControl", Ref("Control/Button/Value")},
                {"txtPosition", Ref("Position/Button/Value")}, {"txtLanguage", Ref("Language/Button/Value")},
                {"txtSound", Ref("Sound/Button/Value")}, {"txtMusic", Ref("Music/Button/Value")}};
    Node root = PopupRoot("UISetting", w, h, fields);
    root.Add(Title("title_setting"));
    root.Add(CloseButton(w, h));
    // The rows are 100 high and 115 apart, from 250 down to -210, which leaves 15 between them.
    root.Add(SettingRow("Sound", 250, "setting_sound", "icon_sound", "Value"));
    root.Add(SettingRow("Music", 135, "setting_music", "icon_music", "Value"));
    root.Add(SettingRow("Control", 20, "setting_control", "icon_control", "Value"));
    root.Add(SettingRow("Position", -95, "setting_position", "icon_position", "Value"));
    root.Add(SettingRow("Language", -210, "setting_language", "icon_language", "Value"));
    root.Add(LabelButton("Restore", At(0, -345, 420, 90), "button_orange", "btn_restore_purchase", 32, {Call("", "RestorePurchase")}));
    return root.Json();
}

J LanguagePopup() {
    // Thirteen rows under the title, the whole popup below the currency bar.
    const float w = 600, h = 1040, pitch = 68;
    J images = J::array(), names = J::array();
    Node list("List", At(0, -26, 540, 13 * pitch));
    for (int i = 0; i < 13; ++i) {
        std::string n = "Language" + std::to_string(i + 1);
        // Centres 13 rows on the list: row 0 stands at 408, row 6 at 0 and row 12 at -408.
        Node row(n, At(0, 6 * pitch - pitch * i, 520, 62));
        // The call passes the language number, which counts from 1 like the row's name, while the
        // two reference lists count from 0.
        row.With(Sliced("panel_dark", true)).With(Button({Call("", "ClickLanguage", i + 1)}));
        row.Add(Node("Select", At(-220, 0, 44, 44)).With(Image("radio_off")));
        row.Add(Value("Name", Rect{{0, 0}, {1, 1}, {30, 0}, {-120, -6}}, 32, "MiddleLeft", "", true));
        list.Add(row);
        images.push_back(Ref("List/" + n + "/Select"));
        names.push_back(Ref("List/" + n + "/Name"));
    }
    // The root is made after the loop because it takes the two finished lists as fields; the rows
    // themselves are added to it later.
    Node root = PopupRoot("UIChooseLanguage", w, h,
                          {{"btnClose", Ref("Close")}, {"listImgSelect", images}, {"listName", names}, {"activeSpr", "radio_on"},
                           {"deactiveSpr", "radio_off"}, {"maxLanguage", 14}});
    root.Add(Title("setting_language"));
    root.Add(CloseButton(w, h));
    root.Add(list);
    return root.Json();
}

J ServicePopup() {
    const float w = 600, h = 820;
    struct Entry {
        const char* name;
        const char* key;
        const char* icon;
        const char* method;
    };
    // Only the daily gift, the gift code and the settings have an action; the design leaves the
    // other seven service buttons without one (no method).
    const Entry entries[10] = {{"DailyGift", "btn_daily_gift", "icon_gift", "ClickDailyGift"},
                               {"Invite", "btn_invite_fr", "icon_login", nullptr},
                               {"Fanpage", "btn_fanpage", "icon_info", nullptr},
                               {"Rate", "btn_rate", "icon_star", nullptr},
                               {"Gift", "btn_gift_code", "icon_gift", "ClickGiftCode"},
                               {"More", "btn_more_games", "icon_play", nullptr},
                               {"Share", "btn_share", "icon_share", nullptr},
                               {"About", "btn_about", "icon_info", nullptr},
                               {"Youtube", "btn_videos", "icon_play", nullptr},
                               {"Setting", "title_setting", "icon_settings", "ClickSetting"}};
    J fields = J::object();
    // Runs parallel to entries by position, since the field names cannot be derived from the node
    // names: Share belongs to btnShareGame. Reordering one table alone would wire buttons to the
    // wrong fields.
    const char* const fieldNames[10] = {"btnDailyGift", "btnInvite", "btnFanpage", "btnRate", "btnGift",
                                        "btnMore", "btnShareGame", "btnAbout", "btnYoutube", "btnSetting"};
    Node grid("Grid", At(0, -30, 540, 620));
    for (int i = 0; i < 10; ++i) {
        const Entry& e = entries[i];
        // Two columns, filled row by row: even i on the left, odd on the right, and i / 2 is the
        // row. Entry 5 is in the right column of row 2, at (135, 0).
        Node b(e.name, At(i % 2 == 0 ? -135 : 135, 248.0f - 124.0f * (i / 2), 256, 108));
        // A null method gives a button without a call. The test is needed because Call must not be
        // given a null name.
        b.With(Sliced("button_blue", true)).With(e.method ? Button({Call("", e.method)}) : Button());
        if (!e.method) b.Note("The design gives this button no action: pressing it does nothing.");
        b.Add(Node("Icon", At(-90, 0, 56, 56)).With(Keep(Image(e.icon))));
        b.Add(Label(e.key, 26, "", Rect{{0, 0}, {1, 1}, {32, 0}, {-84, -10}}, true));
        grid.Add(b);
        // Filled inside the loop, which is why PopupRoot, which takes fields, is called after it.
        fields[fieldNames[i]] = Ref(std::string("Grid/") + e.name);
    }
    Node root = PopupRoot("UIService", w, h, fields);
    root.Add(Title("title_service"));
    root.Add(CloseButton(w, h, {Call("", "OnCloseClick")}));
    root.Add(grid);
    return root.Json();
}

J AboutPopup() {
    const float w = 560, h = 500;
    Node root = PopupRoot("AboutUs", w, h, {{"deviceId", Ref("DeviceId")}, {"gameVersion", Ref("Version")}, {"deviceIdInput", Ref("Input")}});
    root.Add(Title("btn_about"));
    root.Add(CloseButton(w, h, {Call("", "OnCloseClick")}));
    root.Add(Value("Version", At(0, 90, 480, 60), 32, "MiddleCenter", PALE));
    root.Add(Value("DeviceId", At(0, 20, 480, 50), 28, "MiddleLeft", PALE));
    Node input("Input", At(0, -60, 480, 70));
    // A read-only input field shows the text in a form the player can select without changing it.
    // Its text component is its own child, so the reference goes through Input.
    input.With(Sliced("panel_dark", true)).With({{"type", "InputField"}, {"textComponent", Ref("Input/Text")}, {"readOnly", true}});
    input.Add(Value("Text", Fill(10), 22, "MiddleLeft", "#ffffff"));
    root.Add(input);
    return root.Json();
}

// Two alternative views, one for a ship mission and one for a skin mission, share the upper half.
// Below them the requirement, the boosters and the start button belong to both.
J SpecialMissionPopup() {
    const float w = 640, h = 1100;
    J ships = J::array();
    for (int n = 1; n <= 10; ++n) ships.push_back("ship" + std::to_string(n) + "_body");
    // The skins of ships 1..8 in the skin view's slot order.
    J skins = J::array();
    // Skins per ship, laid end to end in one list of 15 names. Ship n starts after the skins of
    // the ships before it: ship 4 at 3 + 2 + 1 = 6, which is ship4_body_1.
    const int skinsOf[8] = {3, 2, 1, 2, 2, 1, 2, 2};
    for (int n = 1; n <= 8; ++n)
        for (int k = 1; k <= skinsOf[n - 1]; ++k) skins.push_back("ship" + std::to_string(n) + "_body_" + std::to_string(k));
    J fields = {{"shipQuest", Ref("ShipQuest")},       {"skinQuest", Ref("SkinQuest")},
                {"btnNextQuest", Ref("NextQuest")},    {"btnBackQuest", Ref("BackQuest")},
                {"txtTitle", Ref("Title")},            {"imgShip", Ref("ShipQuest/Ship")},
                {"imgRequireShip", Ref("Require/Ship")}, {"disableShip", Ref("Require/Missing")},
                {"sprShip", ships},                    {"imgSkin1", Ref("SkinQuest/Skin1/Picture")},
                {"imgSkin2", Ref("SkinQuest/Skin2/Picture")}, {"imgSkin3", Ref("SkinQuest/Skin3/Picture")},
                {"objRequireSkin1", Ref("SkinQuest/Skin1")}, {"objRequireSkin2", Ref("SkinQuest/Skin2")},
                {"objRequireSkin3", Ref("SkinQuest/Skin3")}, {"sprSkinShip", skins},
                {"iconItem", Ref("ShipQuest/Reward/Icon")}, {"txtItem", Ref("ShipQuest/Reward/Amount")},
                {"iconItemSkin", Ref("SkinQuest/Reward/Icon")}, {"txtItemSkin", Ref("SkinQuest/Reward/Amount")},
                {"sprGold", "icon_gold"},              {"sprCrystal", "icon_crystal"},
                {"sprNormalChest", "icon_chest"},      {"sprEpicChest", "icon_chest_epic"}};
    // Builds field names and node paths from the same table, so btnBullet points at
    // Boosters/Bullet and txtBullet at its count. The tiles made near the end use the same names.
    for (int i = 0; i < 5; ++i) {
        std::string n = BOOSTER_NAMES[i];
        fields["btn" + n] = Ref("Boosters/" + n);
        fields["txt" + n] = Ref("Boosters/" + n + "/Count");
    }
    fields["sprSelect"] = "frame_gold";
    fields["sprUnSelect"] = "frame";
    fields["btnStart"] = Ref("Start");
    fields["btnClose"] = Ref("Close");
    Node root = PopupRoot("UILevelSpecial", w, h, fields, "panel_purple");
    root.Add(Node("Title", Rect{{0, 1}, {1, 1}, {0, -26}, {-140, 76}, {0.5f, 1}}).With(Fit(Text("", 50, "MiddleCenter", true, "#e6c7ff"), 26)));
    root.Add(CloseButton(w, h));

    // Both views get a child with the same name and the same parts. The parent tells them apart in
    // the references: ShipQuest/Reward/Icon and SkinQuest/Reward/Icon.
    auto reward = [](float y) {
        Node r("Reward", At(0, y, 420, 80));
        r.With(Sliced("panel_dark"));
        r.Add(Node("Label", At(-105, 0, 190, 60)).With(Fit(Text("", 28, "MiddleRight", false, PALE), 16)).With(Localized("title_reward")));
        r.Add(Node("Icon", At(20, 0, 60, 60)).With(Keep(Image("icon_gold"))));
        r.Add(Value("Amount", At(125, 0, 150, 60), 40, "MiddleLeft", GOLD, true));
        return r;
    };
    Node shipQuest("ShipQuest", At(0, 240, w - 60, 420));
    shipQuest.Add(Node("Label", At(0, 170, 500, 50)).With(Fit(Text("", 30, "MiddleCenter", true, PALE), 18)).With(Localized("title_ship_mission")));
    shipQuest.Add(Node("Ship", At(0, 30, 220, 220)).With(Keep(Image("ship1_body"))).Scaled(1.3f));
    shipQuest.Add(reward(-150));
    root.Add(shipQuest);
    Node skinQuest("SkinQuest", At(0, 240, w - 60, 420));
    // The ship view is the one that starts on; the arrows below agree with it, as next is on and
    // back is off.
    skinQuest.Inactive();
    skinQuest.Add(Node("Label", At(0, 170, 500, 50)).With(Fit(Text("", 30, "MiddleCenter", true, PALE), 18)).With(Localized("title_skin_mission")));
    for (int k = 1; k <= 3; ++k) {
        // The slots stand at -170, 0 and 170. A ship has one to three skins, so the component gets
        // a reference to every slot as well as to its picture.
        Node slot("Skin" + std::to_string(k), At(-170.0f + 170.0f * (k - 1), 30, 150, 150));
        slot.With(Sliced("frame"));
        slot.Add(Node("Picture", At(0, 0, 114, 114)).With(Keep(Image("ship1_body_" + std::to_string(k)))).Scaled(0.75f));
        skinQuest.Add(slot);
    }
    skinQuest.Add(reward(-150));
    root.Add(skinQuest);
    root.Add(RoundButton("NextQuest", At(255, 240, 84, 84), "icon_arrow", {}, "button_round"));
    root.Add(RoundButton("BackQuest", At(-255, 240, 84, 84), "", {}, "button_back").Inactive());

    Node require("Require", At(0, -35, 500, 110));
    require.With(Sliced("panel_dark"));
    require.Add(Node("Label", Rect{{0, 0}, {1, 1}, {-60, 0}, {-160, 0}}).With(Fit(Text("", 30, "MiddleLeft", true), 18)).With(Localized("title_requirement")));
    require.Add(Node("Ship", At(190, 0, 90, 90)).With(Keep(Image("ship1_body"))).Scaled(0.55f));
    // Lies over the required ship's picture and is switched off until the component turns it on
    // through disableShip.
    Node missing("Missing", At(190, 0, 96, 96));
    missing.With(Image("icon_missing"));
    missing.Inactive();
    require.Add(missing);
    root.Add(require);

    Node boosters("Boosters", At(0, -215, 600, 130));
    // Five tiles 118 apart from -236 to 236. At 110 wide they leave 8 between them and stay inside
    // the 600 of the row.
    for (int i = 0; i < 5; ++i) boosters.Add(Tile(BOOSTER_NAMES[i], At(-236.0f + 118.0f * i, 0, 110, 110), BOOSTER_PICTURES[i]));
    root.Add(boosters);
    root.Add(LabelButton("Start", At(0, -420, 380, 120), "button_green", "btn_start", 52));
    return root.Json();
}

// The result panel of a special mission, inside the play scene's HUD (it switches it on).
J SpecialResultDialog() {
    J ships = J::array();
    for (int n = 1; n <= 10; ++n) ships.push_back("ship" + std::to_string(n) + "_body");
    J fields = {{"type", "UIEndSpecialMode"},
                {"txtTitle", Ref("Panel/Header/Title")},
                {"txtMission", Ref("Panel/Mission")},
                {"txtTime", Ref("Panel/Time/Value")},
                {"txtAward", Ref("Panel/Award/Value")},
                {"imgAward", Ref("Panel/Award/Icon")},
                {"sprGold", "icon_gold"},
                {"sprCrystal", "icon_crystal"},
                {"sprNormal", "icon_chest"},
                {"sprEpic", "icon_chest_epic"},
                {"btnHome", Ref("Panel/Buttons/Home")},
                {"btnNext", Ref("Panel/Buttons/Next")},
                {"btnReplay", Ref("Panel/Buttons/Replay")},
                {"lightDead", Ref("Panel/Header/Dead")},
                {"lightStar", Ref("Panel/Header/Star")},
                {"imgShip", Ref("Panel/Ship")},
                {"imgDarkShip", Ref("Panel/ShipShadow")},
                {"sprShip", ships}};
    // The same counts as in SpecialMissionPopup; both describe which skin pictures exist and have
    // to be changed together.
    const int skinsOf[8] = {3, 2, 1, 2, 2, 1, 2, 2};
    for (int n = 1; n <= 8; ++n) {
        // Here each ship has a list of its own, sprShipSkin1 to sprShipSkin8, unlike the single
        // list of the mission popup. Ship 1's list holds ship1_body_1 to ship1_body_3.
        J list = J::array();
        for (int k = 1; k <= skinsOf[n - 1]; ++k) list.push_back("ship" + std::to_string(n) + "_body_" + std::to_string(k));
        fields["sprShipSkin" + std::to_string(n)] = list;
    }
    Node root("DialogSpecialResult", Fill());
    // Unscaled time lets the animation run even while the game's time is stopped.
    root.With({{"type", "Animator"}, {"controller", "SpecialResultShow"}, {"updateMode", "UnscaledTime"}}).With(fields);
    Node panel("Panel", At(0, 10, 640, 900));
    panel.With(Sliced("panel_result", true));
    Node header("Header", Rect{{0.5f, 1}, {0.5f, 1}, {0, -86}, {520, 118}});
    header.Add(Node("Star", At(0, -10, 250, 250)).With(Image("fx_rays", false, "#ffd95aa0")).With({{"type", "Animator"}, {"controller", "FxSpin"}, {"updateMode", "UnscaledTime"}}).Inactive());
    header.Add(Node("Dead", At(0, -10, 250, 250)).With(Image("fx_gloom")).Inactive());
    header.Add(Node("Ribbon", At(0, 0, 520, 118)).With(Sliced("ribbon_blue")));
    header.Add(Node("Title", At(0, 8, 440, 84)).With(Fit(Text("", 54, "MiddleCenter", true, GOLD), 27))
                   .With({{"type", "Outline"}, {"effectColor", J::array({0, 0, 0, 0.75})}, {"effectDistance", J::array({2, -2})}}));
    panel.Add(header);
    panel.Add(Value("Mission", Rect{{0.5f, 1}, {0.5f, 1}, {0, -190}, {520, 60}}, 42, "MiddleCenter", "#e6c7ff", true));
    // The same picture in half-transparent black, 6 to the right of and 6 below the ship. It is
    // added first so that the ship covers it.
    panel.Add(Node("ShipShadow", At(6, 90, 200, 200)).With(Keep(Image("ship1_body", false, "#00000080"))).Scaled(1.2f));
    panel.Add(Node("Ship", At(0, 96, 200, 200)).With(Keep(Image("ship1_body"))).Scaled(1.2f));
    // The name makes the path: the row called Time holds its value at Panel/Time/Value, where the
    // fields above look for it.
    auto row = [](const std::string& name, float y, const std::string& icon, const std::string& key) {
        Node r(name, At(0, y, 540, 70));
        r.Add(Node("Back", Fill()).With(Sliced("row_back")));
        r.Add(Node("Icon", At(-238, 0, 46, 46)).With(Keep(Image(icon))));
        r.Add(Node("Title", At(-80, 0, 240, 56)).With(Fit(Text("", 30, "MiddleLeft", false, PALE), 18)).With(Localized(key)));
        r.Add(Value("Value", At(150, 0, 220, 56), 38, "MiddleRight", GOLD, true));
        return r;
    };
    panel.Add(row("Time", -110, "icon_clock", "msg_time"));
    panel.Add(row("Award", -190, "icon_gold", "msg_award"));
    Node buttons("Buttons", Rect{{0.5f, 0}, {0.5f, 0}, {0, 90}, {600, 110}});
    struct B {
        const char* name;
        float x;
        const char* sprite;
        const char* icon;
    };
    // The three names are repeated in btnHome, btnNext and btnReplay above; sprite and icon can be
    // changed freely, the names cannot.
    for (const B& b : {B{"Home", -200, "button_blue", "icon_home"}, B{"Next", 0, "button_green", "icon_next"},
                       B{"Replay", 200, "button_orange", "icon_replay"}}) {
        Node button(b.name, At(b.x, 0, 188, 100));
        button.With(Sliced(b.sprite, true)).With(Button());
        button.Add(Node("Icon", At(0, 3, 64, 64)).With(Keep(Image(b.icon))));
        buttons.Add(button);
    }
    panel.Add(buttons);
    root.Add(panel);
    // The dialog is part of the hub from the start and has to be switched on to be seen.
    root.Inactive();
    return root.Json();
}

// ---------------------------------------------------------------- boss mode

J HelpBossPopup() {
    const float w = 620, h = 800;
    Node root = PopupRoot("UIHelpBoss", w, h, {{"btnClose", Ref("Close")}});
    root.Add(Title("title_boss_mode_help"));
    root.Add(CloseButton(w, h));
    const char* lines[4] = {"msg_boss_mode_help_1", "msg_boss_mode_help_2", "msg_boss_mode_help_3", "msg_boss_mode_help_4"};
    const char* icons[4] = {"icon_boss", "icon_star", "icon_crystal", "icon_chest"};
    for (int i = 0; i < 4; ++i) {
        float y = 210 - static_cast<float>(i) * 160;
        Node row("Line" + std::to_string(i + 1), At(0, y, w - 60, 144));
        row.With(Sliced("panel_dark"));
        // Measured from the row's left edge: half of its 560 to the left, then 60 back in, which
        // gives -220.
        row.Add(Node("Icon", At(-(w - 60) / 2 + 60, 0, 80, 80)).With(Keep(Image(icons[i]))));
        row.Add(Node("Text", Rect{{0, 0}, {1, 1}, {50, 0}, {-120, -16}}).With(Fit(Text("", 26, "MiddleLeft", false, PALE), 16)).With(Localized(lines[i])));
        root.Add(row);
    }
    return root.Json();
}

// A line of a boss result: its icon, its label and the value the dialog fills in.
Node BossResultRow(const std::string& name, const std::string& key, const std::string& icon, float y, const std::string& valueColor) {
    // y is measured down from the top of the parent. The value can be reached at the row's name
    // plus /Value, a path both result dialogs rely on.
    Node row(name, Rect{{0.5f, 1}, {0.5f, 1}, {0, y}, {520, 76}});
    row.With(Sliced("panel_dark"));
    row.Add(Node("Icon", At(-220, 0, 56, 56)).With(Keep(Image(icon))));
    row.Add(Node("Label", At(-80, 0, 200, 60)).With(Fit(Text("", 32, "MiddleLeft", false, PALE), 16)).With(Localized(key)));
    row.Add(Value("Value", At(140, 0, 220, 60), 38, "MiddleRight", valueColor, true));
    return row;
}

// The boss mode's win and lose dialogs: the run's time, the gold of a win, and home, replay and
// (after a win) back to the boss list. Their paths are the campaign dialogs' own, so the hub finds
// their buttons in the same places.
J BossResultDialog(bool win) {
    const std::string name = win ? "DialogWin" : "DialogLose";
    Node root(name, Fill());
    root.Inactive();
    root.With({{"type", "Animator"}, {"controller", "DialogShow"}, {"updateMode", "UnscaledTime"}});
    // The references start below the dialog's root, so they hold for DialogWin and DialogLose
    // alike. ui, time and gold are given apart, so the component can show the block first and the
    // rows one by one.
    root.With({{"type", "DialogBossCampaign"},
               {"time", Ref("Panel/Info/Time/Value")},
               {"gold", Ref("Panel/Info/Gold/Value")},
               {"timeObj", Ref("Panel/Info/Time")},
               {"goldObj", Ref("Panel/Info/Gold")},
               {"ui", Ref("Panel/Info")},
               {"isWin", win}});
    Node panel("Panel", At(0, 10, 640, 760));
    panel.With(Sliced("panel_result", true));
    J outline = {{"type", "Outline"}, {"effectColor", J::array({0, 0, 0, 0.75})}, {"effectDistance", J::array({2, -2})}};
    panel.Add(ResultHeader(win, win ? "#ffd93f8c" : "#7f8cff66", outline));
    Node info("Info", Rect{{0.5f, 1}, {0.5f, 1}, {0, -180}, {560, 360}, {0.5f, 1}});
    // The label carries its own component, whose text reference points back to this same node.
    info.Add(Node("Mode", Rect{{0.5f, 1}, {0.5f, 1}, {0, -30}, {520, 50}}).With(Fit(Text("", 34, "MiddleCenter", true, "#7ff6ff"), 17)).With({{"type", "ModeTxt"}, {"txtMode", Ref("Panel/Info/Mode")}}));
    // Both rows start off inside a block that is on; timeObj and goldObj are the references that
    // switch them.
    info.Add(BossResultRow("Time", "msg_time", "icon_clock", -120, "#ffffff").Inactive());
    info.Add(BossResultRow("Gold", "msg_gold", "icon_gold", -210, GOLD).Inactive());
    panel.Add(info);
    Node buttons("Buttons", Rect{{0.5f, 0}, {0.5f, 0}, {0, 110}, {600, 120}});
    // The button names differ between the two dialogs. Just the win dialog has Next, so with two
    // buttons the lose dialog moves them to -110 and 110.
    if (win) {
        buttons.Add(RoundButton("HomeWin", At(-200, 0, 110, 110), "icon_home", {}, "button_round"));
        buttons.Add(RoundButton("ReplayWin", At(0, 0, 110, 110), "icon_replay", {}, "button_round"));
        buttons.Add(LabelButton("Next", At(200, 0, 170, 100), "button_green", "btn_boss", 32));
    } else {
        buttons.Add(RoundButton("HomeLose", At(-110, 0, 110, 110), "icon_home", {}, "button_round"));
        buttons.Add(RoundButton("ReplayLose", At(110, 0, 110, 110), "icon_replay", {}, "button_round"));
    }
    panel.Add(buttons);
    root.Add(panel);
    return root.Json();
}

// A play scene made from the campaign's: the same camera, background, pool, ship and wingmen,
// with the run flags of its mode and the hub template it shows.
J DerivedPlayScene(const J& level, const std::string& name, const J& runFlags, const std::string& hub,
                   const std::vector<J>& extraObjects = {}, int backType = -1) {
    // Works on a copy, so level stays as it was read and can serve for the next mode as well.
    J scene = level;
    scene["name"] = name;
    for (J& object : scene["objects"]) {
        if (object.value("name", "") == "GameManager") {
            for (J& c : object["components"]) {
                // An object named GameManager may hold other components; the flags go to the one
                // whose type is GameManager.
                if (c.value("type", "") != "GameManager") continue;
                // The campaign's flag is taken out before the mode's own are set, so a scene is
                // never marked as both. A flag the component already has is overwritten with the
                // new value.
                c.erase("isCampaign");
                for (auto it = runFlags.begin(); it != runFlags.end(); ++it) c[it.key()] = it.value();
            }
        }
        // Replaces the campaign's hub and leaves the other templates alone. The text compared here
        // must be the one used in Level.json, or the scene would keep the campaign's hub.
        if (object.contains("template") && object["template"] == "InGame/HudCampaign") object["template"] = hub;
        // The default of -1 keeps the campaign's back behaviour. BossCampaign is built that way,
        // while the world-boss scene passes 13.
        if (backType >= 0 && object.value("name", "") == "BackButton")
            for (J& c : object["components"])
                if (c.value("type", "") == "EventBackButton") c["backType"] = backType;
    }
    for (const J& extra : extraObjects) scene["objects"].push_back(extra);
    return scene;
}

// The boss campaign's hub: the boss's result dialogs, and the mode label names the boss-mode
// difficulty.
J BossHub(const J& campaignHub) {
    // Swaps the campaign's result dialogs for the two built by BossResultDialog. The names here
    // have to match the template files that Generate writes.
    J hub = ModeHub(campaignHub, "InGame/DialogBossWin", "InGame/DialogBossLose", {"btnUpgrade"});
    // The callback gets the top bar by reference and edits it in place. Changing just the type
    // keeps the component's other fields, its text reference among them.
    WithTopBar(hub, [](J& bar) {
        for (J& label : bar["children"]) {
            if (label.value("name", "") != "Mode") continue;
            for (J& c : label["components"])
                if (c.value("type", "") == "ModeCampaign") c["type"] = "ModeTxt";
        }
    });
    return hub;
}


// ---------------------------------------------------------------- world boss

const int WORLD_FLAGS = 31;

std::string FlagName(int n) { return "world_flag_" + std::to_string(n); }

// The lobby: the boss, its health and players, the player's total and next milestone, the turns
// in hand with the timer, the play buttons, the milestone list and the board.
J BossWorldLobby() {
    // Builds the lobby around one component on the root object Lobby. Its buttons call methods on
    // that object by name, and many parts start switched off because the component decides which
    // of them to show.
    const std::string P = "Canvas/";
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(RoundButton("Back", At(-300, 515, 88, 88), "", {Call("BackButton", "HandlerClick")}, "button_back"));
    canvas.Add(Node("Title", At(0, 515, 420, 70)).With(Fit(Text("", 48, "MiddleCenter", true, GOLD), 24)).With(Localized("title_bossworld2")));
    canvas.Add(RoundButton("Board", At(300, 515, 88, 88), "icon_tournament", {Call("Lobby", "ShowLeadBoard")}));

    Node boss("Boss", At(0, 250, 640, 440));
    boss.Add(Node("Effect", At(0, 20, 520, 520)).With(Image("fx_rays", false, "#ff5a3c55")).With({{"type", "Animator"}, {"controller", "FxSpin"}}));
    // The two bosses share one place and start off, as does the Defeated text over them. The lobby
    // component has a reference to each.
    boss.Add(Node("Boss1", At(0, 20, 400, 400)).With(Keep(Image("boss_voidcaster_t5_body"))).Inactive());
    boss.Add(Node("Boss2", At(0, 20, 400, 400)).With(Keep(Image("boss_fortress_t5_body"))).Inactive());
    boss.Add(Value("Name", At(0, 200, 560, 56), 40, "MiddleCenter", "#ffffff", true));
    Node hp("Hp", At(0, -200, 560, 44));
    hp.With(Sliced("panel_dark"));
    hp.Add(Node("Fill", Fill(4)).With({{"type", "Image"}, {"sprite", "ui_white"}, {"color", "#e8453c"}, {"imageType", "Filled"}, {"fillMethod", "Horizontal"}, {"catchesPointer", false}}));
    hp.Add(Value("Text", Fill(4), 26, "MiddleCenter", "#ffffff", true));
    boss.Add(hp);
    boss.Add(Node("Defeated", At(0, 20, 420, 120)).With(Fit(Text("", 72, "MiddleCenter", true, "#e8453c"), 30)).With(Localized("txt_defeated")).Inactive());
    canvas.Add(boss);
    Node players("Players", At(0, 10, 560, 40));
    players.Add(Node("Icon", At(-60, 0, 34, 34)).With(Keep(Image("icon_login"))));
    players.Add(Value("Count", At(40, 0, 160, 40), 28, "MiddleLeft", PALE, true));
    canvas.Add(players);

    // The player's total and the next milestone.
    Node total("Total", At(0, -70, 640, 100));
    total.With(Sliced("panel_dark"));
    total.Add(Node("Label", At(-150, 18, 300, 40)).With(Fit(Text("", 28, "MiddleLeft", false, PALE), 14)).With(Localized("txt_total_damage")));
    total.Add(Value("Value", At(-150, -20, 300, 44), 36, "MiddleLeft", GOLD, true));
    total.Add(Node("Reward", At(90, 0, 76, 76)).With(Keep(Image("icon_gold"))));
    total.Add(Value("Award", At(180, 24, 110, 40), 28, "MiddleLeft", "#ffffff", true));
    Node bar("Bar", At(200, -24, 160, 26));
    bar.With(Sliced("panel"));
    bar.Add(Node("Fill", Fill(3)).With({{"type", "Image"}, {"sprite", "ui_white"}, {"color", GOLD}, {"imageType", "Filled"}, {"fillMethod", "Horizontal"}, {"catchesPointer", false}}));
    total.Add(bar);
    total.Add(Value("Current", At(120, -50, 120, 30), 20, "MiddleLeft", PALE));
    total.Add(Value("Next", At(280, -50, 120, 30), 20, "MiddleRight", PALE));
    // Lies over the progress bar, whose centre is also at x = 200, and starts off until there is
    // something to claim.
    total.Add(LabelButton("Claim", At(200, 0, 150, 70), "button_green", "btn_claim", 28, {Call("Lobby", "ClaimReward")}).Inactive());
    canvas.Add(total);
    canvas.Add(LabelButton("OpenMilestones", At(0, -160, 320, 70), "button_blue", "title_milestones", 28, {Call("Lobby", "OpenListReward")}));

    // Turns and the play buttons.
    Node turns("Turns", At(-170, -270, 300, 110));
    turns.With(Sliced("panel_dark"));
    turns.Add(Node("Label", At(0, 28, 280, 40)).With(Fit(Text("", 28, "MiddleCenter", false, PALE), 14)).With(Localized("txt_turns")));
    turns.Add(Value("Count", At(0, -18, 280, 50), 44, "MiddleCenter", "#ffffff", true));
    canvas.Add(turns);
    Node timer("Timer", At(170, -270, 300, 110));
    timer.With(Sliced("panel_dark"));
    timer.Add(Node("Label", At(0, 28, 280, 40)).With(Fit(Text("", 28, "MiddleCenter", false, PALE), 14)).With(Localized("txt_next_turn")));
    timer.Add(Value("Time", At(0, -18, 280, 50), 44, "MiddleCenter", GOLD, true));
    canvas.Add(timer);
    // Play, PlayNow, FreeTurn and ComingSoon stand at the same height and start off. Play and
    // ComingSoon overlap the other two, so the component has to choose which belong together.
    canvas.Add(LabelButton("Play", At(0, -420, 420, 120), "button_green", "btn_play", 50, {Call("Lobby", "PlayBossWorld")}).Inactive());
    Node now = LabelButton("PlayNow", At(-110, -420, 300, 120), "button_orange", "btn_play_now", 36, {Call("Lobby", "PlayNow")});
    // Drops the label that LabelButton made, because this button needs a raised label, an icon and
    // a price in its place. The new children must come after this line.
    now.children.clear();
    now.Add(Node("Label", Rect{{0, 0}, {1, 1}, {0, 20}, {-20, -60}}).With(Fit(Text("", 34, "MiddleCenter", true), 17)).With(Localized("btn_play_now")));
    now.Add(Node("Icon", At(-50, -28, 40, 40)).With(Keep(Image("icon_gold"))));
    now.Add(Value("Price", At(30, -28, 140, 40), 28, "MiddleLeft", "#ffffff", true));
    canvas.Add(now.Inactive());
    canvas.Add(LabelButton("FreeTurn", At(180, -420, 220, 120), "button_purple", "btn_free_turn", 32, {Call("Lobby", "FreeTurnByVideo")}).Inactive());
    canvas.Add(Node("ComingSoon", At(0, -420, 500, 110)).With(Sliced("panel_dark")).Add(Label("msg_coming_soon", 40, GOLD, Fill(10), true)).Inactive());

    // The milestone list.
    Node list("Milestones", Fill());
    list.With(Dim(0.75f));
    list.Inactive();
    Node panel("Panel", At(0, 0, 640, 980));
    panel.With(Sliced("panel", true));
    panel.Add(Node("Title", Rect{{0, 1}, {1, 1}, {0, -24}, {-120, 72}, {0.5f, 1}}).With(Fit(Text("", 44, "MiddleCenter", true, GOLD), 22)).With(Localized("title_milestones")));
    panel.Add(CloseButton(640, 980, {Call("Lobby", "CloseListReward")}));
    // Three parallel tables, one position per milestone. Position 4 reads: a chest, at 50,000
    // damage, x1. The texts are just for display, so a change of the real rewards has to be
    // repeated here.
    const char* rewardIcons[10] = {"icon_gold", "icon_gold", "icon_gold", "icon_gold", "icon_chest", "icon_crystal", "icon_chest", "icon_crystal", "icon_chest_epic", "icon_chest_epic"};
    const char* targets[10] = {"4,000", "10,000", "20,000", "30,000", "50,000", "80,000", "120,000", "170,000", "250,000", "400,000"};
    const char* amounts[10] = {"1,000", "2,000", "3,000", "5,000", "x1", "x1", "x2", "x2", "x1", "x2"};
    J frames = J::array(), avatars = J::array();
    for (int i = 0; i < 10; ++i) {
        std::string name = "Milestone" + std::to_string(i + 1);
        // Ten rows 80 apart, from 340 down to -380, each 72 high.
        Node row(name, At(0, 340 - static_cast<float>(i) * 80, 560, 72));
        row.With(Sliced("frame"));
        row.Add(Node("Icon", At(-230, 0, 56, 56)).With(Keep(Image(rewardIcons[i]))));
        row.Add(Node("Amount", At(-120, 0, 140, 50)).With(Text(amounts[i], 28, "MiddleLeft", true)));
        row.Add(Node("Target", At(150, 0, 240, 50)).With(Text(targets[i], 28, "MiddleRight", false, PALE)));
        panel.Add(row);
        // The row's own frame is the target, since openImage and closeImage are the two sprites it
        // can take. frames and avatars grow together, so the same position means the same
        // milestone.
        frames.push_back(Ref(P + "Milestones/Panel/" + name));
        avatars.push_back(rewardIcons[i]);
    }
    list.Add(panel);
    canvas.Add(list);

    J lobby = {{"type", "GameManagerBossWord"},
               {"listAvatarReward", avatars},
               {"listTargetAward", frames},
               {"openImage", "frame_gold"},
               {"closeImage", "frame"},
               {"listReward", Ref(P + "Milestones")},
               {"effectBoss", Ref(P + "Boss/Effect")},
               {"txtNameBoss", Ref(P + "Boss/Name")},
               {"boss1", Ref(P + "Boss/Boss1")},
               {"boss2", Ref(P + "Boss/Boss2")},
               {"txtHpBoss", Ref(P + "Boss/Hp/Text")},
               {"frameHpBoss", Ref(P + "Boss/Hp/Fill")},
               {"txtUserActive", Ref(P + "Players/Count")},
               {"txtTotalScore", Ref(P + "Total/Value")},
               {"txtDefeat", Ref(P + "Boss/Defeated")},
               {"comingSoon", Ref(P + "ComingSoon")},
               {"claim", Ref(P + "Total/Claim")},
               {"reward", Ref(P + "Total/Reward")},
               {"txtValueAward", Ref(P + "Total/Award")},
               {"txtCurentTarget", Ref(P + "Total/Current")},
               {"txtNextTarget", Ref(P + "Total/Next")},
               {"frameReward", Ref(P + "Total/Bar/Fill")},
               {"play", Ref(P + "Play")},
               {"playNow", Ref(P + "PlayNow")},
               {"txtPricePlayNow", Ref(P + "PlayNow/Price")},
               {"btnFreeTurn", Ref(P + "FreeTurn")},
               {"countTime", Ref(P + "Timer")},
               {"Time", Ref(P + "Timer/Time")},
               {"totalTurn", Ref(P + "Turns/Count")}};
    // The object's name is the target of the calls above. It stands beside the canvas, which is
    // why its references start with Canvas/.
    J lobbyObject = {{"name", "Lobby"}, {"components", J::array({lobby})}};
    return Scene("BossWorldLoopy", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, lobbyObject, BackKey(12).Json()});
}

// A world-boss result panel: the turn's damage and time, and the way back to the lobby. The lose
// panel's content shows after a moment; the out-of-time dialog carries the lose panel too.
J BossWorldResultPanel(bool win) {
    // win decides the name, the component type, the colours and the title; the layout is shared.
    // The references are relative to the template, so the lose panel also works under the name
    // DialogOutOfTime in BossWorldHub.
    Node root(win ? "DialogWin" : "DialogLose", Fill());
    root.Inactive();
    root.With({{"type", "Animator"}, {"controller", "DialogShow"}, {"updateMode", "UnscaledTime"}});
    root.With({{"type", win ? "UiWinBossWorld" : "UiLoseBossWorld"},
               {"txtTime", Ref("Panel/Info/Time/Value")},
               {"txtTotalDame", Ref("Panel/Info/Damage/Value")},
               {"Ui", Ref("Panel/Info")},
               {"Home", Ref("Panel/Buttons/Home")}});
    Node panel("Panel", At(0, 10, 640, 700));
    panel.With(Sliced("panel_result", true));
    Node header("Header", Rect{{0.5f, 1}, {0.5f, 1}, {0, -86}, {520, 118}});
    header.Add(Node(win ? "FxWin" : "FxLose", At(0, -10, 250, 250)).With(Image("fx_rays", false, win ? "#ffd93f8c" : "#7f8cff66")).Inactive());
    header.Add(Node("Ribbon", Fill()).With(Sliced(win ? "ribbon_gold" : "ribbon_red")));
    header.Add(Node("Title", At(0, 8, 440, 84))
                   .With(Fit(Text("", 54, "MiddleCenter", true, win ? GOLD : "#ffffff"), 27))
                   .With(Localized(win ? "popup_victory" : "title_bossworld2")));
    panel.Add(header);
    Node info("Info", Rect{{0.5f, 1}, {0.5f, 1}, {0, -190}, {560, 260}, {0.5f, 1}});
    // Just the lose panel hides its damage and time at first. Its component gets the block as Ui
    // and can switch it on later.
    if (!win) info.Inactive();
    info.Add(BossResultRow("Damage", "txt_damage", "icon_boss", -50, GOLD));
    info.Add(BossResultRow("Time", "msg_time", "icon_clock", -140, GOLD));
    panel.Add(info);
    Node buttons("Buttons", Rect{{0.5f, 0}, {0.5f, 0}, {0, 100}, {600, 120}});
    buttons.Add(LabelButton("Home", At(0, 0, 300, 100), "button_green", "btn_bossworld", 34));
    panel.Add(buttons);
    root.Add(panel);
    return root.Json();
}

J LeaderboardPopup() {
    const float w = 620, h = 900;
    // Used for the reference list, which is needed before the root is made, and again for the
    // rows. Both loops count from 1 in the names, so Row1 is rank 1.
    const int rows = 10;
    J list = J::array();
    for (int i = 0; i < rows; ++i) list.push_back(Ref("Rows/Row" + std::to_string(i + 1)));
    Node root = PopupRoot("UiLeadeboardEndLess", w, h, {{"btnClose", Ref("Close")}, {"listUser", list}});
    root.Add(Title("title_leaderboard"));
    root.Add(CloseButton(w, h));
    Node table("Rows", At(0, -30, w - 60, 740));
    for (int i = 0; i < rows; ++i) {
        std::string name = "Row" + std::to_string(i + 1);
        std::string path = "Rows/" + name;
        // Rows hang from the top of the table: the first centre is at -40 and the tenth at -688.
        // Half of 64 further down that is -720, inside the table's 740.
        Node row(name, Rect{{0.5f, 1}, {0.5f, 1}, {0, -40 - static_cast<float>(i) * 72}, {w - 60, 64}});
        row.With(Sliced(i == 0 ? "frame_gold" : "frame"));
        row.With({{"type", "UserLeadboardBossWolrd"}, {"rank", i + 1}, {"name", Ref(path + "/Name")}, {"score", Ref(path + "/Score")}, {"avatar", Ref(path + "/Avatar")}});
        row.Add(Node("Rank", At(-240, 0, 60, 50)).With(Text(std::to_string(i + 1), 30, "MiddleCenter", true, GOLD)));
        row.Add(Node("Avatar", At(-175, 0, 50, 50)).With(Keep(Image("icon_login"))));
        row.Add(Value("Name", At(-20, 0, 240, 50), 28, "MiddleLeft", "#ffffff", true));
        row.Add(Value("Score", At(185, 0, 150, 50), 28, "MiddleRight", GOLD));
        // Rows start off, so the table is empty until a row has a player to show.
        row.Inactive();
        table.Add(row);
    }
    root.Add(table);
    return root.Json();
}

// World objects of the world-boss turn (no rectangles): a gun firing its pattern on a loop.
J WorldGun(const std::string& path, const std::string& name, V2 at, J shot, float delay, float after, bool active) {
    // _ShotObj points at the gun itself, because the control and the shot pattern are components
    // of the same object. path is the parent's path without a trailing slash.
    J ctrl = {{"type", "VlyShotCtrl"}, {"_StartOnAwake", true}, {"_StartOnAwakeDelay", delay}, {"_Loop", true},
              {"_ShotList", J::array({{{"_ShotObj", Ref(path + "/" + name)}, {"_AfterDelay", after}}})}};
    // shot is a copy, so these two keys do not reach the caller's pattern; the bosses use one
    // pattern for two guns.
    shot["_BulletPrefab"] = "EnemyBulletOrb";
    shot["_InitialPooling"] = false;
    J gun = {{"name", name}, {"position", Arr(at)}, {"components", J::array({ctrl, shot})}};
    // The key is written just for a gun that starts off, which keeps the file short.
    if (!active) gun["active"] = false;
    return gun;
}

J WorldSprite(const std::string& name, const std::string& sprite, V2 at, int order, float scale = 1) {
    J s = {{"name", name}, {"position", Arr(at)},
           {"components", J::array({{{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingLayerName", "object"}, {"sortingOrder", order}}})}};
    // Left out at the default size. A caller that needs different factors per axis sets the key
    // itself afterwards, as the laser does.
    if (scale != 1) s["scale"] = J::array({scale, scale, 1});
    return s;
}

// A world boss: its body takes the hits and holds the event's health; the boss object's removal
// (the body's death takes it along) ends the turn as a win.
J WorldBossBody(const std::string& path, const std::string& sprite) {
    // hp 1 is a starting value; the event's health replaces it. hpBoss counts on WorldHpBar being
    // a child of the same boss, with the names HpBar, Frame and Fill.
    J enemy = {{"type", "Enemy"}, {"boss", true}, {"BossWorld", true}, {"hp", 1}, {"maxHp", 1}, {"timeDelayAnim", -1},
               {"hpBoss", Ref(path + "/HpBar/Frame/Fill")}};
    J body = {{"name", "Body"},
              {"layer", "Enemy"},
              {"components", J::array({{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", J::array({3.2, 1.8})}},
                                       enemy,
                                       {{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingLayerName", "object"}, {"sortingOrder", 4}}})}};
    return body;
}

J WorldHpBar() {
    // Sorting order 21 against the frame's 20 draws the fill on top of the frame.
    J fill = WorldSprite("Fill", "boss_hp_fill", {-2.9f, 0}, 21);
    J frame = WorldSprite("Frame", "boss_hp_frame", {0, 0}, 20);
    frame["children"] = J::array({fill});
    return {{"name", "HpBar"}, {"position", J::array({0, 1.5})}, {"children", J::array({frame})}};
}

J WorldBossOne() {
    const std::string P = "Boss1";
    // Five ways 12 degrees apart make a fan of 48 degrees from the first bullet to the last.
    J nway = {{"type", "VlyNwayLockOnShot"}, {"_BulletNum", 5}, {"_WayNum", 5}, {"_BetweenAngle", 12}, {"_BulletSpeed", 3.2}};
    // 24 bullets with a shift of 15 degrees go once around, 24 x 15 = 360. At 0.06 seconds apart
    // that takes about 1.4 seconds.
    J spiral = {{"type", "VlySpiralShot"}, {"_BulletNum", 24}, {"_ShiftAngle", 15}, {"_BetweenDelay", 0.06}, {"_BulletSpeed", 2.6}};
    J circle = {{"type", "VlyCircleShot"}, {"_BulletNum", 20}, {"_BulletSpeed", 2.4}};
    // The four guns start off; the controller below refers to them by name and is what can turn
    // them on. The two spiral guns wait 1 and 1.6 seconds, so the sides do not fire in step.
    J children = J::array({WorldBossBody(P, "boss_voidcaster_t5_body"), WorldHpBar(),
                           WorldGun(P, "Gun1", {0, -0.9f}, nway, 1.5f, 1.6f, false),
                           WorldGun(P, "Gun2L", {-1.2f, -0.6f}, spiral, 1, 1.2f, false),
                           WorldGun(P, "Gun2R", {1.2f, -0.6f}, spiral, 1.6f, 1.2f, false),
                           WorldGun(P, "Gun3", {0, -0.8f}, circle, 0.8f, 1, false)});
    J gunCtrl = {{"type", "BossWorldGunController"},
                 {"Gun1", Ref(P + "/Gun1")},
                 {"Gun2", J::array({Ref(P + "/Gun2L"), Ref(P + "/Gun2R")})},
                 {"Gun3", J::array({Ref(P + "/Gun3")})}};
    // The name has to stay Boss1, because the scene's GameManager gets a reference to it under
    // that name. The boss starts off, which leaves it to the game to bring in the right one of the
    // two.
    return {{"name", P}, {"active", false}, {"position", J::array({0, 3.4, 0})},
            {"components", J::array({gunCtrl, {{"type", "BossCampain"}}})}, {"children", children}};
}

J WorldBossTwo() {
    const std::string P = "Boss2";
    // Seven ways 14 degrees apart cover 84 degrees around a centre of 180. This gun has a fixed
    // direction, while the aimed pattern below locks on.
    J fan = {{"type", "VlyNwayShot"}, {"_BulletNum", 7}, {"_WayNum", 7}, {"_CenterAngle", 180}, {"_BetweenAngle", 14}, {"_BulletSpeed", 3}};
    J aimed = {{"type", "VlyNwayLockOnShot"}, {"_BulletNum", 3}, {"_WayNum", 3}, {"_BetweenAngle", 10}, {"_BulletSpeed", 3.6}};
    J flags = J::array();
    for (int n = 1; n <= WORLD_FLAGS; ++n) flags.push_back(FlagName(n));
    J flag = WorldSprite("Flag", FlagName(1), {0, 1.05f}, 6);
    // Added to the sprite's component list, so the flag keeps its renderer. spriteFlag points back
    // to this same object.
    flag["components"].push_back({{"type", "WorldCupFlag"}, {"flag", flags}, {"spriteFlag", Ref(P + "/Flag")}});
    // Starts as a plain sprite and is then changed into a hazard: switched off, moved to the
    // bullets' layer and tag, and given a trigger.
    J laser = WorldSprite("Laser", "boss_laser_ray", {0, -5.6f}, 5);
    laser["active"] = false;
    laser["layer"] = "Bullet";
    laser["tag"] = "Ebull";
    // Stretches the ray, and the collider with it: a size of 0.5 x 1.2 becomes 0.6 x 10.8 units in
    // the world.
    laser["scale"] = J::array({1.2, 9, 1});
    laser["components"].push_back({{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", J::array({0.5, 1.2})}});
    laser["components"].push_back({{"type", "EffectRelease"}, {"time", 3}});
    // Gun1 starts on here, unlike the guns of the first boss, so this boss fires as soon as its
    // object is switched on.
    J children = J::array({WorldBossBody(P, "boss_fortress_t5_body"), WorldHpBar(), flag, laser,
                           WorldGun(P, "Gun1", {0, -0.9f}, fan, 1.5f, 1.4f, true),
                           WorldGun(P, "Gun2L", {-1.3f, -0.5f}, aimed, 1, 1.1f, false),
                           WorldGun(P, "Gun2R", {1.3f, -0.5f}, aimed, 1.5f, 1.1f, false)});
    J escorts = J::array();
    for (int k = 0; k < 3; ++k) {
        std::string name = "Escort" + std::to_string(k + 1);
        // The escorts stand at -2.2, 0 and 2.2 beside each other.
        float x = static_cast<float>(k - 1) * 2.2f;
        // The path has two levels, so the gun refers to itself as Boss2/Escort1/Gun. The first
        // shots come at 1, 1.4 and 1.8 seconds, one escort after the other.
        J gun = WorldGun(P + "/" + name, "Gun", {0, -0.4f}, {{"type", "VlyNwayLockOnShot"}, {"_BulletNum", 1}, {"_WayNum", 1}, {"_BulletSpeed", 3.2}}, 1 + static_cast<float>(k) * 0.4f, 2.2f, true);
        J escort = {{"name", name},
                    {"layer", "Enemy"},
                    // Relative to the boss at 3.4: world y 9.8, above the screen, until it dives.
                    {"position", J::array({x, 6.4, 0})},
                    {"components", J::array({{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", J::array({0.7, 0.5})}},
                                             {{"type", "Enemy"}, {"hp", 120}, {"maxHp", 120}, {"enemyOld", true}, {"pointForDie", 300}, {"timeDelayAnim", -1}},
                                             {{"type", "SpriteRenderer"}, {"sprite", "boss_escort"}, {"sortingLayerName", "object"}, {"sortingOrder", 4}}})},
                    {"children", J::array({gun})}};
        // The escort goes into the boss's children and its reference into miniBoss, in the same
        // order; one without the other would leave it either unused or pointing nowhere.
        children.push_back(escort);
        escorts.push_back(Ref(P + "/" + name));
    }
    J gunCtrl = {{"type", "BossWorldGunController1"}, {"Gun1", Ref(P + "/Gun1")}, {"Gun2", J::array({Ref(P + "/Gun2L"), Ref(P + "/Gun2R")})},
                 {"Lazer", Ref(P + "/Laser")}};
    J cup = {{"type", "BossWorldCup"}, {"timeDelayAtt", 2}, {"timeDurationAtt", 3}, {"timeNextAtt", 3}, {"miniBoss", escorts}};
    return {{"name", P}, {"active", false}, {"position", J::array({0, 3.4, 0})},
            {"components", J::array({gunCtrl, cup, {{"type", "BossCampain"}}})}, {"children", children}};
}

// The world-boss hub: the campaign's with the world boss's result panels, the out-of-time dialog
// and the turn's damage under the top bar.
J BossWorldHub(const J& campaignHub) {
    // The listed fields belong to buttons that the world-boss panels do not have, as their one
    // button is Home. dialogOutOfTime is passed as an extra field and points to the child added on
    // the next line.
    J hub = ModeHub(campaignHub, "InGame/DialogBossWorldWin", "InGame/DialogBossWorldLose",
                    {"btnUpgrade", "btnHomeWin", "btnReplayWin", "btnNext", "btnHomeLose", "btnReplayLose"}, {{"dialogOutOfTime", Ref("DialogOutOfTime")}});
    // Uses the lose panel's template a second time under another name, so the hub can tell the two
    // ends of a turn apart.
    hub["children"].push_back({{"template", "InGame/DialogBossWorldLose"}, {"name", "DialogOutOfTime"}});
    // Right under the boss's health bar, clear of the boss.
    Node damage("TurnDamage", Rect{{1, 1}, {1, 1}, {-24, -190}, {320, 52}, {1, 1}});
    damage.With(Fit(Text("", 40, "MiddleRight", true, GOLD), 20))
        .With({{"type", "Outline"}, {"effectColor", J::array({0, 0, 0, 0.8})}, {"effectDistance", J::array({2, -2})}})
        .With({{"type", "DameInTurn"}, {"txtTotalDame", Ref("TurnDamage")}});
    Node players("Players", Rect{{1, 1}, {1, 1}, {-24, -244}, {320, 34}, {1, 1}});
    players.With(Fit(Text("", 24, "MiddleRight", false, PALE), 12)).With({{"type", "UserActiveBossWorld"}, {"txtUserActive", Ref("Players")}});
    // Shown before the dialogs, which cover them.
    auto& children = hub["children"];
    // Inserting at 1 and then at 2 puts damage and players, in that order, right behind the first
    // child and in front of the rest. The child just appended makes sure that a first one exists.
    children.insert(children.begin() + 1, damage.Json());
    children.insert(children.begin() + 2, players.Json());
    // A turn has no campaign level or difficulty to show.
    WithTopBar(hub, [](J& bar) {
        // The labels are switched off and not removed, so references to them still find their
        // nodes.
        for (J& label : bar["children"])
            if (label.value("name", "") == "Level" || label.value("name", "") == "Mode") label["active"] = false;
    });
    return hub;
}


// ---------------------------------------------------------------- design file

bool ReadDesign(const std::filesystem::path& file, MapDesign& d, std::vector<std::string>& log) {
    // Fills d and returns false with a line in log when the file is missing, is no JSON object or
    // has a level count out of range. d may be partly filled by then.
    std::ifstream in(file);
    if (!in) {
        log.push_back("error: cannot read the map design " + file.string());
        return false;
    }
    // Called without the flag for comments, so a comment in the map design counts as an error,
    // unlike in rewards.json.
    J j = J::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log.push_back("error: the map design " + file.string() + " is not a JSON object");
        return false;
    }
    d.levels = j.value("levels", d.levels);
    d.bottom = j.value("bottom", d.bottom);
    d.spacing = j.value("spacing", d.spacing);
    d.top = j.value("top", d.top);
    d.swing = j.value("swing", d.swing);
    d.swingStep = j.value("swingStep", d.swingStep);
    // The rest of the code uses levels - 1 as the last index, so at least one level is needed. The
    // upper bound keeps a typing error from making a giant map.
    if (d.levels < 1 || d.levels > 200) {
        log.push_back("error: the map design asks for " + std::to_string(d.levels) + " levels");
        return false;
    }
    // A mission without a number or level gets 0 instead of being skipped.
    for (const J& m : j.value("specialMissions", J::array())) d.missions.emplace_back(m.value("mission", 0), m.value("levelRequire", 0));
    // Entries that are not strings are skipped, and those behind them move up: with a number in
    // second place, the third name becomes the second.
    for (const J& n : j.value("bossNames", J::array()))
        if (n.is_string()) d.bossNames.push_back(n.get<std::string>());
    for (const J& n : j.value("bossPictures", J::array()))
        if (n.is_string()) d.bossPictures.push_back(n.get<std::string>());
    return true;
}

} // namespace

// The text form of every generated JSON file. Writing starts at indent 0, and the last line break
// makes the file end with a complete line.
std::string FileText(const J& j) {
    std::ostringstream out;
    Write(out, j, 0);
    out << "\n";
    return out.str();
}

namespace {
// A file of the resources folder that the generator builds on.
bool ReadResource(const std::filesystem::path& resources, const std::string& relative, J& out, std::vector<std::string>& log) {
    // Reads one JSON object into out. The three ways to fail, no file, bad JSON and a value that
    // is not an object, end in the same message, so a caller just needs the result.
    std::ifstream in(resources / relative);
    if (in) out = J::parse(in, nullptr, false);
    if (!in || out.is_discarded() || !out.is_object()) {
        log.push_back("error: cannot read " + (resources / relative).string());
        return false;
    }
    return true;
}
} // namespace

// Builds the whole set in memory first. The keys are paths relative to the resources folder, and
// an empty map means failure, with the reason in log.
std::map<std::string, std::string> Generate(const std::filesystem::path& mapDesign, const std::filesystem::path& resources,
                                            std::vector<std::string>& log) {
    std::map<std::string, std::string> files;
    MapDesign d;
    // files is still empty at this point, so returning it reports failure.
    if (!ReadDesign(mapDesign, d, log)) return files;
    // The store design sits beside the map design.
    StoreDesign store;
    if (!ReadStoreDesign(mapDesign.parent_path() / "store.json", store, log)) return files;
    // The campaign's scene and hub are inputs. The boss and world-boss scenes are derived from
    // them, so a change to Level.json reaches those scenes the next time the generator runs.
    J level, campaignHub;
    if (!ReadResource(resources, "scenes/Level.json", level, log) || !ReadResource(resources, "templates/InGame/HudCampaign.json", campaignHub, log))
        return {};
    // Kept as JSON and turned into text two calls later, because EventFiles and PvPLobbyFiles are
    // handed it first. Writing it earlier would lose what they add.
    J home = Home();
    EventFiles(level, campaignHub, home, files);
    PvPLobbyFiles(home, files);
    files["scenes/Home.json"] = FileText(home);
    files["scenes/ChoseLevel.json"] = FileText(ChoseLevel(d));
    files["scenes/Upgrade.json"] = FileText(Upgrade());
    files["templates/Popups/PanelCPInfo.json"] = FileText(CombatPowerPopup());
    files["templates/Popups/UIRentGun.json"] = FileText(RentPopup());
    files["scenes/Card.json"] = FileText(CardScreen());
    files["templates/StarOfLevel.json"] = FileText(StarOfLevelTemplate());
    // Same order as with home: the weekly quest box has to be added before the text is made.
    J loadout = LoadoutPopup();
    AddWeeklyQuestBox(loadout);
    files["templates/Popups/UICustomItem.json"] = FileText(loadout);
    files["templates/Popups/UIChooseSpaceship.json"] = FileText(StartShipPopup());
    files["templates/Popups/UIDialogBuyItem.json"] = FileText(BuyPopup());
    files["templates/Popups/UISetting.json"] = FileText(SettingsPopup());
    files["templates/Popups/UIChooseLanguage.json"] = FileText(LanguagePopup());
    files["templates/Popups/UIService.json"] = FileText(ServicePopup());
    files["templates/Popups/AboutUs.json"] = FileText(AboutPopup());
    files["templates/Popups/UILevelSpecial.json"] = FileText(SpecialMissionPopup());
    files["templates/InGame/DialogSpecialResult.json"] = FileText(SpecialResultDialog());
    files["templates/Popups/UIHelpBoss.json"] = FileText(HelpBossPopup());
    files["templates/InGame/DialogBossWin.json"] = FileText(BossResultDialog(true));
    files["templates/InGame/DialogBossLose.json"] = FileText(BossResultDialog(false));
    files["templates/InGame/HudBoss.json"] = FileText(BossHub(campaignHub));
    // Passes no extra objects and no back type, so besides the flag and the hub this scene is the
    // campaign's.
    files["scenes/BossCampaign.json"] = FileText(DerivedPlayScene(level, "BossCampaign", {{"bossCampaign", true}}, "InGame/HudBoss"));
    files["scenes/BossWorldLoopy.json"] = FileText(BossWorldLobby());
    files["templates/Popups/UiLeadeboardEndLess.json"] = FileText(LeaderboardPopup());
    files["templates/InGame/DialogBossWorldWin.json"] = FileText(BossWorldResultPanel(true));
    files["templates/InGame/DialogBossWorldLose.json"] = FileText(BossWorldResultPanel(false));
    files["templates/InGame/HudBossWorld.json"] = FileText(BossWorldHub(campaignHub));
    // boss1 and boss2 refer to the two objects appended as extras. Both start switched off, and
    // their names have to match these references.
    files["scenes/BossWorldPlay.json"] = FileText(DerivedPlayScene(
        level, "BossWorldPlay", {{"isBossWorld", true}, {"boss1", Ref("Boss1")}, {"boss2", Ref("Boss2")}}, "InGame/HudBossWorld",
        {WorldBossOne(), WorldBossTwo()}, 13));
    // The same builder makes both scenes; the second argument decides which tab is open at first.
    files["scenes/DailyTask.json"] = FileText(QuestScreen("DailyTask", false));
    files["scenes/Achivement.json"] = FileText(QuestScreen("Achivement", true));
    files["templates/Popups/UIDailyGift.json"] = FileText(WeekGiftPopup());
    files["templates/Popups/UIDailyGiftNew.json"] = FileText(CalendarPopup());
    PvPFiles(level, campaignHub, files);
    // Returns a new empty map and drops what has been built, so that one failed part keeps the
    // whole set from being written.
    if (!EconomyFiles(store, files, log)) return {};
    SocialFiles(files);
    BoardFiles(files);
    ChatFiles(files);
    if (!RewardFiles(mapDesign.parent_path() / "rewards.json", files, log)) return {};
    // Read late because the endless scene and hub are needed just for the tournament. A failure
    // here still discards everything before it.
    J endless, endlessHub;
    if (!ReadResource(resources, "scenes/EndLess.json", endless, log) || !ReadResource(resources, "templates/InGame/HudEndless.json", endlessHub, log))
        return {};
    TournamentFiles(endless, endlessHub, files);
    ArenaFiles(files);
    return files;
}

// Generates and then writes the files in path order, as the map is sorted. Returns false when
// nothing was generated or a file could not be written; log has a line per file.
bool WriteAll(const std::filesystem::path& mapDesign, const std::filesystem::path& resources, std::vector<std::string>& log) {
    auto files = Generate(mapDesign, resources, log);
    if (files.empty()) return false;
    bool ok = true;
    for (const auto& [relative, text] : files) {
        std::filesystem::path target = resources / relative;
        // Creates missing folders on the way, so a new template group needs no folder made by
        // hand.
        std::filesystem::create_directories(target.parent_path());
        // Binary mode keeps the line breaks as written on every platform, so the files do not
        // differ between systems.
        std::ofstream out(target, std::ios::binary);
        out << text;
        if (!out) {
            log.push_back("error: cannot write " + target.string());
            // Goes on with the remaining files after a failure, so a false result can leave some
            // files new and others old.
            ok = false;
        } else {
            log.push_back("wrote " + relative);
        }
    }
    return ok;
}

} // namespace screengen
