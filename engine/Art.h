#pragma once
// Art: every sprite name maps to a recipe in resources/art (shapes, gradients, outlines, glyphs)
// drawn once into an image at start. The game only ever names sprites; this says how big they are.
#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct SpriteInfo {
    std::string name;
    int width = 0, height = 0;   // pixels
    float pixelsPerUnit = 100;   // world size = pixels / pixelsPerUnit
    Vec2 pivot{0.5f, 0.5f};      // 0..1 from the lower left
    float border[4] = {0, 0, 0, 0}; // left, bottom, right, top in pixels (nine-slice images)
    Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

namespace Art {
// Reads the recipes: the game's own (resources/art) and, when the data folder is another one, its
// art/ folder on top. Called on first use, and again when the data folder changes.
bool Load();
// Changes whenever the recipes are read again (a sprite found before may be gone): what was found
// in one generation holds while it lasts. Never 0.
uint64_t Generation();
// The sprite of this name, or null (logged once) when no recipe has it.
const SpriteInfo* Find(const std::string& name);
std::vector<std::string> Names();
// The pixels of a sprite (drawn on first use and kept).
SDL_Surface* Surface(const std::string& name);
// A texture for the renderer in use (made on first use and kept until the renderer goes).
SDL_Texture* Texture(SDL_Renderer* renderer, const std::string& name);
void ReleaseTextures();
// Forgets the textures made for one renderer (call before destroying it).
void ReleaseTextures(SDL_Renderer* renderer);
// What went wrong drawing this sprite's recipe (drawn now if it was not yet); empty when all is well.
std::vector<std::string> Problems(const std::string& name);
// Whether a recipe of this name exists (no error is logged when it does not).
bool Has(const std::string& name);
} // namespace Art

} // namespace engine
