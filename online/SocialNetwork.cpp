/*
 * Keeps one chosen network for each engine context and falls back to the local network while none
 * is chosen.
 */
#include "online/SocialNetwork.h"

#include "online/LocalSocialNetwork.h"

#include "engine/EngineContext.h"

namespace {
engine::EngineState<std::unique_ptr<SocialNetwork>> chosen;
}

SocialNetwork& SocialNetwork::Current() {
    if (SocialNetwork* s = chosen.get().get()) return *s;
    return LocalSocialNetwork::Instance();
}

void SocialNetwork::Use(std::unique_ptr<SocialNetwork> network) { chosen.get() = std::move(network); }
