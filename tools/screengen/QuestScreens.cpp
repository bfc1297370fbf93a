/*
 * Builds the quest scene, with its daily and achievement tabs, and the two daily gift popups, a
 * calendar of 28 days and a week of seven. Each builder lays out nodes, then attaches a component
 * whose fields name those nodes by path; the screens start with empty bars, hidden marks and
 * locked claims for the running game to update. QuestScreen puts the panel from DailyQuestsPanel
 * beside the achievement panel and shows one of them. Node names, the path prefixes and the Ref
 * strings have to be changed together.
 */
#include "tools/screengen/QuestScreens.h"

#include "tools/screengen/RewardScreens.h"
#include "tools/screengen/ScreenParts.h"

#include <fmt/format.h>

#include <array>
#include <string>

namespace screengen {

namespace {

std::string Num(const char* prefix, int n) { return prefix + std::to_string(n); }

// A button that starts switched off; code lets it be pressed.
J Locked(J button) {
    // Takes the JSON of a button component and changes only its starting state; the calls bound to
    // it stay in place.
    button["interactable"] = false;
    return button;
}

// A bar of a given width: its back and its fill, which code sets.
Node Bar(const std::string& name, Rect r, const char* fill = "bar_fill_gold") {
    // The fill is inset by 3 and starts at 0, so a bar nobody has set reads as empty. Whatever
    // drives a bar must reference the child, as in "Progress/Fill", and not the bar itself.
    Node bar(name, r);
    bar.With(Sliced("bar_bg"));
    bar.Add(Node("Fill", Fill(3)).With({{"type", "Image"}, {"sprite", fill}, {"imageType", "Filled"}, {"fillMethod", "Horizontal"},
                                        {"fillAmount", 0}, {"catchesPointer", false}}));
    return bar;
}

// An icon with an amount to its right.
Node Amount(const std::string& name, Rect r, const char* icon, const std::string& amount, float size = 26) {
    Node n(name, r);
    // The icon is a square as high as the row, pinned to the left edge, and the text stretches
    // over the rest. In a row of 120 by 40 the icon is 40 wide, and the text is 120 - 44 = 76 wide
    // and starts 6 units after it.
    float h = r.size.y;
    n.Add(Node("Icon", Rect{{0, 0.5f}, {0, 0.5f}, {h / 2, 0}, {h, h}}).With(Keep(Image(icon))));
    n.Add(Node("Amount", Rect{{0, 0}, {1, 1}, {h / 2 + 4, 0}, {-h - 4, 0}})
              .With(Fit(Text(amount, size, "MiddleLeft", true, "#ffffff"), size * 0.5f))
              .With(DarkOutline()));
    return n;
}

// The closing slash lets a child's name be appended directly. Where the panel itself is the target
// of a call, the slash is cut off again, giving "Canvas/DailyQuests". This holds only while
// QuestScreen adds a panel of that name to a canvas named Canvas.
const std::string QP = "Canvas/DailyQuests/";

// slot counts from 1 and serves as the name's number, as part of the paths and as the argument of
// the claim call, so the three cannot drift apart. The row must end up under Rows in the daily
// panel for its references to resolve.
Node QuestRow(int slot, float y) {
    std::string name = Num("Quest", slot), path = QP + "Rows/" + name + "/";
    Node row(name, At(0, y, 680, 92));
    row.With(Sliced("panel_dark"));
    // Name and progress bar are pinned to the left edge and span 24 to 464 of the row's 680 units.
    // The button begins at 340 + 236 - 85 = 491, so the two columns stay apart.
    row.Add(Value("Name", Rect{{0, 0.5f}, {0, 0.5f}, {24, 14}, {440, 46}, {0, 0.5f}}, 26, "MiddleLeft", "#ffffff", true));
    row.Add(Bar("Progress", Rect{{0, 0.5f}, {0, 0.5f}, {24, -24}, {440, 20}, {0, 0.5f}}));
    // The pulse animator sits on the button and starts disabled, which is why btnClaim and
    // animClaim below hold the same path.
    Node button("Button", At(236, 0, 170, 68));
    button.With(Sliced("button_blue", true))
        .With(Button({Call(QP.substr(0, QP.size() - 1), "ClickClaimItemQuest", slot)}))
        .With({{"type", "Animator"}, {"controller", "FxPulse"}, {"updateMode", "UnscaledTime"}, {"enabled", false}});
    button.Add(Value("Caption", Fill(8), 28, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    row.Add(button);
    row.With({{"type", "QuestItem"},
              {"txtNameQuest", Ref(path + "Name")},
              {"btnClaim", Ref(path + "Button")},
              {"txtClaim", Ref(path + "Button/Caption")},
              {"imgProgress", Ref(path + "Progress/Fill")},
              {"animClaim", Ref(path + "Button")}});
    return row;
}

// The milestone of `step` claimed quests: what it pays (the doubled amounts from VIP 10 on are
// marked) and its claim button, off until its count is reached.
Node Milestone(int step, float x, const char* iconB, const std::string& a, const std::string& b) {
    // step is the number of quests needed, not a position: the values used are 1, 3 and 5. It
    // names the box, is printed on the star and is sent with the claim call. The daily tasks also
    // have nodes called Step1 and so on, but under Tasks, so the paths differ.
    std::string name = Num("Step", step);
    Node box(name, At(x, 0, 216, 150));
    box.With(Sliced("panel_light"));
    box.Add(Node("Count", At(-78, 48, 52, 52)).With(Keep(Image("icon_star"))));
    box.Add(Node("Number", At(-78, 46, 52, 52)).With(Text(std::to_string(step), 26, "MiddleCenter", true, "#3a2a00")));
    // The node is called Gold for all the steps, yet step 5 shows a chest in it.
    box.Add(Amount("Gold", At(24, 52, 140, 40), step == 5 ? "reward_chest" : "reward_gold", a, 24));
    // With an empty b there is no second reward and iconB goes unused, as for step 1.
    if (!b.empty()) box.Add(Amount("Crystal", At(24, 12, 140, 36), iconB, b, 22));
    Node button("Claim", At(0, -40, 170, 56));
    button.With(Sliced("button_gray", true))
        .With(Locked(Button({Call(QP.substr(0, QP.size() - 1), "ClickClaimDailyQuest", step)})))
        .With({{"type", "Animator"}, {"controller", "FxPulse"}, {"updateMode", "UnscaledTime"}, {"enabled", false}});
    button.Add(Value("Caption", Fill(6), 26, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    box.Add(button);
    return box;
}

Node DailyQuestsPanel() {
    Node panel("DailyQuests", At(0, -70, 700, 1000));
    Node rows("Rows", Fill());
    // Rows go down from y 446 in steps of 100, so slot 5 is at 46. At 92 high they leave 8 units
    // between them.
    for (int slot = 1; slot <= 5; ++slot) rows.Add(QuestRow(slot, 446 - 100.0f * static_cast<float>(slot - 1)));
    panel.Add(rows);

    Node done("Done", At(0, -20, 680, 60));
    done.Add(Value("Count", Rect{{0, 0.5f}, {0, 0.5f}, {24, 0}, {300, 50}, {0, 0.5f}}, 28, "MiddleLeft", GOLD, true).With(DarkOutline()));
    J markers = J::array();
    for (int i = 0; i < 5; ++i) {
        std::string m = Num("Marker", i + 1);
        // The stars start in a dull tint with their pulse switched off. They are collected in
        // order, so position 0 of questCompleted is Marker1.
        done.Add(Node(m, At(60 + 62.0f * static_cast<float>(i), 0, 50, 50))
                     .With(Keep(Image("icon_star", false, "#5a5f78")))
                     .With({{"type", "Animator"}, {"controller", "FxPulse"}, {"updateMode", "UnscaledTime"}, {"enabled", false}}));
        markers.push_back(Ref(QP + "Done/" + m));
    }
    panel.Add(done);

    Node steps("Milestones", At(0, -130, 680, 150));
    // The boxes are 216 wide and 228 apart, which leaves 12 units between them. Since the numbers
    // are quest counts, the references below name Step1, Step3 and Step5, with no 2 or 4.
    steps.Add(Milestone(1, -228, "", "500", ""));
    steps.Add(Milestone(3, 0, "reward_crystal", "1,500", "1"));
    steps.Add(Milestone(5, 228, "reward_crystal", "1", "1"));
    panel.Add(steps);
    panel.With({{"type", "UIDailyQuest"},
                {"listQuest", J::array({Ref(QP + "Rows/Quest1"), Ref(QP + "Rows/Quest2"), Ref(QP + "Rows/Quest3"), Ref(QP + "Rows/Quest4"),
                                        Ref(QP + "Rows/Quest5")})},
                {"sprBtnGo", "button_blue"},
                {"sprBtnClaim", "button_green"},
                {"sprBtnDone", "button_gray"},
                {"btnClaimStep1", Ref(QP + "Milestones/Step1/Claim")},
                {"btnClaimStep3", Ref(QP + "Milestones/Step3/Claim")},
                {"btnClaimStep5", Ref(QP + "Milestones/Step5/Claim")},
                {"txtClaimStep1", Ref(QP + "Milestones/Step1/Claim/Caption")},
                {"txtClaimStep3", Ref(QP + "Milestones/Step3/Claim/Caption")},
                {"txtClaimStep5", Ref(QP + "Milestones/Step5/Claim/Caption")},
                {"txtQuestComplete", Ref(QP + "Done/Count")},
                {"questCompleted", markers}});

    // The daily tasks: gold per mode, the day's total and four claims.
    const std::string TP = QP + "Tasks/";
    Node tasks("Tasks", At(0, -345, 680, 250));
    tasks.With(Sliced("panel_dark"));
    tasks.Add(Node("Title", At(0, 100, 600, 40)).With(Fit(Text("", 30, "MiddleCenter", true, GOLD), 16)).With(Localized("btn_daily_task")));
    struct Mode {
        const char* name;
        const char* key;
        float x, y;
    };
    // Two columns at x -166 and 166 and two rows at y 58 and 6; boxes 320 wide leave 12 units in
    // the middle. The name given here becomes part of the path DailyTaskView uses, so "PvP" must
    // be spelled the same in viewPVP's reference.
    for (Mode m : {Mode{"Campaign", "msg_earn_gold_campaign", -166, 58}, Mode{"Endless", "msg_earn_gold_endless", 166, 58},
                   Mode{"Boss", "msg_earn_gold_boss", -166, 6}, Mode{"PvP", "msg_earn_gold_pvp", 166, 6}}) {
        Node mode(m.name, At(m.x, m.y, 320, 48));
        mode.Add(Node("Label", Rect{{0, 1}, {1, 1}, {0, 0}, {0, 24}, {0.5f, 1}}).With(Fit(Text("", 18, "MiddleCenter", false, PALE), 10)).With(Localized(m.key)));
        mode.Add(Bar("Bar", Rect{{0, 0}, {1, 0}, {0, 2}, {-20, 18}, {0.5f, 0}}, "bar_fill"));
        tasks.Add(mode);
    }
    tasks.Add(Bar("Total", At(0, -36, 640, 24)));
    // These are display texts with their separators typed in, and entry k belongs to the node Step
    // k + 1. The crystal for the last step is added separately in the loop.
    const std::array<const char*, 4> gold = {"500", "1,000", "2,000", "3,000"};
    J vip = J::array();
    for (int k = 0; k < 4; ++k) {
        float x = -240 + 160.0f * static_cast<float>(k);
        std::string n = Num("Step", k + 1);
        Node step(n, At(x, -86, 150, 100));
        step.Add(Amount("Reward", At(-10, 26, 110, 30), "reward_gold", gold[static_cast<size_t>(k)], 20));
        if (k == 3) step.Add(Amount("Crystal", At(62, 26, 50, 28), "reward_crystal", "1", 18));
        step.Add(Node("Vip", At(58, 46, 48, 26)).With(Text("x2", 20, "MiddleCenter", true, "#ff5d5d")).With(DarkOutline()).Inactive());
        // Collected in step order, so listVip[0] belongs to Step1. The marks are hidden until they
        // are switched on.
        vip.push_back(Ref(TP + n + "/Vip"));
        Node button("Claim", At(0, -18, 140, 50));
        // No call is bound to this button, unlike the quest and milestone buttons; DailyTaskView
        // receives the four buttons by reference instead.
        button.With(Sliced("button_gray", true)).With(Button());
        button.Add(Value("Caption", Fill(6), 24, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
        step.Add(button);
        tasks.Add(step);
    }
    // The numbers in btn1000 to btn4000 are not the rewards printed on the steps: btn1000 is
    // Step1, which shows 500, and btn4000 is Step4, which shows 3,000. Go by the step when
    // changing either.
    tasks.With({{"type", "DailyTaskView"},
                {"viewCampaign", Ref(TP + "Campaign/Bar/Fill")},
                {"viewEndless", Ref(TP + "Endless/Bar/Fill")},
                {"viewBoss", Ref(TP + "Boss/Bar/Fill")},
                {"viewPVP", Ref(TP + "PvP/Bar/Fill")},
                {"viewAllCollection", Ref(TP + "Total/Fill")},
                {"btn1000", Ref(TP + "Step1/Claim")},
                {"btn2000", Ref(TP + "Step2/Claim")},
                {"btn3000", Ref(TP + "Step3/Claim")},
                {"btn4000", Ref(TP + "Step4/Claim")},
                {"txtClaim1", Ref(TP + "Step1/Claim/Caption")},
                {"txtClaim2", Ref(TP + "Step2/Claim/Caption")},
                {"txtClaim3", Ref(TP + "Step3/Claim/Caption")},
                {"txtClaim4", Ref(TP + "Step4/Claim/Caption")},
                {"sprEnable", "button_green"},
                {"sprDisable", "button_gray"},
                {"listVip", vip}});
    panel.Add(tasks);
    return panel;
}

// The caller picks the sprite that marks the tab as open or closed. The button has no call of its
// own; UIQuest gets it by reference, along with the hidden notice dot.
Node Tab(const std::string& name, float x, const char* key, const char* sprite) {
    Node tab(name, At(x, 0, 320, 80));
    tab.With(Sliced(sprite, true)).With(Button());
    tab.Add(Label(key, 30, "#ffffff", Fill(10), true));
    tab.Add(Node("Noti", At(146, 30, 34, 34)).With(Image("badge_dot")).Inactive());
    return tab;
}

} // namespace

// achievementsFirst decides both the tab sprites and which panel is active, and the two choices
// must agree or the lit tab would stand over the other panel. Both panels are always built, so the
// references in UIQuest resolve whichever is shown first.
J QuestScreen(const char* scene, bool achievementsFirst) {
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    Node tabs("Tabs", At(0, 470, 680, 80));
    tabs.Add(Tab("Daily", -170, "title_daily_quest", achievementsFirst ? "tab_off" : "tab_on"));
    tabs.Add(Tab("Achievement", 170, "title_achievement", achievementsFirst ? "tab_on" : "tab_off"));
    canvas.Add(tabs);
    Node daily = DailyQuestsPanel();
    canvas.Add(achievementsFirst ? daily.Inactive() : daily);
    // The first argument is the path of the parent the panel is added to. UIQuest below looks for
    // the result as Canvas/Achievements, so the panel has to carry that name.
    Node achievements = AchievementPanel("Canvas", At(0, -70, 680, 1000));
    canvas.Add(achievementsFirst ? achievements : achievements.Inactive());

    // sprEnable and sprDisable are the same two sprites the tabs were built with, so a tab looks
    // the same at the start as after a switch.
    J quest = {{"type", "UIQuest"},
               {"btnDailyTask", Ref("Canvas/Tabs/Daily")},
               {"btnAchievement", Ref("Canvas/Tabs/Achievement")},
               {"sprEnable", "tab_on"},
               {"sprDisable", "tab_off"},
               {"panelDailyTask", Ref("Canvas/DailyQuests")},
               {"panelAchievement", Ref("Canvas/Achievements")},
               {"notiDailyQuest", Ref("Canvas/Tabs/Daily/Noti")},
               {"notiAchievement", Ref("Canvas/Tabs/Achievement/Noti")}};
    J frame = {{"name", "QuestScreen"}, {"components", J::array({quest, {{"type", "DailyTaskManager"}}})}};
    return Scene(scene, {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, frame, BackKey(1).Json()});
}

namespace {

// What one ordinary calendar cell displays. Day n is entry n - 1, so DAYS[8] is day 9 with 2,000
// gold. Day 28 has no entry because it can show several different rewards, and CalendarPopup
// builds it by hand.
struct CalendarDay {
    const char* icon;
    int amount;
};

// Days 1..27 as the calendar shows them (the game's own table decides what is granted).
constexpr std::array<CalendarDay, 27> DAYS = {{{"reward_gold", 1000},         {"reward_power", 3},          {"reward_super", 2},
                                               {"reward_crystal", 1},         {"reward_ticket_ship4", 2},   {"reward_shield", 1},
                                               {"reward_crystal", 2},         {"reward_ticket_ship5", 2},   {"reward_gold", 2000},
                                               {"reward_missile", 1},         {"reward_life", 1},           {"reward_ticket_ship6", 2},
                                               {"reward_super", 3},           {"reward_crystal", 2},        {"reward_shield", 2},
                                               {"reward_gold", 3000},         {"reward_ticket_ship7", 2},   {"reward_missile", 2},
                                               {"reward_life", 2},            {"reward_ticket_ship8", 2},   {"reward_crystal", 3},
                                               {"reward_chest", 2},           {"reward_ticket_ship9", 2},   {"reward_gold", 5000},
                                               {"reward_crystal", 4},         {"reward_ticket_ship10", 2},  {"reward_chest_epic", 2}}};

// Paths inside a popup template start below its root.
const std::string CP = "";

} // namespace

J CalendarPopup() {
    const float w = 690, h = 1000;
    J cells = J::array(), covers = J::array(), doubles = J::array();
    Node grid("Days", At(0, 110, 670, 580));
    for (int i = 0; i < 28; ++i) {
        // Seven columns by four rows. The last cell, i = 27, has column 6 and row 3, which puts it
        // at x -285 + 570 = 285 and y 213 - 426 = -213.
        int col = i % 7, row = i / 7;
        std::string name = Num("Day", i + 1), path = CP + "Days/" + name;
        Node cell(name, At(-285 + 95.0f * static_cast<float>(col), 213 - 142.0f * static_cast<float>(row), 90, 134));
        // The call carries the index from 0 while the name and label count from 1: the cell Day28
        // sends 27. Every cell starts locked and without its pulse.
        cell.With(Sliced("frame", true))
            .With(Locked(Button({Call("", "ClickGetDailyGift", i)})))
            .With({{"type", "Animator"}, {"controller", "FxPulse"}, {"updateMode", "UnscaledTime"}, {"enabled", false}});
        cell.Add(Node("Day", Rect{{0, 1}, {1, 1}, {0, -4}, {-6, 26}, {0.5f, 1}})
                     .With(Fit(Text("", 18, "MiddleCenter", true, GOLD), 9))
                     .With({{"type", "LocalizedText"}, {"key", "txt_day"}, {"replaceValue", std::to_string(i + 1)}}));
        // Guards the table, which ends at index 26; the remaining cell takes the other branch.
        if (i < 27) {
            const CalendarDay& d = DAYS[static_cast<size_t>(i)];
            cell.Add(Node("Icon", At(0, 4, 62, 62)).With(Keep(Image(d.icon))));
            cell.Add(Node("Amount", Rect{{0, 0}, {1, 0}, {0, 4}, {-6, 30}, {0.5f, 0}})
                         .With(Fit(Text(Thousands(d.amount), 22, "MiddleCenter", true, "#ffffff"), 11))
                         .With(DarkOutline()));
            cell.Add(Node("Double", At(28, 34, 40, 24)).With(Text("x2", 18, "MiddleCenter", true, "#ff5d5d")).With(DarkOutline()).Inactive());
            // Filled for the first 27 days only, so this list is one shorter than the cells and
            // covers. Its positions still match theirs, as the cell left out is the last.
            doubles.push_back(Ref(path + "/Double"));
        } else {
            // The last day: a skin of ship 1, then the cards, then crystals.
            cell.Add(Node("Skin", At(0, 2, 70, 70)).With(Keep(Image("ship1_body_1"))).Inactive());
            // The slow enemy and slow bullet cards share one sprite and are told apart by the tint
            // alone. All the rewards of this day lie on the same spot and start hidden, so one
            // should be shown at a time.
            cell.Add(Node("CardSlowEnemy", At(0, 2, 62, 62)).With(Keep(Image("reward_card_slow_bullet", false, "#9fd0ff"))).Inactive());
            cell.Add(Node("CardSlowBullet", At(0, 2, 62, 62)).With(Keep(Image("reward_card_slow_bullet"))).Inactive());
            cell.Add(Node("CardBombDamage", At(0, 2, 62, 62)).With(Keep(Image("reward_card_damage"))).Inactive());
            Node crystals("Crystal", At(0, 2, 62, 62));
            crystals.With(Keep(Image("reward_crystal")));
            // The amount is a child of the crystal picture, so hiding or showing the crystal takes
            // the number with it.
            crystals.Add(Node("Amount", At(0, -44, 80, 28)).With(Text("10", 22, "MiddleCenter", true, "#ffffff")).With(DarkOutline()));
            cell.Add(crystals.Inactive());
        }
        // A past day is covered, with a tick.
        Node cover("Cover", Fill());
        // The cover fills the whole cell and is the last child added. It gets a path of its own in
        // listBgBlack, in day order like the cells.
        cover.With(Sliced("frame", false, "#000000a8"));
        cover.Add(Node("Tick", At(0, 0, 52, 52)).With(Keep(Image("icon_star"))));
        cell.Add(cover.Inactive());
        covers.push_back(Ref(path + "/Cover"));
        cells.push_back(Ref(path));
        grid.Add(cell);
    }

    // The VIP extras of every claim, each shown from its level on; the box shows from VIP 1.
    Node vip("Vip", At(0, -300, 650, 110));
    vip.With(Sliced("panel_purple"));
    vip.Add(Node("Badge", At(-270, 0, 84, 84))
                .With({{"type", "SkeletonGraphic"}, {"skeletonData", "vip"}, {"catchesPointer", false}})
                .With({{"type", "ImageChange"}, {"spaceshipGraphics", Ref(CP + "Vip/Badge")}}));
    struct Extra {
        const char* name;
        float x;
        const char* icon;
        const char* amount;
    };
    // V1 holds two rewards, gold and a spin, and so is 200 wide where the others are 80. It spans
    // x -210 to -10, between the badge and V2, which starts at 0.
    Node gold("V1", At(-110, 0, 200, 90));
    gold.Add(Amount("Gold", At(-40, 0, 120, 40), "reward_gold", "1,000", 22));
    gold.Add(Amount("Spin", At(60, 0, 80, 40), "icon_spin", "1", 22));
    vip.Add(gold.Inactive());
    // The items have fixed places 80 apart and touch without overlapping; V8 ends at 320, inside
    // the box's half width of 325. A hidden item leaves its place empty.
    for (Extra e : {Extra{"V2", 40, "reward_chest", "1"}, Extra{"V4", 120, "reward_crystal", "1"}, Extra{"V7", 200, "reward_drone_ticket", "1"},
                    Extra{"V8", 280, "reward_chest_epic", "1"}}) {
        Node n(e.name, At(e.x, 0, 80, 90));
        n.Add(Amount("Item", At(0, 0, 80, 40), e.icon, e.amount, 22));
        vip.Add(n.Inactive());
    }

    // Repeats the last day's skin and cards at a larger size, plus an Icon for rewards that are a
    // plain picture. The pictures share one place and start hidden, as does the panel, which lies
    // over the area of the days.
    Node panel("RewardPanel", At(0, 0, 460, 320));
    panel.With(Sliced("panel_result", true));
    panel.Add(Node("Icon", At(0, 40, 140, 140)).With(Keep(Image("reward_crystal"))).Inactive());
    panel.Add(Node("Skin", At(0, 40, 150, 150)).With(Keep(Image("ship1_body_1"))).Inactive());
    panel.Add(Node("CardSlowEnemy", At(0, 40, 140, 140)).With(Keep(Image("reward_card_slow_bullet", false, "#9fd0ff"))).Inactive());
    panel.Add(Node("CardSlowBullet", At(0, 40, 140, 140)).With(Keep(Image("reward_card_slow_bullet"))).Inactive());
    panel.Add(Node("CardBombDamage", At(0, 40, 140, 140)).With(Keep(Image("reward_card_damage"))).Inactive());
    panel.Add(Value("Text", At(0, -100, 420, 60), 30, "MiddleCenter", GOLD, true).With(DarkOutline()));

    // contentV9 is the odd one among the VIP fields: it takes the list of x2 marks on the day
    // cells, not an item of the VIP box. listSprReward follows the order slow enemy, slow bullet,
    // bomb damage, crystal, and its first two entries are equal because those cards share a
    // picture. btnClose needs the button made by CloseButton to be named Close.
    J fields = {{"listDayBg", cells},
                {"sprReceived", "frame_green"},
                {"vipObj", Ref(CP + "Vip")},
                {"showVip", Ref(CP + "Vip/Badge")},
                {"contentV9", doubles},
                {"contentV1", Ref(CP + "Vip/V1")},
                {"contentV2", Ref(CP + "Vip/V2")},
                {"contentV4", Ref(CP + "Vip/V4")},
                {"contentV7", Ref(CP + "Vip/V7")},
                {"contentV8", Ref(CP + "Vip/V8")},
                {"isLocalVip", true},
                {"skinShip1", Ref(CP + "Days/Day28/Skin")},
                {"cardSlowEnemy", Ref(CP + "Days/Day28/CardSlowEnemy")},
                {"cardSlowBullet", Ref(CP + "Days/Day28/CardSlowBullet")},
                {"cardBombDamage", Ref(CP + "Days/Day28/CardBombDamage")},
                {"crystal10", Ref(CP + "Days/Day28/Crystal")},
                {"listBgBlack", covers},
                {"listSprReward", J::array({"reward_card_slow_bullet", "reward_card_slow_bullet", "reward_card_damage", "reward_crystal"})},
                {"panelReward", Ref(CP + "RewardPanel")},
                {"txtReward", Ref(CP + "RewardPanel/Text")},
                {"iconReward", Ref(CP + "RewardPanel/Icon")},
                {"rewardCardSlowEnemy", Ref(CP + "RewardPanel/CardSlowEnemy")},
                {"rewardCardSlowBullet", Ref(CP + "RewardPanel/CardSlowBullet")},
                {"rewardCardBombDamage", Ref(CP + "RewardPanel/CardBombDamage")},
                {"rewardSkinShip1", Ref(CP + "RewardPanel/Skin")},
                {"btnClose", Ref(CP + "Close")}};
    Node root = PopupRoot("UIDailyGiftNew", w, h, fields);
    root.Add(Title("btn_daily_gift"));
    root.Add(grid);
    // The box is hidden as a whole and so is each item in it, so an item appears only when both
    // have been switched on.
    root.Add(vip.Inactive());
    root.Add(panel.Inactive());
    root.Add(CloseButton(w, h));
    return root.Json();
}

J WeekGiftPopup() {
    struct WeekDay {
        const char* icon;
        int amount;
        int gold;
    };
    // What each of the seven days gives without VIP (the game's own table decides what is granted).
    constexpr std::array<WeekDay, 7> WEEK = {{{"reward_ticket_ship4", 1, 500},
                                             {"reward_power", 1, 1000},
                                             {"reward_super", 1, 1000},
                                             {"reward_shield", 1, 0},
                                             {"reward_missile", 1, 1000},
                                             {"reward_ticket_ship5", 1, 2000},
                                             {"reward_life", 1, 0}}};
    const float w = 690, h = 520;
    J cells = J::array();
    Node row("Days", At(0, 40, 670, 190));
    // The seven cells use the calendar's column spacing, -285 to 285 in steps of 95, but in a
    // single row.
    for (int i = 0; i < 7; ++i) {
        std::string name = Num("Day", i + 1);
        const WeekDay& d = WEEK[static_cast<size_t>(i)];
        Node cell(name, At(-285 + 95.0f * static_cast<float>(i), 0, 90, 180));
        // Unlike the calendar's cells these have no button: the popup is claimed through Accept
        // alone, and the cells only display the days.
        cell.With(Sliced("frame", true)).With({{"type", "Animator"}, {"controller", "FxPulse"}, {"updateMode", "UnscaledTime"}, {"enabled", false}});
        cell.Add(Node("Day", Rect{{0, 1}, {1, 1}, {0, -4}, {-6, 26}, {0.5f, 1}})
                     .With(Fit(Text("", 18, "MiddleCenter", true, GOLD), 9))
                     .With({{"type", "LocalizedText"}, {"key", "txt_day"}, {"replaceValue", std::to_string(i + 1)}}));
        cell.Add(Node("Icon", At(0, 22, 62, 62)).With(Keep(Image(d.icon))));
        cell.Add(Node("Amount", At(0, -22, 84, 26)).With(Fit(Text(fmt::format("x{}", d.amount), 20, "MiddleCenter", true, "#ffffff"), 10)).With(DarkOutline()));
        // A gold of 0 means the day has none, so the line is left out and not shown as zero. Days
        // 4 and 7 have only their item.
        if (d.gold > 0) cell.Add(Amount("Gold", At(-4, -60, 80, 28), "reward_gold", Thousands(d.gold), 18));
        cells.push_back(Ref(CP + "Days/" + name));
        row.Add(cell);
    }
    // listChange holds the cells in day order, day 1 at position 0. btnAccept names the button
    // added below, which has no call bound here and is reached through this reference.
    Node root = PopupRoot("UIDailyGift", w, h, {{"listChange", cells}, {"btnAccept", Ref(CP + "Accept")}, {"sprReceived", "frame_green"}});
    root.Add(Title("btn_daily_gift"));
    root.Add(row);
    root.Add(LabelButton("Accept", At(0, -180, 280, 96), "button_green", "btn_claim", 40));
    return root.Json();
}

} // namespace screengen
