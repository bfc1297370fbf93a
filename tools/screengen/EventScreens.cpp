/*
 * Builds the JSON for a timed event mode: its hub scene, the two result dialogs, the in-level hub
 * and the event level scene, plus a button on the home screen. EventFiles drives it all. New
 * screens are assembled as Node trees and turned into JSON, while the level scene, the campaign
 * hub and the home screen are taken as finished JSON and adapted. Components find their targets
 * through path strings, so a node's name and the path that refers to it have to change together.
 * The tables at the top feed several screens, which keeps the awards shown in the hub, the level
 * and the dialogs equal.
 */
#include "tools/screengen/EventScreens.h"

#include "tools/screengen/ScreenGen.h"
#include "tools/screengen/HomeLayout.h"
#include "tools/screengen/ScreenParts.h"

#include <array>

namespace screengen {

// Declared by hand with the signature EconomyScreens.h gives it. It has to stay outside the
// unnamed namespace below: inside, it would name a separate function local to this source, with no
// definition.
std::string FileText(const J& j);

namespace {

std::string N(int n) { return std::to_string(n); }

// ---------------------------------------------------------------- the event design

constexpr int LEVELS = 20;
// Per event level: the coins each wave pays and the clear award of a won level.
constexpr std::array<int, LEVELS> WAVE_COINS = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5};
// Shares its index with WAVE_COINS: index 0 is the first level, with 100 for the clear and 1 per
// wave, and index 19 the last, with 3,000 and 5. A missing entry would compile and silently become
// 0, so both lists need all LEVELS values.
constexpr std::array<int, LEVELS> CLEAR_AWARD = {100,  150,  200,  250,  300,  400,  500,  600,  750,  900,
                                                 1050, 1200, 1400, 1600, 1800, 2000, 2250, 2500, 2750, 3000};
// The exchange's packs in the order shown: the pack (what it grants) and its cost in coins. The
// super wing and the two skins cost 20,000, 30,000 and 50,000: the screen marks them done by cost.
struct Pack {
    // Handed unchanged to the ExchangeAward component. It runs from 1 to 10 in display order here,
    // but object names come from the array index, so the two are independent.
    int task;
    // Stored in the component as a number (acoinexchange). The text field on the pack's button is
    // a separate reference and gets no text from this table.
    int cost;
    const char* icon;
    // Drawn as written, neither localized nor computed, so it must be kept in step with what the
    // pack grants. It is empty for the single items, the wing and the skins.
    const char* amount;
};
constexpr std::array<Pack, 10> PACKS = {{{1, 300, "reward_gold", "1,000"},
                                         {2, 600, "reward_missile", "x2"},
                                         {3, 1000, "reward_gold", "4,000"},
                                         {4, 1500, "reward_life", "x5"},
                                         {5, 2500, "reward_crystal", "10"},
                                         {6, 4000, "reward_chest", "x2"},
                                         {7, 6000, "reward_chest_epic", "x2"},
                                         {8, 20000, "wingman_1", ""},
                                         {9, 30000, "ship2_body_2", ""},
                                         {10, 50000, "ship8_body_2", ""}}};
// The coin shop: coins per product.
struct CoinProduct {
    // Goes into the manager's skuPack list at the row's index, the same index its price label has
    // in pricepack.
    const char* sku;
    int coins;
    // The hub method the row's button calls. Each product has its own, so a new row needs a
    // matching method on the manager as well as a sku.
    const char* method;
};
constexpr std::array<CoinProduct, 5> COIN_SHOP = {{{"ecoin199", 400, "BuyCoins400"},
                                                   {"ecoin499", 2000, "BuyCoins2000"},
                                                   {"ecoin999", 5000, "BuyCoins5000"},
                                                   {"ecoin1999", 12000, "BuyCoins12000"},
                                                   {"ecoin4999", 40000, "BuyCoins40000"}}};
// Matched to COIN_SHOP by position alone: entry 0, "1.99$", belongs to ecoin199. Reordering or
// extending the shop means doing the same here, because the index is not checked where the texts
// are applied.
constexpr const char* PRICE_TEXT[5] = {"1.99$", "4.99$", "9.99$", "19.99$", "49.99$"};

// Prefix for references from the scene's root. The hub object stands beside the canvas, not under
// it, so HUB is used without this prefix.
const std::string C = "Canvas/";
const std::string HUB = "EventManager";

// Places its parts from the row's centre, so it works for several widths: in a 560 wide row the
// icon is centred at -234 and the value at 185. The value's name is the caller's choice because
// the components refer to it by path, as in "Award/Value".
Node Row(const std::string& name, Rect r, const std::string& icon, const std::string& key, const std::string& valueName) {
    Node row(name, r);
    row.With(Sliced("panel_dark"));
    row.Add(Node("Icon", At(-r.size.x / 2 + 46, 0, 52, 52)).With(Keep(Image(icon))));
    // Between the icon and the value.
    row.Add(Node("Label", Rect{{0, 0}, {1, 1}, {-30, 0}, {-280, 0}}).With(Fit(Text("", 28, "MiddleLeft", false, PALE), 14)).With(Localized(key)));
    row.Add(Value(valueName, At(r.size.x / 2 - 95, 0, 160, 56), 34, "MiddleRight", GOLD, true));
    return row;
}

// A ranking row: place, picture, name, level and coins.
Node RankRow(const std::string& name, const std::string& path, Rect r, int top, const std::string& place) {
    // The path must be the row's full path from the scene root and end in its name, since the
    // component's four references are built from it; a wrong one still generates but points at
    // nothing.
    Node row(name, r);
    // The value 60 marks the player's own row, which gets the gold frame. The listed rows use
    // their index, 0 to 49, so they never reach it.
    row.With(Sliced(top == 60 ? "frame_gold" : "frame"));
    row.With({{"type", "TopEvent"}, {"top", top}, {"Avatar", Ref(path + "/Avatar")}, {"Name", Ref(path + "/Name")},
              {"Level", Ref(path + "/Level")}, {"Acoin", Ref(path + "/Coins")}});
    float w = r.size.x;
    row.Add(Node("Place", At(-w / 2 + 40, 0, 60, 50)).With(Text(place, 28, "MiddleCenter", true, GOLD)));
    row.Add(Node("Avatar", At(-w / 2 + 105, 0, 50, 50)).With(Keep(Image("icon_login"))));
    // The name takes what the fixed columns leave. In a 620 wide row it is 240 wide, from -150 to
    // 90, between the picture ending at -180 and the level starting at 130.
    row.Add(Value("Name", At(-30, 0, w - 380, 50), 26, "MiddleLeft", "#ffffff", true));
    row.Add(Value("Level", At(w / 2 - 150, 0, 60, 50), 26, "MiddleCenter", "#7ff6ff", true));
    row.Add(Value("Coins", At(w / 2 - 60, 0, 110, 50), 26, "MiddleRight", GOLD));
    return row;
}

// Draws one of the three ways out of the main panel. The method is called on the hub, not on the
// button, so its spelling must match the manager's.
Node PanelButton(const std::string& name, float x, const std::string& face, const std::string& icon, const std::string& key,
                 const std::string& method) {
    Node b(name, At(x, 0, 200, 120));
    b.With(Sliced(face, true)).With(Button({Call(HUB, method)}));
    b.Add(Node("Icon", At(0, 22, 56, 56)).With(Keep(Image(icon))));
    b.Add(Label(key, 26, "", Rect{{0, 0}, {1, 0}, {0, 8}, {-14, 46}, {0.5f, 0}}, true));
    return b;
}

// A panel below the coin bar, with its title and a way back to the main panel.
Node SubPanel(const std::string& name, const std::string& titleKey) {
    // Below the coin bar, which stays in sight.
    Node panel(name, At(0, -140, 680, 880));
    // The panel spans y 300 down to -580 on the canvas, while the coin bar's lower edge is at 350.
    // A taller or higher panel would run into the bar.
    panel.With(Sliced("panel"));
    panel.Add(Node("Title", Rect{{0, 1}, {1, 1}, {0, -24}, {-140, 64}, {0.5f, 1}}).With(Fit(Text("", 42, "MiddleCenter", true, GOLD), 20)).With(Localized(titleKey)));
    panel.Add(RoundButton("Close", At(300, 400, 84, 84), "", {Call(HUB, "Back")}, "button_close"));
    // Starts hidden, so that the scene opens on the main panel. The caller fills in the rows and
    // adds the panel to the canvas.
    return panel.Inactive();
}

// Builds the node tree first and collects reference lists on the way (ranking rows, packs, price
// labels), then hands them to one Manager component. The default prices are written last, into the
// finished JSON.
J EventScene() {
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(Node("Title", At(0, 470, 600, 90)).With(Fit(Text("", 60, "MiddleCenter", true, GOLD), 30)).With(DarkOutline()).With(Localized("title_event")));
    Node coins("Coins", At(0, 385, 340, 70));
    coins.With(Sliced("panel_dark"));
    coins.Add(Node("Icon", At(-130, 0, 60, 60)).With(Keep(Image("reward_event_coin"))));
    coins.Add(Value("Value", At(30, 0, 240, 56), 36, "MiddleCenter", GOLD, true));
    canvas.Add(coins);
    canvas.Add(Node("Fx", At(0, 385, 420, 160)).With(Image("fx_rays", false, "#2ec4b640")));

    // The main panel: the level and its awards (while the event runs) or the results, the top three,
    // and the ways to the ranking, the exchange and the coin shop.
    Node main("Main", At(0, -90, 680, 960));
    // Occupies exactly the same rectangle as GiveGift below, which starts inactive. They are
    // alternatives for one place, so a change of size or position belongs in both.
    Node frame("Levelframe", At(0, 250, 640, 400));
    frame.With(Sliced("panel"));
    frame.Add(Node("Caption", At(0, 150, 560, 50)).With(Fit(Text("", 32, "MiddleCenter", true, PALE), 16)).With(Localized("txt_level")));
    Node bar("Bar", At(0, 90, 520, 48));
    bar.With(Sliced("bar_bg"));
    // Starts empty and is filled by the manager through its levelframe reference, which means this
    // image and not the frame around it.
    bar.Add(Node("Fill", Fill(4)).With({{"type", "Image"}, {"sprite", "bar_fill_gold"}, {"imageType", "Filled"}, {"fillMethod", "Horizontal"},
                                        {"fillAmount", 0}, {"catchesPointer", false}}));
    bar.Add(Value("Progress", Fill(), 28, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    frame.Add(bar);
    frame.Add(Row("Award", At(0, 10, 560, 70), "reward_event_coin", "ev_clear_award", "Value"));
    frame.Add(Row("Wave", At(0, -70, 560, 70), "icon_wave", "ev_wave_coins", "Value"));
    frame.Add(LabelButton("Play", At(0, -155, 300, 90), "button_green", "btn_play", 40, {Call(HUB, "StartEventGame")}));
    main.Add(frame);

    Node gift("GiveGift", At(0, 250, 640, 400));
    gift.With(Sliced("panel"));
    // Unlike the other titles this one has no text key; the manager holds a reference to it and
    // the text stays empty until something sets it.
    gift.Add(Node("Title", At(0, 130, 560, 70)).With(Fit(Text("", 40, "MiddleCenter", true, GOLD), 20)));
    gift.Add(Node("GoldIcon", At(-150, 30, 70, 70)).With(Keep(Image("reward_gold"))));
    gift.Add(Value("Gold", At(-150, -30, 220, 50), 34, "MiddleCenter", GOLD, true));
    gift.Add(Node("CrystalIcon", At(150, 30, 70, 70)).With(Keep(Image("reward_crystal"))));
    gift.Add(Value("Crystal", At(150, -30, 220, 50), 34, "MiddleCenter", "#7ff6ff", true));
    gift.Add(LabelButton("Claim", At(0, -140, 280, 86), "button_green", "btn_claim", 38,
                         {Call(HUB, "ClamGiveEvent"), Call(HUB, "ButtonGiveGift")}));
    main.Add(gift.Inactive());

    // The top three of the ranking, under its title; empty until the ranking has rows.
    main.Add(Node("Ranking", At(0, -104, 660, 272)).With(Sliced("panel_dark")));
    main.Add(Node("RankingTitle", At(0, 6, 600, 44)).With(Fit(Text("", 30, "MiddleCenter", true, PALE), 15)).With(Localized("title_leaderboard")));
    J topMain = J::array();
    // Rows sit at y -50, -126 and -202. Being 68 high in steps of 76, they leave gaps of 8, and
    // the last ends at -236, just inside the dark backing that ends at -240.
    for (int i = 0; i < 3; ++i) {
        std::string name = "Top" + N(i + 1);
        std::string path = C + "Main/" + name;
        main.Add(RankRow(name, path, At(0, -50 - 76.0f * static_cast<float>(i), 620, 68), i, N(i + 1)).Inactive());
        topMain.push_back(Ref(path));
    }
    Node buttons("Buttons", At(0, -360, 680, 130));
    buttons.Add(PanelButton("Ranking", -225, "button_blue", "icon_tournament", "title_leaderboard", "ButtonLeaderBoard"));
    buttons.Add(PanelButton("Exchange", 0, "button_orange", "icon_gift", "btn_exchange", "ButtonExchange"));
    buttons.Add(PanelButton("Shop", 225, "button_purple", "icon_shop", "btn_shop", "OnpenIap"));
    main.Add(buttons);
    canvas.Add(main);

    // The ranking: fifty rows and the player's own.
    Node board = SubPanel("Leadboard", "title_leaderboard");
    // Hangs from the top edge and is 3,600 high, one 72 high slot for each of the fifty rows. The
    // row count here, in the loop and in the row step must agree, or the scroll range is wrong.
    Node list("List", Rect{{0.5f, 1}, {0.5f, 1}, {0, 0}, {640, 50 * 72.0f}, {0.5f, 1}});
    J topLeader = J::array();
    for (int i = 0; i < 50; ++i) {
        std::string name = "Row" + N(i + 1);
        // Counts on ScrollRows to place the list under a child named Viewport; the rows'
        // references pass through that level.
        std::string path = C + "Leadboard/Viewport/List/" + name;
        // The extra -36 centres a row in its slot: row 1 is at -36 and row 50 at -3,564. Rows
        // start inactive, so unused places stay invisible.
        list.Add(RankRow(name, path, Rect{{0.5f, 1}, {0.5f, 1}, {0, -36 - 72.0f * static_cast<float>(i)}, {620, 66}}, i, N(i + 1)).Inactive());
        topLeader.push_back(Ref(path));
    }
    ScrollRows(board, C + "Leadboard/", list, At(0, 10, 640, 640));
    // Fixed below the scrolling area, which ends at -310, so it stays in view however far the list
    // is scrolled. It starts active, unlike the listed rows.
    board.Add(RankRow("User", C + "Leadboard/User", At(0, -380, 640, 72), 60, "-"));
    canvas.Add(board);

    // The exchange: ten packs, two columns.
    Node exchange = SubPanel("Exchange", "btn_exchange");
    J packRefs = J::array();
    for (size_t i = 0; i < PACKS.size(); ++i) {
        const Pack& p = PACKS[i];
        std::string name = "Pack" + N(static_cast<int>(i) + 1);
        std::string path = C + "Exchange/" + name;
        float x = i % 2 == 0 ? -160.0f : 160.0f;
        float y = 280 - 156.0f * static_cast<float>(i / 2);
        Node pack(name, At(x, y, 300, 148));
        // The click goes to the pack's own ExchangeAward component, which reaches the hub through
        // its manager reference.
        pack.With(Sliced("frame", true)).With(Button({Call(path, "ClickExchange")}));
        // AcoinExchange is the text that shows the cost and acoinexchange the number itself; the
        // keys differ only in case. The done mark is a sibling of the pack, because a child would
        // be hidden together with an inactive parent.
        pack.With({{"type", "ExchangeAward"}, {"AcoinExchange", Ref(path + "/Cost/Value")}, {"acoinexchange", p.cost}, {"task", p.task},
                   {"deactive", Ref(path + "/Grey")}, {"exchageDone", Ref(C + "Exchange/Done" + N(static_cast<int>(i) + 1))},
                   {"manager", Ref(HUB)}});
        pack.Add(Node("Picture", At(-70, 14, 100, 100)).With(Keep(Image(p.icon))));
        pack.Add(Node("Amount", At(-70, -50, 140, 36)).With(Fit(Text(p.amount, 26, "MiddleCenter", true, "#ffffff"), 12)).With(DarkOutline()));
        Node cost("Cost", At(70, 0, 140, 60));
        cost.With(Sliced("button_green"));
        cost.Add(Node("Icon", At(-48, 0, 38, 38)).With(Keep(Image("reward_event_coin"))));
        cost.Add(Value("Value", At(16, 0, 96, 50), 26, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
        pack.Add(cost);
        // Added last so that it covers the picture, the amount and the cost when it is switched
        // on.
        pack.Add(Node("Grey", Fill()).With(Dim(0.55f)).Inactive());
        exchange.Add(pack);
        // The done mark stays where the pack was once the pack is gone.
        exchange.Add(Node("Done" + N(static_cast<int>(i) + 1), At(x, y, 300, 148))
                         .With(Sliced("frame"))
                         .Add(Node("Mark", At(0, 0, 80, 80)).With(Keep(Image("icon_star"))))
                         .Add(Node("Label", At(0, -52, 260, 36)).With(Fit(Text("", 26, "MiddleCenter", true, GOLD), 12)).With(Localized("btn_done")))
                         .Inactive());
        packRefs.push_back(Ref(path));
    }
    canvas.Add(exchange);

    // The coin shop.
    Node shop = SubPanel("Iap", "title_event_shop");
    // Parallel lists filled in the same pass: entry i of both belongs to COIN_SHOP[i], and the
    // manager receives them as pricepack and skuPack.
    J prices = J::array(), skus = J::array();
    for (size_t i = 0; i < COIN_SHOP.size(); ++i) {
        const CoinProduct& p = COIN_SHOP[i];
        std::string name = "Coins" + N(static_cast<int>(i) + 1);
        std::string path = C + "Iap/" + name;
        Node row(name, At(0, 280 - 140.0f * static_cast<float>(i), 600, 120));
        row.With(Sliced("frame", true)).With(Button({Call(HUB, p.method)}));
        row.Add(Node("Icon", At(-230, 0, 90, 90)).With(Keep(Image("reward_event_coin"))));
        row.Add(Node("Amount", At(-40, 0, 240, 60)).With(Fit(Text(Thousands(p.coins), 40, "MiddleCenter", true, GOLD), 20)).With(DarkOutline()));
        Node price("Price", At(190, 0, 180, 80));
        price.With(Sliced("button_green"));
        // Has to remain the first child of Price: the pass that writes the default prices takes
        // child 0 without looking at its name.
        price.Add(Value("Label", Fill(6), 32, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
        row.Add(price);
        shop.Add(row);
        prices.push_back(Ref(path + "/Price/Label"));
        skus.push_back(p.sku);
    }
    canvas.Add(shop);

    J awards = J::array();
    // Each entry is a pair with the clear award first and the coins per wave second: level 1 gives
    // [100, 1] and level 20 gives [3000, 5]. Swapping the two would still be valid JSON.
    for (int i = 0; i < LEVELS; ++i) awards.push_back(J::array({CLEAR_AWARD[static_cast<size_t>(i)], WAVE_COINS[static_cast<size_t>(i)]}));
    // Several keys differ only in the case of a letter and mean different things: Levelframe is
    // the frame object and levelframe its fill image, Exchange is the panel and exchange the list
    // of its ten packs.
    J manager = {{"type", "Manager"},
                 {"ListAward", awards},
                 {"Main", Ref(C + "Main")},
                 {"Exchange", Ref(C + "Exchange")},
                 {"Leadboard", Ref(C + "Leadboard")},
                 {"Levelframe", Ref(C + "Main/Levelframe")},
                 {"GiveGift", Ref(C + "Main/GiveGift")},
                 {"Iap", Ref(C + "Iap")},
                 {"framecoin", Ref(C + "Coins/Value")},
                 {"GiftCoin", Ref(C + "Main/GiveGift/Gold")},
                 {"GifCrystal", Ref(C + "Main/GiveGift/Crystal")},
                 {"Title", Ref(C + "Main/GiveGift/Title")},
                 {"pricepack", prices},
                 {"skuPack", skus},
                 {"levelframe", Ref(C + "Main/Levelframe/Bar/Fill")},
                 {"ProcessGame", Ref(C + "Main/Levelframe/Bar/Progress")},
                 {"RewardLevel", Ref(C + "Main/Levelframe/Award/Value")},
                 {"RewardWave", Ref(C + "Main/Levelframe/Wave/Value")},
                 {"topeventMain", topMain},
                 {"fxEvent", Ref(C + "Fx")},
                 {"topeventleader", topLeader},
                 {"user", Ref(C + "Leadboard/User")},
                 {"exchange", packRefs}};
    J hub = {{"name", HUB}, {"components", J::array({manager})}};
    J clock = {{"name", "TimeEvent"}, {"components", J::array({{{"type", "TimeEvent"}}})}};
    J scene = Scene("Event", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, clock, hub, BackKey(10).Json()});
    // The default price texts, shown until the store gives its own.
    for (J& object : scene["objects"]) {
        // Reads the name with a default because not every object has one; the TopBar entry, for
        // instance, holds only a template key.
        if (object.value("name", "") != "Canvas") continue;
        for (J& child : object["children"]) {
            if (child.value("name", "") != "Iap") continue;
            int i = 0;
            for (J& row : child["children"]) {
                // The panel's title and close button are children too. Skipping them keeps i on
                // the product rows, so Coins1 gets entry 0 and Coins5 entry 4.
                if (row.value("name", "").rfind("Coins", 0) != 0) continue;
                for (J& part : row["children"])
                    if (part.value("name", "") == "Price")
                        for (J& c : part["children"][0]["components"])
                            if (c.value("type", "") == "Text") c["text"] = PRICE_TEXT[i];
                // Advances once for each product row, whether or not a price label was found in
                // it, so one odd row does not shift the prices of those after it.
                ++i;
            }
        }
    }
    return scene;
}

// The result dialog of an event level: time, the level's coins, the clear award and the total; the
// way home is the campaign dialog's own path, so the hub finds it.
J EventResultDialog(bool win) {
    // Both dialogs share one layout; the flag chooses the name, the header, its colour and the
    // button's name. References here start at the dialog's root, without the canvas prefix,
    // because it is saved as a template.
    const std::string name = win ? "DialogWin" : "DialogLose";
    Node root(name, Fill());
    root.Inactive();
    // Unscaled time lets the dialog's opening animation play even while game time is slowed or
    // stopped.
    root.With({{"type", "Animator"}, {"controller", "DialogShow"}, {"updateMode", "UnscaledTime"}});
    const std::string I = "Panel/Info/";
    // Receives the awards of all twenty levels, since the template serves every level and the one
    // played is not known when it is generated. The list goes into the losing dialog as well, with
    // isWin telling them apart.
    root.With({{"type", "DialogEventGAme"},
               {"time", Ref(I + "Time/Value")},
               {"eventCoin", Ref(I + "Coins/Value")},
               {"bonus", Ref(I + "Award/Value")},
               {"total", Ref(I + "Total/Value")},
               {"ui", Ref("Panel/Info")},
               {"isWin", win},
               {"eventCoinAward", J(CLEAR_AWARD)}});
    Node panel("Panel", At(0, 10, 640, 820));
    panel.With(Sliced("panel_result", true));
    panel.Add(ResultHeader(win, win ? "#2ec4b68c" : "#7f8cff66", DarkOutline()));
    Node info("Info", Rect{{0.5f, 1}, {0.5f, 1}, {0, -170}, {560, 440}, {0.5f, 1}});
    struct R {
        const char* name;
        const char* key;
        const char* icon;
    };
    // The names are part of the references set above ("Panel/Info/Time/Value" and so on), so a
    // renamed row loses its value. The order only decides the position, from y -50 down in steps
    // of 92.
    const R rows[4] = {{"Time", "msg_time", "icon_clock"},
                       {"Coins", "ev_level_coins", "reward_event_coin"},
                       {"Award", "ev_clear_award", "icon_star"},
                       {"Total", "ev_total", "reward_event_coin"}};
    for (int i = 0; i < 4; ++i)
        info.Add(Row(rows[i].name, Rect{{0.5f, 1}, {0.5f, 1}, {0, -50 - 92.0f * static_cast<float>(i)}, {540, 80}}, rows[i].icon, rows[i].key, "Value"));
    panel.Add(info);
    Node buttons("Buttons", Rect{{0.5f, 0}, {0.5f, 0}, {0, 100}, {600, 120}});
    // Carries no call of its own, unlike the other buttons here. Renaming Panel, Buttons or the
    // button itself would change the path by which it is found.
    buttons.Add(LabelButton(win ? "HomeWin" : "HomeLose", At(0, 0, 320, 100), "button_green", "title_event", 38));
    panel.Add(buttons);
    root.Add(panel);
    return root.Json();
}

// The campaign's hub with the event's result dialogs and only the way back to the event.
J EventHub(const J& campaignHub) {
    // The two dialog names must equal the template paths EventFiles writes, without the
    // "templates/" prefix and the ".json" ending.
    return ModeHub(campaignHub, "InGame/DialogEventWin", "InGame/DialogEventLose", {"btnReplayWin", "btnNext", "btnReplayLose", "btnUpgrade"},
                   {{"isEvent", true}});
}

J EventPlayScene(const J& level) {
    // Works on a copy, so the campaign level passed in stays as it was. Objects are matched by
    // name, and one that is absent is passed over without a message.
    J scene = level;
    scene["name"] = "LevelEvent";
    J coins = J(WAVE_COINS);
    for (J& object : scene["objects"]) {
        if (object.value("name", "") == "GameManager")
            for (J& c : object["components"]) {
                if (c.value("type", "") != "GameManager") continue;
                // The campaign flag is removed, not set to false, before the event flag is set, so
                // the level carries just one of these two modes. Erasing a key that is not there
                // does nothing.
                c.erase("isCampaign");
                c["isEvent"] = true;
                // The whole table is stored, not one number, because this single scene is used for
                // all the event's levels.
                c["eventCoinPerWave"] = coins;
            }
        // Tests for the key first, since indexing a missing one on a non-const object would add an
        // empty template entry to it.
        if (object.contains("template") && object["template"] == "InGame/HudCampaign") object["template"] = "InGame/HudEvent";
        if (object.value("name", "") == "BackButton")
            for (J& c : object["components"])
                if (c.value("type", "") == "EventBackButton") c["backType"] = 11;
    }
    return scene;
}

// The home screen's event button: the phase picture, the days and the hours and minutes left.
void AddEventButton(J& home) {
    // Changes the home screen in place and does not look for an earlier button, so it should run
    // once per home screen; a second run would add another button and another clock.
    for (J& object : home["objects"]) {
        if (object.value("name", "") != "Canvas") continue;
        const std::string P = "Canvas/Event/";
        Node b("Event", HomeButtonRect("Event"));
        b.With(Image("button_round", true)).With(Button({Call("Canvas/Event", "Click")}));
        b.Add(Node("Icon", Fill(17)).With(Keep(Image("reward_event_coin"))));
        b.Add(Node("Day", HomeCaption("Event", 0)).With(Fit(Text("", 22, "MiddleCenter", true, GOLD), 11)).With(DarkOutline()));
        b.Add(Node("Time", HomeCaption("Event", 1)).With(Fit(Text("", 22, "MiddleCenter", true, "#ffffff"), 11)).With(DarkOutline()));
        // imgEvent, txtDay and txtMinute are references to the button's children, whereas the
        // three phase entries are plain sprite names for the picture to switch between.
        b.With({{"type", "ButtonEvent"},
                {"imgEvent", Ref(P + "Icon")},
                {"Eventstart", "reward_event_coin"},
                {"BeforeEvent", "icon_clock"},
                {"AfterEvent", "icon_gift"},
                {"txtDay", Ref(P + "Day")},
                {"txtMinute", Ref(P + "Time")}});
        // Drawn before the dimmed back layer, the last child.
        J& children = object["children"];
        // Inserting one place before the end turns [A, B, back layer] into [A, B, Event, back
        // layer]. The canvas needs at least one child for this, as an empty list has no position
        // before its end.
        children.insert(children.end() - 1, b.Json());
    }
    // The clock is added after the loop because appending to the list being walked could
    // invalidate the iteration.
    home["objects"].push_back({{"name", "TimeEvent"}, {"components", J::array({{{"type", "TimeEvent"}}})}});
}

} // namespace

// Writes five entries, replacing any with the same path. The home screen is only modified, not
// stored in the map, so the caller has to turn it into text after this call or the event button is
// lost.
void EventFiles(const J& level, const J& campaignHub, J& home, std::map<std::string, std::string>& files) {
    files["scenes/Event.json"] = FileText(EventScene());
    files["templates/InGame/DialogEventWin.json"] = FileText(EventResultDialog(true));
    files["templates/InGame/DialogEventLose.json"] = FileText(EventResultDialog(false));
    files["templates/InGame/HudEvent.json"] = FileText(EventHub(campaignHub));
    files["scenes/LevelEvent.json"] = FileText(EventPlayScene(level));
    AddEventButton(home);
}

} // namespace screengen
