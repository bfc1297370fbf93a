/*
 * Lays text out in stages that share the builder's vectors: parse the tags, give each kept
 * character a font, pixel size and script, mark Thai word breaks, wrap each paragraph into index
 * ranges, and turn those ranges into measured runs. The glyphs, the characters and the Thai flags
 * run in parallel, so one index means the same character in all three. Wrapping stores only
 * ranges; the last stage reads the glyphs again, trims trailing spaces and computes positions.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontSet.h"
#include "engine/text/ThaiBreaks.h"

#include <algorithm>
#include <cmath>

namespace engine::text {
namespace {

constexpr char32_t ZERO_WIDTH_SPACE = 0x200B;

// One kept character. The face stays -1 for break markers, and for every character when the fonts
// are not ready.
struct Glyph {
    char32_t cp;
    uint16_t style;
    int face;
    int variant;
    int px;
    Script script;
};

bool IsBreakMarker(char32_t cp) { return cp == '\n' || cp == ZERO_WIDTH_SPACE; }

// Serves one text: Run moves the finished layout out, and the vectors are not reset.
class Builder {
public:
    Builder(const LayoutParams& p) : p_(p), fonts_(FontSet::Get()) { fonts_.Init(); }

    Layout Run(const std::string& text) {
        SpanStyle base;
        base.size = p_.fontSize;
        base.bold = p_.bold;
        base.italic = p_.italic;
        StyledText styled = ParseRichText(text, base, p_.rich);
        layout_.styles = styled.styles;
        Collect(styled);
        MarkThaiWords();
        size_t start = 0;
        // Runs one step past the last glyph to close the final paragraph. "a\n" gives [0,1) and
        // the empty [2,2), so a trailing newline adds an empty line.
        for (size_t i = 0; i <= glyphs_.size(); ++i) {
            if (i == glyphs_.size() || glyphs_[i].cp == '\n') {
                Paragraph(start, i, i < glyphs_.size() ? glyphs_[i].px : BasePx());
                start = i + 1;
            }
        }
        // Without glyphs the loop above still made one empty line. Clearing it gives empty text no
        // lines and no height.
        if (glyphs_.empty()) lines_.clear();
        Finish();
        return std::move(layout_);
    }

private:
    int BasePx() const { return PxOf(p_.fontSize); }
    int PxOf(float size) const {
        // A size of 32 at a pixel scale of 1.5 gives 48. The clamp keeps tiny sizes at one pixel
        // or more.
        return std::clamp(static_cast<int>(std::lround(size * p_.sizeScale * p_.pixelScale)), 1, 1024);
    }

    void Collect(const StyledText& styled) {
        glyphs_.reserve(styled.chars.size());
        bool ready = fonts_.Ready();
        for (size_t i = 0; i < styled.chars.size(); ++i) {
            char32_t cp = styled.chars[i];
            // Dropping '\r' makes "\r\n" a single line break.
            if (cp == '\r') continue;
            if (cp == '\t') cp = ' ';
            // The zero-width space counts as invisible too, so the marker test must come first or
            // its break would be lost.
            if (!IsBreakMarker(cp) && IsInvisible(cp)) continue;
            const SpanStyle& s = styled.styles[styled.styleOf[i]];
            Glyph g{cp, styled.styleOf[i], -1, (s.bold ? VARIANT_BOLD : 0) | (s.italic ? VARIANT_ITALIC : 0), PxOf(s.size), ScriptOf(cp)};
            if (ready && !IsBreakMarker(cp)) {
                const Glyph* prev = (!glyphs_.empty() && !IsBreakMarker(glyphs_.back().cp)) ? &glyphs_.back() : nullptr;
                // Spaces and marks stay in the font of what they follow, so runs stay whole.
                if (prev && prev->face >= 0 && (IsSpace(cp) || IsCombining(cp)) && fonts_.Covers(prev->face, cp)) {
                    g.face = prev->face;
                } else {
                    g.face = fonts_.FaceFor(cp);
                    if (g.face < 0) {
                        layout_.missingGlyphs = true;
                        // No font covers the character, so it borrows the previous face, which
                        // lets it stay in that run, or else the primary one.
                        g.face = prev && prev->face >= 0 ? prev->face : fonts_.PrimaryFace();
                    }
                }
            }
            // Both vectors grow together; dropped characters enter neither, so indices here differ
            // from those in the parsed text.
            glyphs_.push_back(g);
            chars_.push_back(cp);
        }
    }

    // Thai has no spaces between words: the word breaker marks where its runs may break.
    void MarkThaiWords() {
        thaiBreak_.assign(glyphs_.size(), false);
        size_t i = 0;
        while (i < glyphs_.size()) {
            if (glyphs_[i].script != Script::Thai) { ++i; continue; }
            size_t j = i;
            while (j < glyphs_.size() && (glyphs_[j].script == Script::Thai || IsCombining(glyphs_[j].cp))) ++j;
            // The breaker counts from the start of its stretch: a break at 3 in a stretch starting
            // at 5 marks glyph 8.
            for (size_t p : ThaiWordBreaks(std::u32string_view(chars_).substr(i, j - i))) thaiBreak_[i + p] = true;
            i = j;
        }
    }

    // Calls f(begin, end, script) for each run of one font, style and script in [a, b).
    template <typename F>
    void ForRuns(size_t a, size_t b, F&& f) const {
        size_t i = a;
        while (i < b) {
            if (IsBreakMarker(glyphs_[i].cp)) { ++i; continue; }
            Script script = glyphs_[i].script;
            size_t j = i + 1;
            for (; j < b; ++j) {
                const Glyph& g = glyphs_[j];
                // Pixel size and variant need no test of their own, because both follow from the
                // style.
                if (IsBreakMarker(g.cp) || g.face != glyphs_[i].face || g.style != glyphs_[i].style) break;
                // Common characters such as digits and punctuation join whichever script surrounds
                // them, and the first real script names the run. With one font and style, "(abc"
                // is a single Latin run, while a Cyrillic letter after "abc, " starts a new one.
                if (g.script != Script::Common && script != Script::Common && g.script != script) break;
                if (script == Script::Common) script = g.script;
            }
            f(i, j, script);
            i = j;
        }
    }

    // Measures whole runs as strings rather than adding up characters, with the same splitting
    // that Finish uses.
    int Measure(size_t a, size_t b) {
        int w = 0;
        ForRuns(a, b, [&](size_t i, size_t j, Script script) {
            const Glyph& g = glyphs_[i];
            w += fonts_.Width(g.face, g.variant, g.px, script, EncodeUtf8(chars_, i, j));
        });
        return w;
    }

    // Needs k of at least 1, since it reads the glyph before. The order of the tests matters: a
    // mark never leaves its base, and a space never starts a word, so spaces collect at the end of
    // the word before them, where they can be trimmed.
    bool CanBreakBefore(size_t k) const {
        char32_t prev = glyphs_[k - 1].cp, cur = glyphs_[k].cp;
        if (IsCombining(cur)) return false;
        if (prev == ZERO_WIDTH_SPACE) return true;
        if (IsSpace(cur)) return false;
        if (IsSpace(prev)) return true;
        if (thaiBreak_[k]) return true;
        if ((IsCjkBreakable(prev) || IsCjkBreakable(cur)) && !NoBreakBefore(cur) && !NoBreakAfter(prev)) return true;
        return false;
    }

    size_t TrimEnd(size_t a, size_t b) const {
        while (b > a && (IsSpace(glyphs_[b - 1].cp) || glyphs_[b - 1].cp == ZERO_WIDTH_SPACE)) --b;
        return b;
    }

    // A half-open range of glyphs. The pixel size sets the line's height when the range holds no
    // visible glyph.
    struct LineRange { size_t begin, end; int emptyPx; };

    void Paragraph(size_t ps, size_t pe, int emptyPx) {
        if (p_.wrapWidth <= 0 || pe == ps) {
            lines_.push_back({ps, pe, emptyPx});
            return;
        }
        const int wrap = p_.wrapWidth;
        bool lineOpen = false;
        size_t lineBegin = ps, lineEnd = ps;
        int lineWidth = 0;
        auto flush = [&](size_t b, size_t e) { lines_.push_back({b, e, emptyPx}); lineOpen = false; lineWidth = 0; };

        size_t ws = ps;
        while (ws < pe) {
            size_t we = ws + 1;
            while (we < pe && !CanBreakBefore(we)) ++we;
            size_t wt = TrimEnd(ws, we);
            int trimmed = Measure(ws, wt);
            int full = trimmed + (we > wt ? Measure(wt, we) : 0);
            // Only the trimmed word has to fit, but its spaces count for the next one. With a wrap
            // of 100, a line at 60 takes a word of 40 that is 48 with its space; the line then
            // stands at 108 and the next word starts a new one.
            if (lineOpen && lineWidth + trimmed <= wrap) {
                lineEnd = we;
                lineWidth += full;
            } else {
                if (lineOpen) flush(lineBegin, lineEnd);
                if (trimmed <= wrap || wt == ws) {
                    lineOpen = true;
                    lineBegin = ws;
                    lineEnd = we;
                    lineWidth = full;
                } else {
                    // The last piece is left open through the references, so the next word can
                    // still join its line.
                    SplitWord(ws, wt, we, wrap, lineOpen, lineBegin, lineEnd, lineWidth);
                }
            }
            ws = we;
        }
        if (lineOpen) flush(lineBegin, lineEnd);
    }

    // A word wider than the line: break it between letter clusters, preferring places the
    // script allows (not after a Thai leading vowel, not before a following one).
    void SplitWord(size_t ws, size_t wt, size_t we, int wrap, bool& lineOpen, size_t& lineBegin, size_t& lineEnd, int& lineWidth) {
        // A Thai word runs between the dictionary's breaks as a spaced one runs between spaces:
        // splitting either is reported, so best fit shrinks the text instead. Ideographs break
        // anywhere and are never a word that has to be split.
        bool word = true;
        for (size_t k = ws; k < wt; ++k)
            if (IsCjkBreakable(glyphs_[k].cp)) word = false;
        if (word) layout_.brokeWords = true;
        size_t pos = ws;
        while (pos < wt) {
            std::vector<size_t> strict, loose;
            for (size_t q = pos + 1; q <= wt; ++q) {
                // Loose ends keep marks with their base letter; strict ends also respect the
                // no-break tables. The end of the word is in both lists.
                if (q < wt && IsCombining(glyphs_[q].cp)) continue;
                loose.push_back(q);
                if (q == wt || (!NoBreakBefore(glyphs_[q].cp) && !NoBreakAfter(glyphs_[q - 1].cp))) strict.push_back(q);
            }
            size_t best = Fitting(pos, strict, wrap);
            if (best == 0) best = Fitting(pos, loose, wrap);
            // Not even the first piece fits, so it is taken although it is too wide. This moves
            // pos forward and lets the loop end.
            if (best == 0) best = strict.empty() ? loose.front() : strict.front();
            if (best >= wt) {
                lineOpen = true;
                lineBegin = pos;
                lineEnd = we;
                lineWidth = Measure(pos, wt) + (we > wt ? Measure(wt, we) : 0);
                return;
            }
            lines_.push_back({pos, best, BasePx()});
            pos = best;
        }
    }

    // The furthest candidate end whose piece from pos fits; 0 when not even the first fits.
    size_t Fitting(size_t pos, const std::vector<size_t>& ends, int wrap) {
        // A binary search, which relies on pieces getting no narrower as they grow longer. With
        // ends 3, 4, 5, 6 where only 3 and 4 fit, it tests 5, then 4, and returns 4. Zero can mean
        // "none" because every end lies beyond pos.
        size_t lo = 0, hi = ends.size(), found = 0;
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            if (Measure(pos, ends[mid]) <= wrap) { found = ends[mid]; lo = mid + 1; }
            else hi = mid;
        }
        return found;
    }

    void Finish() {
        int top = 0;
        for (size_t n = 0; n < lines_.size(); ++n) {
            const LineRange& r = lines_[n];
            LayoutLine line;
            size_t end = TrimEnd(r.begin, r.end);
            int maxPx = 0;
            // Looks at the untrimmed range, so a large space at the end of a line still raises its
            // height although it is not drawn.
            for (size_t k = r.begin; k < r.end; ++k)
                if (!IsBreakMarker(glyphs_[k].cp)) maxPx = std::max(maxPx, glyphs_[k].px);
            if (maxPx == 0) maxPx = r.emptyPx;
            int x = 0;
            ForRuns(r.begin, end, [&](size_t i, size_t j, Script script) {
                const Glyph& g = glyphs_[i];
                LayoutRun run;
                run.face = g.face;
                run.variant = g.variant;
                run.px = g.px;
                run.script = script;
                run.style = g.style;
                run.utf8 = EncodeUtf8(chars_, i, j);
                run.width = fonts_.Width(g.face, g.variant, g.px, script, run.utf8);
                run.x = x;
                x += run.width;
                line.runs.push_back(std::move(run));
            });
            line.width = x;
            line.top = top;
            line.baseline = top + static_cast<int>(std::lround(maxPx * ASCENT_EM));
            line.height = static_cast<int>(std::lround(maxPx * LINE_EM));
            layout_.width = std::max(layout_.width, line.width);
            // The last line adds its own height without extra spacing. At 50 pixels a line is 60
            // high with its baseline at 46; with a spacing of 1.5 the next top is 90, so two lines
            // are 150 high.
            layout_.height = top + line.height;
            top += static_cast<int>(std::lround(maxPx * LINE_EM * p_.lineSpacing));
            layout_.lines.push_back(std::move(line));
        }
    }

    LayoutParams p_;
    FontSet& fonts_;
    Layout layout_;
    std::vector<Glyph> glyphs_;
    std::u32string chars_;
    std::vector<LineRange> lines_;
    std::vector<bool> thaiBreak_;
};

} // namespace

Layout BuildLayout(const std::string& text, const LayoutParams& params) {
    return Builder(params).Run(text);
}

} // namespace engine::text
