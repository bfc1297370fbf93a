#pragma once
// Loads scenes by name (whatever the case), one at a time, replacing the active scene. A load
// takes a few frames and reports its progress from 0 to 1; objects kept across scenes survive.
#include "engine/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return sceneName_; }
    // Called once when the scene is active (or the load failed).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

private:
    friend class SceneManager;
    std::string sceneName_;
    std::string file_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    int framesLeft_ = 0;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

class SceneManager {
public:
    // Frames a load spends before the new scene replaces the old one.
    static constexpr int LOAD_FRAMES = 3;

    static SceneManager& Instance();
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Replaces the scene at the start of the next frame.
    void LoadScene(const std::string& name);
    // Builds the scene now (start-up and tests).
    bool LoadSceneNow(const std::string& name);
    Scene& GetActiveScene();
    bool SceneExists(const std::string& name) const;
    bool IsLoading() const { return static_cast<bool>(pending_); }

    // Frame loop: advances a running load and activates it when ready.
    void ProcessPending();
    void Reset();

    Event<const std::string&> sceneLoaded;

private:
    void Activate(AsyncOperation& op);
    std::shared_ptr<AsyncOperation> pending_;
};

} // namespace engine
