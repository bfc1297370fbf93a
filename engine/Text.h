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
// Draws the block inside the destination rectangle given in renderer pixels: (x, y) is its top
// left corner, y down. pixelScale is renderer pixels per unit of the style's sizes: for the
// interface, renderer pixels per logical pixel; for world text, renderer pixels per world unit
// divided by the block's pixelsPerUnit. Colours come from the style (tags may override), times
// the block's alpha. Runs are drawn into textures that are kept, so a static label is cheap.
void Draw(SDL_Renderer* renderer, const TextBlock& block, float x, float y, float width, float height, float pixelScale);

// Whether the text at this size fits the rectangle (in the style's units) without breaking a word;
// with wrapping on, it may take several lines.
bool FitsAt(const std::string& text, const TextStyle& style, float size, Vec2 rectSize);
// The size best fit chooses when drawing at this scale (the rectangle in the style's units).
float FitSizeAt(const std::string& text, const TextStyle& style, Vec2 rectSize, float pixelScale);
// Lines the text takes at the style's size, wrapped at wrapWidth (0 or less: no wrap).
int LineCount(const std::string& text, const TextStyle& style, float wrapWidth);
// The forms of the shared Chinese, Japanese and Korean characters follow the language in use
// ("ja", "zh", "zh-TW", "ko", or the game's names such as "Japanese"); Japanese otherwise.
void SetLanguage(const std::string& language);
// Drops the textures made for this renderer (every renderer when null). Call before destroying a
// renderer: its textures go with it.
void ReleaseTextures(SDL_Renderer* renderer = nullptr);
// Starts with no fonts, as on a machine that has none (measuring then estimates).
void StartWithoutFonts();

struct CacheStats {
    size_t textures = 0;
    size_t textureBytes = 0;
    size_t layouts = 0;
};
CacheStats Stats();

} // namespace engine::TextEngine
