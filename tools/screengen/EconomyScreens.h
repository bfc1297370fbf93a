#pragma once
// The store and the economy's screens: the local store's catalogue and the product list of the
// store's manager from the store design (store.json), the reward popup, the shop and its offers,
// the VIP scene, the subscriptions and the gift screens.
#include "tools/screengen/UiJson.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace screengen {

struct StoreDesign {
    struct Product {
        std::string id;
        double price = 0;
        std::string title;
        std::string description;
        bool available = true;
    };
    // A product button: its catalogue number, its product and its title (a text key, or a name).
    struct Button {
        int coin = 0;
        std::string sku;
        std::string title;
    };
    struct BestSalePack {
        int type = 0;
        std::string sku, skuSale;
    };
    std::string currency = "USD";
    std::vector<Product> products;
    // The shop's tabs.
    std::vector<Button> coins, packs, items, crystals;
    // The sale popup's 17 packs by type (empty: a free doubling offer).
    std::vector<std::string> salePacks;
    std::vector<BestSalePack> bestSale;
    BestSalePack bestSaleSeason;
    std::vector<std::string> starterPacks;
    // Golden, crystal, legendary.
    std::vector<std::string> subscriptions;

    const Product* Find(const std::string& id) const;
    // The price text a button shows for a product: its price in dollars ("1.99$").
    std::string PriceText(const std::string& id) const;
};

// Reads and checks the design: 115 products, the game's 32 last, every id once.
bool ReadStoreDesign(const std::filesystem::path& file, StoreDesign& d, std::vector<std::string>& log);
// Checks that every product the screens buy is in the design.
bool CheckSold(const StoreDesign& d, const std::vector<std::string>& sold, std::vector<std::string>& log);

// Relative path under resources/ -> file text; false when the screens sell a product the design
// does not list.
bool EconomyFiles(const StoreDesign& d, std::map<std::string, std::string>& files, std::vector<std::string>& log);

// Objects one key a line, arrays of plain values on one line.
std::string FileText(const J& j);

} // namespace screengen
