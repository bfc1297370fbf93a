/*
 * Builds the JSON for the versus hub scene, its two stake popups, the room code dialog and the
 * avatar art, and puts a versus button on the home screen. PvPLobbyFiles drives it all, storing
 * each result as text in a map keyed by output path. Each screen is a tree of Nodes plus component
 * fields that point into that tree through Ref paths made of node names. Nothing here checks a
 * path against the tree, so a renamed or moved node needs its Ref strings changed too.
 */
#include "tools/screengen/PvPLobbyScreens.h"

#include "tools/screengen/ChatScreens.h"
#include "tools/screengen/EconomyScreens.h"
#include "tools/screengen/ScreenParts.h"

#include <fmt/format.h>

namespace screengen {
namespace {

// ----------------------------------------------------------------------------------- the hub

// A panel of one room size: its name, its help button and its entry buttons.
Node ModePanel(const std::string& name, Rect r, const std::string& titleKey) {
    Node panel(name, r);
    panel.With(Sliced("panel"));
    // The anchors stretch the title across the panel and -200 takes 100 pixels off each end. The
    // help button reaches 94 pixels in from the right edge (56 plus half of 76), so it stays clear
    // of the title.
    panel.Add(Node("Title", Rect{{0, 1}, {1, 1}, {0, -14}, {-200, 60}, {0.5f, 1}})
                  .With(Fit(Text("", 44, "MiddleCenter", true, GOLD), 22))
                  .With(DarkOutline())
                  .With(Localized(titleKey)));
    panel.Add(RoundButton("Help", Rect{{1, 1}, {1, 1}, {-56, -46}, {76, 76}}, "icon_help"));
    return panel;
}

// A big hub button: a picture above its label.
Node HubButton(const std::string& name, Rect r, const std::string& sprite, const std::string& icon, const std::string& key) {
    Node b(name, r);
    b.With(Sliced(sprite, true)).With(Button());
    // Half the button's height, capped at 70 so that tall buttons keep room for the label: a
    // height of 120 gives 60, while 170 would give 85 and is cut to 70.
    float iconSize = std::min(r.size.y * 0.5f, 70.0f);
    b.Add(Node("Icon", At(0, r.size.y * 0.2f, iconSize, iconSize)).With(Keep(Image(icon))));
    b.Add(Label(key, 30, "", Rect{{0, 0}, {1, 0}, {0, 8}, {-16, 48}, {0.5f, 0}}, true));
    return b;
}

J Hub() {
    // Paths in the scene start at its top objects, hence this prefix; the popups' paths start
    // below their own root and have none.
    const std::string C = "Canvas/";
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    // The effect that lights up behind the modes a moment after the hub opens.
    canvas.Add(Node("Fx", At(0, 0, 700, 620)).With(Image("fx_glow", false, "#5ef2ff50")).Inactive());
    canvas.Add(Node("Title", At(0, 455, 640, 70)).With(Fit(Text("", 52, "MiddleCenter", true, GOLD), 26)).With(DarkOutline()).With(Localized("btn_multiplayer")));

    // Shifted left by 56 to share its row with the info button: the plate spans -326 to 214 and
    // HelpCp 226 to 326.
    Node ranking("Ranking", At(-56, 335, 540, 120));
    ranking.With(Sliced("panel_purple", true)).With(Button());
    ranking.Add(Node("Medal", At(-200, 0, 96, 96)).With(Keep(Image("pvp_medal_2"))));
    ranking.Add(Node("Label", At(50, 0, 380, 70)).With(Fit(Text("", 40, "MiddleCenter", true, "#ffffff"), 20)).With(DarkOutline()).With(Localized("btn_pvp_ranking")));
    // Lit while a rank reward waits to be claimed.
    ranking.Add(Node("Noti", At(250, 42, 36, 36)).With(Image("badge_dot")).Inactive());
    canvas.Add(ranking);
    canvas.Add(RoundButton("HelpCp", At(276, 335, 100, 100), "icon_info"));

    // Three buttons of 206 at a pitch of 218 leave 12 pixels between them and end at 321, inside
    // the panel's half width of 340.
    Node one = ModePanel("OneVsOne", At(0, 100, 680, 290), "btn_pvp_1vs1");
    one.Add(HubButton("Quick", At(-218, -40, 206, 170), "button_green", "lobby_icon_versus", "btn_quick_play"));
    one.Add(HubButton("Create", At(0, -40, 206, 170), "button_blue", "icon_home", "btn_create_room"));
    one.Add(HubButton("Join", At(218, -40, 206, 170), "button_orange", "icon_arrow", "btn_join"));
    canvas.Add(one);

    Node three = ModePanel("OneVsThree", At(0, -170, 680, 220), "btn_pvp_1vs3");
    three.Add(HubButton("Quick", At(0, -30, 320, 120), "button_purple", "lobby_icon_versus", "btn_quick_play"));
    canvas.Add(three);

    canvas.Add(HubButton("Arena", At(-172, -390, 320, 150), "button_orange", "lobby_icon_arena", "btn_arena"));
    canvas.Add(HubButton("Chat", At(172, -390, 320, 150), "button_blue", "lobby_icon_chat", "btn_chat_world"));

    // Both mode panels own a "Quick" and a "Help" child, so the panel's name in the path is what
    // tells the two apart.
    J hub = {{"type", "UIMultiplayer"},
             {"btnHelpCp", Ref(C + "HelpCp")},
             {"btnArena", Ref(C + "Arena")},
             {"btnPVPRanking", Ref(C + "Ranking")},
             {"btnQuickMatch1vs1", Ref(C + "OneVsOne/Quick")},
             {"btnCreate1vs1", Ref(C + "OneVsOne/Create")},
             {"btnJoin1vs1", Ref(C + "OneVsOne/Join")},
             {"btnHelp1vs1", Ref(C + "OneVsOne/Help")},
             {"btnQuickMatch1vs3", Ref(C + "OneVsThree/Quick")},
             {"btnHelp1vs3", Ref(C + "OneVsThree/Help")},
             {"btnChatWorld", Ref(C + "Chat")},
             {"fxMulti", Ref(C + "Fx")},
             {"notiRewardPVP", Ref(C + "Ranking/Noti")}};
    J hubObject = {{"name", "Multiplayer"}, {"components", J::array({hub, {{"type", "MultiChoseLevel"}}})}};
    // The hub keeps the scene name the versus screens return to.
    return Scene("EndLessChose", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, hubObject, ChatPanelObject("Multiplayer"), BackKey(6).Json()});
}

// ------------------------------------------------------------------------------- the popups

struct Stake {
    // Also the node's name, so the popups' "Buttons/..." paths must spell it the same way.
    const char* button;
    // Used for the caption and, on crystal stakes, to pick out the super league.
    int amount;
    bool crystal;
};

// A stake button: the currency, the amount and, for the super league, its name.
Node StakeButton(const Stake& s) {
    // Seven crystals alone mark the super league; a gold stake never does, whatever its amount.
    bool super = s.crystal && s.amount == 7;
    Node b(s.button, At(0, 0, 270, 124));
    b.With(Sliced(s.crystal ? (super ? "button_purple" : "button_blue") : "button_green", true)).With(Button());
    b.Add(Node("Icon", At(-88, super ? 10 : 0, 64, 64)).With(Keep(Image(s.crystal ? "icon_crystal" : "icon_gold"))));
    // Raised by 14 in the super league to clear the name below: the amount then ends 16 under the
    // button's middle, and the name's top lies 20 under it.
    b.Add(Node("Amount", At(30, super ? 14 : 0, 170, 60)).With(Fit(Text(Thousands(s.amount), 44, "MiddleCenter", true, "#ffffff"), 22)).With(DarkOutline()));
    if (super)
        b.Add(Node("League", Rect{{0, 0}, {1, 0}, {0, 6}, {-20, 36}, {0.5f, 0}}).With(Fit(Text("", 24, "MiddleCenter", true, GOLD), 12)).With(Localized("txt_pvp_super_league")));
    // Handed out hidden, so whoever places the button also has to switch it on.
    return b.Inactive();
}

// The help panel of a popup: its text and the button back to the stakes.
Node HelpPanel(float w, float h, const std::string& key) {
    // Fills the popup but starts hidden. With a height of 720 the text spans 260 to -200 and the
    // OK button starts at -235, so the two never meet.
    Node help("Help", Fill());
    help.Add(Node("Text", At(0, 30, w - 80, h - 260)).With(Fit(Text("", 32, "MiddleCenter", false, "#ffffff"), 16)).With(Localized(key)));
    help.Add(LabelButton("Ok", At(0, -h / 2 + 80, 240, 90), "button_green", "btn_ok", 38));
    return help.Inactive();
}

// A stake popup: its title, the stake buttons, the help panel and the help and close buttons.
// Each popup places its own stakes and names its own fields.
J StakePopup(const std::string& type, float w, float h, J fields, const std::vector<Node>& stakes, const std::string& helpKey) {
    Node root = PopupRoot(type, w, h, std::move(fields));
    // Carries no text key, unlike the hub's titles; each popup passes a Ref to it among its fields
    // instead.
    root.Add(Node("Title", Rect{{0, 1}, {1, 1}, {0, -24}, {-200, 72}, {0.5f, 1}}).With(Fit(Text("", 46, "MiddleCenter", true, GOLD), 24)));
    // Lower and shorter than the popup to spare the title: at a height of 720 it runs from 240 to
    // -320, leaving 120 above and 40 below.
    Node buttons("Buttons", At(0, -40, w, h - 160));
    for (const Node& b : stakes) buttons.Add(b);
    root.Add(buttons);
    root.Add(HelpPanel(w, h, helpKey));
    root.Add(RoundButton("HelpButton", At(-w / 2 + 52, h / 2 - 52, 76, 76), "icon_help"));
    root.Add(CloseButton(w, h));
    return root.Json();
}

J QuickPlay1vs1() {
    const Stake stakes[] = {{"Gold1000", 1000, false}, {"Gold3000", 3000, false}, {"Gold5000", 10000, false},
                            {"Gold20k", 20000, false}, {"Crystal4", 4, true},    {"Crystal7", 7, true}};
    // Weaker players see the smaller stakes; stronger ones all six, in the same places. The popup
    // shows and places them itself.
    J group1 = J::array({Ref("Buttons/Gold1000"), Ref("Buttons/Gold3000"), Ref("Buttons/Gold5000"), Ref("Buttons/Crystal4")});
    // Filled in the same loop as the positions, so entry i of one belongs to entry i of the other.
    // The smaller group has its own numbering: Crystal4 is entry 3 there but 4 here.
    J group2 = J::array();
    J positions = J::array();
    std::vector<Node> buttons;
    // The bound is the length of the stakes array written out; a further stake needs it raised,
    // and a field of its own below.
    for (int i = 0; i < 6; ++i) {
        group2.push_back(Ref(std::string("Buttons/") + stakes[i].button));
        // Two columns, with whole-number division giving the row: stake 0 lands at (-145, 170),
        // stake 3 at (145, 20) and stake 5 at (145, -130).
        positions.push_back(J::array({i % 2 == 0 ? -145 : 145, 170 - 150 * (i / 2)}));
        buttons.push_back(StakeButton(stakes[i]));
    }
    return StakePopup("UIQuickPlay1vs1", 640, 720,
                      {{"groupPositions", positions}, {"group1Buttons", group1}, {"group2Buttons", group2}, {"groupButton", Ref("Buttons")},
                       {"groupHelp", Ref("Help")}, {"btnHelpOK", Ref("Help/Ok")}, {"btnClose", Ref("Close")}, {"btnGold20k", Ref("Buttons/Gold20k")},
                       {"btnGold1000", Ref("Buttons/Gold1000")}, {"btnGold3000", Ref("Buttons/Gold3000")}, {"btnGold5000", Ref("Buttons/Gold5000")},
                       {"btnCrystal4", Ref("Buttons/Crystal4")}, {"btnCrystal7", Ref("Buttons/Crystal7")}, {"btnHelp", Ref("HelpButton")},
                       {"txtTittle", Ref("Title")}},
                      buttons, "txt_pvp_help_1vs1");
}

J QuickPlay1vs3() {
    // Three stakes in a column, all shown.
    std::vector<Node> buttons;
    float y = 150;
    for (const Stake& s : {Stake{"Gold20000", 20000, false}, Stake{"Crystal2", 2, true}, Stake{"Crystal7", 7, true}}) {
        Node b = StakeButton(s);
        // StakeButton returns a hidden button at the centre, so both its state and its place are
        // set here, before push_back copies it into the list.
        b.active = true;
        b.rect = At(0, y, 340, 124);
        buttons.push_back(b);
        // Gives heights 150, 0 and -150; with buttons 124 high, 26 pixels stay free between them.
        y -= 150;
    }
    return StakePopup("UIQuickPlay1vs3", 600, 640,
                      {{"groupButton", Ref("Buttons")}, {"groupHelp", Ref("Help")}, {"btnHelpOK", Ref("Help/Ok")}, {"btnHelp", Ref("HelpButton")},
                       {"btnClose", Ref("Close")}, {"btnGold20000", Ref("Buttons/Gold20000")}, {"btnCrystal2", Ref("Buttons/Crystal2")},
                       {"btnCrystal7", Ref("Buttons/Crystal7")}, {"txtTitle", Ref("Title")}},
                      buttons, "txt_pvp_help_1vs3");
}

J DialogJoin() {
    const float w = 600, h = 520;
    Node root = PopupRoot("UIDialogJoin", w, h, {{"btnClose", Ref("Close")}, {"btnJoin", Ref("Join")}, {"inputCode", Ref("Input")}, {"txtNoteCode", Ref("Note")}});
    root.Add(Title("title_join_room"));
    Node input("Input", At(0, 60, 420, 96));
    // The field finds its text and its hint by path, so the two children added below must keep
    // these names.
    input.With(Sliced("panel_dark", true)).With({{"type", "InputField"}, {"textComponent", Ref("Input/Text")}, {"placeholder", Ref("Input/Hint")}, {"characterLimit", 9}});
    input.Add(Node("Text", Fill(14)).With(Fit(Text("", 48, "MiddleCenter", true, "#ffffff"), 24)));
    input.Add(Node("Hint", Fill(14)).With(Fit(Text("", 32, "MiddleCenter", false, PALE), 14)).With(Localized("txt_enter_room_code")));
    root.Add(input);
    root.Add(Value("Note", At(0, -40, 540, 56), 30, "MiddleCenter", "#ff8a7a", true).With(DarkOutline()));
    root.Add(LabelButton("Join", At(0, -150, 280, 96), "button_green", "btn_join", 40));
    root.Add(CloseButton(w, h));
    return root.Json();
}

// ------------------------------------------------------------------------------ the home screen

// The home screen's versus button: a wide one under the row of hangar, tasks and shop, where the
// round buttons of the sides leave room.
void AddMultiplayerButton(J& home) {
    // Changes the home scene in place, and each call inserts another button, so run it once per
    // scene. Objects without a name read as "" and are passed over.
    for (J& object : home["objects"]) {
        std::string name = object.value("name", "");
        if (name == "Canvas") {
            // Spans -220 to 220, while the Nickname and Chat buttons of the home layout begin 246
            // from the middle, which leaves 26 pixels on each side.
            Node b("Multiplayer", At(0, -562, 440, 100));
            b.With(Sliced("button_red", true)).With(Button());
            b.Add(Node("Icon", At(-170, 4, 76, 76)).With(Keep(Image("lobby_icon_versus"))));
            b.Add(Label("btn_multiplayer", 42, "", Rect{{0, 0}, {1, 1}, {36, 0}, {-110, -16}}, true));
            // Before the dimming layer, which stays the canvas's last child.
            J& children = object["children"];
            // Needs a child list that is not empty, since end() - 1 must point at the dimming
            // layer.
            children.insert(children.end() - 1, b.Json());
        }
        // The field is a path only, so it makes no difference whether this object comes before or
        // after the canvas in the list.
        if (name == "HomeController")
            for (J& c : object["components"])
                if (c.value("type", "") == "HomeController") c["btnMultiplayer"] = Ref("Canvas/Multiplayer");
    }
}

// --------------------------------------------------------------------------------- the avatars

// The backdrop of each skin: skin 0 the ship's own look, then the three bought skins.
struct SkinBackdrop {
    // First stop of the radial background, with outer as the second.
    const char* inner;
    const char* outer;
    // Colour of the rounded border stroked over the picture.
    const char* frame;
};
constexpr SkinBackdrop BACKDROPS[4] = {
    {"#1d3a6e", "#0a1428", "#8fb8ff"}, {"#6e1d4a", "#1f0a18", "#ff8fc8"}, {"#1d6e4a", "#0a1f16", "#8fffc0"}, {"#6e561d", "#1f180a", "#ffd23f"}};

// Makes one entry for each of the 10 ships in 4 skins, 40 in all. Ships count from 1 and skins
// from 0, while the body pictures count from 1: ship 3 with skin 2 becomes pvp_avatar_3_2, drawn
// from ship3_body_3.
J Avatars() {
    J art = J::object();
    art[COMMENT_KEY] = "Written by screengen (PvPLobbyScreens.cpp); see README.md for the names.";
    for (int ship = 1; ship <= 10; ++ship)
        for (int skin = 0; skin < 4; ++skin) {
            // The skin is the index, so the loop's bound and the length of BACKDROPS must stay
            // equal.
            const SkinBackdrop& b = BACKDROPS[skin];
            J frame = {{"shape", "rect"}, {"center", J::array({0, 0})}, {"size", J::array({168, 168})}, {"radius", 22},
                       {"stroke", {{"width", 8}, {"color", b.frame}}}};
            // The ship's skin k is its picture "body k+1".
            art[fmt::format("pvp_avatar_{}_{}", ship, skin)] = {
                {"base", fmt::format("ship{}_body_{}", ship, skin + 1)},
                {"size", J::array({128, 128})},
                {"scale", 0.72},
                {"background", {{"radial", {{"center", J::array({0, 10})}, {"radius", 96}, {"stops", J::array({b.inner, b.outer})}}}}},
                {"add", J::array({frame})}};
        }
    return art;
}

} // namespace

// The home scene is only modified, with no entry made in files, so the caller has to write it out
// after this call. An entry already under one of these paths is replaced.
void PvPLobbyFiles(J& home, std::map<std::string, std::string>& files) {
    AddMultiplayerButton(home);
    files["scenes/EndLessChose.json"] = FileText(Hub());
    files["templates/Popups/UIQuickPlay1vs1.json"] = FileText(QuickPlay1vs1());
    files["templates/Popups/UIQuickPlay1vs3.json"] = FileText(QuickPlay1vs3());
    files["templates/Popups/UIDialogJoin.json"] = FileText(DialogJoin());
    files["art/pvp_avatars.json"] = FileText(Avatars());
}

} // namespace screengen
