#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace vendors {

/// Base of the stand-ins, which keep a vendor's state and journal its calls but send nothing off the machine.
class StandIn {
protected:
    using Json = engine::Json;

    /// What a stand-in reports as its version.
    static constexpr const char* VERSION = "1.0.0-standin";
    /// How long a trip to a vendor's server takes, in real seconds: none, so the answer comes in the next step. The
    /// start-up waits for four such trips one after another, and the player waits for the start-up.
    static constexpr double LATENCY = 0;

    explicit StandIn(std::string serviceName) : _serviceName(std::move(serviceName)) {}

    void Record(std::string call, std::string name = {}, Json::Object data = {}) const;
    void RecordSetting(std::string call, Json value) const;
    /// An analytics event. Until the vendor has started, it is journalled as dropped.
    void RecordEvent(const std::string& name, Json::Object data) const;
    /// The same for properties in JSON text.
    void RecordJsonEvent(const std::string& name, std::string_view json) const;

    /// Starts the vendor, unless the device profile has it fail or it lacks what it `canStart` with.
    bool Start(bool canStart = true);
    bool IsStarted() const { return _isStarted; }
    bool IsSetToFail() const;

    /// Runs `answer` in a later step.
    static void Answer(engine::Action answer, double seconds = LATENCY);
    /// An id that this vendor gave the installation: the same in every run.
    std::string InstallationId() const;
    static Json ListOf(const auto& texts) { return Json::Array(texts.begin(), texts.end()); }

private:
    std::string _serviceName;
    bool _isStarted = false;
};

} // namespace vendors
