/*
 * Lays out, measures, fits and draws styled text on top of the font set, the layout builder and
 * the run textures. Measuring, fitting and drawing turn a style into LayoutParams through
 * ParamsFor and ask one cache for the layout, so equal text with equal parameters is not laid out
 * again while its entry lasts. Best fit keeps its chosen sizes in a second map beside it. Draw
 * picks the size, places each line by the alignment and copies the runs' textures, outlines first.
 */
#include "engine/Text.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/text/FontSet.h"
#include "engine/text/RichText.h"
#include "engine/text/RunTextures.h"
#include "engine/text/TextLayout.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <memory>
#include <unordered_map>

namespace engine::TextEngine {
namespace {

using text::FontSet;
using text::Layout;
using text::LayoutParams;

constexpr size_t MAX_LAYOUTS = 512;
constexpr size_t MAX_FITS = 4096;

// Layouts by key, with the keys also in a list from most to least recently used. Each map entry
// holds the iterator of its list node, so the two must change together.
class LayoutCache {
public:
    std::shared_ptr<const Layout> Get(const std::string& s, const LayoutParams& p) {
        std::string key = Key(s, p);
        auto it = map_.find(key);
        if (it != map_.end()) {
            // Splicing moves the node to the front without invalidating the iterator stored in the
            // map.
            lru_.splice(lru_.begin(), lru_, it->second.second);
            return it->second.first;
        }
        auto layout = std::make_shared<const Layout>(text::BuildLayout(s, p));
        lru_.push_front(key);
        map_[key] = {layout, lru_.begin()};
        // The new key is at the front, so eviction from the back never takes the layout just
        // built. Callers still holding an evicted layout keep it alive through their shared
        // pointer.
        while (map_.size() > MAX_LAYOUTS) {
            map_.erase(lru_.back());
            lru_.pop_back();
        }
        return layout;
    }
    void Clear() { map_.clear(); lru_.clear(); }
    size_t Size() const { return map_.size(); }

    // Every parameter that ParamsFor sets must appear here, or texts that differ only in that one
    // would share a layout. The font generation keeps layouts of another generation from being
    // found.
    static std::string Key(const std::string& s, const LayoutParams& p) {
        char head[160];
        std::snprintf(head, sizeof head, "%d|%g|%g|%d%d%d|%g|%g|%d|", FontSet::Get().Generation(), p.fontSize, p.sizeScale,
                      p.bold, p.italic, p.rich, p.lineSpacing, p.pixelScale, p.wrapWidth);
        return head + s;
    }

private:
    std::unordered_map<std::string, std::pair<std::shared_ptr<const Layout>, std::list<std::string>::iterator>> map_;
    std::list<std::string> lru_;
};

struct Caches {
    LayoutCache layouts;
    std::unordered_map<std::string, float> fits;
};
EngineState<Caches> caches;

LayoutCache& Layouts() { return caches->layouts; }
std::unordered_map<std::string, float>& Fits() { return caches->fits; }

// Keeps the style's own size as the base and gives the wanted size as a factor: a style of 32
// shown at 24 has sizeScale 0.75. Without a positive style size the wanted size becomes the base,
// with factor 1.
LayoutParams ParamsFor(const TextStyle& style, float size, float pixelScale, int wrapWidth) {
    LayoutParams p;
    p.fontSize = style.fontSize > 0 ? style.fontSize : size;
    p.sizeScale = p.fontSize > 0 ? size / p.fontSize : 1;
    p.bold = style.bold;
    p.italic = style.italic;
    p.rich = style.richText;
    p.lineSpacing = style.lineSpacing;
    p.pixelScale = pixelScale;
    p.wrapWidth = wrapWidth;
    return p;
}

// Returns 0 for no wrapping, so a positive width below one pixel is raised to 1. The small
// addition absorbs float error: 199.9995 wraps at 200, not 199.
int WrapPixels(float width) { return width > 0 ? std::max(1, static_cast<int>(std::floor(width + 1e-3f))) : 0; }

// Clamped before the conversion, so a colour above 1 saturates at 255 and cannot wrap around.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

} // namespace

bool Init() { return FontSet::Get().Init(); }

void Shutdown() {
    text::RunTextures::Get().Release(nullptr);
    Layouts().Clear();
    Fits().clear();
    FontSet::Get().Shutdown();
}

bool Ready() { return FontSet::Get().Init(); }

void StartWithoutFonts() {
    text::RunTextures::Get().Release(nullptr);
    Layouts().Clear();
    Fits().clear();
    FontSet::Get().StartEmpty();
}

void SetLanguage(const std::string& language) {
    FontSet::Get().SetLanguage(language);
    // Sizes chosen with the former language's glyphs may not suit the new ones.
    Fits().clear();
}

void ReleaseTextures(SDL_Renderer* renderer) { text::RunTextures::Get().Release(renderer); }

CacheStats Stats() {
    return {text::RunTextures::Get().Count(), text::RunTextures::Get().Bytes(), Layouts().Size()};
}

Vec2 Measure(const std::string& s, const TextStyle& style, float wrapWidth) {
    if (s.empty()) return {};
    auto layout = Layouts().Get(s, ParamsFor(style, style.fontSize, 1, style.wrap ? WrapPixels(wrapWidth) : 0));
    return {static_cast<float>(layout->width), static_cast<float>(layout->height)};
}

int LineCount(const std::string& s, const TextStyle& style, float wrapWidth) {
    if (s.empty()) return 0;
    return static_cast<int>(Layouts().Get(s, ParamsFor(style, style.fontSize, 1, style.wrap ? WrapPixels(wrapWidth) : 0))->lines.size());
}

namespace {
// Compares in pixels with half a pixel of slack: a 100 by 40 rectangle at scale 2 admits a layout
// up to 200.5 by 80.5. A layout that had to break a word is refused even when its box is small
// enough, which sends best fit to a smaller size.
bool FitsAtScale(const std::string& s, const TextStyle& style, float size, Vec2 rectSize, float pixelScale) {
    const float limitW = rectSize.x * pixelScale + 0.5f, limitH = rectSize.y * pixelScale + 0.5f;
    const int wrap = style.wrap ? WrapPixels(rectSize.x * pixelScale) : 0;
    auto layout = Layouts().Get(s, ParamsFor(style, size, pixelScale, wrap));
    return layout->width <= limitW && layout->height <= limitH && !layout->brokeWords;
}
} // namespace

bool FitsAt(const std::string& s, const TextStyle& style, float size, Vec2 rectSize) {
    return s.empty() || FitsAtScale(s, style, size, rectSize, 1);
}

float FitSizeAt(const std::string& s, const TextStyle& style, Vec2 rectSize, float pixelScale) {
    float maxSize = std::floor(std::max(style.maxSize, 1.0f));
    // The bounds become whole sizes inside the style's range: 10.5 to 40.7 gives 11 to 40. A
    // minimum above the maximum is lowered to it.
    float minSize = std::min(std::ceil(std::max(style.minSize, 1.0f)), maxSize);
    if (s.empty() || pixelScale <= 0) return maxSize;
    char head[160];
    std::snprintf(head, sizeof head, "%d|%g|%g|%g|%g|%g|%g|%g|%d%d%d%d|", FontSet::Get().Generation(), style.fontSize, minSize,
                  maxSize, style.lineSpacing, rectSize.x, rectSize.y, pixelScale, style.bold, style.italic, style.richText, style.wrap);
    std::string key = head + s;
    auto& fits = Fits();
    if (auto it = fits.find(key); it != fits.end()) return it->second;

    auto fitsAt = [&](float size) { return FitsAtScale(s, style, size, rectSize, pixelScale); };
    // The largest whole size that fits; the smallest allowed when none does.
    float chosen = minSize;
    // Binary search, which relies on smaller sizes fitting whenever a larger one does. From 10 to
    // 40 it tries 25 first, then goes on in 26 to 40 if that fits or 10 to 24 if not, so at most
    // five of the 31 sizes are tried.
    int lo = static_cast<int>(minSize), hi = static_cast<int>(maxSize);
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fitsAt(static_cast<float>(mid))) { chosen = static_cast<float>(mid); lo = mid + 1; }
        else hi = mid - 1;
    }
    // No order of use is kept here, so a full map is emptied whole and sizes are searched again on
    // demand.
    if (fits.size() >= MAX_FITS) fits.clear();
    fits[key] = chosen;
    return chosen;
}

float FitSize(const std::string& s, const TextStyle& style, Vec2 rectSize) { return FitSizeAt(s, style, rectSize, 1); }

std::string StripTags(const std::string& s) { return text::StripRichTags(s); }

bool HasAllGlyphs(const std::string& s) {
    FontSet& fonts = FontSet::Get();
    fonts.Init();
    for (char32_t cp : text::DecodeUtf8(s)) {
        if (cp == '\n' || text::IsInvisible(cp) || text::IsSpace(cp)) continue;
        // The replacement character U+FFFD counts as missing even when a font has a glyph for it.
        if (cp == 0xFFFD || fonts.FaceFor(cp) < 0) return false;
    }
    return true;
}

void Draw(SDL_Renderer* renderer, const TextBlock& block, float x, float y, float width, float height, float pixelScale) {
    // Written as a negated test so that a NaN scale is turned away too.
    if (!renderer || block.text.empty() || !(pixelScale > 0)) return;
    if (!FontSet::Get().Init()) return; // reported once by the font set
    const TextStyle& style = block.style;
    // Best fit works in the style's units, so the pixel rectangle is divided by the scale: 300
    // pixels at 1.5 are 200 units.
    float size = style.bestFit ? FitSizeAt(block.text, style, {width / pixelScale, height / pixelScale}, pixelScale) : style.fontSize;
    if (size * pixelScale < 1) return;
    // With best fit this normally finds the layout already built while fitting, as the tolerance
    // in WrapPixels evens out the division and multiplication of the width.
    auto layout = Layouts().Get(block.text, ParamsFor(style, size, pixelScale, style.wrap ? WrapPixels(width) : 0));

    float top = y;
    switch (style.align) {
    case TextAlign::MiddleLeft: case TextAlign::MiddleCenter: case TextAlign::MiddleRight:
        top = y + (height - static_cast<float>(layout->height)) / 2; break;
    case TextAlign::LowerLeft: case TextAlign::LowerCenter: case TextAlign::LowerRight:
        top = y + height - static_cast<float>(layout->height); break;
    default: break;
    }
    // Depends on TextAlign listing three columns per row: LowerCenter is 7, and 7 % 3 is 1.
    int column = static_cast<int>(style.align) % 3; // 0 left, 1 centre, 2 right

    const float alpha = block.alpha * style.color.a;
    // A thin outline is kept at one pixel at least: width 0.3 at scale 1 would round to 0.
    const int outline = style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * pixelScale))) : 0;
    const bool drawOutline = outline > 0 && style.outlineColor.a * alpha > 0;
    auto& textures = text::RunTextures::Get();
    auto& fonts = FontSet::Get();

    // Pass 0 draws the outlines of all lines and pass 1 the fills, so no outline covers a
    // neighbour's fill.
    for (int pass = drawOutline ? 0 : 1; pass < 2; ++pass) {
        const int o = pass == 0 ? outline : 0;
        for (const auto& line : layout->lines) {
            float left = x;
            if (column == 1) left = x + (width - static_cast<float>(line.width)) / 2;
            else if (column == 2) left = x + width - static_cast<float>(line.width);
            int baseline = static_cast<int>(std::lround(top)) + line.baseline;
            int lineLeft = static_cast<int>(std::lround(left));
            for (const auto& run : line.runs) {
                if (run.face < 0) continue;
                Color c;
                if (pass == 0) {
                    c = style.outlineColor;
                    c.a *= alpha;
                } else {
                    const auto& span = layout->styles[run.style];
                    // The style's own alpha is taken out because `alpha` already contains it; 0.5
                    // would otherwise count twice and give 0.25.
                    c = span.hasColor ? span.color : style.color.WithAlpha(1);
                    c.a *= alpha;
                }
                if (c.a <= 0) continue;
                const auto& entry = textures.Find(renderer, run, o);
                if (!entry.texture) continue;
                // Subtracting each font's ascent puts runs of different fonts on one baseline. The
                // outline texture starts `o` pixels further left and up, to surround the fill.
                SDL_Rect dst{lineLeft + run.x - o, baseline - fonts.Ascent(run.face, run.variant, run.px) - o, entry.width, entry.height};
                // SDL keeps these modulations on the texture, so they are set anew before each
                // copy.
                SDL_SetTextureColorMod(entry.texture, Byte(c.r), Byte(c.g), Byte(c.b));
                SDL_SetTextureAlphaMod(entry.texture, Byte(c.a));
                SDL_RenderCopy(renderer, entry.texture, nullptr, &dst);
            }
        }
    }
}

} // namespace engine::TextEngine
