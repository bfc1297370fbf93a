#pragma once
// Lays a text out in lines of runs (one font, style and script each), in device pixels: rich-text
// spans, a font per character, word wrap (between any two ideographs for Chinese and Japanese, and
// between letter clusters where a word or a Thai phrase is longer than the line).
#include "engine/text/RichText.h"
#include "engine/text/Unicode.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::text {

// Line box and baseline as fractions of the font size.
inline constexpr float LINE_EM = 1.2f;
inline constexpr float ASCENT_EM = 0.92f;

struct LayoutParams {
    float fontSize = 32;    // logical pixels of the block's base style
    float sizeScale = 1;    // best fit: chosen size / style size (applies to <size> tags too)
    bool bold = false;
    bool italic = false;
    bool rich = true;
    float lineSpacing = 1;
    float pixelScale = 1;   // device pixels per logical pixel
    int wrapWidth = 0;      // device pixels; 0 or less: lines break only at newlines
};

struct LayoutRun {
    int face = -1;          // -1: no font (estimated, not drawn)
    int variant = 0;
    int px = 0;
    Script script = Script::Common;
    uint16_t style = 0;
    int x = 0;
    int width = 0;
    std::string utf8;
};

struct LayoutLine {
    std::vector<LayoutRun> runs;
    int top = 0;
    int baseline = 0;       // from the block's top
    int width = 0;
    int height = 0;
};

struct Layout {
    std::vector<LayoutLine> lines;
    std::vector<SpanStyle> styles;
    int width = 0;
    int height = 0;
    bool brokeWords = false;   // a word (spaced, or a Thai dictionary word) had to be split to fit the width
    bool missingGlyphs = false;
};

Layout BuildLayout(const std::string& text, const LayoutParams& params);

} // namespace engine::text
