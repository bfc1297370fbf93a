#pragma once
// The installed fonts the text layer draws with, found through fontconfig. No single font covers
// every language the game speaks, so the set is a chain: each character goes to the first font
// of the chain that has it (Latin and Cyrillic, then Thai, then Chinese, Japanese and Korean),
// and characters none of them has are looked up once in everything installed.
#include "engine/EngineContext.h"
#include "engine/text/Unicode.h"

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine::text {

// Bit flags of a font variant.
inline constexpr int VARIANT_BOLD = 1;
inline constexpr int VARIANT_ITALIC = 2;

class FontSet {
public:
    static FontSet& Get();
    ~FontSet();

    // Finds the fonts; false (logged once) when none is usable. Safe to call again.
    bool Init();
    // Starts with no fonts at all, as on a machine without any (text is then measured by estimate).
    void StartEmpty();
    // Starts with this one font file and no other, as on a machine whose only font is that one;
    // false (and no font) when the file does not open as a font.
    bool StartWithFile(const std::string& file);
    void Shutdown();
    bool Ready() const { return !chain_.empty(); }

    // The face of the chain that draws this character; -1 when no installed font has it.
    int FaceFor(char32_t cp);
    bool Covers(int face, char32_t cp) const;
    // The first face of the chain (drawn for characters nobody has: the missing-glyph box).
    int PrimaryFace() const { return chain_.empty() ? -1 : chain_.front(); }
    std::string Describe(int face) const;
    // Puts the Chinese, Japanese or Korean forms of the shared ideographs first ("ja", "zh",
    // "zh-TW", "ko", or the game's language names such as "Japanese").
    void SetLanguage(const std::string& language);

    // Advance width in pixels of a run drawn with this face (cached).
    int Width(int face, int variant, int px, Script script, const std::string& utf8);
    int Ascent(int face, int variant, int px);
    // A white rendering of the run (the caller owns the surface); null on failure.
    SDL_Surface* Render(int face, int variant, int px, int outline, Script script, const std::string& utf8);

    // Changes whenever the chain changes (cached layouts then go stale).
    int Generation() const { return generation_; }

private:
    struct Variant {
        std::string file;
        int index = 0;
        int synthetic = 0; // TTF style bits to fake bold or italic when the family has no such face
    };
    struct Face {
        std::string family;
        std::string key;   // file and index of the regular face
        Variant variants[4];
        void* charset = nullptr; // FcCharSet*
        bool fallback = false;   // found for a character the preferred fonts lack
    };
    struct FontKey {
        int face, variant, px, outline;
        bool operator==(const FontKey&) const = default;
    };
    struct FontKeyHash {
        size_t operator()(const FontKey& k) const {
            return (static_cast<size_t>(k.face) * 131 + k.variant) * 1000003u + static_cast<size_t>(k.px) * 257 + k.outline;
        }
    };
    struct OpenFont {
        TTF_Font* font;
        std::list<FontKey>::iterator lru;
    };

    template <typename T> friend class engine::EngineState;
    FontSet() = default;
    int AddFamily(const std::string& family);
    int AddPattern(void* pattern, bool fallback); // FcPattern*
    // A face from a font file found without fontconfig, at the end of the chain.
    bool AddFile(const std::string& file);
    void BuildChain();
    TTF_Font* Font(int face, int variant, int px, int outline);
    void CloseFonts();

    bool initialised_ = false;
    bool ttfStarted_ = false;
    bool fontconfigStarted_ = false;
    std::string language_;
    std::vector<Face> faces_;
    std::vector<int> chain_;
    std::unordered_map<char32_t, int> faceOf_;
    std::unordered_map<FontKey, OpenFont, FontKeyHash> fonts_;
    std::list<FontKey> fontLru_;
    std::unordered_map<std::string, int> widths_;
    int generation_ = 0;
    int fallbackSearches_ = 0;
};

} // namespace engine::text
