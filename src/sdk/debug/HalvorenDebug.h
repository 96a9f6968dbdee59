#pragma once

#include "engine/core/Event.h"
#include "sdk/core/ServiceLocator.h"

#include <string>

namespace sdk {

/// Collects the application's log for the on-screen console, from its creation until the SDK object is destroyed.
class HalvorenDebug final : public engine::Object {
public:
    /// In characters.
    static constexpr std::size_t MaxLogLength = 5000;

    static inline engine::Event<> OnLogMessage;

    static bool IsDebug();
    /// The newest line first.
    static const std::string& Log() { return _log; }
    static void CleanLog();

    HalvorenDebug();

private:
    void Initialize();
    static void LogMessage(std::string_view message);

    static inline std::string _log;
    engine::Subscriptions _logSubscriptions;
};

/// Creates the collector, in a debug build only.
class DebugInstaller final : public IServiceInstaller {
public:
    explicit DebugInstaller(bool isDebug = HalvorenDebug::IsDebug()) : _isDebug(isDebug) {}

    InstallerPriority Priority() const override { return InstallerPriority::Instant; }
    void Install(IServiceLocator& locator) override;

private:
    bool _isDebug;
};

} // namespace sdk
