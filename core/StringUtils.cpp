#include "core/StringUtils.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/StaticReset.h"

#include <cstring>
#include <optional>

namespace {
// Its own stream, seeded from the game's at first use, so a seeded run stays repeatable; a restart
// of the engine seeds it again from the game's stream, as a fresh start would.
std::optional<engine::RandomGenerator> stream;
engine::StaticReset resetStream{engine::StaticReset::Custom, [] { stream.reset(); }};

engine::RandomGenerator& Generator() {
    if (!stream) stream.emplace(engine::Random::Shared().NextUInt());
    return *stream;
}
} // namespace

std::string StringUtils::RandomString(int length) {
    if (length < 0) {
        engine::Log::Error("RandomString of length {}", length);
        return "";
    }
    static const int SIZE = static_cast<int>(std::strlen(ALPHABET));
    std::string out;
    out.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) out += ALPHABET[Generator().Range(0, SIZE)];
    return out;
}
