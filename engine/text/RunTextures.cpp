/*
 * Caches one texture per drawn run, keyed by renderer, font choice, size, outline, script and
 * text. A hit moves to the front of the recency list; a miss is rendered, uploaded and stored, and
 * then entries leave from the back until the limits hold. The map, the list and the byte total
 * describe the same entries, so code that adds or removes one must update all three.
 */
#include "engine/text/RunTextures.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/text/FontSet.h"

#include <SDL.h>

namespace engine::text {

namespace {
EngineState<RunTextures> cache;
}

RunTextures& RunTextures::Get() { return cache.get(); }

// Renderers hand their textures back before they go, so these belong to live ones.
RunTextures::~RunTextures() { Release(nullptr); }

const RunTextures::Entry& RunTextures::Find(SDL_Renderer* renderer, const LayoutRun& run, int outline) {
    std::string key;
    key.reserve(run.utf8.size() + 48);
    key += std::to_string(reinterpret_cast<uintptr_t>(renderer));
    key += ':' + std::to_string(run.face) + ':' + std::to_string(run.variant) + ':' + std::to_string(run.px) + ':' +
           std::to_string(outline) + ':' + std::to_string(static_cast<int>(run.script)) + '\x1f';
    key += run.utf8;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.entry;
    }
    Entry entry;
    if (SDL_Surface* surface = FontSet::Get().Render(run.face, run.variant, run.px, outline, run.script, run.utf8)) {
        entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            entry.width = surface->w;
            entry.height = surface->h;
            // Counted as four bytes per pixel, so 200 by 40 adds 32000. Evict and Release subtract
            // by the same formula, which keeps the total exact.
            bytes_ += static_cast<size_t>(surface->w) * surface->h * 4;
        } else {
            Log::ErrorOnce(std::string("text: cannot make a texture for a run: ") + SDL_GetError());
        }
        SDL_FreeSurface(surface);
    }
    lru_.push_front(key);
    auto& slot = entries_[key];
    // Stored even without a texture, so a failed run is not rendered again while its entry lives.
    // The list iterator stays valid when other entries move or go.
    slot = {entry, renderer, lru_.begin()};
    Evict();
    // The reference points into the map, so it holds only until a later Find or Release drops this
    // entry.
    return entries_.find(lru_.front())->second.entry;
}

void RunTextures::Evict() {
    // The newest entry (front) always stays: it is about to be drawn.
    while ((entries_.size() > MAX_ENTRIES || bytes_ > MAX_BYTES) && lru_.size() > 1) {
        auto it = entries_.find(lru_.back());
        if (it->second.entry.texture) {
            bytes_ -= static_cast<size_t>(it->second.entry.width) * it->second.entry.height * 4;
            SDL_DestroyTexture(it->second.entry.texture);
        }
        entries_.erase(it);
        lru_.pop_back();
    }
}

void RunTextures::Release(SDL_Renderer* renderer) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (renderer && it->second.renderer != renderer) { ++it; continue; }
        if (it->second.entry.texture) {
            bytes_ -= static_cast<size_t>(it->second.entry.width) * it->second.entry.height * 4;
            SDL_DestroyTexture(it->second.entry.texture);
        }
        lru_.erase(it->second.lru);
        it = entries_.erase(it);
    }
}

} // namespace engine::text
