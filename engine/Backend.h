#pragma once
// What the frame loop needs of the platform: events in, a picture out. The null backend (headless)
// has neither and runs as fast as the CPU allows.
#include <memory>
#include <string>

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Init() { return true; }
    // Reads the platform's events; false once the player closed the game.
    virtual bool PollEvents() { return true; }
    // Shows the frame just drawn and waits for the next one when pacing is on.
    virtual void Present() {}
    virtual bool IsHeadless() const { return true; }
    // Writes the last frame as a PNG; false when there is nothing to write.
    virtual bool SaveScreenshot(const std::string& /*file*/) { return false; }
    virtual void Shutdown() {}
};

class NullBackend : public Backend {};

// The backend in use (the null one until the application picks another).
Backend& CurrentBackend();
void SetBackend(std::unique_ptr<Backend> backend);

} // namespace engine
