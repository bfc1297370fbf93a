/*
 * Reads the store design, checks it against the game's purchase catalogue, and builds the shop,
 * offer, subscription, VIP, gift and reward screens as JSON texts. ReadStoreDesign has to succeed
 * first: the builders index its lists at fixed positions and rely on the counts it enforces.
 * EconomyFiles then checks that the products sold are listed and, if they are, lets each builder
 * put together its tree of nodes. Prices come from the design, while what most purchases give is
 * taken from PurchaseCatalogue. As components refer to their parts by path, node names and those
 * paths have to be changed together.
 */
#include "tools/screengen/EconomyScreens.h"

#include "economy/PurchaseCatalogue.h"
#include "economy/RewardKinds.h"
#include "economy/VipRewards.h"
#include "tools/screengen/ScreenParts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

namespace screengen {

// ---------------------------------------------------------------- the store design

const StoreDesign::Product* StoreDesign::Find(const std::string& id) const {
    // Searches in list order. The pointer leads into the products vector, so it holds just as long
    // as that vector is not changed.
    for (const Product& p : products)
        if (p.id == id) return &p;
    return nullptr;
}

// An unknown id gives an empty text, not an error. The builders make use of this when they look up
// the "sale" partner of a product, which the design need not list. A price of 4.99 becomes
// "4.99$".
std::string StoreDesign::PriceText(const std::string& id) const {
    const Product* p = Find(id);
    if (!p) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f$", p->price);
    return text;
}

// Fills d step by step and appends to its lists, so it expects a fresh StoreDesign. On failure it
// logs one error and returns false, and d may then be partly filled and should not be used.
bool ReadStoreDesign(const std::filesystem::path& file, StoreDesign& d, std::vector<std::string>& log) {
    std::ifstream in(file);
    // Parsing runs with exceptions turned off, so broken JSON comes back as a discarded value. The
    // test below can then treat a file that is missing, unreadable or of the wrong shape in the
    // same way.
    J j = in ? J::parse(in, nullptr, false) : J();
    if (!in || j.is_discarded() || !j.is_object() || !j.contains("products") || !j["products"].is_array()) {
        log.push_back("error: cannot read the store design " + file.string());
        return false;
    }
    d.currency = j.value("currency", d.currency);
    std::set<std::string> seen;
    for (const J& p : j["products"]) {
        StoreDesign::Product product;
        product.id = p.value("id", "");
        // The default of -1 marks a missing price, so the check below refuses it together with
        // negative ones, while a price of 0 is accepted.
        product.price = p.value("price", -1.0);
        product.title = p.value("title", "");
        product.description = p.value("description", "");
        product.available = p.value("available", true);
        // The insertion into the set is also the test for duplicates: its second value is false
        // when the id was there before. It comes last, so an empty id or a bad price is refused
        // before it reaches the set.
        if (product.id.empty() || product.price < 0 || !seen.insert(product.id).second) {
            log.push_back("error: the store design lists a product without an id or a price, or one twice: '" + product.id + "'");
            return false;
        }
        d.products.push_back(product);
    }
    // Entries keep the order of the file, which becomes the order of the tiles on the screen.
    // Missing keys turn into coin 0 and empty texts; a button left without a sku is caught later
    // by CheckSold.
    auto buttons = [&](const J& list) {
        std::vector<StoreDesign::Button> out;
        for (const J& b : list) out.push_back({b.value("coin", 0), b.value("sku", ""), b.value("title", "")});
        return out;
    };
    // A missing shop section or tab gives empty lists here and is not an error; that tab is then
    // built without tiles.
    const J shop = j.value("shop", J::object());
    d.coins = buttons(shop.value("coins", J::array()));
    d.packs = buttons(shop.value("packs", J::array()));
    d.items = buttons(shop.value("items", J::array()));
    d.crystals = buttons(shop.value("crystals", J::array()));
    for (const J& s : j.value("salePacks", J::array())) d.salePacks.push_back(s.get<std::string>());
    auto bestSale = [](const J& b) { return StoreDesign::BestSalePack{b.value("type", 0), b.value("sku", ""), b.value("skuSale", "")}; };
    for (const J& b : j.value("bestSale", J::array())) d.bestSale.push_back(bestSale(b));
    d.bestSaleSeason = bestSale(j.value("bestSaleSeason", J::object()));
    for (const J& s : j.value("starterPacks", J::array())) d.starterPacks.push_back(s.get<std::string>());
    for (const J& s : j.value("subscriptions", J::array())) d.subscriptions.push_back(s.get<std::string>());
    // Exact counts, because the builders depend on them: SalePopup reads positions 0 to 16, the
    // starter pack screens 0 to 3 and SubscriptionPopup 0 to 2, each without a check of its own.
    if (d.salePacks.size() != 17 || d.bestSale.size() != 6 || d.starterPacks.size() != 4 || d.subscriptions.size() != 3) {
        log.push_back("error: the store design needs 17 sale packs, 6 best-sale packs, 4 starter packs and 3 subscriptions");
        return false;
    }
    // Must come before the loop below and before InAppManagerTemplate, since both index products
    // by position and trust this length.
    if (d.products.size() != static_cast<size_t>(PurchaseCatalogue::PRODUCTS)) {
        log.push_back("error: the store design lists " + std::to_string(d.products.size()) + " products; the game's list has 115");
        return false;
    }
    // The catalogue's appended products have to follow the scene's products directly and in its
    // own order. The position counts here and not just the presence of the id.
    for (size_t i = 0; i < PurchaseCatalogue::APPENDED_PRODUCTS.size(); ++i)
        if (d.products[PurchaseCatalogue::SCENE_PRODUCTS + i].id != PurchaseCatalogue::APPENDED_PRODUCTS[i]) {
            log.push_back("error: position " + std::to_string(PurchaseCatalogue::SCENE_PRODUCTS + i) + " of the store design is not " +
                          PurchaseCatalogue::APPENDED_PRODUCTS[i]);
            return false;
        }
    return true;
}

// Goes on after a missing product, so one run reports them all. It tests that the id is listed;
// the availability flag plays no part.
bool CheckSold(const StoreDesign& d, const std::vector<std::string>& sold, std::vector<std::string>& log) {
    bool ok = true;
    for (const std::string& id : sold)
        if (!d.Find(id)) {
            log.push_back("error: the screens sell '" + id + "', which the store design does not list");
            ok = false;
        }
    return ok;
}

namespace {

std::string N(int n) { return std::to_string(n); }

// A row that centres its children at their own sizes.
J CentredRow(float spacing) {
    // Children are neither resized nor spread out, so the row's contents stay together in the
    // middle at the sizes their builders gave them.
    return {{"type", "HorizontalLayoutGroup"}, {"spacing", spacing}, {"childAlignment", "MiddleCenter"}, {"childForceExpandWidth", false},
            {"childForceExpandHeight", false}, {"childControlWidth", false}, {"childControlHeight", false}};
}

// The catalogue of the local store: one product a line.
std::string StoreCatalogueText(const StoreDesign& d) {
    // The outer text is written by hand so that each product stands on a line of its own, with a
    // comma after each but the last.
    std::string out = "{\n  \"products\": [\n";
    for (size_t i = 0; i < d.products.size(); ++i) {
        const StoreDesign::Product& p = d.products[i];
        char price[32];
        // The price is rounded to two decimals as text and read back as a number, so the file gets
        // 4.99 without a tail of binary digits. PriceText uses the same two decimals, which keeps
        // the number and the shown text in agreement.
        std::snprintf(price, sizeof price, "%.2f", p.price);
        J line = {{"id", p.id}, {"price", J::parse(price)}, {"priceText", d.PriceText(p.id)}, {"currency", d.currency},
                  {"title", p.title}, {"description", p.description}};
        // Written just for products that are not available; a product without the key counts as
        // available, as it does in ReadStoreDesign.
        if (!p.available) line["available"] = false;
        out += "    " + line.dump() + (i + 1 < d.products.size() ? ",\n" : "\n");
    }
    return out + "  ]\n}\n";
}

// The store's manager with the head of the product list.
J InAppManagerTemplate(const StoreDesign& d) {
    // Takes the first SCENE_PRODUCTS ids in the design's order. The appended products are left out
    // of this list; ReadStoreDesign has made sure that they come right after it.
    J head = J::array();
    for (int i = 0; i < PurchaseCatalogue::SCENE_PRODUCTS; ++i) head.push_back(d.products[static_cast<size_t>(i)].id);
    return {{"name", "InAppManager"}, {"components", J::array({{{"type", "InAppManager"}, {"skuListAndroid", head}}})}};
}

// ---------------------------------------------------------------- the reward popup

J RewardSprites() {
    J list = J::array();
    for (const char* s : RewardKinds::SPRITES) list.push_back(s);
    return list;
}

// Two stages share one canvas, the fly-in and then the result list, and both start hidden.
// UIRewardAll gets references to both stages and to their slots, so the names and the number of
// slots have to agree with what is collected here.
J RewardPopup() {
    // One number for the fly-in icons and the result slots. Five slots fill their row almost
    // completely: 5 * 116 + 4 * 12 = 628 of 640, so a sixth would need smaller ones.
    const int SLOTS = 5;
    Node root = Canvas("UIRewardAll", 200);

    // The fly-in: the icons rise and swell over a burst of light; a tap skips to the list.
    Node fly("Fly", Fill());
    // The whole stage is a button, so a tap at any point of it reaches ClickSkipAnim on the root,
    // where UIRewardAll sits.
    fly.With(Dim(0.55f)).With(Button({Call("", "ClickSkipAnim")}));
    fly.With({{"type", "Animator"}, {"controller", "RewardFly"}, {"updateMode", "UnscaledTime"}});
    fly.Add(Node("Rays", At(0, 80, 640, 640)).With(Image("fx_rays")));
    Node icons("Icons", At(0, 80, 680, 200));
    icons.With(CentredRow(20));
    J flyRefs = J::array();
    for (int i = 1; i <= SLOTS; ++i) {
        icons.Add(Node("Icon" + N(i), At(0, 0, 110, 110)).With(Keep(Image(RewardKinds::SPRITES[0]))).Inactive());
        flyRefs.push_back(Ref("Fly/Icons/Icon" + N(i)));
    }
    fly.Add(icons);
    root.Add(fly.Inactive());

    // The result panel: one slot per kind with its amount, and the claim button.
    Node result("Result", Fill());
    result.With(Dim(0.6f));
    Node panel("Panel", At(0, 0, 660, 600));
    panel.With(Sliced("panel", true));
    panel.Add(Node("Ribbon", Rect{{0.5f, 1}, {0.5f, 1}, {0, -10}, {520, 110}}).With(Sliced("ribbon_gold")));
    panel.Add(Node("Title", Rect{{0.5f, 1}, {0.5f, 1}, {0, -14}, {460, 80}}).With(Fit(Text("", 46, "MiddleCenter", true, "#3a2200"), 22)).With(Localized("title_rewards")));
    // The line with title and time starts hidden and is passed as topSub, with its two texts
    // passed separately.
    Node sub("Sub", At(0, 150, 600, 90));
    sub.With(Sliced("panel_dark"));
    sub.Add(Value("Title", At(0, 18, 560, 44), 32, "MiddleCenter", GOLD, true));
    sub.Add(Value("Time", At(0, -22, 560, 36), 26, "MiddleCenter", PALE));
    panel.Add(sub.Inactive());
    Node slots("Slots", At(0, 10, 640, 190));
    slots.With(CentredRow(12));
    J slotRefs = J::array();
    // Slots are named from 1, while the array of references counts from 0: Slot1 is entry 0.
    for (int i = 1; i <= SLOTS; ++i) {
        std::string path = "Result/Panel/Slots/Slot" + N(i);
        Node slot("Slot" + N(i), At(0, 0, 116, 180));
        slot.Add(Node("Frame", At(0, 22, 112, 112)).With(Sliced("frame")));
        slot.Add(Node("Icon", At(0, 22, 88, 88)).With(Keep(Image(RewardKinds::SPRITES[0]))));
        slot.Add(Value("Amount", At(0, -64, 116, 44), 30, "MiddleCenter", "#ffffff", true)
                     .With({{"type", "Outline"}, {"effectColor", J::array({0, 0, 0, 0.85})}, {"effectDistance", J::array({2, -2})}}));
        // Each slot carries its own component that knows its icon and amount, so the popup refers
        // to the slot as a whole.
        slot.With({{"type", "ItemRewardAll"}, {"imgItem", Ref(path + "/Icon")}, {"txtValue", Ref(path + "/Amount")}});
        slots.Add(slot.Inactive());
        slotRefs.push_back(Ref(path));
    }
    panel.Add(slots);
    panel.Add(LabelButton("Claim", At(0, -200, 280, 100), "button_green", "btn_claim", 40, {Call("", "ClickClaim")}));
    result.Add(panel);
    root.Add(result.Inactive());

    // Attached last, because flyRefs and slotRefs are filled while the two stages are being built.
    root.With({{"type", "UIRewardAll"},
               {"uiReward", Ref("Fly")},
               {"imgItem", flyRefs},
               {"sprItem", RewardSprites()},
               {"topSub", Ref("Result/Panel/Sub")},
               {"txtTitleSub", Ref("Result/Panel/Sub/Title")},
               {"txtTimeSub", Ref("Result/Panel/Sub/Time")},
               {"uiRewardResult", Ref("Result")},
               {"itemReward", slotRefs}});
    return root.Json();
}

// The ships' skins beyond their own look, in the hangar's order, with their names.
struct SkinLook {
    // The skin number counts from 1 for the first look beyond the ship's own.
    int ship, skin;
    const char* name;
};
// One table serves the live offers and the gift list, and both keep its order, so inserting or
// moving a row shifts positions in both. It is built on first use, and the reference stays valid
// afterwards.
const std::vector<SkinLook>& Skins() {
    static const std::vector<SkinLook> skins = {{1, 1, "Crimson Falcon"}, {1, 2, "Jade Falcon"},  {1, 3, "Golden Falcon"}, {2, 1, "Frost Hawk"},
                                                {2, 2, "Night Hawk"},     {3, 1, "Sunset Manta"}, {4, 1, "Solar Dart"},    {4, 2, "Ghost Dart"},
                                                {5, 1, "Desert Titan"},   {5, 2, "Arctic Titan"}, {6, 1, "Storm Phoenix"}, {7, 1, "Black Hornet"},
                                                {7, 2, "Royal Hornet"},   {8, 1, "Ghost King"},   {8, 2, "Coral King"}};
    return skins;
}
// The picture's number is one higher than the skin's, because a ship's own look is the first: ship
// 1 with skin 1 gives "ship1_body_2".
std::string SkinSprite(const SkinLook& s) { return "ship" + N(s.ship) + "_body_" + N(s.skin + 1); }

// ---------------------------------------------------------------- shared parts

// A title that is a text key ("title_king_pack"), else a name shown as it stands ("Pirate King").
bool IsKey(const std::string& title) { return title.find('_') != std::string::npos && title.find(' ') == std::string::npos; }

// A key leaves the text empty and adds a component that fills it in the player's language; a name
// is written straight into the text. "title_king_pack" takes the first way, and "Pirate King" and
// "Legend" the second.
Node TitleText(const std::string& name, Rect r, const std::string& title, float size, const std::string& color = GOLD,
               const std::string& align = "MiddleCenter") {
    Node t(name, r);
    t.With(Fit(Text(IsKey(title) ? "" : title, size, align, true, color), size * 0.5f));
    if (IsKey(title)) t.With(Localized(title));
    return t;
}

// An amount as a pack writes it: grouped gold, "x" and the count, or "unlocked" for a ship or card.
Node AmountText(const std::string& name, Rect r, int kind, int amount, float size) {
    Node t(name, r);
    // Zero is tested before the kind, because it does not mean "none" here: it stands for
    // something unlocked that has no count.
    if (amount == 0) return t.With(Fit(Text("", size, "MiddleCenter", true, "#5dff7a"), size * 0.5f)).With(Localized("title_unlock"));
    // Kind 1 is gold and stands without the "x". An amount of 2 of another kind reads "x2".
    std::string text = kind == 1 ? Thousands(amount) : "x" + Thousands(amount);
    return t.With(Fit(Text(text, size, "MiddleCenter", true, "#ffffff"), size * 0.5f)).With(DarkOutline());
}

// What a purchase gives, as a row of icons with their amounts; with a width, the icons shrink until
// the row fits it. Icons too small for a readable "unlocked" rely on their own check mark.
Node Contents(const std::string& name, Rect r, const std::vector<PurchaseCatalogue::Shown>& list, float icon, float width = 0) {
    // An item is 1.12 icons wide and a gap is 0.12, so n items take icon * (1.12n + 0.12(n - 1)).
    // For five items in a width of 200 that is 200 / 6.08, about 32.9, so an icon of 38 shrinks;
    // four items would allow 41.3, and 38 stays. The test for an empty list keeps the divisor
    // positive.
    if (width > 0 && !list.empty()) {
        float n = static_cast<float>(list.size());
        icon = std::min(icon, width / (n * 1.12f + (n - 1) * 0.12f));
    }
    Node row(name, r);
    row.With(CentredRow(icon * 0.12f));
    for (size_t i = 0; i < list.size(); ++i) {
        // The item is higher than its icon by almost half, which makes room for the amount under
        // the picture.
        Node item("Item" + N(static_cast<int>(i) + 1), At(0, 0, icon * 1.12f, icon * 1.45f));
        item.Add(Node("Icon", At(0, icon * 0.2f, icon, icon)).With(Keep(Image(RewardKinds::Sprite(list[i].kind)))));
        // A count is written at whatever size the icon has; the "unlocked" text needs an icon of
        // at least 60. The test uses the shrunken size, not the one asked for.
        if (list[i].amount != 0 || icon >= 60)
            item.Add(AmountText("Amount", At(0, -icon * 0.55f, icon * 1.3f, icon * 0.4f), list[i].kind, list[i].amount, icon * 0.32f));
        row.Add(item);
    }
    return row;
}

// A price bar: the button face and the price label on it.
Node PriceBar(Rect r, const std::string& face = "button_green") {
    // The names "Price" and "Label" are fixed, since ShopButtonFields refers to "/Price/Label"
    // under the tile. The text size is half the bar's height, so a bar of 60 gets 30.
    Node bar("Price", r);
    bar.With(Sliced(face));
    bar.Add(Value("Label", Fill(6), r.size.y * 0.5f, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    return bar;
}

// The sale badge of a product: the normal price, struck through, over a red ribbon.
Node SaleBadge(Rect r) {
    // "Sale" and "Was" are the names that ShopButtonFields refers to. The badge starts hidden, and
    // the strike is tied to the badge's width, 70 percent of it, not to the length of the price.
    Node badge("Sale", r);
    badge.With(Sliced("ribbon_red"));
    badge.Add(Value("Was", Fill(4), r.size.y * 0.46f, "MiddleCenter", "#ffffff", true));
    badge.Add(Node("Strike", At(0, 0, r.size.x * 0.7f, 4)).With(Image("ui_white", false, "#ffffffd0")));
    return badge.Inactive();
}

// A product button of the shop.
J ShopButtonFields(const StoreDesign& d, const StoreDesign::Button& b, const std::string& path, bool sale, bool doubling) {
    // `path` has to be the place where the caller really puts the tile, counted from the popup's
    // root, because the references below are built from it.
    J f = {{"type", "InappButton"}, {"sku", b.sku}, {"coin", b.coin}, {"priceText", d.PriceText(b.sku)}, {"coinText", Ref(path + "/Price/Label")}};
    if (sale) {
        // The normal price belongs to a second product whose id is the sku with "sale" added. If
        // the design does not list it, this text is empty. The tile must also have a SaleBadge, as
        // the next lines point into it.
        f["priceSale"] = d.PriceText(b.sku + "sale");
        f["saleactive"] = Ref(path + "/Sale");
        f["txtSale"] = Ref(path + "/Sale/Was");
        f["sprSale"] = "panel_purple";
        f["bgPack1"] = Ref(path);
    }
    // Points to the "Double" badge, which CurrencyTile adds and the other tiles do not have, so
    // doubling is set there alone.
    if (doubling) f["gobPlus"] = Ref(path + "/Double");
    return f;
}

// A gold or crystal tile: the heap, the amount, the doubling badge, the price.
// The larger the tier (0..5), the larger its heap.
Node CurrencyTile(const StoreDesign& d, const StoreDesign::Button& b, const std::string& path, Rect r, int kind, int amount, int tier) {
    // The node's name is the last part of its path, so "Coins/Tier1" gives "Tier1" and the two
    // cannot drift apart. Without a slash rfind gives npos, and npos + 1 wraps to 0, which takes
    // the whole path.
    Node t(path.substr(path.rfind('/') + 1), r);
    t.With(Sliced("panel_dark", true)).With(Button());
    // On a tile 208 wide the heap grows from about 96 at tier 0 to about 148 at tier 5. The glow
    // is half as large again as the heap.
    float heap = r.size.x * (0.46f + 0.05f * static_cast<float>(tier));
    t.Add(Node("Glow", At(0, 40, heap * 1.5f, heap * 1.5f)).With(Image("fx_glow", false, kind == 1 ? "#ffd23f80" : "#b388ff80")));
    t.Add(Node("Icon", At(0, 40, heap, heap)).With(Keep(Image(RewardKinds::Sprite(kind)))));
    t.Add(Node("Amount", At(0, -r.size.y * 0.18f, r.size.x - 16, 46))
              .With(Fit(Text(Thousands(amount), 40, "MiddleCenter", true, kind == 1 ? GOLD : "#d9c2ff"), 20))
              .With(DarkOutline()));
    t.Add(Node("Double", At(r.size.x / 2 - 34, r.size.y / 2 - 34, 64, 64)).With(Image("badge_x2")).Inactive());
    t.Add(PriceBar(Rect{{0, 0}, {1, 0}, {0, 10}, {-20, 60}, {0.5f, 0}}));
    // Gold and crystals have the doubling badge but no sale badge, so the sale fields stay out.
    t.With(ShopButtonFields(d, b, path, false, true));
    return t;
}

// Four groups lie on the same area and one is shown at a time: Coins starts visible and the others
// hidden. Each tile carries its own InappButton with product and price, while the popup's
// component switches the tabs and runs the free gold and the banner.
J ShopPopup(const StoreDesign& d) {
    const float w = 700, h = 1080;
    // btnGold and imgGold lead to the same node, once for its button and once for its picture, and
    // the other three tabs do the same. The picture is what changes between tab_on and tab_off.
    J fields = {{"goldTrans", Ref("Coins/FreeGold")}, {"btnGold", Ref("Tabs/Coins")}, {"btnPack", Ref("Tabs/Packs")},
                {"btnItem", Ref("Tabs/Items")}, {"btnCrystal", Ref("Tabs/Crystals")}, {"sprSelect", "tab_on"}, {"sprUnSelect", "tab_off"},
                {"txtCountVideo", Ref("Coins/FreeGold/Watch/Label")}, {"btnFreeGold", Ref("Coins/FreeGold/Watch")},
                {"txtContentFreeGold", Ref("Coins/FreeGold/Offer")}, {"fxReceiveGold", Ref("Coins/FreeGold/Received")},
                {"txtGoldReceive", Ref("Coins/FreeGold/Received/Text")}, {"groupCoins", Ref("Coins")}, {"groupPacks", Ref("Packs")},
                {"groupItems", Ref("Items")}, {"groupCrystal", Ref("Crystals")}, {"gobShow", Ref("Tabs")},
                {"imgGold", Ref("Tabs/Coins")}, {"imgPack", Ref("Tabs/Packs")}, {"imgItem", Ref("Tabs/Items")},
                {"imgCrystal", Ref("Tabs/Crystals")}, {"banner", Ref("Banner")}, {"firstBanner", Ref("Banner/First")},
                {"secondBanner", Ref("Banner/Second")}, {"txtSecondBanner", Ref("Banner/Second/Text")}, {"timeResetVideo", 300}};
    Node root = PopupRoot("DialogInapp", w, h, fields);
    root.Add(Title("btn_shop"));
    root.Add(CloseButton(w, h, {Call("", "OnClickNo")}));

    struct TabInfo {
        const char* name;
        const char* key;
        int kind;
        const char* method;
    };
    // The tab names must equal those in the fields above, and the first has to be the group that
    // starts visible.
    const TabInfo tabs[4] = {{"Coins", "msg_gold", 1, "HandClickCoins"}, {"Packs", "title_packs", 25, "HandClickPacks"},
                             {"Items", "title_items", 3, "HandClickItems"}, {"Crystals", "title_crystals", 2, "HandClickCrystal"}};
    Node tabRow("Tabs", At(0, 395, 680, 84));
    for (int i = 0; i < 4; ++i) {
        // Centres at -255, -85, 85 and 255, in steps of 170 for tabs 162 wide.
        Node tab(tabs[i].name, At(-255.0f + 170.0f * i, 0, 162, 80));
        tab.With(Sliced(i == 0 ? "tab_on" : "tab_off", true)).With(Button());
        tab.Add(Node("Icon", At(-56, 0, 42, 42)).With(Keep(Image(RewardKinds::Sprite(tabs[i].kind)))));
        // One line: a long name is written smaller.
        tab.Add(Label(tabs[i].key, 26, "", Rect{{0, 0}, {1, 1}, {22, 0}, {-56, -40}}, true));
        tabRow.Add(tab);
    }
    root.Add(tabRow);

    // The VIP banner: how VIP points come before VIP 1, how many the next level needs after.
    Node banner("Banner", At(0, 312, 660, 76));
    banner.With(Sliced("panel_purple"));
    Node first("First", Fill());
    // Between the badge on the left and the VIP button on the right.
    first.Add(Node("Text", Rect{{0, 0}, {1, 1}, {-20, 0}, {-220, -8}}).With(Fit(Text("", 28, "MiddleCenter", true, "#ffffff"), 14)).With(Localized("msg_gain_vp_every_spent")));
    banner.Add(first.Inactive());
    Node second("Second", Fill());
    second.Add(Value("Text", Rect{{0, 0}, {1, 1}, {-20, 0}, {-220, -8}}, 28, "MiddleCenter", "#ffffff", true));
    banner.Add(second.Inactive());
    // The player's own badge.
    banner.Add(Node("Badge", At(-290, 0, 72, 72))
                       .With({{"type", "SkeletonGraphic"}, {"skeletonData", "vip"}, {"catchesPointer", false}})
                       .With({{"type", "ImageChange"}, {"spaceshipGraphics", Ref("Banner/Badge")}})
                       .With({{"type", "VipShow"}, {"showVip", Ref("Banner/Badge")}, {"isLocalVip", true}}));
    // The button reaches in from 325 to 215 on the right, which is why the two texts are 220
    // narrower than the banner and shifted 20 to the left.
    Node vip("Vip", At(270, 0, 110, 64));
    vip.With(Sliced("button_orange", true)).With(Button({Call("", "ClickGoVip")}));
    vip.Add(Node("Text", Fill(4)).With(Text("VIP", 32, "MiddleCenter", true, "#ffffff")).With(DarkOutline()));
    banner.Add(vip);
    root.Add(banner.Inactive());

    // Coins: the free gold for a video, then the six gold tiers.
    Node coins("Coins", At(0, -95, 680, 740));
    Node free("FreeGold", At(0, 290, 660, 110));
    free.With(Sliced("panel_dark"));
    free.Add(Node("Icon", At(-270, 0, 96, 96)).With(Keep(Image("icon_ad"))));
    free.Add(Value("Offer", Rect{{0, 0}, {1, 1}, {-40, 0}, {-330, -12}}, 30, "MiddleCenter", "#ffffff", true));
    Node watch("Watch", At(235, 0, 170, 84));
    watch.With(Sliced("button_orange", true)).With(Button({Call("", "ClickFreeGold")}));
    watch.Add(Value("Label", Fill(6), 30, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    free.Add(watch);
    // Fills the whole free gold bar and is added last, so when it is shown it covers the offer and
    // the button beneath it.
    Node received("Received", Fill());
    received.With(Sliced("panel_light"));
    received.Add(Node("Icon", At(-270, 0, 90, 90)).With(Keep(Image(RewardKinds::Sprite(1)))));
    received.Add(Value("Text", Rect{{0, 0}, {1, 1}, {40, 0}, {-120, -12}}, 34, "MiddleCenter", "#3a2200", true));
    free.Add(received.Inactive());
    coins.Add(free);
    // At most six tiles, in two rows of three; further entries in the design are not shown. For
    // gold the button's coin value is itself the amount written on the tile.
    for (size_t i = 0; i < d.coins.size() && i < 6; ++i) {
        std::string path = "Coins/Tier" + N(static_cast<int>(i) + 1);
        Rect r = At(-220.0f + 220.0f * static_cast<float>(i % 3), i < 3 ? 75.0f : -215.0f, 208, 280);
        coins.Add(CurrencyTile(d, d.coins[i], path, r, 1, d.coins[i].coin, static_cast<int>(i)));
    }
    root.Add(coins);

    // Crystals: the six crystal products.
    Node crystals("Crystals", At(0, -95, 680, 740));
    for (size_t i = 0; i < d.crystals.size() && i < 6; ++i) {
        std::string path = "Crystals/Crystal" + N(static_cast<int>(i) + 1);
        Rect r = At(-220.0f + 220.0f * static_cast<float>(i % 3), i < 3 ? 190.0f : -165.0f, 208, 330);
        // For crystals the coin value is a key into the catalogue, not the amount. A value the
        // catalogue does not know gives a null pointer, and the tile then shows 0.
        const PurchaseCatalogue::CrystalProduct* c = PurchaseCatalogue::FindCrystals(d.crystals[i].coin);
        crystals.Add(CurrencyTile(d, d.crystals[i], path, r, 2, c ? c->crystals : 0, static_cast<int>(i)));
    }
    root.Add(crystals.Inactive());

    // Items: boosters, drone tickets, double gold, no ads.
    Node items("Items", At(0, -95, 680, 740));
    // At most nine tiles in three rows of three. For i = 4 the column is 1 and the row 1, which
    // gives x = 0 and y = 0, the middle of the grid.
    for (size_t i = 0; i < d.items.size() && i < 9; ++i) {
        const StoreDesign::Button& b = d.items[i];
        std::string path = "Items/Item" + N(static_cast<int>(i) + 1);
        Rect r = At(-220.0f + 220.0f * static_cast<float>(i % 3), 245.0f - 245.0f * static_cast<float>(i / 3), 208, 236);
        Node t("Item" + N(static_cast<int>(i) + 1), r);
        t.With(Sliced("panel_dark", true)).With(Button());
        std::vector<PurchaseCatalogue::Shown> shown = PurchaseCatalogue::Contents(IapStatus::BuyItem, b.coin);
        // Double gold (coin 10) and the removal of ads have pictures of their own, so they are
        // tested first. Otherwise the first thing the item gives lends its picture, and the test
        // for an empty list guards shown[0].
        std::string icon = b.coin == 10 ? "badge_x2" : b.coin == PurchaseCatalogue::REMOVE_ADS ? "icon_ad" : shown.empty() ? "" : RewardKinds::Sprite(shown[0].kind);
        t.Add(TitleText("Title", Rect{{0, 1}, {1, 1}, {0, -8}, {-16, 40}, {0.5f, 1}}, b.title, 26));
        t.Add(Node("Icon", At(0, 14, 104, 104)).With(Keep(Image(icon))));
        // Boosters and tickets show how many; double gold and no ads speak for themselves.
        if (!shown.empty() && b.coin != 10 && b.coin != PurchaseCatalogue::REMOVE_ADS)
            t.Add(AmountText("Amount", At(50, -30, 100, 34), shown[0].kind, shown[0].amount, 28));
        t.Add(PriceBar(Rect{{0, 0}, {1, 0}, {0, 10}, {-20, 56}, {0.5f, 0}}));
        // Items with a coin from 0 to 16, both included, can be on sale. The same flag adds the
        // badge and the fields that point to it, so the two must stay under one condition.
        bool sale = b.coin >= 0 && b.coin <= 16;
        if (sale) t.Add(SaleBadge(At(60, 60, 110, 40)));
        t.With(ShopButtonFields(d, b, path, sale, false));
        items.Add(t);
    }
    root.Add(items.Inactive());

    // Packs: the shop's versions of the sale packs, each on sale on its day.
    Node packs("Packs", At(0, -95, 680, 740));
    // At most twelve packs, in two columns and six rows. For i = 3 that is the right column and
    // the second row: x = 168, y = 305 - 122 = 183.
    for (size_t i = 0; i < d.packs.size() && i < 12; ++i) {
        const StoreDesign::Button& b = d.packs[i];
        std::string path = "Packs/Pack" + N(static_cast<int>(i) + 1);
        Rect r = At(i % 2 == 0 ? -168.0f : 168.0f, 305.0f - 122.0f * static_cast<float>(i / 2), 330, 116);
        Node t("Pack" + N(static_cast<int>(i) + 1), r);
        t.With(Sliced("panel_dark", true)).With(Button());
        t.Add(TitleText("Title", Rect{{0, 1}, {1, 1}, {0, -4}, {-24, 34}, {0.5f, 1}}, b.title, 26, GOLD, "MiddleLeft"));
        // The width passed at the end, 330 - 130 = 200, repeats what the rect works out to in a
        // tile 330 wide. If the tile or the margin changes, both have to follow, or the icons will
        // run under the price.
        t.Add(Contents("Contents", Rect{{0, 0}, {1, 0}, {-60, 4}, {-130, 76}, {0.5f, 0}}, PurchaseCatalogue::Contents(IapStatus::BuyItem, b.coin), 38, 330 - 130));
        t.Add(PriceBar(Rect{{1, 0}, {1, 0}, {-62, 36}, {108, 56}}));
        t.Add(SaleBadge(Rect{{1, 1}, {1, 1}, {-56, 4}, {104, 28}}));
        // Packs have the sale fields without a condition, and so the badge above is added to each
        // of them.
        t.With(ShopButtonFields(d, b, path, true, false));
        packs.Add(t);
    }
    root.Add(packs.Inactive());

    Node cards("Cards", At(0, -505, 260, 64));
    cards.With(Sliced("button_blue", true)).With(Button({Call("", "ClickGoCard")}));
    cards.Add(Label("title_cards", 30, "", Fill(6), true));
    root.Add(cards);
    return root.Json();
}

// ---------------------------------------------------------------- offers

// The two prices of an offer: the normal one struck through above, the price paid below.
void AddPrices(Node& pack, float y) {
    // The three names are fixed, because SalePopup and BestSalePack refer to them. The strike
    // starts hidden; the texts are empty until the offer's component fills them.
    pack.Add(Value("Normal", At(0, y + 40, 300, 44), 32, "MiddleCenter", PALE, true));
    pack.Add(Node("Strike", At(0, y + 40, 190, 5)).With(Image("ui_white", false, "#ff5d5dd0")).Inactive());
    pack.Add(Value("Paid", At(0, y - 6, 340, 56), 46, "MiddleCenter", GOLD, true).With(DarkOutline()));
}

// Builds a hidden panel for each of the 17 pack types. Position in packRefs, number in the name
// and packType are the same value, so the order of the design's sale packs decides which sku
// belongs to which type.
J SalePopup(const StoreDesign& d) {
    const float w = 660, h = 900;
    J packRefs = J::array();
    Node packs("Packs", Fill());
    for (int type = 0; type < 17; ++type) {
        std::string path = "Packs/Pack" + N(type);
        const std::string& sku = d.salePacks[static_cast<size_t>(type)];
        Node pack("Pack" + N(type), At(0, -40, 620, 720));
        // A type without a sku is a doubling offer: it shows a large icon with the x2 badge and
        // gets neither contents nor prices. Type 10 is the one for gold; other types without a sku
        // are shown as crystals.
        bool doubling = sku.empty();
        pack.Add(Node("Rays", At(0, 150, 520, 520)).With(Image("fx_rays", false, "#ffffff60")));
        J controller = {{"type", "InappSaleController"}, {"btnBuy", Ref(path + "/Buy")}, {"sku", sku}, {"packType", type}};
        if (doubling) {
            pack.Add(Node("Icon", At(-70, 170, 200, 200)).With(Keep(Image(RewardKinds::Sprite(type == 10 ? 1 : 2)))));
            pack.Add(Node("Double", At(90, 190, 150, 150)).With(Image("badge_x2")));
            pack.Add(Node("About", At(0, 10, 560, 90)).With(Fit(Text("", 34, "MiddleCenter", true, "#ffffff"), 16)).With(Localized(type == 10 ? "msg_double_gold" : "msg_get_crestals")));
        } else {
            std::vector<PurchaseCatalogue::Shown> shown = PurchaseCatalogue::Contents(IapStatus::Sale, type);
            // Up to three items fit at 150, since 150 * 3.6 = 540 of 600. Four would need 726, so
            // from there on the icons are 96, at which even five take about 584. No width is
            // passed to Contents, so it does not shrink them itself.
            float icon = shown.size() > 3 ? 96 : 150;
            pack.Add(Contents("Contents", At(0, 160, 600, icon * 1.5f), shown, icon));
            AddPrices(pack, -90);
            // Here the pack's own sku is the price paid, and the product with "sale" added is the
            // normal price above it. BestSalePack assigns the two texts the other way round.
            controller["textTrue"] = Ref(path + "/Paid");
            controller["textSale"] = Ref(path + "/Normal");
            controller["truePrice"] = d.PriceText(sku);
            controller["salePrice"] = d.PriceText(sku + "sale");
            controller["lineSale"] = Ref(path + "/Strike");
        }
        pack.Add(LabelButton("Buy", At(0, -262, 300, 100), "button_green", "btn_buy", 40));
        // Calls the controller on this same pack, so the path must be the pack's own.
        pack.Add(LabelButton("More", At(0, -340, 220, 56), "button_blue", "btn_shop", 26, {Call(path, "GoInapp", 1)}));
        // Attached after the branch, when the price fields are in the controller or have been left
        // out for a doubling offer.
        pack.With(controller);
        packs.Add(pack.Inactive());
        packRefs.push_back(Ref(path));
    }
    // The root is created after the loop because it takes the finished list of references. The
    // order of the Add calls that follow sets what lies over what.
    Node root = PopupRoot("DialogSaleItem", w, h, {{"pack", packRefs}, {"close", Ref("Close")}, {"txtCountdown", Ref("Countdown")}, {"txtSale", Ref("BuyNow")}});
    root.Add(Node("Ribbon", Rect{{0.5f, 1}, {0.5f, 1}, {0, 0}, {560, 120}}).With(Sliced("ribbon_gold")));
    root.Add(Value("Countdown", Rect{{0.5f, 1}, {0.5f, 1}, {0, -8}, {480, 84}}, 44, "MiddleCenter", "#3a2200", true));
    root.Add(packs);
    root.Add(Value("BuyNow", At(0, -225, 300, 40), 28, "MiddleCenter", PALE, true));
    root.Add(CloseButton(w, h));
    return root.Json();
}

// One panel of the best-sale popup. `name` has to be the name under "Packs" by which BestSalePopup
// refers to it, and `season` is passed on to the catalogue so that it can give the seasonal
// contents for the type.
Node BestSalePack(const StoreDesign& d, const StoreDesign::BestSalePack& b, const std::string& name, bool season) {
    std::string path = "Packs/" + name;
    Node pack(name, At(0, -30, 620, 700));
    pack.Add(Node("Rays", At(0, 130, 520, 520)).With(Image("fx_rays", false, "#ffe08a60")));
    std::vector<PurchaseCatalogue::Shown> shown = PurchaseCatalogue::Contents(IapStatus::BestSale, b.type, season);
    pack.Add(Contents("Contents", At(0, 150, 600, 230), shown, 150));
    AddPrices(pack, -90);
    pack.Add(LabelButton("Buy", At(0, -250, 300, 100), "button_green", "btn_buy", 40));
    // The sku is the normal price, written into the struck-through line, and skuSale is the price
    // paid. This is the reverse of SalePopup, so fields should not be copied from one to the
    // other.
    pack.With({{"type", "InappBestSale"}, {"btnBuy", Ref(path + "/Buy")}, {"sku", b.sku}, {"skuSale", b.skuSale}, {"packType", b.type},
               {"textTrue", Ref(path + "/Normal")}, {"textSale", Ref(path + "/Paid")}, {"truePrice", d.PriceText(b.sku)},
               {"salePrice", d.PriceText(b.skuSale)}});
    return pack.Inactive();
}

J BestSalePopup(const StoreDesign& d) {
    const float w = 660, h = 900;
    Node packs("Packs", Fill());
    J refs = J::array();
    // Names count from 1 and the list from 0. The panel's packType comes from the design's type
    // and not from its place in the list.
    for (size_t i = 0; i < d.bestSale.size(); ++i) {
        packs.Add(BestSalePack(d, d.bestSale[i], "Pack" + N(static_cast<int>(i) + 1), false));
        refs.push_back(Ref("Packs/Pack" + N(static_cast<int>(i) + 1)));
    }
    // The seasonal pack stands beside the others but is not in listPack; the popup reaches it
    // through packFriday.
    packs.Add(BestSalePack(d, d.bestSaleSeason, "Season", true));
    Node root = PopupRoot("UIBestSale", w, h, {{"listPack", refs}, {"btnClose", Ref("Close")}, {"txtTimeSale", Ref("Time")}, {"packFriday", Ref("Packs/Season")}});
    root.Add(Node("Ribbon", Rect{{0.5f, 1}, {0.5f, 1}, {0, 0}, {560, 120}}).With(Sliced("ribbon_gold")));
    root.Add(Node("Title", Rect{{0.5f, 1}, {0.5f, 1}, {0, -10}, {480, 70}}).With(Fit(Text("", 44, "MiddleCenter", true, "#3a2200"), 20)).With(Localized("title_best_sale")));
    Node time("Clock", At(0, 300, 300, 56));
    time.With(Sliced("panel_dark"));
    time.Add(Node("Icon", At(-120, 0, 40, 40)).With(Keep(Image("icon_clock"))));
    root.Add(time);
    root.Add(Value("Time", At(20, 300, 240, 50), 34, "MiddleCenter", "#ffffff", true));
    root.Add(packs);
    root.Add(CloseButton(w, h));
    return root.Json();
}

// Shows the four starter packs below one another, each row with its own component for price and
// purchase state.
J StarterPackList(const StoreDesign& d) {
    const float w = 660, h = 1040;
    Node list("Packs", At(0, -40, 640, 880));
    J refs = J::array();
    // Packs count from 1 in the names, in the catalogue and in the component's index, while the
    // design's list counts from 0, hence the i - 1 below.
    for (int i = 1; i <= 4; ++i) {
        std::string path = "Packs/Pack" + N(i);
        // Rows are 206 high in steps of 218, so the four centres lie at 330, 112, -106 and -324.
        Node row("Pack" + N(i), At(0, 330.0f - 218.0f * (i - 1), 630, 206));
        row.With(Sliced("panel_dark"));
        row.Add(Node("Number", At(-280, 60, 56, 56)).With(Sliced("button_round")).Add(Node("Text", Fill()).With(Text(N(i), 32, "MiddleCenter", true, GOLD))));
        row.Add(Contents("Contents", At(-70, 0, 440, 180), PurchaseCatalogue::Contents(IapStatus::StartPack, i), 86));
        Node buy("Buy", At(230, -30, 150, 80));
        buy.With(Sliced("button_green", true)).With(Button());
        buy.Add(Value("Price", Fill(6), 32, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
        row.Add(buy);
        row.Add(Node("Sale", At(230, 50, 150, 44)).With(Sliced("ribbon_red")).Add(Node("Text", Fill(4)).With(Fit(Text("", 26, "MiddleCenter", true, "#ffffff"), 12)).With(Localized("txt_buy_now"))));
        // Lies in the same place as the price button and the sale ribbon and starts hidden; the
        // component has references to all three so that it can swap them.
        Node bought("Bought", At(230, 0, 180, 100));
        bought.Add(Node("Text", Fill()).With(Fit(Text("", 34, "MiddleCenter", true, "#5dff7a"), 16)).With(Localized("title_unlock")));
        row.Add(bought.Inactive());
        // strPriceDefault is the price from the design, and txtPrice is the text on the button,
        // which is left empty here.
        row.With({{"type", "UIElementStartpack"}, {"btnBuy", Ref(path + "/Buy")}, {"iconBuyed", Ref(path + "/Bought")}, {"iconSale", Ref(path + "/Sale")},
                  {"txtPrice", Ref(path + "/Buy/Price")}, {"index", i}, {"strPriceDefault", d.PriceText(d.starterPacks[static_cast<size_t>(i - 1)])},
                  {"sku", d.starterPacks[static_cast<size_t>(i - 1)]}});
        list.Add(row);
        refs.push_back(Ref(path));
    }
    Node root = PopupRoot("StartPackController", w, h, {{"listPack", refs}, {"btnClose", Ref("Close")}});
    root.Add(Title("btn_starter_pack"));
    root.Add(CloseButton(w, h));
    root.Add(list);
    return root.Json();
}

// Offers one starter pack at a time. The four panels lie on top of one another and start hidden,
// and a single Buy button and badge serve them all.
J StarterPackRecommendation(const StoreDesign& d) {
    const float w = 620, h = 820;
    Node packs("Packs", Fill());
    // Parallel lists: entry k of each belongs to the same pack. The list of percentages below has
    // to stay four long and in the same order.
    J refs = J::array(), skus = J::array(), prices = J::array(), was = J::array();
    for (int i = 1; i <= 4; ++i) {
        std::string path = "Packs/Pack" + N(i);
        Node pack("Pack" + N(i), At(0, 20, 600, 560));
        pack.Add(Node("Rays", At(0, 120, 460, 460)).With(Image("fx_rays", false, "#ffffff50")));
        pack.Add(Contents("Contents", At(0, 120, 580, 200), PurchaseCatalogue::Contents(IapStatus::StartPack, i), 110));
        pack.Add(Value("Was", At(0, -70, 260, 44), 32, "MiddleCenter", PALE, true));
        pack.Add(Node("Strike", At(0, -70, 170, 5)).With(Image("ui_white", false, "#ff5d5dd0")));
        pack.Add(Value("Price", At(0, -125, 320, 60), 48, "MiddleCenter", GOLD, true).With(DarkOutline()));
        packs.Add(pack.Inactive());
        refs.push_back(Ref(path));
        skus.push_back(d.starterPacks[static_cast<size_t>(i - 1)]);
        prices.push_back(Ref(path + "/Price"));
        was.push_back(Ref(path + "/Was"));
    }
    // The percentages are fixed texts here and are not worked out from the design's prices, so a
    // change of price may call for a change here.
    Node root = PopupRoot("UIRecommendStartpack", w, h,
                          {{"listPercentSale", J::array({"-80%", "-67%", "-60%", "-60%"})}, {"txtSale", Ref("Badge/Text")}, {"btnClose", Ref("Close")},
                           {"btnBuy", Ref("Buy")}, {"listPack", refs}, {"listSkuPack", skus}, {"listTxtSku", prices}, {"listTxtSkuSale", was}});
    root.Add(Title("btn_starter_pack"));
    root.Add(packs);
    root.Add(Node("Badge", At(200, 260, 130, 130)).With(Image("badge_dot", false, "#e63946")).Add(Node("Text", Fill(16)).With(Fit(Text("", 40, "MiddleCenter", true, "#ffffff"), 16))));
    root.Add(LabelButton("Buy", At(0, -300, 300, 100), "button_green", "btn_buy", 40));
    root.Add(CloseButton(w, h));
    return root.Json();
}

// The list of offers is part of the popup's data, so no product from the store design is involved.
// One picture, one name and one price are filled with the chosen entry.
J LiveOpsPopup() {
    const float w = 560, h = 700;
    J list = J::array();
    // The offers are the ships' skins, in the hangar's order.
    for (const SkinLook& skin : Skins()) list.push_back({{"_name", skin.name}, {"_avatar", SkinSprite(skin)}});
    Node root = PopupRoot("UILiveOps", w, h, {{"price", Ref("Price/Text")}, {"avatar", Ref("Avatar")}, {"name", Ref("Name")}, {"btnClose", Ref("Close")},
                                             {"listLiveOps", list}});
    root.Add(Title("txt_liveopsBuy"));
    root.Add(Node("Rays", At(0, 90, 420, 420)).With(Image("fx_rays", false, "#b388ff60")));
    // The picture is that of the first entry in the list, skin 1 of ship 1, until another one is
    // set.
    root.Add(Node("Avatar", At(0, 90, 240, 240)).With(Keep(Image("ship1_body_2"))));
    root.Add(Value("Name", At(0, -90, 480, 56), 40, "MiddleCenter", GOLD, true));
    Node price("Price", At(0, -160, 240, 56));
    price.Add(Node("Icon", At(-90, 0, 48, 48)).With(Keep(Image(RewardKinds::Sprite(2)))));
    price.Add(Node("Text", At(20, 0, 180, 50)).With(Fit(Text("", 30, "MiddleCenter", true, "#ffffff"), 14)).With(Localized("btn_buy")));
    root.Add(price);
    root.Add(LabelButton("Buy", At(0, -250, 280, 96), "button_green", "btn_buy", 38, {Call("", "BuyLiveOps")}));
    root.Add(CloseButton(w, h));
    return root.Json();
}

// Three panels, one for each tier, share a single Buy button whose price text is filled at run
// time. The panels start hidden, and their node names are the names of the component's fields.
J SubscriptionPopup(const StoreDesign& d) {
    const float w = 640, h = 900;
    struct Tier {
        const char* name;
        const char* title;
        std::vector<PurchaseCatalogue::Shown> once, daily;
        const char* colour;
    };
    // Each pair is a kind and an amount: {1, 6000} is 6,000 gold and {2, 25} is 25 crystals. These
    // lists are written out here and not read from PurchaseCatalogue, so a change in what a
    // subscription gives has to be repeated in this table.
    const Tier tiers[3] = {{"Golden", "txt_goldsub", {{1, 6000}}, {{1, 1000}, {3, 1}, {4, 1}}, "#ffd23f"},
                           {"Crystal", "txt_crystalsub", {{2, 25}}, {{2, 5}, {7, 1}, {5, 1}}, "#b388ff"},
                           {"Legendary", "txt_legendarysub", {{25, 10}}, {{24, 1}, {25, 1}, {6, 1}}, "#ff8c42"}};
    // The design's order decides the tier: the first subscription is golden, the second crystal
    // and the third legendary.
    Node root = PopupRoot("UiSubscription", w, h,
                          {{"skuGolden", d.subscriptions[0]}, {"skuCrystal", d.subscriptions[1]}, {"skuLegendary", d.subscriptions[2]},
                           {"Golden", Ref("Golden")}, {"Crystal", Ref("Crystal")}, {"Legendary", Ref("Legendary")}, {"btnClose", Ref("Close")},
                           {"btnBuy", Ref("Buy")}, {"priceSubscription", Ref("Buy/Price")}});
    for (const Tier& t : tiers) {
        Node panel(t.name, At(0, 60, 600, 680));
        panel.Add(Node("Ribbon", At(0, 290, 540, 100)).With(Sliced("ribbon_gold", false, t.colour)));
        panel.Add(Node("Title", At(0, 294, 480, 70)).With(Fit(Text("", 40, "MiddleCenter", true, "#2a1a00"), 18)).With(Localized(t.title)));
        panel.Add(Node("Once", At(0, 200, 560, 44)).With(Fit(Text("", 30, "MiddleCenter", true, PALE), 14)).With(Localized("txt_sub_once")));
        panel.Add(Contents("OnceItems", At(0, 110, 560, 150), t.once, 100));
        panel.Add(Node("Daily", At(0, 0, 560, 44)).With(Fit(Text("", 30, "MiddleCenter", true, PALE), 14)).With(Localized("txt_sub_daily")));
        panel.Add(Contents("DailyItems", At(0, -100, 560, 150), t.daily, 100));
        root.Add(panel.Inactive());
    }
    Node buy("Buy", At(0, -330, 300, 100));
    buy.With(Sliced("button_green", true)).With(Button());
    buy.Add(Value("Price", Fill(8), 40, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    root.Add(buy);
    root.Add(CloseButton(w, h));
    return root.Json();
}

// ---------------------------------------------------------------- VIP

// What each VIP level's page lists: the perks of that level.
const std::vector<std::vector<const char*>>& VipPerks() {
    // Row 0 is level 1. There have to be twelve rows, as VipScene reads one for each level from 1
    // to 12 without checking.
    static const std::vector<std::vector<const char*>> perks = {
            {"msg_gain_vp_every_spent", "msg_receive_gold_daily"},
            {"msg_receive_gold_daily", "msg_get_spin"},
            {"msg_receive_gold_daily", "msg_get_spin", "msg_increase_reward_limit_by_crystal"},
            {"msg_revice_more_crystal_daily", "msg_get_spin", "msg_increase_reward_limit_by_crystal"},
            {"msg_revice_more_crystal_daily", "msg_get_more_chance_revive_crystal", "msg_bonus_gold_boss_kille"},
            {"msg_revice_more_crystal_daily", "msg_get_more_chance_revive_crystal", "msg_reduce_cost_spin"},
            {"msg_double_daily_reward", "msg_get_more_chance_revive_crystal", "msg_reduce_cost_spin"},
            {"msg_double_daily_reward", "msg_get_more_crystal_achievenment", "msg_get_free_bomb"},
            {"msg_double_daily_reward", "msg_get_free_bomb", "msg_get_free_shield"},
            {"msg_double_rewards_daily_tasks", "msg_get_free_shield", "msg_get_free_super_booster"},
            {"msg_double_rewards_daily_tasks", "msg_get_free_super_booster", "msg_free_choose_ship"},
            {"msg_double_rewards_daily_tasks", "msg_free_choose_ship", "msg_get_more_chance_revive_crystal", "msg_vip_feature"}};
    return perks;
}

// A whole scene and not a template, so its paths start with the canvas's name. The pages and
// reward panels are built for all twelve levels and start hidden; the VipController is a separate
// object that gets them as ordered lists.
J VipScene() {
    const std::string C = "Canvas/";
    Node canvas = Canvas("Canvas");
    canvas.Add(Background());
    Node header("Header", At(0, 440, 680, 160));
    header.With(Sliced("panel_purple"));
    header.Add(Node("Badge", At(-250, 0, 130, 130)).With(Keep(Image("vip_badge_0"))));
    header.Add(Node("Title", At(60, 30, 420, 90)).With(Keep(Image("vip_title_1"))));
    Node bar("Bar", At(60, -38, 420, 40));
    bar.With(Sliced("bar_bg"));
    // The bar is a picture of full width of which a share is drawn, starting at 0; progressVip
    // lets the controller set it.
    bar.Add(Node("Fill", Fill(4)).With({{"type", "Image"}, {"sprite", "bar_fill_gold"}, {"imageType", "Filled"}, {"fillMethod", "Horizontal"},
                                        {"fillAmount", 0}, {"catchesPointer", false}}));
    bar.Add(Value("Progress", Fill(), 26, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
    header.Add(bar);
    header.Add(RoundButton("Help", At(300, -38, 64, 64), "icon_help"));
    canvas.Add(header);
    canvas.Add(Value("Required", At(0, 335, 660, 44), 28, "MiddleCenter", PALE, true));

    J pages = J::array(), rewards = J::array();
    Node pageArea("Pages", At(0, 25, 600, 440));
    // Levels count from 1, while the list of pages and the perk table count from 0, so level 1 is
    // entry 0 in both.
    for (int level = 1; level <= 12; ++level) {
        Node page("Page" + N(level), Fill());
        page.With(Sliced("panel"));
        page.Add(Node("Ribbon", Rect{{0.5f, 1}, {0.5f, 1}, {0, 10}, {380, 90}}).With(Sliced("ribbon_gold")));
        page.Add(Node("Title", Rect{{0.5f, 1}, {0.5f, 1}, {0, 6}, {320, 60}}).With(Fit(Text("", 40, "MiddleCenter", true, "#3a2200"), 20)).With(Localized("title_benefit")));
        const std::vector<const char*>& perks = VipPerks()[static_cast<size_t>(level - 1)];
        for (size_t i = 0; i < perks.size(); ++i) {
            // Lines start at 110 and go down by 80. The longest list has four perks and ends at
            // -130, which still lies inside the page of 440; a sixth line would not.
            Node line("Perk" + N(static_cast<int>(i) + 1), At(0, 110.0f - 80.0f * static_cast<float>(i), 560, 70));
            line.Add(Node("Mark", At(-255, 0, 40, 40)).With(Keep(Image("icon_star"))));
            line.Add(Node("Text", Rect{{0, 0}, {1, 1}, {30, 0}, {-70, 0}}).With(Fit(Text("", 30, "MiddleLeft", true, "#ffffff"), 14)).With(Localized(perks[i])));
            page.Add(line);
        }
        pageArea.Add(page.Inactive());
        pages.push_back(Ref(C + "Pages/Page" + N(level)));
    }
    canvas.Add(pageArea);
    canvas.Add(Node("NextLevel", At(0, -165, 300, 44)).With(Sliced("ribbon_red")).Add(Node("Text", Fill(4)).With(Fit(Text("", 26, "MiddleCenter", true, "#ffffff"), 12)).With(Localized("txt_vip_next"))).Inactive());
    Node prev = RoundButton("Previous", At(-325, 25, 70, 70), "icon_arrow");
    // The same arrow picture serves both directions; the negative scale mirrors it to point left.
    prev.scaleX = -1;
    canvas.Add(prev);
    canvas.Add(RoundButton("Next", At(325, 25, 70, 70), "icon_arrow"));

    Node rewardArea("Rewards", At(0, -320, 600, 260));
    for (int level = 1; level <= 12; ++level) {
        std::string path = C + "Rewards/Reward" + N(level);
        Node panel("Reward" + N(level), Fill());
        panel.With(Sliced("panel_dark"));
        panel.Add(Node("Title", At(-150, 95, 260, 44)).With(Fit(Text("", 30, "MiddleLeft", true, GOLD), 14)).With(Localized("title_reward")));
        const VipRewards::Row& row = VipRewards::TABLE[static_cast<size_t>(level - 1)];
        // Both rewards of the level come from VipRewards::TABLE. At an icon size of 96 an amount
        // of 0 is written as "unlocked".
        panel.Add(Contents("Items", At(-120, -10, 320, 170), {{row.kindA, row.amountA}, {row.kindB, row.amountB}}, 96));
        Node claim("Claim", At(190, -10, 180, 90));
        claim.With(Sliced("button_green", true)).With(Button());
        claim.Add(Value("Label", Fill(6), 34, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
        // The component sits on the button it refers to. vipIndex is the level itself, from 1 to
        // 12, and not a position in a list.
        claim.With({{"type", "CollectVip"}, {"btnClaim", Ref(path + "/Claim")}, {"txtClaim", Ref(path + "/Claim/Label")}, {"vipIndex", level}});
        panel.Add(claim);
        // An amount of 0 in the second reward means an unlocked card, the same reading as in
        // AmountText. Those levels get an extra button to the cards, whose call goes to the
        // CollectVip on the claim button.
        bool card = row.amountB == 0;
        if (card) panel.Add(LabelButton("Cards", At(190, 85, 180, 56), "button_blue", "title_cards", 26, {Call(path + "/Claim", "ClickGoCard")}));
        rewardArea.Add(panel.Inactive());
        rewards.push_back(Ref(path));
    }
    canvas.Add(rewardArea);
    // The shop's crystal tab, from the VIP screen.
    canvas.Add(LabelButton("Shop", At(0, -520, 300, 84), "button_purple", "btn_shop", 34, {Call("VipController", "ClickForDetail")}));

    J badges = J::array(), titles = J::array();
    // There are thirteen badges, with one for level 0, but twelve titles starting at level 1. So a
    // level is its own index among the badges and one more than its index among the titles.
    for (int v = 0; v <= 12; ++v) badges.push_back("vip_badge_" + N(v));
    for (int v = 1; v <= 12; ++v) titles.push_back("vip_title_" + N(v));
    J vip = {{"type", "VipController"},
             {"_contentVip", pages},
             {"titleVip", Ref(C + "Header/Title")},
             {"imgVip", Ref(C + "Header/Badge")},
             {"sprVipTop", badges},
             {"listSprVip", titles},
             {"sprClaim", J::array({"button_gray", "button_green", "button_blue"})},
             {"next", Ref(C + "Next")},
             {"previous", Ref(C + "Previous")},
             {"helpBtn", Ref(C + "Header/Help")},
             {"progressVip", Ref(C + "Header/Bar/Fill")},
             {"requied", Ref(C + "Required")},
             {"txtProgress", Ref(C + "Header/Bar/Progress")},
             {"lineVip", Ref(C + "NextLevel")},
             {"listReward", rewards}};
    J controller = {{"name", "VipController"}, {"components", J::array({vip})}};
    // The shared top bar comes in as a template, and the controller is an object of its own beside
    // the canvas, which is why its references begin with "Canvas/".
    return Scene("Vip", {CameraObject(), canvas.Json(), {{"template", "TopBar"}}, controller, BackKey(1).Json()});
}

J VipHelpPopup() {
    const float w = 600, h = 560;
    // The product id is written out and not taken from the store design, so renaming that product
    // means changing it here as well.
    Node root = PopupRoot("UIDialogHelpVip", w, h, {{"btnOk", Ref("Ok")}, {"txtContent1", Ref("Content1")}, {"txtContent2", Ref("Content2")},
                                                   {"skuInapp", "cobaltvortex.starterpack2"}});
    root.Add(Title("msg_vip_feature"));
    root.Add(Value("Content1", At(0, 80, 520, 120), 32, "MiddleCenter", "#ffffff", true));
    root.Add(Value("Content2", At(0, -50, 520, 120), 32, "MiddleCenter", GOLD, true));
    root.Add(LabelButton("Ok", At(0, -200, 240, 90), "button_green", "btn_ok", 38));
    return root.Json();
}

// Has no close button, so the player leaves it through Ok or Detail. Both buttons are passed by
// reference and carry no calls.
J VipPointPopup() {
    const float w = 560, h = 480;
    Node root = PopupRoot("DialogGetVipPoint", w, h, {{"btnOk", Ref("Ok")}, {"btnDetail", Ref("Detail")}, {"txtGetPoint", Ref("Points")}, {"txtVip", Ref("Vip")}});
    root.Add(Node("Badge", At(0, 120, 120, 120)).With(Keep(Image("vip_badge_1"))));
    root.Add(Value("Points", At(0, 10, 500, 70), 36, "MiddleCenter", "#ffffff", true));
    root.Add(Value("Vip", At(0, -60, 300, 56), 40, "MiddleCenter", GOLD, true));
    root.Add(LabelButton("Ok", At(-120, -170, 200, 86), "button_green", "btn_ok", 36));
    root.Add(LabelButton("Detail", At(120, -170, 200, 86), "button_blue", "btn_view", 36));
    return root.Json();
}

// ---------------------------------------------------------------- gifts

// The gift screen's tables: the icons of the award list's 20 items, the 25 special items of the
// second set (card levels: the value stored under the card's key) and the 40 of the third (keys
// set to 1: ships, wingmen, skins, cards, double gold).
J GiftSet1() {
    // The position of a row is its index in the award list, so the order must not change: seven
    // rewards, then ships 1 to 10 in their own look, then three more, 20 in all.
    J rows = J::array();
    const char* const sprites[7] = {"reward_gold", "reward_power", "reward_crystal", "reward_super", "reward_life", "reward_bomb", "reward_shield"};
    for (const char* sprite : sprites) rows.push_back({{"_sprite", sprite}});
    for (int ship = 1; ship <= 10; ++ship) rows.push_back({{"_sprite", "ship" + N(ship) + "_body"}});
    for (const char* sprite : {"reward_piece", "reward_chest", "reward_chest_epic"}) rows.push_back({{"_sprite", sprite}});
    return rows;
}

// One card as the two gift sets need it: `titles` is the start of a text key that gets a tier
// added, while `name` is a complete key used without a level.
struct GiftCard {
    const char* key;
    const char* titles;
    const char* icon;
    const char* name;
};
// The cards with a title per level, their icons and their names.
const GiftCard GIFT_CARDS[8] = {{"CardSheildTime", "title_sheildTime", "reward_card_shield", "card_shield_time"},
                                {"CardTimeSuper", "title_super_time", "reward_card_super_time", "card_super_time"},
                                {"CardDamage", "title_damage", "reward_card_damage", "card_damage"},
                                {"CardPower", "title_power_up", "reward_card_power", "card_power_up"},
                                {"CardSnowBullet", "title_bullet_slow", "reward_card_slow_bullet", "card_bullet_slow"},
                                {"CardSnowEnemy", "title_slowdown", "reward_card_slow_bullet", "card_slowdown"},
                                {"CardBombDamage", "title_bombDamage", "reward_bomb", "card_bomb_damage"},
                                {"CardLuckyShip", "title_lucky_ship", "reward_ship4", "card_lucky_ship"}};

J GiftSet2() {
    J rows = J::array();
    // Some tier keys were written with a typing slip; they are the keys the texts have.
    auto tier = [](const std::string& titles, int level) {
        // The three titles take "silve" at level 2, so "title_damage" gives "title_damage_silve"
        // but "title_power_up" gives "title_power_up_silver". Correcting the spelling here alone
        // would break the link to the texts.
        bool slip = titles == "title_damage" || titles == "title_slowdown" || titles == "title_bullet_slow";
        // Indexed by the level itself, which is why the first entry is empty. The loop below asks
        // for levels 2 to 4.
        const char* names[5] = {"", "bronze", slip ? "silve" : "silver", "gold", "platium"};
        return titles + "_" + names[level];
    };
    // The level is the outer loop: first the eight cards at level 2, then at 3, then at 4. Card c
    // at level n is row (n - 2) * 8 + c, so CardPower (c = 3) at level 3 is row 11.
    for (int level = 2; level <= 4; ++level)
        for (const GiftCard& c : GIFT_CARDS)
            rows.push_back({{"_sprite_boder", "card_frame_" + N(level)}, {"_sprite_Ìnor", c.icon}, {"name", tier(c.titles, level)},
                            {"nameindex", c.key}, {"index", level}});
    // Row 24, the last. This card has no tiers, so it appears once, with the frame of level 4 and
    // its plain name.
    rows.push_back({{"_sprite_boder", "card_frame_4"}, {"_sprite_Ìnor", "reward_card_quest_drop"}, {"name", "card_quest_drop"},
                    {"nameindex", "CardQuestDrop"}, {"index", 4}});
    return rows;
}

J GiftSet3() {
    J rows = J::array();
    static const char* const SHIPS[7] = {"Thunder Blade", "Light Phantom", "Sound Breaker", "Phantom Assassin", "Pirate King", "Terminator", "Legend"};
    // Starts at ship 4, so the name is found at ship - 4. Ship 9 is stored under a key of another
    // form, "SpaceShipNew9", while ship 8 has "SpaceShip8".
    for (int ship = 4; ship <= 10; ++ship)
        rows.push_back({{"_sprite", "ship" + N(ship) + "_body"}, {"name", SHIPS[ship - 4]},
                        {"nameindex", ship == 9 ? std::string("SpaceShipNew9") : "SpaceShip" + N(ship)}});
    static const char* const WINGMEN[7] = {"Alien Mercenacy", "Bot ERA-7", "Rush Fighter", "Death Light", "Thunder Spirit", "NEO Frost", "Titan Wings"};
    // The wingmen share one picture and differ by name and key.
    for (int n = 1; n <= 7; ++n) rows.push_back({{"_sprite", "reward_drone_ticket"}, {"name", WINGMEN[n - 1]}, {"nameindex", "MiniShip" + N(n)}});
    // The key joins both numbers without a separator: ship 1 with skin 2 is "Skin12", while its
    // picture is "ship1_body_3".
    for (const SkinLook& skin : Skins())
        rows.push_back({{"_sprite", SkinSprite(skin)}, {"name", skin.name}, {"nameindex", "Skin" + N(skin.ship) + N(skin.skin)}});
    // Every card once, the two that have no levels before the lucky ship.
    auto card = [&rows](const char* key, const char* name, const char* icon) { rows.push_back({{"_sprite", icon}, {"name", name}, {"nameindex", key}}); };
    for (int i = 0; i < 7; ++i) card(GIFT_CARDS[i].key, GIFT_CARDS[i].name, GIFT_CARDS[i].icon);
    card("CardDroneTime", "card_drone_time", "reward_card_drone_time");
    card("CardQuestDrop", "card_quest_drop", "reward_card_quest_drop");
    card(GIFT_CARDS[7].key, GIFT_CARDS[7].name, GIFT_CARDS[7].icon);
    rows.push_back({{"_sprite", "badge_x2"}, {"name", "title_double_gold"}, {"nameindex", "x2Gold"}});
    return rows;
}

// One screen for the three gift sets: a row of three entries with icon and amount, and below it
// two places for a single item, Second and Third. The tables of all three sets travel with the
// component.
J GiftScreen() {
    const float w = 640, h = 820;
    J data = J::array(), sprites = J::array();
    Node entries("Entries", At(0, 140, 560, 200));
    // data and sprites are parallel lists: entry k holds the amount and the icon of the same place
    // in the row.
    for (int i = 1; i <= 3; ++i) {
        Node e("Entry" + N(i), At(-190.0f + 190.0f * (i - 1), 0, 170, 190));
        e.Add(Node("Frame", At(0, 20, 140, 140)).With(Sliced("frame")));
        e.Add(Node("Icon", At(0, 20, 110, 110)).With(Keep(Image(RewardKinds::Sprite(1)))).Scaled(0.8f));
        e.Add(Value("Amount", At(0, -72, 170, 44), 34, "MiddleCenter", "#ffffff", true).With(DarkOutline()));
        entries.Add(e);
        data.push_back(Ref("Entries/Entry" + N(i) + "/Amount"));
        sprites.push_back(Ref("Entries/Entry" + N(i) + "/Icon"));
    }
    Node root = PopupRoot("ManagerGift", w, h,
                          {{"_set1", GiftSet1()}, {"_set2", GiftSet2()}, {"_set3", GiftSet3()}, {"Tit", Ref("Tit")}, {"data1", data},
                           {"sprite1", sprites}, {"khung", Ref("Second/Frame")}, {"nhan", Ref("Second/Picture")}, {"Ten", Ref("Second/Name")},
                           {"anh", Ref("Third/Picture")}, {"Ten_set3", Ref("Third/Name")}, {"btnOk", Ref("Ok")}});
    root.Add(Title("title_rewards"));
    root.Add(Value("Tit", At(0, 280, 560, 56), 36, "MiddleCenter", "#ffffff", true));
    root.Add(entries);
    // The frame and the picture start hidden and the name empty, so this place shows nothing until
    // it is filled. The frame comes first in order to lie behind the picture.
    Node second("Second", At(-140, -110, 260, 240));
    second.Add(Node("Frame", At(0, 20, 116, 170)).Scaled(1.0f).With(Image("card_frame_2")).Inactive());
    second.Add(Node("Picture", At(0, 20, 96, 96)).With(Image("reward_card_power")).Inactive());
    second.Add(Value("Name", At(0, -100, 260, 44), 26, "MiddleCenter", GOLD, true));
    root.Add(second);
    Node third("Third", At(140, -110, 260, 240));
    // A ship's or item's picture without a frame, hidden at the start like its neighbour.
    third.Add(Node("Picture", At(0, 20, 140, 140)).With(Image("ship4_body")).Scaled(0.8f).Inactive());
    third.Add(Value("Name", At(0, -100, 260, 44), 26, "MiddleCenter", GOLD, true));
    root.Add(third);
    root.Add(LabelButton("Ok", At(0, -320, 240, 90), "button_green", "btn_ok", 38));
    return root.Json();
}

J GiftCodePopup() {
    const float w = 580, h = 520;
    // FillText and the input field's placeholder both lead to the hint. The error text starts
    // hidden and is reached through TextEr.
    Node root = PopupRoot("UIDialogGiftCode", w, h,
                          {{"btnClose", Ref("Close")}, {"TextEr", Ref("Error")}, {"FillText", Ref("Input/Hint")}, {"_InputFiled", Ref("Input")}});
    root.Add(Title("btn_gift_code"));
    Node input("Input", At(0, 60, 480, 90));
    input.With(Sliced("panel_dark", true)).With({{"type", "InputField"}, {"textComponent", Ref("Input/Text")}, {"placeholder", Ref("Input/Hint")}, {"characterLimit", 32}});
    input.Add(Value("Text", Fill(14), 40, "MiddleCenter", "#ffffff", true));
    input.Add(Node("Hint", Fill(14)).With(Fit(Text("", 30, "MiddleCenter", false, PALE), 14)).With(Localized("txt_enter_gift_code")));
    root.Add(input);
    root.Add(Node("Error", At(0, -40, 500, 60)).With(Fit(Text("", 30, "MiddleCenter", true, "#ff8a7a"), 14)).Inactive());
    // The call goes to the popup's root, which holds the UIDialogGiftCode component.
    root.Add(LabelButton("Ok", At(0, -160, 240, 90), "button_green", "btn_ok", 38, {Call("", "checkcode")}));
    root.Add(CloseButton(w, h));
    return root.Json();
}

J FirstGiftCodePopup() {
    const float w = 520, h = 420;
    // The component needs no references, so an empty object is passed; the close button calls it
    // directly.
    Node root = PopupRoot("UIFirstOpenGiftCode", w, h, J::object());
    root.Add(Title("btn_gift_code"));
    root.Add(Node("Icon", At(0, 20, 150, 150)).With(Keep(Image(RewardKinds::Sprite(25)))));
    root.Add(CloseButton(w, h, {Call("", "OnCloseClick")}));
    return root.Json();
}

} // namespace

// Call it with a design that ReadStoreDesign has accepted. Returns false, with the reasons in the
// log, when a screen would sell a product the design does not list.
bool EconomyFiles(const StoreDesign& d, std::map<std::string, std::string>& files, std::vector<std::string>& log) {
    std::vector<std::string> sold;
    // Shop buttons are added without a test for an empty sku. As the design has no product with an
    // empty id, such a button makes the check fail.
    for (const std::vector<StoreDesign::Button>* tab : {&d.coins, &d.packs, &d.items, &d.crystals})
        for (const StoreDesign::Button& b : *tab) sold.push_back(b.sku);
    // An empty sku is allowed here, because it marks a doubling offer, which sells nothing itself.
    for (const std::string& sku : d.salePacks)
        if (!sku.empty()) sold.push_back(sku);
    for (const StoreDesign::BestSalePack& b : d.bestSale) sold.push_back(b.sku);
    sold.push_back(d.bestSaleSeason.sku);
    sold.insert(sold.end(), d.starterPacks.begin(), d.starterPacks.end());
    sold.insert(sold.end(), d.subscriptions.begin(), d.subscriptions.end());
    // Stands before the first write, so after a failure the map of files is unchanged.
    if (!CheckSold(d, sold, log)) return false;
    files["data/StoreCatalogue.json"] = StoreCatalogueText(d);
    files["templates/InAppManager.json"] = FileText(InAppManagerTemplate(d));
    files["templates/UIRewardAll.json"] = FileText(RewardPopup());
    files["templates/Popups/DialogInapp.json"] = FileText(ShopPopup(d));
    files["templates/Popups/DialogSaleItem.json"] = FileText(SalePopup(d));
    files["templates/Popups/UIBestSale.json"] = FileText(BestSalePopup(d));
    files["templates/Popups/StartPackController.json"] = FileText(StarterPackList(d));
    files["templates/Popups/UIRecommendStartpack.json"] = FileText(StarterPackRecommendation(d));
    files["templates/Popups/UILiveOps.json"] = FileText(LiveOpsPopup());
    files["templates/Popups/UiSubscription.json"] = FileText(SubscriptionPopup(d));
    // The VIP screen is stored as a scene, unlike its neighbours, which are templates opened over
    // another screen.
    files["scenes/Vip.json"] = FileText(VipScene());
    files["templates/Popups/UIDialogHelpVip.json"] = FileText(VipHelpPopup());
    files["templates/Popups/DialogGetVipPoint.json"] = FileText(VipPointPopup());
    files["templates/Popups/ManagerGift.json"] = FileText(GiftScreen());
    files["templates/Popups/UIDialogGiftCode.json"] = FileText(GiftCodePopup());
    files["templates/Popups/UIFirstOpenGiftCode.json"] = FileText(FirstGiftCodePopup());
    return true;
}

} // namespace screengen
