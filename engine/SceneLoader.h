#pragma once
// Loads scenes by name (whatever the case), one at a time, replacing the active scene. A load
// takes a few frames and reports its progress from 0 to 1; objects kept across scenes survive.
#include "engine/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;

class SceneLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return sceneName_; }
    // Called once when the scene is active (or the load failed).
    void OnCompleted(std::function<void(SceneLoad&)> callback);

private:
    friend class SceneLoader;
    std::string sceneName_;
    std::string file_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    int framesLeft_ = 0;
    std::vector<std::function<void(SceneLoad&)>> callbacks_;
};

class SceneLoader {
public:
    // Frames a load spends before the new scene replaces the old one.
    static constexpr int LOAD_FRAMES = 3;

    static SceneLoader& Instance();
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
    // Replaces the scene at the start of the next frame.
    void Load(const std::string& name);
    // Builds the scene now (start-up and tests).
    bool LoadNow(const std::string& name);
    Scene& ActiveScene();
    bool Exists(const std::string& name) const;
    bool IsLoading() const { return static_cast<bool>(pending_); }

    // Frame loop: advances a running load and activates it when ready.
    void ProcessPending();
    void Reset();

    Event<const std::string&> sceneLoaded;

private:
    void Activate(SceneLoad& op);
    std::shared_ptr<SceneLoad> pending_;
};

} // namespace engine
