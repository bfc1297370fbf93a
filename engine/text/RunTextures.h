#pragma once
// Textures of laid-out runs, kept per renderer and reused while the same words are drawn (static
// labels cost a lookup per run each frame). Bounded by count and by pixels; least recently used go.
#include "engine/text/TextLayout.h"

#include <list>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::text {

class RunTextures {
public:
    static constexpr size_t MAX_ENTRIES = 1024;
    static constexpr size_t MAX_BYTES = 48u << 20;

    struct Entry {
        SDL_Texture* texture = nullptr; // null when the run could not be drawn (not retried)
        int width = 0, height = 0;
    };

    static RunTextures& Get();
    ~RunTextures();
    // The run drawn in white (as an outline of that many pixels when outline > 0).
    const Entry& Find(SDL_Renderer* renderer, const LayoutRun& run, int outline);
    // Drops the textures of one renderer (all when null); call before the renderer is destroyed.
    void Release(SDL_Renderer* renderer);
    size_t Count() const { return entries_.size(); }
    size_t Bytes() const { return bytes_; }

private:
    struct Slot {
        Entry entry;
        SDL_Renderer* renderer;
        std::list<std::string>::iterator lru;
    };
    void Evict();

    std::unordered_map<std::string, Slot> entries_;
    std::list<std::string> lru_;
    size_t bytes_ = 0;
};

} // namespace engine::text
