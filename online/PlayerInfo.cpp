/*
 * Ranks tournament rows by wave and maps their fields to and from JSON, taking missing or oddly
 * typed values as defaults instead of failing.
 */
#include "online/PlayerInfo.h"

#include "engine/DataCheck.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace {
std::string Text(const engine::Json& d, const char* key) {
    auto it = d.find(key);
    if (it == d.end() || it->is_null()) return "";
    // Strings are taken directly because dump would add quotes; an id stored as the number 123
    // becomes "123".
    return it->is_string() ? it->get<std::string>() : it->dump();
}
} // namespace

int PlayerInfo::CompareTo(const UserBase* other) const {
    if (!other) return 1;
    const auto* p = dynamic_cast<const PlayerInfo*>(other);
    if (!p) {
        engine::Log::Error("Object is not a PlayerInfo");
        return 0;
    }
    // Wave 20 against 15 gives -1. Comparing instead of subtracting can't overflow.
    return p->wave < wave ? -1 : (p->wave > wave ? 1 : 0);
}

PlayerInfo PlayerInfo::Parse(const engine::Json& dictionary) {
    PlayerInfo info;
    if (!dictionary.is_object()) return info;
    info.id = Text(dictionary, "id");
    info.nickname = Text(dictionary, "nickname");
    info.maTime = Text(dictionary, "maTime");
    if (auto it = dictionary.find("wave"); it != dictionary.end()) {
        // Both 12 and "12" are accepted; a fraction or any other type leaves the wave at 0.
        if (it->is_number_integer()) info.wave = engine::NumberAs<int>(*it).value_or(0);
        else if (it->is_string()) info.wave = engine::ParseInt32(it->get<std::string>()).value_or(0);
    }
    return info;
}

engine::Json PlayerInfo::ToDictionary() const {
    return engine::Json{{"id", id}, {"nickname", nickname}, {"wave", wave}, {"maTime", maTime}};
}
