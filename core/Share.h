#pragma once
// Screenshots for sharing: captures the screen to a picture file in the player's data folder. The
// share step itself does nothing on this platform.
#include "core/Singleton.h"

#include "engine/DateTime.h"
#include "engine/Routine.h"

#include <string>

class Share : public Singleton<Share> {
public:
    static constexpr const char* ScreenshotName = "screenshot.png";
    // Seconds between looks for the written file.
    static constexpr float POLL_SECONDS = 0.05f;

    float width() const;
    float height() const;

    // The folder screenshots go to: the player's save folder (where the preferences live).
    static std::string PersistentDataPath();
    // Tests and tools point it elsewhere; empty goes back to the save folder.
    static void SetPersistentDataPath(const std::string& folder);
    // The file name of a time-stamped capture: "dd-MM-yyyy_HH-mm-ss_screenshot.png" (no ':', which
    // some file systems refuse).
    static std::string TimestampedName(const engine::DateTime& localTime);
    // Whether a file name is one of this game's captures.
    static bool IsCaptureFileName(const std::string& fileName);

    // Replaces "screenshot.png" with a capture of the screen (the text is not used).
    void ShareScreenshotWithText(const std::string& text);
    // A time-stamped capture, handed to the share step once written.
    void Screenshot();
    // Deletes the game's captures ("screenshot.png" and the time-stamped ones) and nothing else.
    void Clear_SavedScreenShots();
    void NativeShare_Image(const std::string& screenShotPath);

    bool WantsUpdate() const override { return false; }

private:
    engine::Routine CaptureTo(std::string path, bool thenShare);
};
