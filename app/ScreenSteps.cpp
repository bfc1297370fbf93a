/*
 * Compares texts, sprites, glyphs and saved pictures with what a script expects, and sets the
 * clock and language that those can depend on. Each handler answers Ok or Failed on its first call
 * and none waits, so consecutive steps of these kinds run before the same frame. A change that
 * takes a frame to show therefore needs a waiting step, such as a tap, before it is checked.
 * Failures carry the path or file concerned, and mismatches also what was found and what was
 * wanted.
 */
#include "app/ScreenSteps.h"

#include "app/Scenario.h"
#include "app/ScenarioInputSteps.h"
#include "core/LanguageSetting.h"
#include "core/LocalizationManager.h"

#include "engine/DateTime.h"
#include "engine/Time.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/WorldText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

namespace app {
using namespace engine;

namespace {

// The characters of a text that its font chain has no glyph for.
bool DrawnWhole(const std::string& text, float size, bool bold, bool rich) {
    text::LayoutParams params;
    params.fontSize = size;
    params.bold = bold;
    params.rich = rich;
    // Lays the whole text out just to read this flag; true means that no glyph was missing.
    return !text::BuildLayout(text, params).missingGlyphs;
}

// The caller makes sure that "key" is present. A string "arg" is passed as it is, because dump()
// would put quotes around it; other values go in as their JSON text, so 5 becomes "5".
std::string LocalizedValue(const Json& step) {
    auto* loc = Localization::LocalizationManager::Instance();
    std::string key = step["key"].get<std::string>();
    if (!step.contains("arg")) return loc->GetLocalizedValue(key);
    const Json& arg = step["arg"];
    return loc->GetLocalizedValue(key, arg.is_string() ? arg.get<std::string>() : arg.dump());
}

} // namespace

void RegisterScreenSteps() {
    // {"clock": "2026-12-20 10:00:00"}: the device clock (UTC) runs on from that moment, so the
    // timed features of a screen show the same times on every run.
    Scenario::RegisterStep("clock", [](StepContext& c) {
        const Json& value = c.step["clock"];
        std::optional<engine::DateTime> at =
            value.is_string() ? engine::DateTime::ParseExact(value.get<std::string>(), "yyyy-MM-dd HH:mm:ss") : std::nullopt;
        if (!at) return StepResult::Failed("a clock step names a UTC time written yyyy-MM-dd HH:mm:ss");
        const int64_t ticks = at->Ticks();
        const double since = engine::Time::RealTime();
        // Captured by value, because the function outlives this step. If the step ran at real time
        // 12.0 and set 10:00:00, a reading at 15.5 gives 10:00:03.5. Being tied to real time, the
        // clock does not follow the count of frames.
        engine::DateTime::SetClockOverride([ticks, since] {
            return ticks + static_cast<int64_t>((engine::Time::RealTime() - since) * engine::TimeSpan::TICKS_PER_SECOND);
        });
        return StepResult::Ok();
    });
    Scenario::RegisterStep("expectText", [](StepContext& c) {
        std::string path = c.step["expectText"].get<std::string>();
        SceneObject* go = World::Instance().FindByPath(path, true);
        if (!go) return StepResult::Failed("no object at " + path);
        std::string shown;
        // An object with both components is judged by its Text; WorldText is tried when there is
        // none.
        if (Text* t = go->GetComponent<Text>()) shown = t->text;
        else if (WorldText* w = go->GetComponent<WorldText>()) shown = w->text;
        else return StepResult::Failed(path + " shows no text");
        // "key" wins when a step has both "key" and "text". The key is looked up in the language
        // current at this moment, so a "language" step must come earlier.
        std::string want = c.step.contains("key") ? LocalizedValue(c.step) : c.step.value("text", "");
        if (shown != want) return StepResult::Failed(path + " shows '" + shown + "', not '" + want + "'");
        return StepResult::Ok();
    });
    Scenario::RegisterStep("expectSprite", [](StepContext& c) {
        std::string path = c.step["expectSprite"].get<std::string>();
        SceneObject* go = World::Instance().FindByPath(path, true);
        // A missing object and an object without an Image both end up as null here and share one
        // message.
        Image* img = go ? go->GetComponent<Image>() : nullptr;
        if (!img) return StepResult::Failed("no image at " + path);
        std::string want = c.step.value("sprite", "");
        if (img->sprite != want) return StepResult::Failed(path + " shows '" + img->sprite + "', not '" + want + "'");
        return StepResult::Ok();
    });
    Scenario::RegisterStep("language", [](StepContext& c) {
        std::string name = c.step["language"].get<std::string>();
        auto language = Localization::LanguageSettingFromName(name);
        // Returns before the change below, so an unknown name leaves the current language as it
        // was.
        if (!language) return StepResult::Failed("the game does not speak " + name);
        Localization::LocalizationManager::Instance()->ChangeLaguage(*language);
        return StepResult::Ok();
    });
    Scenario::RegisterStep("expectGlyphs", [](StepContext&) {
        // Collects each offender as " 'text' (object)" and fails after both loops, so one run
        // names them all. The leading space joins the first entry to the message.
        std::string missing;
        int checked = 0;
        for (Text* t : FindComponents<Text>()) {
            if (!t->isActiveAndEnabled() || t->text.empty()) continue;
            ++checked;
            bool bold = t->fontStyle == Text::FontStyle::Bold || t->fontStyle == Text::FontStyle::BoldItalic;
            if (!DrawnWhole(t->text, t->fontSize, bold, t->richText)) missing += " '" + t->text + "' (" + t->object()->name() + ")";
        }
        for (WorldText* w : FindComponents<WorldText>()) {
            if (!w->isActiveAndEnabled() || w->text.empty()) continue;
            ++checked;
            // World texts are laid out at a fixed size of 32, not bold and with rich text on,
            // whatever the component's own settings are.
            if (!DrawnWhole(w->text, 32, false, true)) missing += " '" + w->text + "' (" + w->object()->name() + ")";
        }
        if (!missing.empty()) return StepResult::Failed("no glyph for a character of" + missing);
        // Without this count, a screen with no visible text would pass as having all its glyphs.
        if (checked == 0) return StepResult::Failed("no text is shown");
        return StepResult::Ok();
    });
    Scenario::RegisterStep("expectColourful", [](StepContext& c) {
        std::string file = Resources::SafeJoin(ScenarioOutputDir(), c.step["expectColourful"].get<std::string>());
        if (file.empty()) return StepResult::Failed("the picture is named inside the save folder");
        int want = c.step.value("colours", 100);
        SDL_Surface* png = IMG_Load(file.c_str());
        if (!png) return StepResult::Failed("cannot read " + file);
        // Gives every pixel four bytes whatever format the file had, so that the loop below can
        // read each one as a single uint32_t.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        // The converted surface is separate, so the loaded one is freed before the check and
        // neither outcome leaks it.
        SDL_FreeSurface(png);
        if (!rgba) return StepResult::Failed("cannot read the pixels of " + file);
        std::unordered_set<uint32_t> colours;
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // The pitch is in bytes and may exceed width * 4, so the row start is worked out on a
            // byte pointer before the cast.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
            // The whole 32-bit value is compared, alpha included: two pixels of equal red, green
            // and blue but different alpha count as two colours.
            for (int x = 0; x < rgba->w; ++x) colours.insert(row[x]);
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        // The cast keeps the comparison signed; against an unsigned size, a negative "colours"
        // would turn into a huge number.
        if (static_cast<int>(colours.size()) < want)
            return StepResult::Failed(file + " holds " + std::to_string(colours.size()) + " colours, fewer than " + std::to_string(want));
        return StepResult::Ok();
    });
}

} // namespace app
