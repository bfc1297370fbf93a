#include "engine/DrawList.h"
#include "engine/Instantiate.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/WorldText.h"
#include "engine/text/TextLayout.h"
#include "helpers/EngineTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace engine;

namespace {

// A software renderer on a surface, cleared to one colour: what headless screenshots draw with.
class Canvas {
public:
    Canvas(int w, int h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        Clear();
    }
    ~Canvas() {
        TextEngine::ReleaseTextures(renderer_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Clear() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_Renderer* renderer() { return renderer_; }
    uint32_t Pixel(int x, int y) const { return static_cast<uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x]; }
    // Pixels that are no longer the background, in a column range.
    int Ink(int x0 = 0, int x1 = -1, uint32_t channelMask = 0x00FFFFFF) const {
        if (x1 < 0) x1 = surface_->w;
        int n = 0;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = x0; x < x1; ++x)
                if (Pixel(x, y) & channelMask) ++n;
        return n;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

TextBlock Block(const std::string& text, float size = 28, TextAlign align = TextAlign::UpperLeft) {
    TextBlock b;
    b.text = text;
    b.style.fontSize = size;
    b.style.align = align;
    return b;
}

text::SpanStyle BaseSpan() {
    text::SpanStyle s;
    s.size = 30;
    return s;
}

std::string Visible(const text::StyledText& t) { return text::EncodeUtf8(t.chars, 0, t.chars.size()); }

const text::SpanStyle& StyleAt(const text::StyledText& t, size_t i) { return t.styles[t.styleOf[i]]; }

std::string LineText(const text::LayoutLine& line) {
    std::string s;
    for (const auto& run : line.runs) s += run.utf8;
    return s;
}

} // namespace

TEST(TextLanguages, EverySentenceHasGlyphsAndDraws) {
    // One sentence per language the game ships, with the letters each language adds to the basics.
    const char* sentences[] = {
        "Daily reward: collect your gold!",                          // English
        "Hadiah harian: kumpulkan emasmu sekarang!",                 // Indonesian
        "Recompensa diária: ação, coração e missões concluídas!",    // Portuguese
        "毎日のごほうびを受け取ろう！ゴールドを集めよう。",          // Japanese
        "每日奖励：领取你的金币！击败首领。",                        // Chinese
        "¡Recompensa diaria! Mañana habrá más niveles.",             // Spanish
        "Ежедневная награда: соберите золото! Ещё уровень.",         // Russian
        "일일 보상: 골드를 모으세요! 보스를 물리치세요.",            // Korean
        "Ricompensa giornaliera: più città, perché no?",             // Italian
        "Tägliche Belohnung: Größe, Straße, Übung!",                 // German
        "Récompense quotidienne : très forêt, ça garçon œuvre !",    // French
        "รางวัลประจำวัน: เก็บทองของคุณ! น้ำ ที่สุด",                   // Thai
        "Günlük ödül: altınını topla! İstanbul, ışık, şeker.",       // Turkish
    };
    ASSERT_TRUE(TextEngine::Init());
    Canvas canvas(720, 80);
    for (const char* s : sentences) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(TextEngine::HasAllGlyphs(s));
        canvas.Clear();
        TextEngine::Draw(canvas.renderer(), Block(s), 0, 0, 720, 80, 1);
        EXPECT_GT(canvas.Ink(), 800);
    }
    // The check is not vacuous: an unassigned code point has no glyph anywhere.
    EXPECT_FALSE(TextEngine::HasAllGlyphs("abc\xCD\xB8"));
    EXPECT_FALSE(TextEngine::HasAllGlyphs("broken \xFF bytes"));
}

TEST(TextRichTags, ParsesColoursSizesStylesAndNesting) {
    auto t = text::ParseRichText("<color=#FF0000>red</color> <size=20>s<size=40>L</size>m</size><b><i>x</i>y</b>z", BaseSpan());
    ASSERT_EQ(Visible(t), "red sLmxyz");
    EXPECT_TRUE(StyleAt(t, 0).hasColor);
    EXPECT_EQ(StyleAt(t, 0).color, Color(1, 0, 0, 1));
    EXPECT_FALSE(StyleAt(t, 3).hasColor);
    EXPECT_EQ(StyleAt(t, 4).size, 20);
    EXPECT_EQ(StyleAt(t, 5).size, 40);
    EXPECT_EQ(StyleAt(t, 6).size, 20);
    EXPECT_TRUE(StyleAt(t, 7).bold && StyleAt(t, 7).italic);
    EXPECT_TRUE(StyleAt(t, 8).bold && !StyleAt(t, 8).italic);
    EXPECT_EQ(StyleAt(t, 9), BaseSpan());

    struct ColourCase { const char* value; Color expected; };
    const ColourCase colours[] = {
        {"#00FF0080", Color::FromBytes(0, 255, 0, 128)},
        {"orange", Color::FromBytes(255, 165, 0)},
        {"\"cyan\"", Color::FromBytes(0, 255, 255)},
        {"Grey", Color::FromBytes(128, 128, 128)},
        {"#fff", Color::FromBytes(255, 255, 255)},
    };
    for (const auto& c : colours) {
        auto parsed = text::ParseRichText(std::string("<color=") + c.value + ">x</color>", BaseSpan());
        SCOPED_TRACE(c.value);
        ASSERT_EQ(Visible(parsed), "x");
        EXPECT_EQ(StyleAt(parsed, 0).color, c.expected);
    }
    // Nested colours come back out in order.
    auto nested = text::ParseRichText("<color=red>a<color=blue>b</color>c</color>", BaseSpan());
    EXPECT_EQ(StyleAt(nested, 1).color, Color(0, 0, 1, 1));
    EXPECT_EQ(StyleAt(nested, 2).color, Color(1, 0, 0, 1));
}

TEST(TextRichTags, UnknownOrBrokenTagsStayAsText) {
    const char* kept[] = {
        "<foo>bar</foo>", "<color=nocolour>x", "a < b > c", "</b>alone", "<size=abc>x", "<size=-3>x", "<b", "1 <3 you",
        "<color>x</color>",
    };
    for (const char* s : kept) {
        SCOPED_TRACE(s);
        EXPECT_EQ(TextEngine::StripTags(s), s);
    }
    EXPECT_EQ(TextEngine::StripTags("<color=red>Hi</color> <b>there</b><unknown>"), "Hi there<unknown>");
    // With rich text off, tags are plain characters.
    EXPECT_EQ(Visible(text::ParseRichText("<b>x</b>", BaseSpan(), false)), "<b>x</b>");
}

TEST(TextDraw, TagColoursAndOutlineReachThePixels) {
    ASSERT_TRUE(TextEngine::Init());
    Canvas canvas(400, 60);
    TextBlock b = Block("<color=#FF0000>HHHHHH</color><color=#0000FF>HHHHHH</color>", 40, TextAlign::MiddleCenter);
    TextEngine::Draw(canvas.renderer(), b, 0, 0, 400, 60, 1);
    EXPECT_GT(canvas.Ink(0, 200, 0x00FF0000), 300);  // red on the left
    EXPECT_EQ(canvas.Ink(0, 200, 0x000000FF), 0);
    EXPECT_GT(canvas.Ink(200, 400, 0x000000FF), 300); // blue on the right
    EXPECT_EQ(canvas.Ink(200, 400, 0x00FF0000), 0);

    // A white outline around black text shows where plain black text shows nothing.
    canvas.Clear();
    TextBlock dark = Block("Outline", 40, TextAlign::MiddleCenter);
    dark.style.color = Color::Black();
    TextEngine::Draw(canvas.renderer(), dark, 0, 0, 400, 60, 1);
    EXPECT_EQ(canvas.Ink(), 0);
    dark.style.outlineWidth = 2;
    dark.style.outlineColor = Color::White();
    TextEngine::Draw(canvas.renderer(), dark, 0, 0, 400, 60, 1);
    EXPECT_GT(canvas.Ink(), 300);

    // Alpha of the block fades the whole text.
    canvas.Clear();
    TextBlock faded = Block("Faded", 40);
    faded.alpha = 0;
    TextEngine::Draw(canvas.renderer(), faded, 0, 0, 400, 60, 1);
    EXPECT_EQ(canvas.Ink(), 0);
}

TEST(TextWrap, BreaksAtSpacesOrBetweenCharactersAndStaysInsideTheWidth) {
    ASSERT_TRUE(TextEngine::Init());
    struct Case { const char* text; const char* joiner; };
    const Case cases[] = {
        {"Defeat the boss in hard mode to unlock the next galaxy and its rewards", " "},
        {"ボスをハードモードで倒すと次の銀河とその報酬が解放されます。がんばってください。", ""},
        {"击败困难模式的首领即可解锁下一个星系及其奖励，加油吧。", ""},
        {"เอาชนะบอสในโหมดยากเพื่อปลดล็อกกาแล็กซีถัดไปและรางวัลของมัน", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        text::LayoutParams p;
        p.fontSize = 28;
        p.wrapWidth = 260;
        text::Layout layout = text::BuildLayout(c.text, p);
        ASSERT_GT(layout.lines.size(), 1u);
        EXPECT_FALSE(layout.brokeWords);
        std::string joined;
        for (const auto& line : layout.lines) {
            EXPECT_LE(line.width, 260);
            std::string s = LineText(line);
            EXPECT_NE(s.rfind("。", 0), 0u) << "a line starts with a full stop";
            EXPECT_NE(s.rfind("，", 0), 0u);
            joined += (joined.empty() ? "" : c.joiner) + s;
        }
        EXPECT_EQ(joined, c.text); // nothing lost, words whole
        // Measure agrees with the layout; without a width nothing wraps.
        TextStyle style;
        style.fontSize = 28;
        EXPECT_LE(TextEngine::Measure(c.text, style, 260).x, 260);
        EXPECT_EQ(TextEngine::LineCount(c.text, style, 0), 1);
    }
    // A word longer than the line is split (and reported so best fit can shrink instead).
    text::LayoutParams p;
    p.fontSize = 28;
    p.wrapWidth = 60;
    text::Layout longWord = text::BuildLayout("Unbelievable", p);
    EXPECT_GT(longWord.lines.size(), 1u);
    EXPECT_TRUE(longWord.brokeWords);
    // So is a Thai word ("upgrade"), which has no spaces around it.
    p.wrapWidth = 40;
    text::Layout thaiWord = text::BuildLayout("อัปเกรด", p);
    EXPECT_GT(thaiWord.lines.size(), 1u);
    EXPECT_TRUE(thaiWord.brokeWords);
    // Explicit newlines always break; an empty line still takes room.
    TextStyle style;
    style.fontSize = 20;
    EXPECT_EQ(TextEngine::LineCount("a\n\nb", style, 0), 3);
    EXPECT_GT(TextEngine::Measure("a\n\nb", style, 0).y, TextEngine::Measure("a\nb", style, 0).y);
}

// Thai writes its words without spaces: a line ends between two words, never inside one.
TEST(TextWrap, ThaiLinesBreakBetweenWords) {
    ASSERT_TRUE(TextEngine::Init());
    // "I like to play space shooting games with my friends every day", word by word.
    const char* words[] = {"ฉัน", "ชอบ", "เล่น", "เกม", "ยิง", "ยานอวกาศ", "กับ", "เพื่อน", "ทุก", "วัน"};
    std::string sentence;
    std::set<size_t> ends;
    for (const char* w : words) {
        sentence += w;
        ends.insert(sentence.size());
    }
    // Each width holds the longest word ("spaceship") on a line of its own.
    for (int width : {130, 170, 210}) {
        SCOPED_TRACE(width);
        text::LayoutParams p;
        p.fontSize = 28;
        p.wrapWidth = width;
        text::Layout layout = text::BuildLayout(sentence, p);
        ASSERT_GT(layout.lines.size(), 1u);
        size_t at = 0;
        for (const auto& line : layout.lines) {
            EXPECT_LE(line.width, width);
            at += LineText(line).size();
            EXPECT_TRUE(ends.count(at)) << "a line ends inside a word: '" << LineText(line) << "'";
        }
        EXPECT_EQ(at, sentence.size());
    }
}

TEST(TextBestFit, ChoosesTheLargestSizeThatFits) {
    ASSERT_TRUE(TextEngine::Init());
    TextStyle style;
    style.fontSize = 30;
    style.bestFit = true;
    style.minSize = 10;
    style.maxSize = 60;
    struct Case { const char* text; Vec2 rect; };
    const Case cases[] = {
        {"Watch a video to double your gold", {300, 90}},
        {"Ежедневная награда за вход в игру", {240, 70}},
        {"毎日のごほうびを受け取ろう", {200, 50}},
        {"Einstellungen", {120, 60}}, // one long word: shrinks rather than splitting it
        {"อัปเกรด", {50, 60}},        // and so does a Thai one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        float size = TextEngine::FitSize(c.text, style, c.rect);
        ASSERT_GE(size, style.minSize);
        ASSERT_LE(size, style.maxSize);
        TextStyle at = style;
        at.fontSize = size;
        Vec2 used = TextEngine::Measure(c.text, at, c.rect.x);
        EXPECT_LE(used.x, c.rect.x + 0.5f);
        EXPECT_LE(used.y, c.rect.y + 0.5f);
        text::LayoutParams p;
        p.fontSize = size;
        p.wrapWidth = static_cast<int>(c.rect.x);
        EXPECT_FALSE(text::BuildLayout(c.text, p).brokeWords);
        // One size more does not fit.
        if (size < style.maxSize) {
            at.fontSize = size + 1;
            Vec2 bigger = TextEngine::Measure(c.text, at, c.rect.x);
            p.fontSize = size + 1;
            EXPECT_TRUE(bigger.y > c.rect.y + 0.5f || bigger.x > c.rect.x + 0.5f || text::BuildLayout(c.text, p).brokeWords);
        }
    }
    EXPECT_EQ(TextEngine::FitSize("Hi", style, {600, 400}), 60);          // room to spare: the maximum
    EXPECT_EQ(TextEngine::FitSize("A long sentence", style, {5, 5}), 10); // nothing fits: the minimum
}

TEST(TextCache, StaticLabelsReuseTexturesAndTheCacheStaysBounded) {
    ASSERT_TRUE(TextEngine::Init());
    Canvas canvas(300, 40);
    TextBlock label = Block("Score 100");
    TextEngine::Draw(canvas.renderer(), label, 0, 0, 300, 40, 1);
    size_t once = TextEngine::Stats().textures;
    for (int frame = 0; frame < 10; ++frame) TextEngine::Draw(canvas.renderer(), label, 0, 0, 300, 40, 1);
    EXPECT_EQ(TextEngine::Stats().textures, once);
    // A counter that changes every frame never grows the cache past its bound.
    for (int score = 0; score < 3000; ++score)
        TextEngine::Draw(canvas.renderer(), Block("Score " + std::to_string(score)), 0, 0, 300, 40, 1);
    EXPECT_LE(TextEngine::Stats().textures, 1024u);
    EXPECT_LE(TextEngine::Stats().layouts, 512u);
    TextEngine::ReleaseTextures(canvas.renderer());
    EXPECT_EQ(TextEngine::Stats().textures, 0u);
}

TEST(TextNoFonts, MeasuresByEstimateAndDrawsNothing) {
    TextEngine::StartWithoutFonts();
    EXPECT_FALSE(TextEngine::Ready());
    TextStyle style;
    style.fontSize = 20;
    Vec2 size = TextEngine::Measure("Hello 世界", style, 0);
    EXPECT_GT(size.x, 60);
    EXPECT_GT(size.y, 15);
    EXPECT_GT(TextEngine::LineCount("Hello there general", style, 60), 1);
    EXPECT_FALSE(TextEngine::HasAllGlyphs("Hello"));
    Canvas canvas(200, 40);
    TextEngine::Draw(canvas.renderer(), Block("Hello"), 0, 0, 200, 40, 1);
    EXPECT_EQ(canvas.Ink(), 0);
}

class WorldTextTest : public EngineTest {};

TEST_F(WorldTextTest, SubmitsATextBlockPlacedByItsAlignment) {
    Json node = Json::parse(R"({"name": "Label", "position": [1, 2, 3], "scale": [2, 2, 1],
        "components": [{"type": "WorldText", "text": "+100", "fontSize": 40, "pixelsPerUnit": 100,
                        "alignment": "UpperLeft", "size": [3, 1], "color": "#FFCC00",
                        "sortingLayerName": "Default", "sortingOrder": 7}]})");
    SceneObject* go = Builder::BuildObject(node, nullptr, "test");
    ASSERT_NE(go, nullptr);
    auto* text = go->GetComponent<WorldText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->alignment, TextAlign::UpperLeft);
    DrawList list;
    World::Instance().DrawAll(list);
    ASSERT_EQ(list.Items().size(), 1u);
    const DrawItem& item = list.Items()[0];
    ASSERT_TRUE(item.text);
    EXPECT_FALSE(item.screenSpace);
    EXPECT_EQ(item.sortingOrder, 7);
    EXPECT_FLOAT_EQ(item.depth, 3);
    EXPECT_EQ(item.text->text, "+100");
    // The upper left corner sits on the position; the box and the text grow with the scale.
    EXPECT_EQ(item.text->rect, (Rect{1, 0, 6, 2}));
    EXPECT_FLOAT_EQ(item.text->pixelsPerUnit, 50);
    EXPECT_EQ(item.text->style.color, Color::FromBytes(255, 204, 0));

    // Centred with no box: the text's own size, centred on the position.
    text->alignment = TextAlign::MiddleCenter;
    text->size = {0, 0};
    Rect r = text->bounds();
    EXPECT_NEAR(r.center().x, 1, 1e-4);
    EXPECT_NEAR(r.center().y, 2, 1e-4);
    EXPECT_GT(r.width, 0);
    // Tweens drive its colour through Tintable.
    Tintable* tint = dynamic_cast<Tintable*>(static_cast<Component*>(text));
    ASSERT_NE(tint, nullptr);
    tint->SetAlpha(0);
    list.Clear();
    World::Instance().DrawAll(list);
    EXPECT_TRUE(list.Items().empty());
}
