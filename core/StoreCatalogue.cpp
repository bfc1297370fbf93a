/*
 * Turns the catalogue's JSON text into checked products. Load fetches the shipped text and passes
 * it to Parse, which runs ReadProduct on each entry and drops those that fail or repeat an id.
 */
#include "core/StoreCatalogue.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/Resources.h"

#include <cctype>
#include <cmath>
#include <set>

namespace StoreCatalogue {
namespace {

using engine::Json;
using engine::data::Get;
using engine::data::Require;

// The highest price one product may have: anything above is a typing error in the file.
constexpr double MAX_PRICE = 10000;

// Checks the form only: "USD" passes, "usd" and "US" fail, and a made-up "QQQ" passes too.
bool CurrencyCode(const std::string& code) {
    if (code.size() != 3) return false;
    for (char c : code)
        if (!std::isupper(static_cast<unsigned char>(c))) return false;
    return true;
}

// Throws DataError at the first broken rule, so a product is returned only when every field has
// passed. Title, description and availability are optional; hasReceipt is not read and stays
// false.
StoreProduct ReadProduct(const Json& j) {
    if (!j.is_object()) throw engine::DataError(j, "", "a product is an object");
    StoreProduct p;
    p.id = Require<std::string>(j, "id");
    if (p.id.empty() || p.id.size() > 64) throw engine::DataError(j, "id", "a product id has 1 to 64 characters");
    for (char c : p.id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_')
            throw engine::DataError(j, "id", "a product id holds letters, digits, '.' and '_' only");
    p.price = Require<double>(j, "price");
    // The finite test is needed for NaN, which would pass both range comparisons.
    if (!std::isfinite(p.price) || p.price < 0 || p.price > MAX_PRICE)
        throw engine::DataError(j, "price", "a price lies between 0 and 10000");
    p.priceText = Require<std::string>(j, "priceText");
    if (p.priceText.empty()) throw engine::DataError(j, "priceText", "a price text is not empty");
    p.currencyCode = Require<std::string>(j, "currency");
    if (!CurrencyCode(p.currencyCode)) throw engine::DataError(j, "currency", "a currency is three capital letters");
    p.title = Get(j, "title", "");
    p.description = Get(j, "description", "");
    p.availableToPurchase = Get<bool>(j, "available", true);
    return p;
}

} // namespace

std::optional<std::vector<StoreProduct>> Parse(const std::string& text, const std::string& file) {
    std::optional<Json> root = engine::Resources::ParseJson(text, file);
    if (!root) return std::nullopt;
    if (!root->is_object() || !root->contains("products") || !(*root)["products"].is_array()) {
        engine::Log::Error("{}: a store catalogue is an object with a list of products", file);
        return std::nullopt;
    }
    std::vector<StoreProduct> products;
    std::set<std::string> seen;
    const Json& list = (*root)["products"];
    for (size_t i = 0; i < list.size(); ++i) {
        StoreProduct p;
        bool ok = engine::ReadChecked(file, *root, [&] { p = ReadProduct(list[i]); });
        if (!ok) {
            engine::Log::Error("{}: product {} is left out of the store", file, i);
            continue;
        }
        // An id is recorded only after its entry has passed the checks, so a damaged "gems" does
        // not block a valid "gems" further down.
        if (!seen.insert(p.id).second) {
            engine::Log::Error("{}: product '{}' is listed twice; the first one sells", file, p.id);
            continue;
        }
        products.push_back(std::move(p));
    }
    // May be an empty list, when no entry survived; that differs from nullopt, which means the
    // text was no catalogue.
    return products;
}

std::optional<std::vector<StoreProduct>> Load() {
    // A missing file is reported by the loader.
    std::optional<std::string> text = engine::Resources::LoadText(FILE);
    if (!text) return std::nullopt;
    return Parse(*text, std::string("data/") + FILE + ".json");
}

} // namespace StoreCatalogue
