#include "core/StringUtils.h"

#include "engine/Log.h"
#include "engine/Random.h"

#include <cstring>

namespace {
engine::RandomGenerator& Generator() {
    // Its own stream, seeded from the game's at first use, so a seeded run stays repeatable.
    static engine::RandomGenerator random(engine::Random::Shared().NextUInt());
    return random;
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
