// An art recipe file: every recipe resolved against its bases and drawn.
#include "FuzzSetup.h"

#include "engine/art/Recipe.h"

#include <SDL.h>

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    auto json = engine::Resources::ParseJson(fuzz::Text(data, size), "art/fuzz.json");
    if (!json) return 0;
    engine::art::RecipeBook book;
    book.AddFile(*json, "fuzz.json");
    int drawn = 0;
    for (const std::string& name : book.Names()) {
        if (++drawn > 8) break; // a shipped file holds dozens; a few show every path
        std::string error;
        auto recipe = book.Resolve(name, error);
        if (!recipe) continue;
        try {
            engine::art::InfoOf(*recipe, name);
            std::vector<std::string> problems;
            if (SDL_Surface* s = engine::art::Render(*recipe, problems)) SDL_FreeSurface(s);
        } catch (const std::exception&) {
            // As the game's art does: the error is logged and the sprite has no image.
        }
    }
    return 0;
}
