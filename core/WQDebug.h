#pragma once
// The diagnostic log drawn over the whole screen. Its switch is off and nothing turns it on, so a
// call normally only makes sure the logger object exists; callers rely on the call returning.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/StaticReset.h"

#include <string>

class WQDebug : public engine::Component {
public:
    // Lines appended before the screen is emptied again (the 15th line starts a new screen).
    static constexpr int LINES_PER_SCREEN = 14;
    static constexpr float FONT_SIZE = 40;

    std::string logMessage;
    engine::Rect logPosition;
    int lineCount = 0;
    bool enableLog = false;

    // The scene's logger, created on a new "ScreenLogger" object when absent (not persistent).
    static WQDebug* Instance();
    static void LogMessage(const std::string& msg, bool error = false);
    static void LogMessage(const std::string& msg, bool clearScreen, bool error);

    void Start() override;
    bool WantsUpdate() const override { return false; }
    // Every interface pass draws the text as a label (an empty text draws nothing).
    bool WantsDraw() const override { return true; }
    void Draw(engine::DrawList& list) override;

private:
    static inline engine::Ref<WQDebug> mInstance;
    static inline engine::StaticReset statics_{mInstance};
};
