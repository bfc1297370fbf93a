#pragma once
// The text layer: SDL2_ttf with fonts found through fontconfig, one font per run of characters
// so every language the game speaks renders (Latin, Cyrillic, Thai, Japanese, Chinese, Korean).
#include "engine/TextStyle.h"

#include <string>

struct SDL_Renderer;

namespace engine::TextEngine {

// Starts the font system; false (with a logged error) when no font could be found. Measuring and
// drawing then fall back to an estimate and nothing, never a crash.
bool Init();
void Shutdown();
bool Ready();

// Size in pixels the text takes at the style's size, wrapped at wrapWidth (0 or less: no wrap).
Vec2 Measure(const std::string& text, const TextStyle& style, float wrapWidth);
// The size best fit chooses for this rectangle (between minSize and maxSize).
float FitSize(const std::string& text, const TextStyle& style, Vec2 rectSize);
// The text with rich-text tags removed.
std::string StripTags(const std::string& text);
// Whether every character of the text has a glyph in some installed font.
bool HasAllGlyphs(const std::string& text);
// Draws the block inside the destination rectangle given in renderer pixels.
void Draw(SDL_Renderer* renderer, const TextBlock& block, float x, float y, float width, float height, float pixelScale);

} // namespace engine::TextEngine
