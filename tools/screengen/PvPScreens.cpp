/*
 * Composes the versus rooms, match scenes, hub and result dialogs as JSON and stores each as text
 * under its output path. PvPFiles is the way in: rooms and dialogs are built from scratch, while
 * the hub and the match scenes are edited copies of the campaign JSON passed in. Components find
 * their widgets through path strings, so a node's name, its parent and the Ref that spells its
 * path must change together. MatchScene depends in this way on the names given in MatchCanvas,
 * Entry and ResultDialog.
 */
#include "tools/screengen/PvPScreens.h"

#include "tools/screengen/ChatScreens.h"
#include "tools/screengen/EconomyScreens.h"
#include "tools/screengen/ScreenParts.h"

#include <algorithm>

namespace screengen {
namespace {

std::string N(int n) { return std::to_string(n); }

constexpr const char* CYAN = "#5ef2ff";

// ------------------------------------------------------------------------------ waiting room

// One player slot: ship, medal, stars, nickname and the figures under it.
Node Slot(const std::string& path, int index, Rect r) {
    // Indexes count from 1 and the path must end in a slash: "Canvas/Slots/" with index 2 gives
    // "Canvas/Slots/Slot2/Ship" for the ship. The caller has to add the slot under that same
    // parent, or the references miss their nodes.
    std::string name = "Slot" + N(index);
    std::string p = path + name + "/";
    Node slot(name, r);
    slot.With(Sliced("panel_dark"));
    slot.With({{"type", "PvPPlayerProfile"},
               {"avata", Ref(p + "Ship")},
               {"medal", Ref(p + "Medal")},
               {"rankLayout", Ref(p + "Frame")},
               {"stars", J::array({Ref(p + "Stars/Star1"), Ref(p + "Stars/Star2"), Ref(p + "Stars/Star3")})},
               {"nickname", Ref(p + "Nickname")},
               {"cp", Ref(p + "Cp")},
               {"win", Ref(p + "Win")},
               {"pvpPoint", Ref(p + "Points")},
               {"vip", Ref(p + "Vip")}});
    // Placed by the slot's height, so the tall two-player slots and the short four-player ones
    // keep every line inside their frame.
    float w = r.size.x, h = r.size.y;
    // The picture takes 36 per cent of the height, at most 140. A slot 400 high would give 144 and
    // is held at 140; one 290 high gives 104.4. The frame is 30 units larger in both cases.
    float pic = std::min(140.0f, h * 0.36f);
    slot.Add(Node("Frame", At(0, h * 0.2f, pic + 30, pic + 30)).With(Keep(Image("pvp_medal_0", false, "#ffffff40"))));
    slot.Add(Node("Ship", At(0, h * 0.2f, pic, pic)).With(Keep(Image("pvp_avatar_1_0"))));
    slot.Add(Node("Medal", At(w / 2 - 40, h / 2 - 40, 56, 56)).With(Keep(Image("pvp_medal_0"))));
    slot.Add(Value("Vip", At(-(w / 2) + 50, h / 2 - 30, 84, 30), 20, "MiddleCenter", GOLD, true).With(DarkOutline()));
    Node stars("Stars", At(0, -h * 0.05f, 150, 36));
    for (int s = 1; s <= 3; ++s) stars.Add(Node("Star" + N(s), At(-46.0f + 46.0f * static_cast<float>(s - 1), 0, 36, 36)).With(Keep(Image("icon_star_empty"))));
    slot.Add(stars);
    slot.Add(Value("Nickname", At(0, -h * 0.17f, w - 24, 40), 30, "MiddleCenter", CYAN, true).With(DarkOutline()));
    slot.Add(Value("Cp", At(0, -h * 0.27f, w - 24, 30), 24, "MiddleCenter", GOLD, true));
    slot.Add(Value("Win", At(-(w / 4), -h * 0.38f, w / 2 - 24, 28), 22, "MiddleCenter", PALE));
    slot.Add(Value("Points", At(w / 4, -h * 0.38f, w / 2 - 24, 28), 22, "MiddleCenter", "#ffffff", true));
    return slot;
}

// players must be 2 or 4. The slot positions test for 2, while the area's height, the stake's
// height and the scene's name test for 4, so another number would mix the two layouts.
J RoomScene(int players) {
    const std::string C = "Canvas/";
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(Node("Title", At(0, 560, 640, 70)).With(Fit(Text("", 46, "MiddleCenter", true, GOLD), 22)).With(Localized("txt_pvp_waiting_players")));
    Node league("League", At(0, 480, 560, 70));
    league.Add(Node("Icon1", At(-230, 0, 64, 64)).With(Keep(Image("pvp_league_1"))));
    league.Add(Value("Name", At(0, 0, 380, 56), 34, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    league.Add(Node("Icon2", At(230, 0, 64, 64)).With(Keep(Image("pvp_league_1"))));
    canvas.Add(league);
    J slots = J::array();
    Node area("Slots", At(0, 110, 700, players == 4 ? 600 : 420));
    for (int i = 0; i < players; ++i) {
        // Two players stand side by side at x -170 and 170. Four fill a grid, with the column from
        // i % 2 and the row from i / 2: i = 3 lands at x 170, y -150. Rows are 300 apart and the
        // slots 290 high, which leaves a gap of 10.
        Rect r = players == 2 ? At(-170.0f + 340.0f * static_cast<float>(i), 0, 320, 400)
                              : At(-170.0f + 340.0f * static_cast<float>(i % 2), 150.0f - 300.0f * static_cast<float>(i / 2), 320, 290);
        area.Add(Slot(C + "Slots/", i + 1, r));
        slots.push_back(Ref(C + "Slots/Slot" + N(i + 1)));
    }
    canvas.Add(area);
    // The stake and the lines under it are all placed from y, so they move together below the
    // slots. With four players the lowest slot ends at 110 - 150 - 145 = -185 and the stake begins
    // at -195; with two players the figures are -90 and -115.
    float y = players == 4 ? -230 : -150;
    Node stake("Stake", At(0, y, 420, 70));
    stake.With(Sliced("panel"));
    stake.Add(Node("Label", At(-110, 0, 170, 50)).With(Fit(Text("", 28, "MiddleRight", true, PALE), 14)).With(Localized("txt_pvp_stake")));
    stake.Add(Node("Icon", At(10, 0, 50, 50)).With(Keep(Image("icon_gold"))));
    stake.Add(Value("Amount", At(110, 0, 160, 50), 32, "MiddleLeft", GOLD, true));
    canvas.Add(stake);
    canvas.Add(Value("WinPoint", At(-150, y - 70, 280, 44), 30, "MiddleCenter", "#7dff8a", true).With(DarkOutline()));
    canvas.Add(Value("LosePoint", At(150, y - 70, 280, 44), 30, "MiddleCenter", "#ff8a7a", true).With(DarkOutline()));
    canvas.Add(Value("Countdown", At(0, y - 130, 560, 44), 30, "MiddleCenter", "#ffffff"));
    canvas.Add(Value("RoomCode", At(0, y - 180, 560, 40), 28, "MiddleCenter", PALE, true));
    // The click goes to the object named Room, which stands beside the canvas in the scene and not
    // inside it. Renaming that object means changing this target as well.
    canvas.Add(LabelButton("Leave", At(0, -540, 260, 90), "button_red", "btn_pvp_leave", 38, {Call("Room", "ClickLeave")}));
    // The league pictures are listed by their number, so position 0 holds pvp_league_1, the
    // picture both league icons start with.
    J room = {{"type", "RoomManager"},
              {"playerProfiles", slots},
              {"roomCode", Ref(C + "RoomCode")},
              {"winPoint", Ref(C + "WinPoint")},
              {"losePoint", Ref(C + "LosePoint")},
              {"champions", Ref(C + "League/Name")},
              {"imgLeagueIcon1", Ref(C + "League/Icon1")},
              {"imgLeagueIcon2", Ref(C + "League/Icon2")},
              {"sprLeague", J::array({"pvp_league_1", "pvp_league_2", "pvp_league_3", "pvp_league_4", "pvp_league_5", "pvp_league_6"})},
              {"countDownText", Ref(C + "Countdown")},
              {"betAmount", Ref(C + "Stake/Amount")},
              {"betIcon", Ref(C + "Stake/Icon")},
              {"betAmoutObj", Ref(C + "Stake")},
              {"leaveButton", Ref(C + "Leave")}};
    J roomObject = {{"name", "Room"}, {"components", J::array({room})}};
    // No back key: the room is left by its leave button, which returns the stake.
    return Scene(players == 4 ? "PvPRoom4" : "PvPRoom", {CameraObject(), canvas.Json(), roomObject});
}

// ------------------------------------------------------------------------------------ match

// A player's entry on the match screen.
Node Entry(const std::string& path, int index, Rect r) {
    std::string name = "Player" + N(index);
    std::string p = path + name + "/";
    Node e(name, r);
    e.With(Sliced("panel_dark", false, "#ffffffc0"));
    J lifes = J::array();
    // The sizes and positions given to the hearts here are provisional, because the width left for
    // them is worked out further down. Their names and references are final.
    Node lives("Lives", At(-4, -20, 100, 26));
    for (int l = 1; l <= 3; ++l) {
        lives.Add(Node("Life" + N(l), At(-28.0f + 28.0f * static_cast<float>(l - 1), 0, 24, 24)).With(Keep(Image("icon_heart"))));
        lifes.push_back(Ref(p + "Lives/Life" + N(l)));
    }
    e.With({{"type", "PVPPlayerInGame"},
            {"shipIcon", Ref(p + "Ship")},
            {"lifes", lifes},
            {"wave", Ref(p + "Wave")},
            {"waveTime", Ref(p + "WaveTime")},
            {"nickname", Ref(p + "Nickname")}});
    // Left to right: the ship, the lives under the name, the wave and its time; in the narrow
    // four-player entries the pieces shrink so none lies over another.
    const float w = r.size.x;
    // Ship and figures each take 30 per cent of the width up to a cap. At w = 170 both are 51,
    // leaving 170 - 51 - 51 - 16 = 52 for the lives, centred at x 0. At w = 300 the caps of 60 and
    // 58 apply and the middle grows to 166.
    const float ship = std::min(60.0f, w * 0.3f);
    const float figures = std::min(58.0f, w * 0.3f);
    const float middle = w - ship - figures - 16;
    const float middleX = -w / 2 + 6 + ship + 2 + middle / 2;
    e.Add(Node("Ship", At(-w / 2 + 6 + ship / 2, 0, ship, ship)).With(Keep(Image("pvp_avatar_1_0"))));
    // The nickname has the upper line to itself, so it may run over both the lives and the
    // figures. It ends 8 units before the right edge at either width.
    const float nameWidth = w - ship - 18;
    e.Add(Value("Nickname", At(-w / 2 + 8 + ship + 2 + nameWidth / 2, 20, nameWidth, 28), 22, "MiddleCenter", CYAN, true).With(DarkOutline()));
    lives.rect = At(middleX, -20, middle, 26);
    // Without the cap, three hearts and two gaps of 3 fill the middle exactly: 52 / 3 - 2 = 15.33,
    // and 3 x 15.33 + 6 = 52.
    const float life = std::min(24.0f, middle / 3 - 2);
    // The hearts are already JSON here, so they are resized by replacing component 0, which holds
    // the rectangle. This has to come before the lives are added to the entry, as adding turns
    // them into JSON too.
    for (int l = 0; l < 3; ++l) lives.children[static_cast<size_t>(l)]["components"][0] = At((static_cast<float>(l) - 1) * (life + 3), 0, life, life).Json();
    e.Add(lives);
    e.Add(Value("Wave", At(w / 2 - 4 - figures / 2, -8, figures, 20), 16, "MiddleCenter", "#ffffff", true));
    e.Add(Value("WaveTime", At(w / 2 - 4 - figures / 2, -27, figures, 18), 15, "MiddleCenter", PALE));
    return e;
}

// The match's own layer over the hub: the players' entries under the top bar, the leader marker
// and the big countdown.
Node MatchCanvas(int players) {
    const std::string C = "PvPCanvas/";
    Node canvas = Canvas("PvPCanvas", 1);
    float w = players == 4 ? 170 : 300;
    Node strip("Players", Rect{{0.5f, 1}, {0.5f, 1}, {0, -150}, {720, 80}, {0.5f, 1}});
    Node marks("Marks", Fill());
    for (int i = 0; i < players; ++i) {
        // Centres the row on the strip. Four entries 170 wide stand at -267, -89, 89 and 267, so
        // the outer edges reach 352 of the 360 units on either side. Two entries 300 wide stand at
        // -154 and 154.
        float x = (static_cast<float>(i) - static_cast<float>(players - 1) / 2.0f) * (w + 8);
        strip.Add(Entry(C + "Players/", i + 1, At(x, 0, w, 76)));
        // A mark shares the x of its entry and lies 12 units below the entry's lower edge at -38.
        // MatchScene passes the marks on as the leader marker's positions, in player order.
        marks.Add(Node("Mark" + N(i + 1), At(x, -50, 10, 10)));
    }
    strip.Add(marks);
    canvas.Add(strip);
    canvas.Add(Node("Leader", Rect{{0.5f, 1}, {0.5f, 1}, {0, -200}, {40, 40}}).With(Keep(Image("icon_star"))));
    canvas.Add(Value("Countdown", At(0, 120, 400, 200), 160, "MiddleCenter", GOLD, true).With(DarkOutline()));
    return canvas;
}

// The win or lose dialog.
J ResultDialog(bool win) {
    const float w = 600, h = 640;
    // MatchScene refers to these root names as Canvas/DialogWin and Canvas/DialogLose. The
    // dialog's own references start at Panel, below the root, so they do not depend on where the
    // template is placed.
    Node root(win ? "DialogWin" : "DialogLose", Fill());
    root.active = false;
    root.With({{"type", "MultiDialogWinLose"},
               {"isWin", win},
               {"normalGroup", Ref("Panel")},
               {"bonusPoint", Ref("Panel/Points/Bonus")},
               {"totalPoint", Ref("Panel/Points/Total")},
               {"wave", Ref("Panel/Wave/Value")},
               {"gold", Ref("Panel/Stake/Value")},
               {"awardIcon", Ref("Panel/Stake/Icon")}});
    Node panel("Panel", At(0, 0, w, h));
    panel.With(Sliced(win ? "panel_purple" : "panel_dark"));
    panel.Add(Node("Title", At(0, 240, 520, 100)).With(Fit(Text("", 72, "MiddleCenter", true, win ? GOLD : "#ff8a7a"), 30)).With(DarkOutline()).With(Localized(win ? "txt_pvp_victory" : "txt_pvp_defeat")));
    Node points("Points", At(0, 100, 520, 130));
    points.With(Sliced("panel"));
    points.Add(Node("Label", At(0, 38, 480, 40)).With(Fit(Text("", 28, "MiddleCenter", true, PALE), 14)).With(Localized("txt_pvp_rank_points")));
    points.Add(Value("Bonus", At(-110, -20, 200, 60), 48, "MiddleCenter", win ? "#7dff8a" : "#ff8a7a", true).With(DarkOutline()));
    points.Add(Value("Total", At(110, -20, 200, 60), 40, "MiddleCenter", "#ffffff", true));
    panel.Add(points);
    Node wave("Wave", At(0, -20, 520, 60));
    wave.Add(Node("Label", At(-120, 0, 260, 50)).With(Fit(Text("", 30, "MiddleRight", true, PALE), 14)).With(Localized("msg_wave")));
    wave.Add(Value("Value", At(120, 0, 200, 50), 36, "MiddleLeft", "#ffffff", true));
    panel.Add(wave);
    Node stake("Stake", At(0, -90, 520, 60));
    stake.Add(Node("Label", At(-120, 0, 260, 50)).With(Fit(Text("", 30, "MiddleRight", true, PALE), 14)).With(Localized("txt_pvp_stake")));
    stake.Add(Node("Icon", At(30, 0, 50, 50)).With(Keep(Image("icon_gold"))));
    stake.Add(Value("Value", At(150, 0, 180, 50), 36, "MiddleLeft", GOLD, true));
    panel.Add(stake);
    Node buttons("Buttons", At(0, -220, 520, 100));
    // Sharing exists for a win only; on a defeat Home stands alone and moves to the centre.
    if (win) {
        buttons.Add(LabelButton("Share", At(-130, 0, 230, 90), "button_blue", "btn_share", 36, {Call("", "ShareWin")}));
        buttons.Add(LabelButton("Home", At(130, 0, 230, 90), "button_green", "btn_home", 36, {Call("", "ClickHome")}));
    } else {
        buttons.Add(LabelButton("Home", At(0, 0, 260, 90), "button_green", "btn_home", 36, {Call("", "ClickHome")}));
    }
    panel.Add(buttons);
    root.Add(panel);
    return root.Json();
}

// The campaign's hub with the match's result dialogs and without the campaign's result buttons.
J MatchHub(const J& campaignHub) {
    // Both template names must equal the keys PvPFiles stores the dialogs under, less the
    // "templates/" prefix and the ".json" ending.
    J hub = ModeHub(campaignHub, "InGame/DialogPvPWin", "InGame/DialogPvPLose",
                    {"fxWin", "fxLose", "btnHomeWin", "btnReplayWin", "btnNext", "btnHomeLose", "btnReplayLose", "btnUpgrade"});
    // A match has no campaign level and no difficulty: its corner names the mode instead.
    WithTopBar(hub, [](J& bar) {
        // The parts to keep go into a new array that replaces the children afterwards, since
        // erasing Mode from the array being walked would upset the loop.
        J kept = J::array();
        for (J& part : bar["children"]) {
            std::string name = part.value("name", "");
            if (name == "Mode") continue;
            if (name == "Level") {
                // The old rectangle is saved before the part is overwritten, then laid over the
                // new label's empty one, so the versus label takes exactly the place of the level
                // text.
                J rect = part["components"][0];
                part = Node("Versus", Rect{}).With(Fit(Text("", 30, "MiddleLeft", true, GOLD), 15)).With(DarkOutline()).With(Localized("txt_pvp_versus")).Json();
                part["components"][0] = rect;
            }
            kept.push_back(part);
        }
        bar["children"] = kept;
    });
    return hub;
}

// Works on a copy of the campaign scene, so the same level can serve both match sizes. Objects
// that match none of the tests below pass through unchanged, in their old order.
J MatchScene(const J& level, int players) {
    J scene = level;
    scene["name"] = players == 4 ? "4PlayerGame" : "MultiPlayerGame";
    J entries = J::array(), marks = J::array();
    for (int i = 1; i <= players; ++i) {
        entries.push_back(Ref("PvPCanvas/Players/Player" + N(i)));
        marks.push_back(Ref("PvPCanvas/Players/Marks/Mark" + N(i)));
    }
    J objects = J::array();
    for (J object : scene["objects"]) {
        if (object.value("name", "") == "GameManager") {
            for (J& c : object["components"]) {
                if (c.value("type", "") != "GameManager") continue;
                // Only the type and the campaign flag are taken away; the component's other
                // settings carry over. One mode flag is set, fourPvP for four players and
                // multiPlayer otherwise.
                c["type"] = "PvPGameManager";
                c.erase("isCampaign");
                c[players == 4 ? "fourPvP" : "multiPlayer"] = true;
                c["playerInGames"] = entries;
                c["countDown"] = Ref("PvPCanvas/Countdown");
                c["leaderPlayerLayout"] = Ref("PvPCanvas/Leader");
                c["leaderPlayerLayoutPositions"] = marks;
                c["dialogWinMulti"] = Ref("Canvas/DialogWin");
                c["dialogLoseMulti"] = Ref("Canvas/DialogLose");
            }
        }
        // The hub has to be swapped as well, because the dialogs that dialogWinMulti and
        // dialogLoseMulti point at come with the versus hub.
        if (object.contains("template") && object["template"] == "InGame/HudCampaign") object["template"] = "InGame/HudPvP";
        objects.push_back(object);
        // The waves of the match's list are played by a sequencer of the scene's own.
        if (object.value("name", "") == "GameManager")
            objects.push_back({{"name", "Level"}, {"components", J::array({{{"type", "LevelManager"}}})}});
    }
    objects.push_back(MatchCanvas(players).Json());
    objects.push_back(QuickChatObject(players));
    scene["objects"] = objects;
    return scene;
}

} // namespace

// An entry already stored under one of these paths is replaced. The scene keys repeat the names
// written inside the scenes, and both match scenes share the single HudPvP template.
void PvPFiles(const J& level, const J& campaignHub, std::map<std::string, std::string>& files) {
    files["scenes/PvPRoom.json"] = FileText(RoomScene(2));
    files["scenes/PvPRoom4.json"] = FileText(RoomScene(4));
    files["templates/InGame/DialogPvPWin.json"] = FileText(ResultDialog(true));
    files["templates/InGame/DialogPvPLose.json"] = FileText(ResultDialog(false));
    files["templates/InGame/HudPvP.json"] = FileText(MatchHub(campaignHub));
    files["scenes/MultiPlayerGame.json"] = FileText(MatchScene(level, 2));
    files["scenes/4PlayerGame.json"] = FileText(MatchScene(level, 4));
}

} // namespace screengen
