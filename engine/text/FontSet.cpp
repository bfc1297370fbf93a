/*
 * Finds installed fonts, decides which one draws each character, and measures and renders runs of
 * text with SDL_ttf. Faces live in faces_ and are named by their index; chain_ lists those indices
 * in order of preference. FaceFor picks a face for a character, and Width, Ascent and Render then
 * take that index and open the font at the wanted size through Font, which keeps a limited number
 * open. Lookups, open fonts and widths are cached, and Shutdown empties all of it. When no font
 * can be opened, measuring falls back to estimates and rendering returns null.
 */
#include "engine/text/FontSet.h"

#include "engine/StartupClock.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine::text {
namespace {

// Limits for the caches and searches: beyond the first the least recently used font is closed, at
// the second the width cache is emptied whole, and after the third FaceFor stops asking fontconfig
// until the next Shutdown.
constexpr size_t MAX_OPEN_FONTS = 64;
constexpr size_t MAX_WIDTH_ENTRIES = 50000;
constexpr int MAX_FALLBACK_SEARCHES = 512;

const std::vector<std::string> LATIN_FAMILIES = {"Noto Sans", "DejaVu Sans"};
const std::vector<std::string> THAI_FAMILIES = {"Noto Sans Thai", "Loma", "Garuda", "Waree"};
// Known places for a last resort when fontconfig finds nothing.
const std::vector<std::string> KNOWN_FILES = {
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
    // UTF-8 names can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool PatternHasFamily(FcPattern* p, const std::string& family) {
    std::string want = Lower(family);
    FcChar8* value = nullptr;
    // A font can list several family names, for instance in different languages, so each is
    // compared until fontconfig reports no more.
    for (int n = 0; FcPatternGetString(p, FC_FAMILY, n, &value) == FcResultMatch; ++n)
        if (Lower(reinterpret_cast<const char*>(value)) == want) return true;
    return false;
}

// The installed face closest to family/weight/slant, or null when fontconfig picks another family.
FcPattern* MatchFamily(const std::string& family, int weight, int slant) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, weight);
    FcPatternAddInteger(pat, FC_SLANT, slant);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    // fontconfig expects both substitutions before a match; they apply the user's configuration
    // and fill in the properties left unset.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    // fontconfig answers with the nearest font even when the family is not installed, so the name
    // has to be checked. "sans-serif" is exempt because it is an alias that resolves to a font of
    // another name.
    if (match && !PatternHasFamily(match, family) && family != "sans-serif") {
        FcPatternDestroy(match);
        return nullptr;
    }
    return match;
}

bool FileOf(FcPattern* p, std::string& file, int& index) {
    FcChar8* f = nullptr;
    if (FcPatternGetString(p, FC_FILE, 0, &f) != FcResultMatch) return false;
    // The string belongs to the pattern, so it is copied before the caller destroys the pattern.
    // The index picks one face inside a collection file and stays 0 when the pattern has none.
    file = reinterpret_cast<const char*>(f);
    index = 0;
    FcPatternGetInteger(p, FC_INDEX, 0, &index);
    return true;
}

int IntOf(FcPattern* p, const char* object, int fallback) {
    int v = fallback;
    FcPatternGetInteger(p, object, 0, &v);
    return v;
}

} // namespace

namespace {
EngineState<FontSet> fonts;
}

FontSet& FontSet::Get() { return fonts.get(); }

FontSet::~FontSet() { Shutdown(); }

bool FontSet::Init() {
    if (initialised_) return Ready();
    StartupClock::Timed timed("fonts");
    // Set before the work starts, so a failed start is not retried on each FaceFor call; later
    // calls just report whether the chain has a font.
    initialised_ = true;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Error("text: the font renderer did not start: {}", TTF_GetError());
            return false;
        }
        // Remembers that this set started SDL_ttf, so Shutdown quits it only in that case.
        ttfStarted_ = true;
    }
    if (FcInit()) {
        fontconfigStarted_ = true;
    } else {
        // Not fatal: BuildChain can still try the known file paths.
        Log::Error("text: fontconfig did not start");
    }
    BuildChain();
    if (!Ready()) {
        Log::ErrorOnce("text: no usable font is installed; text is measured by estimate and not drawn");
        return false;
    }
    std::string names;
    for (int f : chain_) names += (names.empty() ? "" : ", ") + faces_[f].family;
    Log::Info("text: fonts {}", names);
    return true;
}

void FontSet::StartEmpty() {
    Shutdown();
    // Marking the set as initialised keeps FaceFor from calling Init and finding real fonts;
    // clearing the fontconfig flag keeps it from searching for fallbacks.
    initialised_ = true;
    fontconfigStarted_ = false;
    Log::ErrorOnce("text: no usable font is installed; text is measured by estimate and not drawn");
}

void FontSet::Shutdown() {
    // Open fonts must be closed before TTF_Quit ends the library they belong to.
    CloseFonts();
    for (auto& f : faces_)
        if (f.charset) FcCharSetDestroy(static_cast<FcCharSet*>(f.charset));
    faces_.clear();
    chain_.clear();
    faceOf_.clear();
    widths_.clear();
    if (ttfStarted_) TTF_Quit();
    ttfStarted_ = false;
    initialised_ = false;
    fallbackSearches_ = 0;
    // Face indices from before are now meaningless, so the new generation tells holders of cached
    // layouts to drop them.
    ++generation_;
}

void FontSet::CloseFonts() {
    for (auto& [key, open] : fonts_) TTF_CloseFont(open.font);
    fonts_.clear();
    fontLru_.clear();
}

// Registers the pattern's font and returns its index in faces_, or -1 when the pattern names no
// file. The same file and index give the same key, so a font found twice keeps one entry. The
// pattern remains the caller's to destroy.
int FontSet::AddPattern(void* pattern, bool fallback) {
    FcPattern* p = static_cast<FcPattern*>(pattern);
    Face face;
    if (!FileOf(p, face.variants[0].file, face.variants[0].index)) return -1;
    face.key = face.variants[0].file + "#" + std::to_string(face.variants[0].index);
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].key == face.key) return static_cast<int>(i);
    FcChar8* family = nullptr;
    face.family = FcPatternGetString(p, FC_FAMILY, 0, &family) == FcResultMatch ? reinterpret_cast<const char*>(family) : face.key;
    FcCharSet* cs = nullptr;
    // Takes its own reference to the character set, because the caller destroys the pattern;
    // Shutdown releases it.
    if (FcPatternGetCharSet(p, FC_CHARSET, 0, &cs) == FcResultMatch && cs) face.charset = FcCharSetCopy(cs);
    face.fallback = fallback;

    // Real bold and italic faces where the family has them; otherwise the renderer fakes them.
    auto variantFrom = [&](int weight, int slant, int synth) {
        // Starts from the regular file with the whole style faked, which is the result when
        // nothing better turns up. Fallback faces stay at this, since no family search is made for
        // them.
        Variant v = face.variants[0];
        v.synthetic = synth;
        FcPattern* m = fallback ? nullptr : MatchFamily(face.family, weight, slant);
        if (!m) return v;
        bool weightOk = weight <= FC_WEIGHT_REGULAR || IntOf(m, FC_WEIGHT, 0) >= FC_WEIGHT_DEMIBOLD;
        bool slantOk = slant == FC_SLANT_ROMAN || IntOf(m, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
        Variant found;
        if (FileOf(m, found.file, found.index)) {
            // Only the part the found face lacks is faked. If bold italic is wanted and the family
            // offers an upright bold, weightOk is true and slantOk false, so the bold file is used
            // with just the slant synthesised.
            found.synthetic = (weightOk ? 0 : (synth & TTF_STYLE_BOLD)) | (slantOk ? 0 : (synth & TTF_STYLE_ITALIC));
            if (weightOk || slantOk) v = found;
        }
        FcPatternDestroy(m);
        return v;
    };
    // The variant flags double as array positions: 0 regular, 1 bold, 2 italic, 3 both.
    face.variants[VARIANT_BOLD] = variantFrom(FC_WEIGHT_BOLD, FC_SLANT_ROMAN, TTF_STYLE_BOLD);
    face.variants[VARIANT_ITALIC] = variantFrom(FC_WEIGHT_REGULAR, FC_SLANT_ITALIC, TTF_STYLE_ITALIC);
    face.variants[VARIANT_BOLD | VARIANT_ITALIC] = variantFrom(FC_WEIGHT_BOLD, FC_SLANT_ITALIC, TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
    faces_.push_back(std::move(face));
    return static_cast<int>(faces_.size() - 1);
}

int FontSet::AddFamily(const std::string& family) {
    FcPattern* m = MatchFamily(family, FC_WEIGHT_REGULAR, FC_SLANT_ROMAN);
    if (!m) return -1;
    int face = AddPattern(m, false);
    FcPatternDestroy(m);
    return face;
}

// Rebuilds the order of preference for the current language. Faces already in faces_ keep their
// indices, so open fonts stay valid, but the character lookups depend on the order and are
// cleared.
void FontSet::BuildChain() {
    chain_.clear();
    faceOf_.clear();
    widths_.clear();
    ++generation_;
    auto add = [this](const std::string& family) {
        int face = fontconfigStarted_ ? AddFamily(family) : -1;
        // Different names can lead to the same face, as "sans-serif" often does, so a face already
        // in the chain keeps its earlier place.
        if (face >= 0 && std::find(chain_.begin(), chain_.end(), face) == chain_.end()) chain_.push_back(face);
    };
    for (const auto& f : LATIN_FAMILIES) add(f);
    for (const auto& f : THAI_FAMILIES) add(f);
    // Shared ideographs take the forms of the language in use; Japanese forms otherwise.
    std::vector<std::string> cjk = {"Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK KR"};
    std::string lang = Lower(language_);
    auto first = [&cjk](const std::string& family) {
        auto it = std::find(cjk.begin(), cjk.end(), family);
        // Moves one family to the front and keeps the others in order: for Korean, JP, SC, TC, KR
        // becomes KR, JP, SC, TC.
        if (it != cjk.end()) std::rotate(cjk.begin(), it, it + 1);
    };
    // The Taiwan and Hong Kong codes must be tested first, because they also start with "zh" and
    // would otherwise get the simplified forms.
    if (lang.starts_with("zh-tw") || lang.starts_with("zh_tw") || lang.starts_with("zh-hk") || lang.starts_with("zh_hk")) first("Noto Sans CJK TC");
    else if (lang.starts_with("zh") || lang == "chinese") first("Noto Sans CJK SC");
    else if (lang.starts_with("ko") || lang == "korean") first("Noto Sans CJK KR");
    for (const auto& f : cjk) add(f);
    add("sans-serif");
    // Fonts found earlier for characters the preferred ones lack stay at the end of the chain.
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].fallback && std::find(chain_.begin(), chain_.end(), static_cast<int>(i)) == chain_.end())
            chain_.push_back(static_cast<int>(i));
    if (chain_.empty())
        for (const auto& file : KNOWN_FILES) AddFile(file);
}

bool FontSet::AddFile(const std::string& file) {
    // Opened once just to prove that the file is a usable font; the size doesn't matter.
    TTF_Font* probe = TTF_OpenFont(file.c_str(), 16);
    if (!probe) return false;
    TTF_CloseFont(probe);
    Face face;
    face.family = file;
    // No character set is stored for such a face, so Covers asks the font itself. Its bold and
    // italic are faked from the one file.
    face.key = file + "#0";
    for (auto& v : face.variants) v.file = file;
    face.variants[VARIANT_BOLD].synthetic = TTF_STYLE_BOLD;
    face.variants[VARIANT_ITALIC].synthetic = TTF_STYLE_ITALIC;
    face.variants[VARIANT_BOLD | VARIANT_ITALIC].synthetic = TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    faces_.push_back(face);
    chain_.push_back(static_cast<int>(faces_.size() - 1));
    return true;
}

bool FontSet::StartWithFile(const std::string& file) {
    Shutdown();
    initialised_ = true;
    fontconfigStarted_ = false;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) return false;
        ttfStarted_ = true;
    }
    ++generation_;
    return AddFile(file);
}

void FontSet::SetLanguage(const std::string& language) {
    if (language == language_) return;
    language_ = language;
    // Before Init the language is only remembered, and Init builds the chain with it.
    if (initialised_ && Ready()) BuildChain();
}

bool FontSet::Covers(int face, char32_t cp) const {
    if (face < 0 || face >= static_cast<int>(faces_.size())) return false;
    const Face& f = faces_[face];
    if (f.charset) return FcCharSetHasChar(static_cast<FcCharSet*>(f.charset), cp);
    // Without a character set the regular font is opened through the cache, which changes it;
    // hence the cast in a const method.
    TTF_Font* font = const_cast<FontSet*>(this)->Font(face, 0, 16, 0);
    return font && TTF_GlyphIsProvided32(font, cp);
}

// Looks in the cache, then along the chain, then in everything fontconfig knows. The answer is
// stored even when it is -1, so a character nobody has costs one search and not one per use.
int FontSet::FaceFor(char32_t cp) {
    if (!initialised_) Init();
    auto it = faceOf_.find(cp);
    if (it != faceOf_.end()) return it->second;
    int found = -1;
    for (int face : chain_)
        if (Covers(face, cp)) { found = face; break; }
    if (found < 0 && fontconfigStarted_ && fallbackSearches_ < MAX_FALLBACK_SEARCHES) {
        ++fallbackSearches_;
        FcPattern* pat = FcPatternCreate();
        FcCharSet* cs = FcCharSetCreate();
        FcCharSetAddChar(cs, cp);
        FcPatternAddCharSet(pat, FC_CHARSET, cs);
        FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result;
        // FcFalse keeps the list untrimmed, closest fonts first. Sorting only ranks the fonts, so
        // each one's character set is still checked below.
        FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &result);
        if (set) {
            for (int i = 0; i < set->nfont && found < 0; ++i) {
                FcCharSet* fontChars = nullptr;
                if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &fontChars) != FcResultMatch || !FcCharSetHasChar(fontChars, cp)) continue;
                // Merges the listed font with the request into a complete pattern. AddPattern
                // copies what it needs from it, so it can be destroyed right after.
                FcPattern* prepared = FcFontRenderPrepare(nullptr, pat, set->fonts[i]);
                if (!prepared) continue;
                int face = AddPattern(prepared, true);
                FcPatternDestroy(prepared);
                if (face >= 0) {
                    // Joining the chain lets this face serve other characters too, without another
                    // search.
                    if (std::find(chain_.begin(), chain_.end(), face) == chain_.end()) chain_.push_back(face);
                    found = face;
                }
            }
            FcFontSetDestroy(set);
        }
        FcCharSetDestroy(cs);
        FcPatternDestroy(pat);
    }
    faceOf_[cp] = found;
    return found;
}

std::string FontSet::Describe(int face) const {
    if (face < 0 || face >= static_cast<int>(faces_.size())) return "(none)";
    return faces_[face].family + " (" + faces_[face].key + ")";
}

// Returns the open font for this face, style, size and outline, opening it when needed. The cache
// owns it: a later call may close it to make room, so callers use it at once and don't keep the
// pointer. Sizes are held to 1..1024, and a bad face index or a file that won't open gives null.
TTF_Font* FontSet::Font(int face, int variant, int px, int outline) {
    if (face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
    variant &= 3;
    px = std::clamp(px, 1, 1024);
    FontKey key{face, variant, px, outline};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        // Moves the entry to the front of the list. Splicing keeps list iterators valid, so the
        // one stored in the map still points to it.
        fontLru_.splice(fontLru_.begin(), fontLru_, it->second.lru);
        return it->second.font;
    }
    const Variant& v = faces_[face].variants[variant];
    TTF_Font* font = TTF_OpenFontIndex(v.file.c_str(), px, v.index);
    if (!font) {
        Log::ErrorOnce("text: cannot open font " + v.file + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(font, v.synthetic);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    // Room is made before the new font is entered, so it can't be the one closed. The back of the
    // list is the font unused for longest.
    while (fonts_.size() >= MAX_OPEN_FONTS && !fontLru_.empty()) {
        auto old = fonts_.find(fontLru_.back());
        TTF_CloseFont(old->second.font);
        fonts_.erase(old);
        fontLru_.pop_back();
    }
    fontLru_.push_front(key);
    fonts_[key] = {font, fontLru_.begin()};
    return font;
}

int FontSet::Width(int face, int variant, int px, Script script, const std::string& utf8) {
    if (utf8.empty()) return 0;
    // The script is part of the key because shaping, and with it the width, can depend on it. The
    // separator marks where the numbers end and the text begins.
    std::string key = std::to_string(face) + ':' + std::to_string(variant) + ':' + std::to_string(px) + ':' +
                      std::to_string(static_cast<int>(script)) + '\x1f' + utf8;
    auto it = widths_.find(key);
    if (it != widths_.end()) return it->second;
    int w = 0;
    TTF_Font* font = Font(face, variant, px, 0);
    if (font) {
        // One open font serves several scripts, so the script is set again before each
        // measurement, as in Render.
        TTF_SetFontScriptName(font, ScriptTag(script));
        int h = 0;
        if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) w = 0;
    } else {
        // Estimate without a font: wide characters take the full size, others 0.55 of it,
        // combining marks nothing. At size 20 two Latin letters and one wide character give 11 +
        // 11 + 20 = 42.
        for (char32_t cp : DecodeUtf8(utf8)) w += IsCombining(cp) ? 0 : static_cast<int>(std::lround(px * (IsWide(cp) ? 1.0 : 0.55)));
    }
    if (widths_.size() >= MAX_WIDTH_ENTRIES) widths_.clear();
    widths_[key] = w;
    return w;
}

int FontSet::Ascent(int face, int variant, int px) {
    TTF_Font* font = Font(face, variant, px, 0);
    // Without a font the ascent is taken as 0.92 of the size, so size 20 gives 18.
    return font ? TTF_FontAscent(font) : static_cast<int>(std::lround(px * 0.92));
}

SDL_Surface* FontSet::Render(int face, int variant, int px, int outline, Script script, const std::string& utf8) {
    // The outline is part of the font's cache key, so outlined and plain text use separate open
    // fonts and don't disturb each other's setting.
    TTF_Font* font = Font(face, variant, px, outline);
    if (!font || utf8.empty()) return nullptr;
    TTF_SetFontScriptName(font, ScriptTag(script));
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) Log::ErrorOnce(std::string("text: cannot draw a run: ") + TTF_GetError());
    return s;
}

} // namespace engine::text
