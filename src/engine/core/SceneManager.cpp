/*
 * Queues scene loads and carries them out one at a time, spread over frames. RequestLoad puts a
 * load in the queue, and ProcessFrame works on the front one: one call clears out the active
 * scene, the next builds the new one and tells the listeners. The caller follows progress through
 * the shared AsyncOperation. The static functions reach the same state through the engine's single
 * manager.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/system/Log.h"

namespace tikkel {

void SceneManager::Register(std::string name, SceneBuilder builder) {
    if (const int index = IndexOf(name); index >= 0) {
        // Replacing only the builder keeps the entry's index, so build order holds and a load
        // already queued runs the new builder.
        scenes_[static_cast<size_t>(index)].builder = std::move(builder);
        return;
    }
    scenes_.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::Has(std::string_view name) const {
    return IndexOf(name) >= 0;
}

int SceneManager::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AsyncOperation> SceneManager::RequestLoad(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' cannot be loaded: no scene of that name is registered");
        // A failed load is also done, so code that waits on isDone does not wait forever; it has
        // to check failed as well.
        operation->isDone = operation->failed = true;
        return operation;
    }
    pending_.push_back({index, operation, Time::frameCount()});
    return operation;
}

void SceneManager::ProcessFrame() {
    if (pending_.empty()) return;
    PendingLoad& load = pending_.front();
    // A load requested in frame 10 is skipped for the rest of that frame, unloads the old scene in
    // frame 11 and builds in frame 12.
    if (load.requestedFrame >= Time::frameCount()) return;  // a load starts on the frame after its request
    if (!load.unloaded) {
        // First frame: the old scene's objects go at the end of this frame.
        load.unloaded = true;
        load.operation->progress = 0.5f;
        // Before the first load the serial is 0 and there is nothing to destroy, but the load
        // still takes this extra frame.
        if (active_.IsValid()) engine_.DestroyScene(active_.serial);
        return;
    }
    const Entry& entry = scenes_[static_cast<size_t>(load.buildIndex)];
    // The new scene becomes active before its builder runs, so a builder that asks for the active
    // scene gets its own.
    active_ = Scene{entry.name, load.buildIndex, nextSerial_++};
    // Set only around the build and put back to 0 afterwards, so that the serial marks this
    // scene's construction and no later one.
    engine_.buildingSceneSerial_ = active_.serial;
    engine_.BeginConstruction();
    if (entry.builder) entry.builder();
    engine_.EndConstruction();
    engine_.buildingSceneSerial_ = 0;
    Log::Info("Scene " + entry.name + " loaded");
    // Keeps the operation alive past pop_front, which destroys the entry that load refers to.
    auto operation = load.operation;
    pending_.pop_front();
    operation->progress = 1.0f;
    operation->isDone = true;
    // A copy, so listeners may add or remove listeners during the calls. One removed meanwhile is
    // still called this time, and one added waits for the next load.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(active_);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Get().scenes().RequestLoad(name);
}

const Scene& SceneManager::GetActiveScene() {
    return Engine::Get().scenes().activeScene();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Engine::Get().scenes().scenes_.size());
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const auto& scenes = Engine::Get().scenes().scenes_;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) return {};
    return scenes[static_cast<size_t>(buildIndex)].name;
}

int SceneManager::AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
    SceneManager& self = Engine::Get().scenes();
    const int id = self.nextListener_++;
    self.listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(Engine::Get().scenes().listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace tikkel
