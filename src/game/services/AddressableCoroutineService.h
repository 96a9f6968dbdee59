#pragma once

#include "engine/assets/AssetReference.h"
#include "game/services/CoroutineRunnerService.h"

namespace game {

/// One asynchronous asset load, waited for on a runner. The load goes on when the task is dropped.
template<class T>
class LoadingTask {
public:
    using Callback = std::function<void(const engine::AssetHandle<T>&)>;

    explicit LoadingTask(ICoroutineRunnerService& runner) : _runner(runner) {}

    /// `callback` gets the handle whatever its status, in a later step.
    void StartLoading(const engine::AssetReference<T>& reference, Callback callback)
    {
        _runner->StartCoroutine(Wait(reference.LoadAsync(), _isCompleted, std::move(callback)));
    }
    bool IsCompleted() const { return *_isCompleted; }

private:
    static engine::Routine Wait(engine::AssetHandle<T> handle, std::shared_ptr<bool> isCompleted, Callback callback)
    {
        co_await handle;
        *isCompleted = true;
        callback(handle);
    }

    engine::Ref<ICoroutineRunnerService> _runner;
    std::shared_ptr<bool> _isCompleted = std::make_shared<bool>(false);
};

/// The scene's own runner, on which loads are waited for, so that their callbacks end with the scene.
class AddressableCoroutineService : public CoroutineRunnerBase {
public:
    template<class T>
    LoadingTask<T> GetLoadingTask()
    {
        return LoadingTask<T>(*this);
    }
};

} // namespace game
