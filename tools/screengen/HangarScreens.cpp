/*
 * Builds four pieces of interface as JSON: the hangar scene, the card scene, and the rent and
 * combat power popups. The helpers return Node trees that the public functions assemble, and
 * components are then attached whose fields point at nodes by slash-separated path strings. A path
 * is written by hand apart from the node it names, so renaming or moving a node means changing the
 * paths that lead to it too. Scene paths start at a top-level object such as Canvas, while popup
 * paths are relative to the popup's root. Ships, wingmen and cards are numbered from 1 in names
 * and paths but from 0 in the tables and reference lists, hence the many "- 1" and "+ 1" steps.
 */
#include "tools/screengen/HangarScreens.h"

#include "hangar/ships/ShipTables.h"
#include "tools/screengen/ScreenParts.h"

#include <string>
#include <vector>

namespace screengen {
namespace {

// Gives plain digits without padding. Node names and the paths that lead to them are both built
// with it, so the two spellings agree, as in "Ship10".
std::string N(int n) { return std::to_string(n); }

// These prefixes end in a slash and must match the node names that Upgrade() creates. They are
// strings built at program start, so the functions here must not be called from another source
// file's static initializer.
const std::string MAIN = "Canvas/Main/";
const std::string MINI = "Canvas/Mini/";
const std::string CONTROLS = "Canvas/Controls/";
const std::string WINGMAN_PANEL = "Canvas/WingmanPanel/";

// A small round badge at a button's top right corner.
Node Badge(const std::string& name, const std::string& sprite, float x, float y) {
    // Starts hidden and has to be switched on through a reference. The position is measured from
    // the middle of the parent, so a caller works it out from the button's half size: 88, 36 sits
    // near the corner of a 200 by 96 button.
    return Node(name, At(x, y, 34, 34)).With(Image(sprite)).Inactive();
}

// A price tag: an icon with an amount beside it.
Node Price(const std::string& name, Rect r, const std::string& icon) {
    // The rectangle needs a fixed size, because the icon's place is worked out from its width. The
    // children's names, Icon and Amount, are part of the contract: references elsewhere end in
    // "Price/Amount" or "Cost/Amount".
    Node p(name, r);
    // The icon's centre lies 22 in from the left edge. With a width of 180 that is -68, so the
    // icon ends at -49, and the amount, 132 wide and shifted right by 22, begins at -44, just
    // clear of it.
    p.Add(Node("Icon", At(-r.size.x / 2 + 22, 0, 38, 38)).With(Keep(Image(icon))));
    p.Add(Value("Amount", Rect{{0, 0}, {1, 1}, {22, 0}, {-48, 0}}, 30, "MiddleCenter", "#ffffff", true));
    return p;
}

// A level bar: its back, its fill and the level written on it.
Node Bar(const std::string& name, Rect r) {
    // Fill is added before Level so that the number is drawn over the coloured part. Both names
    // are used in paths by the callers, and the fill starts at 0 until a component sets it.
    Node bar(name, r);
    bar.With(Sliced("bar_bg"));
    bar.Add(Node("Fill", Fill(4)).With({{"type", "Image"}, {"sprite", "bar_fill"}, {"imageType", "Filled"}, {"fillMethod", "Horizontal"},
                                        {"fillAmount", 0}, {"catchesPointer", false}}));
    bar.Add(Value("Level", Fill(), 26, "MiddleCenter", "#ffffff", true)
                .With({{"type", "Outline"}, {"effectColor", J::array({0, 0, 0, 0.8})}, {"effectDistance", J::array({2, -2})}}));
    return bar;
}

// Copies one ship's row out of the cost tables, three steps for limit or ten for power. These
// lengths have to agree with maxLevelLimit and maxLevelPower in TrackRow. The ship number counts
// from 1, hence the "- 1" in the index.
J Coins(bool limit, int ship) {
    J coins = J::array();
    if (limit)
        for (int l = 0; l < 3; ++l) coins.push_back(ShipTables::LIMIT_COST[ship - 1][l]);
    else
        for (int p = 0; p < 10; ++p) coins.push_back(ShipTables::POWER_COST[ship - 1][p]);
    return coins;
}

// One track's row of an owned ship: its name, its bar and the button that buys the next step.
Node TrackRow(int ship, bool limit, float y) {
    // The word serves both as the node's name and as a part of the path below, which keeps the two
    // in step.
    std::string row = limit ? "Limit" : "Power";
    // Assumes that the caller hangs the row under Controls/Unlocked/ShipN, as Upgrade() does. For
    // ship 4 and limit it gives "Canvas/Controls/Unlocked/Ship4/Limit/".
    std::string path = CONTROLS + "Unlocked/Ship" + N(ship) + "/" + row + "/";
    Node r(row, At(0, y, 680, 110));
    r.With(Sliced("panel_dark"));
    r.Add(Node("Name", At(-175, 22, 310, 40)).With(Fit(Text("", 28, "MiddleLeft", true, GOLD), 16)).With(Localized(limit ? "btn_limit_lv" : "title_power")));
    r.Add(Bar("Bar", At(-110, -18, 400, 40)));
    Node button("Button", At(225, 0, 200, 96));
    button.With(Sliced("button_green", true)).With(Button({Call(path + "Button", "ClickUpgrade")}));
    button.Add(Value("Title", At(0, 24, 180, 34), 24, "MiddleCenter", "#ffffff", true));
    // Ship 10 is upgraded with pieces, the other ships with gold. The costs from Coins() carry no
    // unit of their own, so this icon is what tells the player the currency.
    std::string icon = ship == 10 ? "icon_piece" : "icon_gold";
    button.Add(Price("Price", At(0, -16, 180, 44), icon));
    button.Add(Badge("Notice", "badge_dot", 88, 36));
    // Opaque: the price under it must not show through the lock.
    Node lock("Lock", Fill());
    lock.With(Sliced("panel_dark", true));
    lock.Add(Node("Icon", At(-70, 0, 36, 36)).With(Keep(Image("icon_lock"))));
    lock.Add(Value("Text", Rect{{0, 0}, {1, 1}, {20, 0}, {-50, 0}}, 22, "MiddleCenter", PALE, true));
    lock.Inactive();
    // Added after the title, price and notice so that it lies on top of them. It starts hidden and
    // is handed to the component as uiActive.
    button.Add(lock);
    // These fields are shared by the two tracks. LockedView uses the same component type with
    // unlock set to true and a single coinUnlock in place of the coin list.
    J fields = {{"type", "UpgradeWP"},
                {"typeSpaceship", ship},
                {"unlock", false},
                {"isLimit", limit},
                {"coin", Coins(limit, ship)},
                {"txtCoin", Ref(path + "Button/Price/Amount")},
                {"txtTile", Ref(path + "Button/Title")},
                {"iconCoin", Ref(path + "Button/Price/Icon")},
                {"noticeUpgrade", Ref(path + "Button/Notice")},
                {"uiActive", Ref(path + "Button/Lock")}};
    // The bar's nodes are the same for both tracks, but the component has separate fields for
    // them. Just the pair that belongs to this track is written, so isLimit and the fields present
    // must agree.
    if (limit) {
        fields["limitProgress"] = Ref(path + "Bar/Fill");
        fields["limitText"] = Ref(path + "Bar/Level");
        fields["maxLevelLimit"] = 3;
    } else {
        fields["powerProgress"] = Ref(path + "Bar/Fill");
        fields["powerText"] = Ref(path + "Bar/Level");
        fields["maxLevelPower"] = 10;
    }
    // Both of ship 10's rows point at one piece counter, which Upgrade() places beside the
    // Unlocked and Locked groups rather than inside this row.
    if (ship == 10) fields["txtPiece"] = Ref(CONTROLS + "Pieces/Amount");
    button.With(fields);
    r.Add(button);
    return r;
}

// The buy buttons of a ship that is not owned: with its currency and, for ships 4..9, in the store.
Node LockedView(int ship) {
    std::string path = CONTROLS + "Locked/Ship" + N(ship) + "/";
    Node view("Ship" + N(ship), Fill());
    view.Inactive();
    // Ships 1..3 have nothing to buy here, yet they still get an empty view. Upgrade() lists ten
    // locked views by position, and leaving one out would shift the ships after it or leave a
    // reference without a node.
    if (ship <= 3) return view;
    Node require("Require", At(0, -250, 600, 60));
    require.Add(Value("Text", Fill(), 30, "MiddleCenter", "#ff8a7a", true));
    view.Add(require);
    Node buy("Buy", Fill());
    // Ship 10 costs pieces, ships 8 and 9 crystals, ships 4..7 gold. The amounts come from
    // UNLOCK_COST, so a change of currency has to be made in step with that table.
    const char* icon = ship == 10 ? "icon_piece" : ship >= 8 ? "icon_crystal" : "icon_gold";
    bool inApp = ship <= 9;
    // With a store button beside it the coin button moves left: 260 wide at -150 it ends at -20,
    // and the store button at 150 begins at 20. Ship 10 has no store button, so its coin button
    // stays in the middle.
    Node coinButton("Unlock", At(inApp ? -150.0f : 0.0f, -370, 260, 110));
    coinButton.With(Sliced("button_green", true)).With(Button({Call(path + "Buy/Unlock", "ClickUpgrade")}));
    coinButton.Add(Value("Title", At(0, 28, 240, 36), 28, "MiddleCenter", "#ffffff", true));
    coinButton.Add(Price("Price", At(0, -18, 230, 50), icon));
    // The Require line is handed over here as objUnlock and not to the store button, so the unlock
    // condition is tied to buying with in-game currency.
    coinButton.With({{"type", "UpgradeWP"},
                     {"typeSpaceship", ship},
                     {"unlock", true},
                     {"coinUnlock", ShipTables::UNLOCK_COST[ship - 1]},
                     {"txtCoin", Ref(path + "Buy/Unlock/Price/Amount")},
                     {"txtTile", Ref(path + "Buy/Unlock/Title")},
                     {"objUnlock", Ref(path + "Require")}});
    buy.Add(coinButton);
    if (inApp) {
        // Six entries for ships 4..9, read at ship - 4: ship 8 takes index 4, "29.99$" with
        // "14.99$" on sale. Smaller numbers have returned above and inApp stops at 9, so a further
        // store ship needs an entry in both arrays first.
        static const char* const PRICES[6] = {"1.99$", "3.99$", "5.99$", "9.99$", "29.99$", "49.99$"};
        static const char* const SALE[6] = {"0.99$", "1.99$", "2.99$", "4.99$", "14.99$", "24.99$"};
        Node store("Store", At(150, -370, 260, 110));
        store.With(Sliced("button_purple", true)).With(Button({Call(path + "Buy/Store", "ClickUpgrade")}));
        store.Add(Value("Title", At(0, 28, 240, 36), 28, "MiddleCenter", "#ffffff", true));
        store.Add(Value("Price", At(0, -18, 230, 50), 34, "MiddleCenter", GOLD, true));
        // The product id follows the ship number except for ship 9, whose id ends in 91. Ids must
        // equal those registered with the store, so this exception can't be folded into the
        // general pattern.
        store.With({{"type", "UpgradeWP"},
                    {"typeSpaceship", ship},
                    {"unlock", true},
                    {"isInapp", true},
                    {"skuInapp", ship == 9 ? "cobaltvortex.spaceship91" : "cobaltvortex.spaceship" + N(ship)},
                    {"priceDefault", PRICES[ship - 4]},
                    {"priceSale", SALE[ship - 4]},
                    {"txtCoin", Ref(path + "Buy/Store/Price")},
                    {"txtTile", Ref(path + "Buy/Store/Title")}});
        buy.Add(store);
    } else {
        // Ship 10's own piece counter for the locked state. It hangs on the view and not on Buy,
        // because Upgrade() refers to it as "Locked/Ship10/Pieces/Amount".
        Node pieces("Pieces", At(0, -470, 300, 50));
        pieces.Add(Node("Icon", At(-70, 0, 40, 40)).With(Keep(Image("icon_piece"))));
        pieces.Add(Value("Amount", Rect{{0, 0}, {1, 1}, {30, 0}, {-60, 0}}, 30, "MiddleCenter", "#ffffff", true));
        view.Add(pieces);
    }
    view.Add(buy);
    // Ship 8 can also be won. The button calls the inner Wheel node, which carries the spin
    // component, and not the outer screen of the same name. Its top edge at -440 stays below the
    // buy buttons, which end at -425.
    if (ship == 8) view.Add(LabelButton("Wheel", At(0, -480, 260, 80), "button_orange", "btn_spin", 32, {Call("Canvas/Wheel/Panel/Wheel", "Open")}));
    return view;
}

// The selected ship's big picture: a skeleton wearing the ship's equipped skin.
Node ShipGroup(int ship) {
    // The component refers to the very node it sits on. SkinPanel uses the same path for
    // currentSpaceship, so the Holder and Skeleton levels must stay as they are.
    std::string path = MAIN + "Ships/Ship" + N(ship) + "/Holder/Skeleton";
    Node group("Ship" + N(ship), Fill());
    group.Inactive();
    Node holder("Holder", Fill());
    holder.Add(Node("Skeleton", At(0, 0, 300, 300))
                   .With({{"type", "SkeletonGraphic"}, {"skeletonData", "ship" + N(ship)}, {"catchesPointer", false}})
                   .With({{"type", "ImageChange"}, {"spaceshipGraphics", Ref(path)}, {"checkSkinSpaceship", true}, {"indexCheck", ship}}));
    group.Add(holder);
    return group;
}

Node StripButton(int ship) {
    // Buttons stand 150 apart: ship 1 at -270, ship 5 at 330, ship 10 at 1080. The row is
    // therefore much longer than the strip that shows it, which clips it and has to scroll it.
    Node b("Ship" + N(ship), At(-270.0f + 150.0f * static_cast<float>(ship - 1), 0, 130, 130));
    b.With(Sliced("frame", true)).With(Button());
    b.Add(Node("Selected", Fill(-6)).With(Sliced("frame_gold")).Inactive());
    b.Add(Node("Picture", Fill(18)).With(Keep(Image("ship" + N(ship) + "_body"))));
    b.Add(Badge("Upgrade", "badge_dot", 52, 52));
    // Mirrors the Upgrade badge on the opposite corner and is tinted green, so the two marks can
    // show at the same time without covering each other.
    b.Add(Node("Unlock", At(-52, 52, 34, 34)).With(Image("badge_dot", false, "#5dff7a")).Inactive());
    Node fresh("New", At(0, -54, 90, 30));
    fresh.With(Sliced("button_red")).Add(Node("Text", Fill()).With(Text("NEW", 20, "MiddleCenter", true)));
    b.Add(fresh.Inactive());
    return b;
}

Node Stars(const std::string& name, float y) {
    Node stars(name, At(0, y, 280, 50));
    // Places Star1 at -112, Star3 at 0 and Star5 at 112, which centres the row. The names count
    // from 1 and are the ones StarRefs() asks for.
    for (int i = 0; i < 5; ++i) stars.Add(Node("Star" + N(i + 1), At(-112.0f + 56.0f * i, 0, 48, 48)).With(Image("icon_star_empty")));
    return stars;
}

J StarRefs(const std::string& path) {
    // The path is given without a closing slash, since one is added here. The list runs from left
    // to right, so a component can light the first few entries to show a rank.
    J refs = J::array();
    for (int i = 0; i < 5; ++i) refs.push_back(Ref(path + "/Star" + N(i + 1)));
    return refs;
}

// A wingman panel button: a label, the tickets or pieces it takes and the gold beside them.
Node WingmanButton(const std::string& name, Rect r, const std::string& sprite, const std::string& icon, bool withGold) {
    // The button has no call of its own; the wingman component receives it by reference instead. A
    // Gold child exists just when withGold is set, so "Gold/Amount" may be referred to on the
    // ticket buttons but not on the piece buttons.
    Node b(name, r);
    b.With(Sliced(sprite, true)).With(Button());
    b.Add(Price("Cost", At(withGold ? -60.0f : 0.0f, 0, 120, 50), icon));
    if (withGold) b.Add(Price("Gold", At(70, 0, 150, 50), "icon_gold"));
    return b;
}


// The skins of ships 1..8 after their own look (skin 0): names and crystal prices.
struct SkinSet {
    // The two lists run in parallel and need the same length, because SkinPanel exports them as
    // separate arrays that are matched by position. Entry 0 is the look the ship comes with and
    // costs nothing.
    std::vector<std::string> names;
    std::vector<int> prices;
};
// Indexed by ship - 1 and covers ships 1..8, so SkinPanel must not be called for 9 or 10. A ship
// may have at most four names, because SKIN_SHARE has three rows for the skins after the first.
// RentPopup also takes the first name as the name of the ship itself.
const SkinSet SKINS[8] = {
    {{"Azure Falcon", "Crimson Falcon", "Jade Falcon", "Golden Falcon"}, {0, 150, 300, 500}},
    {{"Ember Hawk", "Frost Hawk", "Night Hawk"}, {0, 150, 300}},
    {{"Tide Manta", "Sunset Manta"}, {0, 200}},
    {{"Violet Dart", "Solar Dart", "Ghost Dart"}, {0, 200, 400}},
    {{"Moss Titan", "Desert Titan", "Arctic Titan"}, {0, 250, 450}},
    {{"Blaze Phoenix", "Storm Phoenix"}, {0, 300}},
    {{"Hornet", "Black Hornet", "Royal Hornet"}, {0, 350, 550}},
    {{"Pirate King", "Ghost King", "Coral King"}, {0, 400, 600}},
};
// What each skin adds to combat power, in percent of the ship's worth (skins 1..3).
const int SKIN_SHARE[3][8] = {{100, 60, 50, 50, 40, 30, 25, 20}, {170, 110, 100, 100, 70, 60, 50, 40}, {350, 110, 100, 100, 70, 60, 50, 40}};
// The base for the percentages above. Ship 4's skin 1 has a share of 50, and 50 percent of 20000
// shows as a gain of 10000.
const int SHIP_WORTH[8] = {10000, 10000, 10000, 20000, 30000, 40000, 50000, 70000};

// The skin view of a ship: its skins one at a time with their names, what each adds, the arrows,
// the buy-equip button with its price and the try-now button.
Node SkinPanel(int ship) {
    // Refers to the table without copying it, which is fine because the table lives as long as the
    // program.
    const SkinSet& set = SKINS[ship - 1];
    std::string path = "Canvas/Skins/Ship" + N(ship) + "/";
    Node panel("Ship" + N(ship), Fill());
    panel.Inactive();
    panel.Add(Value("Name", At(0, 250, 520, 60), 42, "MiddleCenter", GOLD, true));
    Node looks("Looks", At(0, 80, 300, 300));
    Node extras("Extras", At(0, -95, 460, 56));
    J skinRefs = J::array(), extraRefs = J::array();
    // Makes one look and one extra for each skin under the same name and pushes both references in
    // the same pass. Position k therefore means the same skin in skins, dmgSkin, listNameSkin and
    // priceSale.
    for (size_t k = 0; k < set.names.size(); ++k) {
        // Nodes count from 0 but the skeleton's skins count from 1: Skin0 wears "body 1" and Skin3
        // wears "body 4". The looks share one rectangle and start hidden, so one of them has to be
        // switched on.
        looks.Add(Node("Skin" + N(static_cast<int>(k)), Fill())
                      .With({{"type", "SkeletonGraphic"}, {"skeletonData", "ship" + N(ship)}, {"initialSkinName", "body " + N(static_cast<int>(k) + 1)}, {"catchesPointer", false}})
                      .Inactive());
        skinRefs.push_back(Ref(path + "Looks/Skin" + N(static_cast<int>(k))));
        Node extra("Skin" + N(static_cast<int>(k)), Fill());
        extra.With(Sliced("panel_dark"));
        extra.Inactive();
        // The first skin gives no bonus and has no row in SKIN_SHARE; without this branch the k -
        // 1 below would index before the table.
        if (k == 0) {
            extra.Add(Node("Caption", Fill(8)).With(Fit(Text("", 28, "MiddleCenter", true, PALE), 16)).With(Localized("title_inuse")));
        } else {
            // Multiplies before dividing so that whole-number division loses nothing: ship 8's
            // skin 2 gives 40 * 70000 / 100 = 28000. The result is written into the scene as fixed
            // text, so a new value shows up only after the screens are generated again.
            int bonus = SKIN_SHARE[k - 1][ship - 1] * SHIP_WORTH[ship - 1] / 100;
            extra.Add(Node("Caption", At(-70, 0, 280, 48)).With(Fit(Text("", 28, "MiddleRight", true, PALE), 16)).With(Localized("msg_combat_power")));
            std::string amount = "+" + Thousands(bonus);
            extra.Add(Node("Amount", At(150, 0, 150, 48)).With(Fit(Text(amount, 30, "MiddleLeft", true, GOLD), 16)));
        }
        extras.Add(extra);
        extraRefs.push_back(Ref(path + "Extras/Skin" + N(static_cast<int>(k))));
    }
    panel.Add(looks);
    panel.Add(extras);
    // The arrows have no calls of their own; SkinController receives them as back and next. The
    // same holds for the Buy and TryNow buttons below.
    panel.Add(RoundButton("Previous", At(-300, 80, 88, 88), "", {}, "button_back"));
    panel.Add(RoundButton("Next", At(300, 80, 88, 88), "icon_arrow"));
    Node buy("Buy", At(60, -170, 240, 80));
    buy.With(Sliced("button_green", true)).With(Button());
    buy.Add(Value("Label", Fill(8), 32, "MiddleCenter", "#ffffff", true));
    panel.Add(buy);
    Node price("Price", At(240, -170, 150, 56));
    price.With(Sliced("panel_dark"));
    price.Add(Node("Icon", At(-48, 0, 40, 40)).With(Keep(Image("icon_crystal"))));
    price.Add(Value("Amount", Rect{{0, 0}, {1, 1}, {18, 0}, {-50, 0}}, 30, "MiddleCenter", "#ffffff", true));
    panel.Add(price.Inactive());
    panel.Add(LabelButton("TryNow", At(-200, -170, 200, 76), "button_orange", "btn_try_now", 28));
    J names = J::array(), prices = J::array();
    for (const std::string& n : set.names) names.push_back(n);
    for (int p : set.prices) prices.push_back(p);
    // The component sits on the panel itself, but currentSpaceship reaches out of the skin view to
    // the big skeleton made by ShipGroup(). The panel therefore works only in a scene that also
    // holds that ship's group.
    panel.With({{"type", "SkinController"},
                {"next", Ref(path + "Next")},
                {"back", Ref(path + "Previous")},
                {"btnBuy", Ref(path + "Buy")},
                {"txtBuy", Ref(path + "Buy/Label")},
                {"skins", skinRefs},
                {"txtNameSkin", Ref(path + "Name")},
                {"listNameSkin", names},
                {"dmgSkin", extraRefs},
                {"priceSale", prices},
                {"price", Ref(path + "Price")},
                {"txtPrice", Ref(path + "Price/Amount")},
                {"currentSpaceship", Ref(MAIN + "Ships/Ship" + N(ship) + "/Holder/Skeleton")},
                {"typeSpaceship", ship},
                {"tryNow", Ref(path + "TryNow")}});
    return panel;
}


// The ship wheel: spins bought with gold turn the disc for ship 8.
Node WheelScreen() {
    const std::string path = "Canvas/Wheel/Panel/";
    // Two nodes are called Wheel: this hidden screen, which covers everything, and the one inside
    // Panel that carries the spin component. Open and Close are called on the inner one, which
    // knows this screen as its panel field.
    Node screen("Wheel", Fill());
    screen.Inactive();
    screen.With(Dim(0.6f));
    Node panel("Panel", At(0, 0, 640, 960));
    panel.With(Sliced("panel_purple"));
    panel.Add(Node("Title", At(0, 420, 520, 70)).With(Fit(Text("Pirate King", 48, "MiddleCenter", true, GOLD), 24)));
    Node wheel("Wheel", At(0, 120, 440, 440));
    // The disc is both the button that starts a spin and the picture that turns, so spin and
    // circleSpin refer to the same node. The pointer and the prize are its siblings rather than
    // its children, so they don't turn with it.
    Node disc("Disc", At(0, 0, 400, 400));
    disc.With(Image("wheel_disc", true)).With(Button());
    wheel.Add(disc);
    wheel.Add(Node("Pointer", At(0, 215, 60, 80)).With(Image("wheel_pointer")));
    wheel.Add(Node("Prize", At(0, 0, 120, 120)).With(Keep(Image("ship8_body"))));
    // Several of the nodes named here are added further down. That works because a reference is
    // just a path; the nodes need to exist in the finished scene, not at this moment.
    wheel.With({{"type", "SpinNewSpaceShip"},
                {"spin", Ref(path + "Wheel/Disc")},
                {"addSpin", Ref(path + "AddSpin")},
                {"chanceCrystal", Ref(path + "Crystals")},
                {"coutSpin", Ref(path + "Spins/Amount")},
                {"coutCrystal", Ref(path + "Crystals/Amount")},
                {"circleSpin", Ref(path + "Wheel/Disc")},
                {"obGift", Ref(path + "Wheel/Prize")},
                {"percentSpin", Ref(path + "Chance/Bar/Fill")},
                {"giftSpinObj", Ref(path + "Result")},
                {"chanceGift", Ref(path + "Chance/Label")},
                {"imgCoutSpin", Ref(path + "Spins/Icon")},
                {"panel", Ref("Canvas/Wheel")}});
    panel.Add(wheel);
    Node spins("Spins", At(-150, -170, 240, 60));
    spins.With(Sliced("panel_dark"));
    spins.Add(Node("Icon", At(-80, 0, 48, 48)).With(Keep(Image("icon_spin"))));
    spins.Add(Value("Amount", Rect{{0, 0}, {1, 1}, {30, 0}, {-70, 0}}, 32, "MiddleCenter", "#ffffff", true));
    panel.Add(spins);
    // Doubles as the crystal balance and as a button: the component gets the node as chanceCrystal
    // and its Amount as coutCrystal.
    Node crystals("Crystals", At(150, -170, 240, 60));
    crystals.With(Sliced("panel_dark", true)).With(Button());
    crystals.Add(Node("Icon", At(-80, 0, 48, 48)).With(Keep(Image("icon_crystal"))));
    crystals.Add(Value("Amount", Rect{{0, 0}, {1, 1}, {30, 0}, {-70, 0}}, 32, "MiddleCenter", "#ffffff", true));
    panel.Add(crystals);
    Node chance("Chance", At(0, -250, 540, 80));
    chance.Add(Value("Label", At(0, 20, 540, 40), 30, "MiddleCenter", GOLD, true));
    chance.Add(Bar("Bar", At(0, -20, 500, 30)));
    panel.Add(chance);
    Node add("AddSpin", At(0, -360, 300, 100));
    add.With(Sliced("button_green", true)).With(Button());
    add.Add(Node("Plus", At(-105, 0, 60, 60)).With(Keep(Image("icon_spin"))));
    add.Add(Node("Gold", At(-40, 0, 46, 46)).With(Keep(Image("icon_gold"))));
    // This amount is fixed text and the component holds no reference to it. If the price of a spin
    // changes, the text has to be changed here as well.
    add.Add(Node("Amount", At(60, 0, 150, 56)).With(Fit(Text("3,000", 34, "MiddleCenter", true, "#ffffff"), 18)));
    panel.Add(add);
    // Takes the panel's width and height to find the corner, so the two numbers must follow the
    // size given to Panel above.
    panel.Add(CloseButton(640, 960, {Call(path + "Wheel", "Close")}));
    // Added to the panel last, so its dimmed layer lies over the wheel and the buttons. Its own
    // children run from back to front: rays, glow, picture, text, button.
    Node result("Result", Fill());
    result.Inactive();
    result.With(Dim(0.7f));
    result.With({{"type", "GiftSpinController"},
                 {"listGift", J::array({"ship8_body", "icon_missing"})},
                 {"imgItemGift", Ref(path + "Result/Picture")},
                 {"txtGift", Ref(path + "Result/Text")},
                 {"lightTrans", Ref(path + "Result/Light")},
                 {"content", Ref(path + "Result/Content")}});
    result.Add(Node("Light", At(0, 80, 420, 420)).With(Image("fx_rays", false, "#ffd95aa0")));
    result.Add(Node("Content", At(0, 80, 440, 440)).With(Image("fx_glow", false, "#fff6a0")));
    result.Add(Node("Picture", At(0, 80, 200, 200)).With(Image("ship8_body")).Scaled(1.2f));
    result.Add(Value("Text", At(0, -180, 560, 80), 44, "MiddleCenter", GOLD, true));
    result.Add(LabelButton("Ok", At(0, -320, 240, 90), "button_blue", "btn_ok", 36, {Call(path + "Result", "End")}));
    panel.Add(result);
    screen.Add(panel);
    return screen;
}

} // namespace

// Builds the visible tree first, then the lists of references, and last the controller node that
// holds them. Children added later are drawn on top, so the background comes first and the wheel
// screen and the effects come last.
J Upgrade() {
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());

    // Header: the way back, the two tabs, the combat power.
    canvas.Add(RoundButton("Back", At(-300, 470, 88, 88), "", {Call("BackButton", "HandlerClick")}, "button_back"));
    // The tabs' sprites must match what is visible at the start: the ship tab is lit while Mini
    // and WingmanPanel are made inactive further down.
    canvas.Add(LabelButton("TabMain", At(-60, 470, 230, 88), "tab_on", "btn_spaceships", 32));
    canvas.Add(LabelButton("TabMini", At(180, 470, 230, 88), "tab_off", "btn_drones", 32));
    Node cp("CombatPower", At(0, 390, 600, 60));
    cp.With(Sliced("panel_dark"));
    cp.Add(Value("Caption", At(-70, 0, 350, 50), 28, "MiddleRight", PALE, true));
    cp.Add(Value("Value", At(175, 0, 130, 50), 36, "MiddleLeft", GOLD, true));
    cp.Add(RoundButton("Info", At(260, 0, 56, 56), "icon_info", {Call("Canvas/Controller", "ClickInfoCP")}));
    canvas.Add(cp);

    // Ship tab: the strip of ships, the selected ship, its stars, arrows and buttons.
    Node main("Main", Fill());
    Node strip("Strip", At(0, 290, 720, 150));
    // The image is fully transparent and lets the pointer through; the mask does the work of
    // cutting off buttons outside the 720 wide strip. Ship 5, for instance, spans 265 to 395 and
    // is cut at 360. The controller gets List as contentTrans, the part that can be moved.
    strip.With({{"type", "Image"}, {"catchesPointer", false}, {"color", J::array({0, 0, 0, 0})}}).With({{"type", "RectMask2D"}});
    Node list("List", Fill());
    for (int n = 1; n <= 10; ++n) list.Add(StripButton(n));
    strip.Add(list);
    main.Add(strip);
    // The ten groups lie on the same spot and start hidden. The controller receives them as
    // groupSpaceship, in ship order, to show the selected one.
    Node ships("Ships", At(0, 80, 340, 340));
    for (int n = 1; n <= 10; ++n) ships.Add(ShipGroup(n));
    main.Add(ships);
    main.Add(RoundButton("Previous", At(-300, 80, 88, 88), "", {}, "button_back"));
    main.Add(RoundButton("Next", At(300, 80, 88, 88), "icon_arrow"));
    main.Add(Stars("Stars", -110));
    main.Add(LabelButton("TryNow", At(-220, -170, 220, 76), "button_orange", "btn_try_now", 30));
    main.Add(LabelButton("Skin", At(220, -170, 220, 76), "button_purple", "btn_skins", 30));
    Node rent("Rent", At(0, 250, 240, 50));
    rent.With(Sliced("panel_dark")).Add(Node("Icon", At(-90, 0, 36, 36)).With(Keep(Image("icon_clock"))));
    rent.Add(Value("Time", Rect{{0, 0}, {1, 1}, {20, 0}, {-50, 0}}, 30, "MiddleCenter", GOLD, true));
    main.Add(rent.Inactive());
    Node wing("Wing", At(280, 230, 100, 100));
    wing.With(Image("button_round", true)).With(Button());
    // The three wings share one sprite and differ by tint: the first has none, the second is
    // yellow and the third pink.
    for (int w = 1; w <= 3; ++w) wing.Add(Node("Wing" + N(w), Fill(14)).With(Keep(Image(w == 1 ? "wingman_wings" : "wingman_wings", false, w == 1 ? "" : w == 2 ? "#ffd23f" : "#ff6bd8"))).Inactive());
    main.Add(wing.Inactive());
    canvas.Add(main);

    // Ship tab controls: the owned ship's two tracks, or the locked ship's buy buttons.
    Node controls("Controls", Fill());
    Node unlocked("Unlocked", Fill());
    // Every ship gets both rows, power at -280 and limit at -400. Rows are 110 high, which leaves
    // a gap of 10 between them.
    for (int n = 1; n <= 10; ++n) {
        Node view("Ship" + N(n), Fill());
        view.Inactive();
        view.Add(TrackRow(n, false, -280));
        view.Add(TrackRow(n, true, -400));
        unlocked.Add(view);
    }
    controls.Add(unlocked);
    Node locked("Locked", Fill());
    for (int n = 1; n <= 10; ++n) locked.Add(LockedView(n));
    controls.Add(locked);
    // Sits beside the two groups and not in one of them, because ship 10's power and limit rows
    // share it and UIUpgradeShip refers to it as txtPieceUnlock.
    Node pieces("Pieces", At(0, -500, 300, 50));
    pieces.Add(Node("Icon", At(-70, 0, 40, 40)).With(Keep(Image("icon_piece"))));
    pieces.Add(Value("Amount", Rect{{0, 0}, {1, 1}, {30, 0}, {-60, 0}}, 30, "MiddleCenter", "#ffffff", true));
    controls.Add(pieces);
    canvas.Add(controls);

    // Wingman tab.
    Node mini("Mini", Fill());
    mini.Inactive();
    Node row("Row", At(0, 290, 720, 120));
    for (int m = 1; m <= 7; ++m) {
        // Seven buttons 97 apart run from -291 to 291, which centres the row. At 90 wide they
        // leave gaps of 7 and end at 336, inside the row's half width of 360.
        Node b("Wingman" + N(m), At(-291.0f + 97.0f * static_cast<float>(m - 1), 0, 90, 90));
        b.With(Sliced("frame", true)).With(Button());
        b.Add(Node("Selected", Fill(-5)).With(Sliced("frame_gold")).Inactive());
        b.Add(Node("Picture", Fill(12)).With(Keep(Image("wingman_" + N(m)))));
        row.Add(b);
    }
    mini.Add(row);
    mini.Add(Value("Name", At(0, 200, 500, 56), 40, "MiddleCenter", GOLD, true));
    Node pictures("Pictures", At(0, 60, 240, 240));
    for (int m = 1; m <= 7; ++m) pictures.Add(Node("Wingman" + N(m), Fill()).With(Keep(Image("wingman_" + N(m)))).Inactive());
    mini.Add(pictures);
    mini.Add(RoundButton("Previous", At(-300, 60, 88, 88), "", {}, "button_back"));
    mini.Add(RoundButton("Next", At(300, 60, 88, 88), "icon_arrow"));
    canvas.Add(mini);

    // Wingman panel.
    Node panel("WingmanPanel", Fill());
    panel.Inactive();
    panel.Add(Stars("Stars", -90));
    Node require("Require", At(0, -150, 620, 50));
    require.With(Sliced("panel_dark")).Add(Value("Text", Fill(8), 28, "MiddleCenter", "#ffffff", true));
    panel.Add(require.Inactive());
    Node tickets("Tickets", At(0, -205, 300, 50));
    tickets.Add(Node("Icon", At(-80, 0, 44, 44)).With(Keep(Image("icon_ticket"))));
    tickets.Add(Value("Amount", Rect{{0, 0}, {1, 1}, {30, 0}, {-70, 0}}, 32, "MiddleCenter", "#ffffff", true));
    panel.Add(tickets);
    // Wingmen can be had in two ways: for tickets together with gold, or for pieces alone. The
    // upgrade buttons below follow the same pattern.
    panel.Add(WingmanButton("UnlockTicket", At(-160, -310, 290, 100), "button_green", "icon_ticket", true));
    panel.Add(WingmanButton("UnlockPiece", At(170, -310, 220, 100), "button_purple", "icon_piece", false));
    // Holds what an owned wingman needs and starts hidden, while the two unlock buttons above are
    // visible. The groups occupy much the same area, so they are meant to replace each other.
    Node upgrade("Upgrade", Fill());
    Node levels("Levels", At(0, -250, 420, 40));
    // One bar for each wingman, stacked on the same place and hidden. UIMiniShip gets the bar, its
    // Fill and its Level as three separate lists, in wingman order.
    for (int m = 1; m <= 7; ++m) levels.Add(Bar("Wingman" + N(m), Fill()).Inactive());
    upgrade.Add(levels);
    upgrade.Add(WingmanButton("UpgradeTicket", At(-160, -350, 290, 100), "button_green", "icon_ticket", true));
    upgrade.Add(WingmanButton("UpgradePiece", At(170, -350, 220, 100), "button_purple", "icon_piece", false));
    // The two grey plates repeat the rectangles of the upgrade buttons and are added after them,
    // so a plate that is switched on covers its button exactly. Move a button and its plate
    // together.
    upgrade.Add(Node("MaxTicket", At(-160, -350, 290, 100)).With(Sliced("button_gray", true)).Add(Label("title_max", 34)).Inactive());
    upgrade.Add(Node("MaxPiece", At(170, -350, 220, 100)).With(Sliced("button_gray", true)).Add(Label("title_max", 34)).Inactive());
    panel.Add(upgrade.Inactive());
    panel.Add(LabelButton("TryNow", At(0, -470, 240, 80), "button_orange", "btn_try_now", 30));
    canvas.Add(panel);

    // The skin views, shown in place of the ship tab's pictures.
    Node skinsView("Skins", Fill());
    skinsView.Inactive();
    // Stops at 8 because SKINS has no entry for ships 9 and 10. The loops further down that refer
    // to these panels have the same limit.
    for (int n = 1; n <= 8; ++n) skinsView.Add(SkinPanel(n));
    skinsView.Add(RoundButton("Close", At(300, 250, 84, 84), "", {Call("Canvas/Controller", "HideUiMainSkin")}, "button_close"));
    canvas.Add(skinsView);

    canvas.Add(WheelScreen());

    canvas.Add(Node("FxUnlock", At(0, 80, 420, 420)).With(Image("fx_glow", false, "#fff6a0")).Inactive());
    canvas.Add(Node("FxUpgrade", At(0, 80, 420, 420)).With(Image("fx_ring", false, "#7ff6ff")).Inactive());

    // The controllers and their references.
    J shipButtons = J::array(), groups = J::array(), limits = J::array(), powers = J::array(), notiGun = J::array(),
      notiUnlock = J::array(), notiNew = J::array(), lockViews = J::array(), unlockViews = J::array();
    // Fills nine lists in step, so that entry n - 1 belongs to ship n in each of them. A ship
    // skipped in one list would pair its button with another ship's picture or price.
    for (int n = 1; n <= 10; ++n) {
        std::string strip = MAIN + "Strip/List/Ship" + N(n);
        shipButtons.push_back(Ref(strip));
        notiGun.push_back(Ref(strip + "/Upgrade"));
        notiUnlock.push_back(Ref(strip + "/Unlock"));
        notiNew.push_back(Ref(strip + "/New"));
        groups.push_back(Ref(MAIN + "Ships/Ship" + N(n)));
        limits.push_back(Ref(CONTROLS + "Unlocked/Ship" + N(n) + "/Limit/Button"));
        powers.push_back(Ref(CONTROLS + "Unlocked/Ship" + N(n) + "/Power/Button"));
        lockViews.push_back(Ref(CONTROLS + "Locked/Ship" + N(n)));
        unlockViews.push_back(Ref(CONTROLS + "Unlocked/Ship" + N(n)));
    }
    J wingSkins = J::array();
    for (int w = 1; w <= 3; ++w) wingSkins.push_back(Ref(MAIN + "Wing/Wing" + N(w)));
    // uiUpgrade points at Canvas/Controller, the node on which this component itself ends up, next
    // to the UIUpgradeShip component it is meant to find.
    J hangar = {{"type", "IconPickUpgrade"},
                {"uiUpgrade", Ref("Canvas/Controller")},
                {"spaceship", shipButtons},
                {"groupSpaceship", groups},
                {"next", Ref(MAIN + "Next")},
                {"back", Ref(MAIN + "Previous")},
                {"upgradeLimit", limits},
                {"upgradePower", powers},
                {"listNotiGun", notiGun},
                {"listNotiUnlock", notiUnlock},
                {"listNotiNewGun", notiNew},
                {"fxUnlock", Ref("Canvas/FxUnlock")},
                {"fxUpgrade", Ref("Canvas/FxUpgrade")},
                {"txtCP", Ref("Canvas/CombatPower/Value")},
                {"txtCombatPower", Ref("Canvas/CombatPower/Caption")},
                {"tryNow", Ref(MAIN + "TryNow")},
                {"btnSkin", Ref(MAIN + "Skin")},
                {"btnWing", Ref(MAIN + "Wing")},
                {"wingSkin", wingSkins},
                {"contentTrans", Ref(MAIN + "Strip/List")},
                {"uiRentGun", Ref(MAIN + "Rent")},
                {"txtTimeRent", Ref(MAIN + "Rent/Time")}};
    // This component has separate fields, skin1 to skin8, for the panels that UIUpgradeShip below
    // receives as the single list mainSkin.
    for (int n = 1; n <= 8; ++n) hangar["skin" + N(n)] = Ref("Canvas/Skins/Ship" + N(n));

    J miniButtons = J::array(), miniContent = J::array(), bars = J::array(), levelTexts = J::array(), owned = J::array();
    for (int m = 1; m <= 7; ++m) {
        miniButtons.push_back(Ref(MINI + "Row/Wingman" + N(m)));
        miniContent.push_back(Ref(MINI + "Pictures/Wingman" + N(m)));
        std::string bar = WINGMAN_PANEL + "Upgrade/Levels/Wingman" + N(m);
        bars.push_back(Ref(bar + "/Fill"));
        levelTexts.push_back(Ref(bar + "/Level"));
        owned.push_back(Ref(bar));
    }
    J skinPanels = J::array();
    for (int n = 1; n <= 8; ++n) skinPanels.push_back(Ref("Canvas/Skins/Ship" + N(n)));
    // Covers the switching between tabs and between locked and owned views. Its uiMiniShip field
    // leads back to the controller node, where the UIMiniShip component sits.
    J view = {{"type", "UIUpgradeShip"},
              {"tabMainShip", Ref("Canvas/TabMain")},
              {"tabMiniShip", Ref("Canvas/TabMini")},
              {"sprTabActive", "tab_on"},
              {"sprTabDeactive", "tab_off"},
              {"groupMain", Ref("Canvas/Main")},
              {"uiMain", Ref("Canvas/Controls")},
              {"groupMini", Ref("Canvas/Mini")},
              {"uiMini", Ref("Canvas/WingmanPanel")},
              {"uiMainUnlocked", Ref(CONTROLS + "Unlocked")},
              {"listMainLock", lockViews},
              {"listMainUnlock", unlockViews},
              {"txtPieceLock", Ref(CONTROLS + "Locked/Ship10/Pieces/Amount")},
              {"txtPieceUnlock", Ref(CONTROLS + "Pieces/Amount")},
              {"starMain", StarRefs(MAIN + "Stars")},
              {"sprStarActive", "icon_star"},
              {"sprStarDeactive", "icon_star_empty"},
              {"uiMainSkin", Ref("Canvas/Skins")},
              {"mainSkin", skinPanels},
              {"btnMiniShip", miniButtons},
              {"listMiniShip", miniContent},
              {"txtNameMini", Ref(MINI + "Name")},
              {"btnBack", Ref(MINI + "Previous")},
              {"btnNext", Ref(MINI + "Next")},
              {"uiMiniShip", Ref("Canvas/Controller")}};
    // The field uiUnlock takes the Upgrade group, that is the part for wingmen already owned, and
    // not the unlock buttons. Mind the spelling of sprStarDeActive too: UIUpgradeShip writes the
    // same setting as sprStarDeactive, and neither key fits the other component.
    J wingmen = {{"type", "UIMiniShip"},
                 {"progressShip", bars},
                 {"levelShip", levelTexts},
                 {"unlockShip", owned},
                 {"uiUnlock", Ref(WINGMAN_PANEL + "Upgrade")},
                 {"btnUnlockTicket", Ref(WINGMAN_PANEL + "UnlockTicket")},
                 {"btnUnlockPiece", Ref(WINGMAN_PANEL + "UnlockPiece")},
                 {"btnUpgradeTicket", Ref(WINGMAN_PANEL + "Upgrade/UpgradeTicket")},
                 {"btnUpgradePiece", Ref(WINGMAN_PANEL + "Upgrade/UpgradePiece")},
                 {"btnTryNow", Ref(WINGMAN_PANEL + "TryNow")},
                 {"txtUnlockTicket", Ref(WINGMAN_PANEL + "UnlockTicket/Cost/Amount")},
                 {"txtUnlockGold", Ref(WINGMAN_PANEL + "UnlockTicket/Gold/Amount")},
                 {"txtUnlockPiece", Ref(WINGMAN_PANEL + "UnlockPiece/Cost/Amount")},
                 {"txtUpgradeTicket", Ref(WINGMAN_PANEL + "Upgrade/UpgradeTicket/Cost/Amount")},
                 {"txtUpgradeGold", Ref(WINGMAN_PANEL + "Upgrade/UpgradeTicket/Gold/Amount")},
                 {"txtUpgradePiece", Ref(WINGMAN_PANEL + "Upgrade/UpgradePiece/Cost/Amount")},
                 {"txtTicket", Ref(WINGMAN_PANEL + "Tickets/Amount")},
                 {"upgradeMaxTicket", Ref(WINGMAN_PANEL + "Upgrade/MaxTicket")},
                 {"upgradeMaxPiece", Ref(WINGMAN_PANEL + "Upgrade/MaxPiece")},
                 {"requireUnlockObj", Ref(WINGMAN_PANEL + "Require")},
                 {"txtRequireUnlock", Ref(WINGMAN_PANEL + "Require/Text")},
                 {"stars", StarRefs(WINGMAN_PANEL + "Stars")},
                 {"sprStarActive", "icon_star"},
                 {"sprStarDeActive", "icon_star_empty"}};
    // The three components share one node that stays active whichever tab is shown. Its name and
    // its place under Canvas must remain, since buttons call "Canvas/Controller" and the
    // components find each other through that path.
    J controller = {{"name", "Controller"}, {"components", J::array({Rect{}.Json(), view, wingmen, hangar})}};
    canvas.Add(controller);
    return Scene("Upgrade", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, BackKey(2).Json()});
}

// Returns a popup and not a scene, so its references start at the popup's own children, as in
// "Hour/Price/Amount", with no Canvas in front.
J RentPopup() {
    const float w = 560, h = 640;
    J ships = J::array();
    for (int n = 1; n <= 10; ++n) {
        // Ships 1..8 take the name of their first skin, so ship 8 appears as "Pirate King". Ships
        // 9 and 10 have no skin table, and the test must come first to keep the index in range.
        // Ship 9 also departs from the pattern of the _reference names.
        std::string name = n <= 8 ? SKINS[n - 1].names[0] : n == 9 ? "Venom Viper" : "Star Empress";
        ships.push_back({{"_name", name}, {"_reference", n == 9 ? "SpaceShipNew9" : "SpaceShip" + N(n)}, {"_avatar", "ship" + N(n) + "_body"}});
    }
    Node root = PopupRoot("UIRentGun", w, h,
                          {{"_full_rentpack", ships},
                           {"_btnClose", Ref("Close")},
                           {"_btnRent1h", Ref("Hour")},
                           {"_btnRent1d", Ref("Day")},
                           {"_avatar", Ref("Ship")},
                           {"_price1", Ref("Hour/Price/Amount")},
                           {"_price2", Ref("Day/Price/Amount")},
                           {"_name", Ref("Name")}});
    root.Add(CloseButton(w, h));
    root.Add(Value("Name", At(0, 240, 440, 70), 42, "MiddleCenter", GOLD, true));
    root.Add(Node("Ship", At(0, 60, 240, 240)).With(Keep(Image("ship1_body"))));
    // Makes the two buttons alike apart from name, place and duration. The price stays blank in
    // the scene and is reached through _price1 and _price2. At 125 either side and 230 wide the
    // buttons are 20 apart.
    auto rent = [](const std::string& name, float x, const std::string& duration) {
        Node b(name, At(x, -180, 230, 130));
        b.With(Sliced("button_green", true)).With(Button());
        b.Add(Node("Duration", At(0, 30, 210, 44)).With(Fit(Text(duration, 32, "MiddleCenter", true, "#ffffff"), 16)));
        b.Add(Price("Price", At(0, -22, 200, 50), "icon_crystal"));
        return b;
    };
    root.Add(rent("Hour", -125, "1h"));
    root.Add(rent("Day", 125, "24h"));
    return root.Json();
}


J CardScreen() {
    // NAMES, KEYS, ABOUT and ICONS are parallel: position i describes one card in all four. Moving
    // a card means moving its entry in each, and the costs and product ids below also depend on
    // that position.
    static const char* const NAMES[10] = {"card_shield_time", "card_super_time", "card_damage", "card_power_up", "card_bullet_slow",
                                          "card_slowdown", "card_bomb_damage", "card_drone_time", "card_quest_drop", "card_lucky_ship"};
    // The card screen's order is the order of the cards' keys.
    static const char* const KEYS[10] = {"CardSheildTime", "CardTimeSuper", "CardDamage", "CardPower", "CardSnowBullet",
                                         "CardSnowEnemy", "CardBombDamage", "CardDroneTime", "CardQuestDrop", "CardLuckyShip"};
    static const char* const ABOUT[10] = {"card_msg_sheildTime", "", "msg_increase_spaceship_damage", "msg_start_with_spaceship_power", "",
                                          "", "card_msg_bombDamage", "", "", "card_msg_lucky_ship"};
    static const char* const ICONS[10] = {"booster_shield", "booster_super", "fx_spark", "booster_power", "fx_ring",
                                          "icon_clock", "booster_bomb", "wingman_1", "icon_quest", "icon_star"};
    static const char* const LEVELS[4] = {"title_rank_bronze", "title_rank_silver", "title_rank_gold", "title_rank_platinum"};
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    canvas.Add(RoundButton("Back", At(-300, 470, 88, 88), "", {Call("BackButton", "HandlerClick")}, "button_back"));
    canvas.Add(Node("Title", At(0, 470, 420, 80)).With(Fit(Text("", 52, "MiddleCenter", true, GOLD), 26)).With(Localized("title_cards")));
    // Between the title row (its lower edge at 430) and the details panel (its upper edge at 0).
    Node grid("Cards", At(0, 212, 700, 380));
    J pictures = J::array(), panels = J::array(), marks = J::array(), buttons = J::array();
    for (int i = 0; i < 10; ++i) {
        std::string path = "Canvas/Cards/Card" + N(i + 1);
        // Five cards to a row: the remainder gives the column and the whole-number quotient the
        // row. Card 7 has i = 6, so column 1 and row 1, which puts it at -132, -95. Dividing after
        // the conversion to float would spread the rows out wrongly.
        Node card("Card" + N(i + 1), At(-264.0f + 132.0f * static_cast<float>(i % 5), 95.0f - 190.0f * static_cast<float>(i / 5), 120, 176));
        // A transparent image that catches the pointer makes the whole 120 by 176 area clickable,
        // while the skeleton drawn on top lets the pointer through.
        card.With({{"type", "Image"}, {"catchesPointer", true}, {"color", J::array({0, 0, 0, 0})}}).With(Button());
        card.Add(Node("Selected", Fill(-6)).With(Sliced("frame_gold")).Inactive());
        card.Add(Node("Frame", Fill())
                     .With({{"type", "SkeletonGraphic"}, {"skeletonData", "card"}, {"catchesPointer", false}})
                     .With({{"type", "ImageChange"}, {"spaceshipGraphics", Ref(path + "/Frame")}}));
        card.Add(Node("Icon", At(0, 8, 76, 76)).With(Keep(Image(ICONS[i]))));
        grid.Add(card);
        // These three lists and the panels list filled by the next loop go to CardManager
        // together, so they must keep the same card order.
        pictures.push_back(Ref(path + "/Frame"));
        marks.push_back(Ref(path + "/Selected"));
        buttons.push_back(Ref(path));
    }
    canvas.Add(grid);
    Node details("Details", At(0, -290, 680, 580));
    for (int i = 0; i < 10; ++i) {
        std::string path = "Canvas/Details/Card" + N(i + 1) + "/";
        Node panel("Card" + N(i + 1), Fill());
        panel.With(Sliced("panel_dark"));
        // The panels lie on top of each other, and just the first card's is visible when the scene
        // opens.
        if (i != 0) panel.Inactive();
        panel.Add(Node("Name", At(0, 240, 600, 60)).With(Fit(Text("", 42, "MiddleCenter", true, GOLD), 22)).With(Localized(NAMES[i])));
        // Tests the first character, so a card whose entry holds no text gets no line under its
        // name.
        if (*ABOUT[i]) panel.Add(Node("About", At(0, 185, 600, 46)).With(Fit(Text("", 28, "MiddleCenter", false, PALE), 16)).With(Localized(ABOUT[i])));
        // The rows stand at 110, 5, -100 and -205. Being 92 high, they leave gaps of 13, and the
        // last one ends at -251, inside the panel's lower edge at -290.
        for (int level = 1; level <= 4; ++level) {
            std::string rowPath = path + "Level" + N(level) + "/";
            Node row("Level" + N(level), At(0, 110.0f - 105.0f * static_cast<float>(level - 1), 620, 92));
            row.With(Sliced("panel", false));
            row.Add(Node("Name", At(-200, 0, 200, 56)).With(Fit(Text("", 32, "MiddleLeft", true, "#ffffff"), 16)).With(Localized(LEVELS[level - 1])));
            Node owned("Owned", At(150, 0, 250, 56));
            owned.Add(Node("Text", Fill()).With(Fit(Text("", 30, "MiddleCenter", true, "#5dff7a"), 16)).With(Localized("title_unlock")));
            // Starts hidden and shares the right end of the row with the Buy button, so one is
            // meant to stand in for the other.
            row.Add(owned.Inactive());
            Node require("Require", At(-20, -30, 200, 30));
            require.With(Fit(Text("", 22, "MiddleCenter", false, "#ff8a7a"), 12));
            row.Add(require.Inactive());
            // Levels 1 and 2 are paid in gold (0), level 3 in crystals (1) and level 4 through the
            // store (2). The button's colour, icon, text width and cost all follow from this
            // number.
            int typeBuy = level <= 2 ? 0 : level == 3 ? 1 : 2;
            Node buy("Buy", At(180, 0, 220, 76));
            buy.With(Sliced(typeBuy == 2 ? "button_purple" : "button_green", true)).With(Button());
            if (typeBuy != 2) buy.Add(Node("Icon", At(-80, 0, 40, 40)).With(Keep(Image(typeBuy == 0 ? "icon_gold" : "icon_crystal"))));
            // Beside an icon the text is 160 wide and shifted right by 20, so it begins at -60,
            // exactly where the icon ends. A store price has no icon and gets nearly the full
            // width.
            buy.Add(Value("Price", Rect{{0, 0}, {1, 1}, {typeBuy == 2 ? 0.0f : 20.0f, 0}, {typeBuy == 2 ? -10.0f : -60.0f, 0}}, 30, "MiddleCenter", "#ffffff", true));
            static const int GOLD_COST[2] = {5000, 15000};
            // Later cards cost more. Card 4 has i = 3, giving 5000 + 3000 = 8000 gold for level 1,
            // 15000 + 9000 = 24000 for level 2 and 100 + 60 = 160 crystals for level 3. GOLD_COST
            // has two entries, so it may be read for levels 1 and 2 only.
            int cost = typeBuy == 0 ? GOLD_COST[level - 1] + (level == 1 ? 1000 : 3000) * i : 100 + 20 * i;
            // For the store level the computed cost is replaced by 0 and the price travels in
            // costInapp instead. The star requirement rises from 0 to 20 and then stays at 45 for
            // levels 3 and 4.
            J button = {{"type", "BuyCardManager"},
                        {"typeBuy", typeBuy},
                        {"cost", typeBuy == 2 ? 0 : cost},
                        {"requireStar", level == 1 ? 0 : level == 2 ? 20 : 45},
                        {"txtRequire", Ref(rowPath + "Require")},
                        {"txtHaveThis", Ref(rowPath + "Owned")},
                        {"typeCard", level},
                        {"idCard", KEYS[i]},
                        {"txtPrice", Ref(rowPath + "Buy/Price")}};
            if (typeBuy == 2) {
                // The product id uses the card's position, not its key. Reordering the cards would
                // therefore sell a different card under an existing product.
                button["skuInapp"] = "cobaltvortex.card" + N(i + 1);
                button["costInapp"] = "4.99$";
            }
            buy.With(button);
            row.Add(buy);
            panel.Add(row);
        }
        details.Add(panel);
        panels.push_back(Ref("Canvas/Details/Card" + N(i + 1)));
    }
    canvas.Add(details);
    J cards = {{"type", "CardManager"}, {"listCard", panels}, {"changeList", pictures}, {"listSelect", marks}, {"cardButtons", buttons}};
    // Stands at the top of the scene, outside Canvas, unlike the hangar's controller. Its
    // references therefore carry the full path from "Canvas/" on.
    J controller = {{"name", "CardManager"}, {"components", J::array({cards})}};
    return Scene("Card", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, controller, BackKey(1).Json()});
}

J CombatPowerPopup() {
    const float w = 580, h = 650;
    static const char* const LEAGUES[5] = {"title_rank_bronze", "title_rank_silver", "title_rank_gold", "title_rank_platinum", "title_rank_diamond"};
    // These texts repeat the numbers in combatList below and must be changed along with them. The
    // list has four entries for five leagues, because the lowest starts at 0 and needs no
    // threshold: 90000 belongs to the second row.
    static const char* const FROM[5] = {"0", "90,000", "127,000", "147,000", "161,000"};
    J markers = J::array(), names = J::array();
    Node leagues("Leagues", At(0, -50, 500, 420));
    for (int i = 0; i < 5; ++i) {
        // Rows run from 168 down to -168 in steps of 84. At 76 high they leave gaps of 8 and fill
        // the 420 high group almost to its edges.
        Node row("League" + N(i + 1), At(0, 168.0f - 84.0f * i, 500, 76));
        row.With(Sliced("panel_dark"));
        // A marker for each league, hidden until one is chosen. The markers and the names are
        // listed from the lowest league to the highest, the same order as the thresholds.
        row.Add(Node("Marker", At(-220, 0, 44, 44)).With(Keep(Image("icon_arrow"))).Inactive());
        row.Add(Node("Name", At(-60, 0, 240, 56)).With(Fit(Text("", 32, "MiddleLeft", true, "#ffffff"), 18)).With(Localized(LEAGUES[i])));
        row.Add(Node("From", At(150, 0, 180, 56)).With(Fit(Text(std::string(FROM[i]) + "+", 28, "MiddleRight", false, PALE), 14)));
        leagues.Add(row);
        markers.push_back(Ref("Leagues/League" + N(i + 1) + "/Marker"));
        names.push_back(Ref("Leagues/League" + N(i + 1) + "/Name"));
    }
    // The references begin at the popup's root, so "Leagues/League1/Marker" is valid only because
    // the leagues group is added directly to that root below.
    Node root = PopupRoot("PanelCPInfo", w, h,
                          {{"txtCombatPower", Ref("Value")},
                           {"currentLeague", markers},
                           {"txtNameLeague", names},
                           {"combatList", J::array({90000, 127000, 147000, 161000})},
                           {"btnClose", Ref("Close")}});
    root.Add(Title("msg_combat_power", 40));
    root.Add(Value("Value", At(0, 190, 400, 80), 60, "MiddleCenter", GOLD, true));
    root.Add(leagues);
    root.Add(CloseButton(w, h));
    return root.Json();
}

} // namespace screengen
