/*
 * Switches scenes through a single pending slot: LoadAsync finds the file and fills the slot,
 * ProcessPending counts its frames down, and Activate reads, parses and builds the scene in one
 * go. Load drops the countdown, and LoadNow activates without waiting for ProcessPending. A file
 * that cannot be found, read or parsed leaves the active scene in place.
 */
#include "engine/SceneLoader.h"

#include "engine/ContentCache.h"
#include "engine/EngineContext.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextFile.h"
#include "engine/World.h"

#include <filesystem>

namespace engine {

void SceneLoad::OnCompleted(std::function<void(SceneLoad&)> callback) {
    if (done_) callback(*this);
    else callbacks_.push_back(std::move(callback));
}

namespace {
EngineState<SceneLoader> loader;
}

SceneLoader& SceneLoader::Instance() { return loader.get(); }

bool SceneLoader::Exists(const std::string& name) const { return !Resources::FindSceneFile(name).empty(); }

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoad>();
    op->sceneName_ = name;
    op->file_ = Resources::FindSceneFile(name);
    op->framesLeft_ = LOAD_FRAMES;
    // A load that fails here comes back already done and leaves a pending one alone, so
    // OnCompleted on it calls back at once.
    if (op->file_.empty()) {
        Log::Error("scene '{}' does not exist; staying in '{}'", name, ActiveScene().name());
        op->failed_ = true;
        op->done_ = true;
        op->progress_ = 1;
        return op;
    }
    if (pending_ && !pending_->done_) Log::Warn("scene load of '{}' replaced by '{}'", pending_->sceneName_, name);
    pending_ = op;
    return op;
}

void SceneLoader::Load(const std::string& name) {
    auto op = LoadAsync(name);
    if (!op->failed_) op->framesLeft_ = 0;
}

bool SceneLoader::LoadNow(const std::string& name) {
    auto op = LoadAsync(name);
    if (op->failed_) return false;
    pending_.reset();
    Activate(*op);
    return !op->failed_;
}

Scene& SceneLoader::ActiveScene() { return World::Instance().ActiveScene(); }

void SceneLoader::ProcessPending() {
    if (!pending_) return;
    auto op = pending_;
    if (op->framesLeft_ > 0) {
        // With LOAD_FRAMES at 3, three calls show 0.3, 0.6 and 0.9, and the fourth activates.
        --op->framesLeft_;
        // Loading shows as 0..0.9; the last step is the switch itself.
        op->progress_ = 0.9f * (static_cast<float>(LOAD_FRAMES - op->framesLeft_) / LOAD_FRAMES);
        return;
    }
    // Emptied first, so that a load requested by a callback inside Activate stays pending.
    pending_.reset();
    Activate(*op);
}

void SceneLoader::Activate(SceneLoad& op) {
    auto text = ReadTextFile(op.file_);
    // Held while the scene is built: its objects are made from the nodes in place.
    std::shared_ptr<const Json> json = text ? ContentCache::Parsed(op.file_, std::move(*text), op.file_) : nullptr;
    if (!json) {
        Log::Error("scene '{}' could not be read; staying in '{}'", op.sceneName_, ActiveScene().name());
        op.failed_ = true;
    } else {
        // Taken from the file, so a request for MENU that finds Menu.json names the scene Menu.
        std::string name = std::filesystem::path(op.file_).stem().string();
        World::Instance().BeginScene(name);
        Builder::BuildScene(*json, op.file_);
        Log::Info("scene '{}' loaded", name);
    }
    op.progress_ = 1;
    op.done_ = true;
    // Moved out after done_ is set: a callback that calls OnCompleted again is answered at once
    // and does not grow the list being walked.
    auto callbacks = std::move(op.callbacks_);
    for (auto& cb : callbacks) cb(op);
    if (!op.failed_) sceneLoaded.Invoke(ActiveScene().name());
}

void SceneLoader::Reset() { pending_.reset(); }

} // namespace engine
