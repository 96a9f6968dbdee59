#pragma once

// Measures how long the SDK's start-up and each of its steps take. Times are real seconds.

#include "sdk/core/Initializable.h"
#include "sdk/core/ModulesInitializer.h"

namespace sdk {

/// Whether a step's time was spent waiting for the player.
enum class StepWait { Automatic, OnPlayer };

struct TimeRecord {
    bool IsUserDependent = false; ///< The time was spent waiting for the player.
    std::string Name;
    float Time = 0;
};

struct ModuleInfo {
    std::string Name;
    float InitTime = 0;
    std::vector<TimeRecord> Records;

    float UserDependentTime() const;
};

struct HalvorenInitInfo {
    float TimeSinceStartup = 0; ///< When the start-up began.
    float InitTime = 0;
    std::vector<ModuleInfo> ModuleInfos; ///< In the order in which they were first heard of.
};
using IHalvorenInitInfo = const HalvorenInitInfo;

class IInitObserver {
public:
    virtual ~IInitObserver() = default;

    engine::Event<IHalvorenInitInfo&> OnInitDataReady;

    /// Since InitStarted.
    virtual float CurrentTime() const = 0;
    virtual void InitStarted() = 0;
    virtual void InitCompleted() = 0;
    // Each records, and answers, the time from `startTime` until now.
    virtual float SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime, StepWait wait) = 0;
    virtual float SetModuleInitTime(ModuleType module, float startTime) = 0;
    /// Records the time from the service's start to its first answer as a unit of the module.
    virtual void SubscribeToInitializer(IInitializable* initializer, ModuleType module, std::string_view name) = 0;
};

class InitObserver final : public engine::Object, public IInitObserver {
public:
    float CurrentTime() const override;
    void InitStarted() override;
    void InitCompleted() override;
    float SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime, StepWait wait) override;
    float SetModuleInitTime(ModuleType module, float startTime) override;
    void SubscribeToInitializer(IInitializable* initializer, ModuleType module, std::string_view name) override;

private:
    struct InitializerInfo {
        std::string Name;
        ModuleType Module;
        float InitStartTime = 0;
        engine::Subscriptions Waiting; ///< For the service's start, and then for its first answer.
    };

    ModuleInfo& InfoOf(ModuleType module);
    void OnServiceInitializationStart_Handler(IInitializable& service);
    void OnServiceInitialized_Handler(IInitializable& service, InitializationStatus status);

    HalvorenInitInfo _info;
    std::map<const IInitializable*, InitializerInfo> _initializers;
};

} // namespace sdk
