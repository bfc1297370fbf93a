// An object template: parsed, instantiated with the game's components, and run for a few frames.
#include "FuzzSetup.h"

#include "engine/Instantiate.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    auto json = engine::Resources::ParseJson(fuzz::Text(data, size), "templates/Fuzz.json");
    if (!json) return 0;
    engine::World::Instance().BeginScene("Fuzz");
    engine::Template tmpl{"Fuzz", std::move(*json)};
    engine::Instantiate(&tmpl, nullptr);
    for (int i = 0; i < 3; ++i) engine::World::Instance().Step();
    fuzz::ClearWorld();
    return 0;
}
