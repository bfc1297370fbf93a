// Font files: the only font of the machine, with which the text layer lays out and draws texts of
// every script the game writes.
#include "FuzzSetup.h"

#include "engine/text/FontSet.h"
#include "engine/text/TextLayout.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    using namespace engine::text;
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("nr-fuzz-font-" + std::to_string(::getpid()) + ".ttf");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    FontSet& fonts = FontSet::Get();
    if (fonts.StartWithFile(file.string())) {
        LayoutParams params;
        params.fontSize = 24;
        params.wrapWidth = 200;
        for (const char* text : {"Level 12 <b>BOSS</b> <i>x2</i>", "ภารกิจสำเร็จ", "ステージ クリア", "Привет, пилот"}) {
            Layout layout = BuildLayout(text, params);
            for (const LayoutLine& line : layout.lines)
                for (const LayoutRun& run : line.runs) {
                    fonts.Ascent(run.face, run.variant, run.px);
                    if (SDL_Surface* s = fonts.Render(run.face, run.variant, run.px, 2, run.script, run.utf8)) SDL_FreeSurface(s);
                }
        }
    }
    // The next input starts from a clean set, and the file it writes is not the one open here.
    fonts.Shutdown();
    std::filesystem::remove(file);
    return 0;
}
