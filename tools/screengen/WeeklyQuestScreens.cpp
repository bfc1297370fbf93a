/*
 * Builds the weekly-quest box as a tree of nodes and swaps its JSON into the popup in place of the
 * child named "Quest". Enable and Disable are sibling states filling the same box: one holds the
 * task, target and rewards, the other a lock, a title and a time. The tree is put together from
 * the leaves up, and the WeekyQuestPanel component is then given paths to the nodes it drives.
 * Node names and those paths have to agree.
 */
#include "tools/screengen/WeeklyQuestScreens.h"

#include "tools/screengen/ScreenParts.h"

namespace screengen {

void AddWeeklyQuestBox(J& popup) {
    // Each Ref below is this prefix plus nested node names, so Quest/Enable/Require/Item is Item
    // inside Require inside Enable. Renaming or moving a node means changing its path too.
    const std::string P = "Quest/";
    Node quest("Quest", At(0, -308, 580, 136));
    quest.With(Sliced("panel_dark"));
    Node enable("Enable", Fill());
    Node require("Require", Fill());
    require.Add(Node("Item", At(-240, 8, 72, 72)).With(Keep(Image("pickup_quest_1"))));
    require.Add(Node("Task", Rect{{0, 0.5f}, {1, 1}, {-20, -4}, {-260, -8}}).With(Fit(Text("", 26, "MiddleLeft", true, "#ffffff"), 13)));
    require.Add(Value("Target", At(-240, -46, 110, 34), 26, "MiddleCenter", GOLD, true).With(DarkOutline()));
    Node rewards("Rewards", Rect{{0, 0}, {1, 0.5f}, {-20, 4}, {-260, -8}});
    rewards.Add(Node("TicketIcon", At(-120, 0, 40, 40)).With(Keep(Image("reward_drone_ticket"))));
    rewards.Add(Value("Ticket", At(-60, 0, 80, 36), 26, "MiddleLeft", "#ffffff", true));
    rewards.Add(Node("CoinIcon", At(20, 0, 40, 40)).With(Keep(Image("icon_gold"))));
    rewards.Add(Value("Coin", At(118, 0, 140, 36), 26, "MiddleLeft", GOLD, true));
    require.Add(rewards);
    enable.Add(require);
    quest.Add(enable);
    Node disable("Disable", Fill());
    disable.With(Sliced("panel_dark", false, "#000000a0"));
    disable.Add(Node("Lock", At(-240, 0, 52, 52)).With(Image("icon_lock")));
    disable.Add(Node("Title", Rect{{0, 0.5f}, {1, 1}, {-20, -4}, {-260, -8}}).With(Fit(Text("", 28, "MiddleLeft", true, GOLD), 14)).With(Localized("title_weekly_quest")));
    disable.Add(Value("Time", Rect{{0, 0}, {1, 0.5f}, {-20, 4}, {-260, -8}}, 28, "MiddleLeft", "#ffffff", true));
    // Disable and Claim start inactive, so the box first shows Enable and the arrow.
    quest.Add(disable.Inactive());
    quest.Add(Node("Arrow", At(240, 0, 44, 44)).With(Image("icon_arrow")));
    quest.Add(LabelButton("Claim", At(210, 0, 130, 64), "button_green", "btn_claim", 26).Inactive());
    J icons = J::array();
    for (int w = 1; w <= 10; ++w) icons.push_back("pickup_quest_" + std::to_string(w));
    quest.With({{"type", "WeekyQuestManager"}});
    quest.With({{"type", "WeekyQuestPanel"},
                {"requireObj", Ref(P + "Enable/Require")},
                {"questEnable", Ref(P + "Enable")},
                {"questDisable", Ref(P + "Disable")},
                {"arrowQuest", Ref(P + "Arrow")},
                {"btnClaim", Ref(P + "Claim")},
                {"listIconQuest", icons},
                {"sprHalloween", "pickup_quest_halloween"},
                {"imgItemQuest", Ref(P + "Enable/Require/Item")},
                {"imgQuestCoin", Ref(P + "Enable/Require/Rewards/CoinIcon")},
                {"txtDesQuest", Ref(P + "Enable/Require/Task")},
                {"txtQuestTarget", Ref(P + "Enable/Require/Target")},
                {"txtTimeNextQuest", Ref(P + "Disable/Time")},
                {"txtValueTicket", Ref(P + "Enable/Require/Rewards/Ticket")},
                {"txtValueCoin", Ref(P + "Enable/Require/Rewards/Coin")},
                {"sprCoin", "icon_gold"},
                {"sprCrystal", "icon_crystal"}});
    // Assigning through the reference keeps the box's position among its siblings. A popup without
    // a child of this name gets no box, and no error is raised.
    for (J& child : popup["children"])
        if (child.value("name", "") == "Quest") child = quest.Json();
}

} // namespace screengen
