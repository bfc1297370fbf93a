/*
 * Both capture methods build a path in the data folder and start CaptureTo, which writes the
 * picture over the following frames and hands it on if asked. Clearing walks the same folder and
 * recognises captures by name alone, so the names made here and the pattern that matches them must
 * change together.
 */
#include "core/Share.h"

#include "engine/Regex.h"
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Screen.h"
#include "engine/StaticReset.h"

#include <filesystem>

namespace fs = std::filesystem;

NR_COMPONENT(Share) {
    type.Method("ShareScreenshotWithText", &Share::ShareScreenshotWithText)
        .Method("Screenshot", &Share::Screenshot)
        .Method("Clear_SavedScreenShots", &Share::Clear_SavedScreenShots);
}

namespace {
std::string folderOverride;
engine::StaticReset resetFolder{folderOverride};

std::string& FolderOverride() { return folderOverride; }
} // namespace

float Share::width() const { return static_cast<float>(engine::Screen::width()); }
float Share::height() const { return static_cast<float>(engine::Screen::height()); }

// The override wins, then the folder of the preferences file, then a folder under the system's
// temporary directory, which is created if needed.
std::string Share::PersistentDataPath() {
    if (!FolderOverride().empty()) return FolderOverride();
    const std::string& prefs = engine::Prefs::Store().Path();
    if (!prefs.empty()) return fs::path(prefs).parent_path().string();
    std::error_code ec;
    fs::path fallback = fs::temp_directory_path(ec) / "nebula-raider";
    fs::create_directories(fallback, ec);
    return fallback.string();
}

void Share::SetPersistentDataPath(const std::string& folder) { FolderOverride() = folder; }

// The stamp is exact to the second, so two captures within one second share a name.
std::string Share::TimestampedName(const engine::DateTime& localTime) {
    return localTime.ToString("dd-MM-yyyy_HH-mm-ss") + "_" + ScreenshotName;
}

bool Share::IsCaptureFileName(const std::string& fileName) {
    // Older captures were stamped with ':' between the time's parts; they are the game's too.
    static const std::regex stamped(R"(\d{2}-\d{2}-\d{4}_\d{2}[-:]\d{2}[-:]\d{2}_screenshot\.png)");
    // regex_match needs the whole name to fit, so a file with extra text before or after the
    // pattern is left alone.
    return fileName == ScreenshotName || std::regex_match(fileName, stamped);
}

// path is taken by value because the routine goes on after its caller's local string is gone.
engine::Routine Share::CaptureTo(std::string path, bool thenShare) {
    // Waiting for the end of the frame lets the picture show a finished frame.
    co_await engine::EndOfFrame();
    if (!engine::Screen::Capture(path)) {
        // No file will come: stop looking rather than poll for ever.
        engine::Log::Warn("the screenshot {} could not be written", path);
        co_return;
    }
    std::error_code ec;
    while (!fs::exists(path, ec)) co_await engine::Wait(POLL_SECONDS);
    if (thenShare) NativeShare_Image(path);
}

void Share::ShareScreenshotWithText(const std::string& /*text*/) {
    std::string path = (fs::path(PersistentDataPath()) / ScreenshotName).string();
    std::error_code ec;
    // The name is fixed, so an old file has to go first; otherwise the wait in CaptureTo would
    // take it for the new one.
    fs::remove(path, ec);
    StartRoutine(CaptureTo(path, false));
}

void Share::Screenshot() {
    std::string path = (fs::path(PersistentDataPath()) / TimestampedName(engine::DateTime::Now())).string();
    StartRoutine(CaptureTo(path, true));
}

void Share::Clear_SavedScreenShots() {
    std::error_code ec;
    fs::path folder = PersistentDataPath();
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) || !IsCaptureFileName(entry.path().filename().string())) continue;
        // A failed delete is logged and the loop goes on to the next file.
        fs::remove(entry.path(), ec);
        if (ec) engine::Log::Warn("could not delete {}: {}", entry.path().string(), ec.message());
    }
}

void Share::NativeShare_Image(const std::string& screenShotPath) {
    engine::Log::Info("screenshot ready to share: {}", screenShotPath);
}
