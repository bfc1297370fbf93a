/*
 * Turns three JSON feeds into campaigns, offers and awards, and passes them to the global state,
 * the rental keeper or the caller. Read fetches the text, a Parse function runs ReadList over one
 * named list, and the entries are then tried in feed order, so their order is their priority.
 * Without a text the consumer stops early, while a damaged entry costs only itself. The ids of
 * awards already given are kept as a JSON list in one preference, which NextAward reads and
 * MarkAwardGiven extends; an award that is granted but not marked is offered again.
 */
#include "economy/OfferFeeds.h"

#include "core/GameSettings.h"
#include "core/TimeFromToGoogle.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

using engine::Json;
using engine::Prefs;
using engine::data::Get;
using engine::data::Require;

namespace OfferFeeds {
namespace {

constexpr const char* PREF_AWARDS_GIVEN = "AwardsGiven";

// A preference key an offer may name: letters, digits and '_', at most 40 of them.
bool PlainKey(const std::string& key) {
    // The empty key needs its own test, because all_of is true for an empty range.
    if (key.empty() || key.size() > 40) return false;
    // The cast is needed because isalnum is undefined for negative values, which a signed char
    // holds for bytes above 127.
    return std::all_of(key.begin(), key.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Each entry of the list under `member`, read by `read`; an entry that breaks the rules is left
// out with its reason.
template <typename T, typename F> std::vector<T> ReadList(const std::string& text, const std::string& file, const char* member, F read) {
    std::vector<T> out;
    std::optional<Json> root = engine::Resources::ParseJson(text, file);
    if (!root) return out;
    // The member is indexed only once the root is known to be an object that has it, so the lookup
    // neither fails nor adds an empty member.
    if (!root->is_object() || !root->contains(member) || !(*root)[member].is_array()) {
        engine::Log::Error("{}: a feed is an object with a list '{}'", file, member);
        return out;
    }
    const Json& list = (*root)[member];
    for (size_t i = 0; i < list.size(); ++i) {
        T entry{};
        // An entry joins the list only if its whole read succeeds. If the second of three entries
        // lacks a required value, entries 0 and 2 are returned and the log names entry 1.
        if (engine::ReadChecked(file, *root, [&] { entry = read(list[i]); })) out.push_back(std::move(entry));
        else engine::Log::Error("{}: entry {} is left out", file, i);
    }
    return out;
}

// A set of an award: the JSON text the award's handler parses, given as an object or as text.
std::string SetText(const Json& entry, const char* member) {
    auto it = entry.find(member);
    if (it == entry.end() || it->is_null()) return "{}";
    // Text is passed on as it stands, without parsing it here. A value that is neither text nor an
    // object, such as a number, throws below and costs the whole award.
    if (it->is_string()) return it->get<std::string>();
    if (it->is_object()) return it->dump();
    throw engine::DataError(entry, member, "expected an object");
}

// A preference that is missing, does not parse or is not a list gives an empty set, so no award
// counts as given.
std::set<std::string> Given() {
    std::set<std::string> given;
    std::optional<Json> list = engine::Resources::ParseJson(Prefs::GetString(PREF_AWARDS_GIVEN, "[]"), PREF_AWARDS_GIVEN);
    if (list && list->is_array())
        for (const Json& id : *list)
            if (id.is_string()) given.insert(id.get<std::string>());
    return given;
}

} // namespace

std::optional<std::string> Read(const std::string& feed) {
    std::string folder = GameSettings::Get(GameSettings::OFFER_FEEDS);
    if (folder.empty()) return engine::Resources::LoadText(feed);
    std::ifstream in(folder + "/" + feed + ".json", std::ios::binary);
    // Once a folder is named there is no falling back to the shipped file.
    if (!in) {
        engine::Log::Error("offer feeds: {}/{}.json cannot be read", folder, feed);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<BestSaleCampaign> ParseBestSale(const std::string& text, const std::string& file) {
    return ReadList<BestSaleCampaign>(text, file, "campaigns", [](const Json& j) {
        BestSaleCampaign c;
        c.data.type = Require<int>(j, "type");
        if (c.data.type < 1 || c.data.type > 6) throw engine::DataError(j, "type", "a best-sale pack is 1 to 6");
        c.data.totalDaySale = Get<int>(j, "totalDaySale", 1);
        if (c.data.totalDaySale < 1 || c.data.totalDaySale > 60) throw engine::DataError(j, "totalDaySale", "a campaign lasts 1 to 60 days");
        c.data.outOfDate = Get(j, "outOfDate", "");
        c.data.typeDevice = Get<int>(j, "typeDevice", 0);
        int64_t ms = Require<int64_t>(j, "startMs");
        // The range is checked before the conversion; the upper bound is the last second of the
        // year 9999.
        if (ms < 0 || ms > 253'402'300'799'000) throw engine::DataError(j, "startMs", "not a possible time");
        c.start = ItemManager::ConvertTimestampToUTCtime(ms);
        return c;
    });
}

std::vector<LiveOps> ParseLiveOps(const std::string& text, const std::string& file) {
    return ReadList<LiveOps>(text, file, "offers", [](const Json& j) {
        LiveOps o;
        o.id = Require<int>(j, "id");
        if (o.id < 1 || o.id > 100) throw engine::DataError(j, "id", "an offer number is 1 to 100");
        o.reference = Require<std::string>(j, "reference");
        o.referenceShip = Require<std::string>(j, "referenceShip");
        if (!PlainKey(o.reference)) throw engine::DataError(j, "reference", "not a key the game keeps");
        if (!PlainKey(o.referenceShip)) throw engine::DataError(j, "referenceShip", "not a key the game keeps");
        o.price = Require<int>(j, "price");
        if (o.price < 1 || o.price > 100000) throw engine::DataError(j, "price", "a price is 1 to 100000 crystals");
        return o;
    });
}

std::vector<AwardEntry> ParseAwards(const std::string& text, const std::string& file) {
    return ReadList<AwardEntry>(text, file, "awards", [](const Json& j) {
        AwardEntry a;
        a.id = Require<std::string>(j, "id");
        if (!PlainKey(a.id)) throw engine::DataError(j, "id", "an award id is letters, digits and '_'");
        a.award.Tit = Get(j, "Tit", "");
        a.award.Set1 = SetText(j, "Set1");
        a.award.Set2 = SetText(j, "Set2");
        a.award.Set3 = SetText(j, "Set3");
        return a;
    });
}

void ApplyBestSale() {
    // Cleared before the feed is read, so that an unreadable feed or one with no running campaign
    // also ends an earlier campaign.
    GAMESTATE::isBestSale = false;
    std::optional<std::string> text = Read(BEST_SALE);
    if (!text) return;
    engine::DateTime now = TimeFromToGoogle::UtcNow();
    for (const BestSaleCampaign& c : ParseBestSale(*text, std::string(BEST_SALE) + ".json")) {
        // The end is exclusive: a start of 1 March 00:00 with totalDaySale 2 runs until just
        // before 3 March 00:00.
        if (now < c.start || now >= c.start.AddDays(c.data.totalDaySale)) continue;
        GAMESTATE::isBestSale = true;
        GAMESTATE::dataBestSale = c.data;
        GAMESTATE::timeStartBestSaleInDevice = c.start;
        ItemManager::packBestSaling = c.data.type;
        return;
    }
}

void OfferLiveOps() {
    std::optional<std::string> text = Read(LIVE_OPS);
    if (!text) return;
    Rentmanager* keeper = Rentmanager::Instance();
    for (const LiveOps& offer : ParseLiveOps(*text, std::string(LIVE_OPS) + ".json")) {
        keeper->HandleLiveOps(offer);
        if (GAMESTATE::hasLiveOps) return;
    }
}

std::optional<AwardEntry> NextAward() {
    std::optional<std::string> text = Read(AWARDS);
    if (!text) return std::nullopt;
    std::set<std::string> given = Given();
    // Nothing is marked here, so a repeated call returns the same award until MarkAwardGiven
    // stores its id.
    for (AwardEntry& a : ParseAwards(*text, std::string(AWARDS) + ".json"))
        if (!given.count(a.id)) return a;
    return std::nullopt;
}

void MarkAwardGiven(const std::string& id) {
    std::set<std::string> given = Given();
    // The set holds an id once, so marking an award twice changes nothing; the stored list comes
    // out sorted by id.
    given.insert(id);
    Json list = Json::array();
    for (const std::string& g : given) list.push_back(g);
    Prefs::SetString(PREF_AWARDS_GIVEN, list.dump());
}

} // namespace OfferFeeds
