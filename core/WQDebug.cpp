/*
 * Keeps a text log and paints it over the screen. The static LogMessage calls find or create one
 * logger object through Instance and append to its text, Start sets the label's area from the
 * screen size, and Draw paints the text.
 */
#include "core/WQDebug.h"

#include "engine/Device.h"
#include "engine/SceneObject.h"
#include "engine/Gui.h"
#include "engine/Registry.h"

NR_COMPONENT(WQDebug) {
    type.Field("logMessage", &WQDebug::logMessage).Field("lineCount", &WQDebug::lineCount).Field("enableLog", &WQDebug::enableLog);
}

WQDebug* WQDebug::Instance() {
    // Created on demand, so logging needs no logger placed in the scene.
    if (!mInstance) mInstance = engine::SceneObject::Create("ScreenLogger")->AddComponent<WQDebug>();
    return mInstance.Get();
}

void WQDebug::LogMessage(const std::string& msg, bool error) { LogMessage(msg, false, error); }

void WQDebug::LogMessage(const std::string& msg, bool clearScreen, bool /*error*/) {
    WQDebug* logger = Instance();
    // Tested after Instance, so even a muted call creates the logger.
    if (!logger->enableLog) return;
    if (clearScreen) {
        logger->logMessage = msg;
        return;
    }
    // A full page is wiped as a whole, and the new message opens the next one.
    if (logger->lineCount == LINES_PER_SCREEN) {
        logger->lineCount = 0;
        logger->logMessage.clear();
    } else {
        ++logger->lineCount;
    }
    logger->logMessage += "\n" + msg;
}

void WQDebug::Start() {
    float w = static_cast<float>(engine::Device::ScreenWidth());
    float h = static_cast<float>(engine::Device::ScreenHeight());
    logPosition = {10, 10, w - 10, h - 10};
}

void WQDebug::Draw(engine::DrawList& list) { engine::Gui::Label(list, logPosition, logMessage, FONT_SIZE); }
