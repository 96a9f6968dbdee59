/*
 * Journals analytics events and plays the dependency check, which is also what starts the service.
 * Until that check has been answered, events are journalled as dropped and GetAppInstanceId
 * answers with nothing.
 */
#include "vendors/Firebase.h"
#include "vendors/stand_ins/StandIn.h"

namespace vendors {

namespace {

class FirebaseStandIn final : public IFirebase, StandIn {
public:
    FirebaseStandIn() : StandIn("Firebase") {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override
    {
        Record("init");
        Answer([this, onChecked] { onChecked(Start() ? DependencyStatus::Available : DependencyStatus::Unavailable); });
    }

    void SetLogLevel(FirebaseLogLevel level) override { RecordSetting("set_log_level", engine::NameOf(level)); }

    void LogEvent(const std::string& name, std::span<const FirebaseParameter> parameters) override
    {
        Json::Object data;
        // Each value goes in as the type that its variant holds, so no value has to be turned into
        // text first.
        for (const FirebaseParameter& parameter : parameters)
            std::visit([&](const auto& value) { data.emplace_back(parameter.name, value); }, parameter.value);
        RecordEvent(name, std::move(data));
    }

    void GetAppInstanceId(std::function<void(std::optional<std::string>)> onAnswered) override
    {
        Record("get_app_instance_id");
        // IsStarted is read when the answer runs, so a check answered in the meantime counts.
        Answer([this, onAnswered] { onAnswered(IsStarted() ? std::optional(InstallationId()) : std::nullopt); });
    }
};

} // namespace

IFirebase& Firebase()
{
    static FirebaseStandIn standIn;
    return standIn;
}

} // namespace vendors
