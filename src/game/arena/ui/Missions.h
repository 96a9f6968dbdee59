#pragma once

#include "engine/core/Event.h"

#include <string>

namespace game {

/// Something for the player to achieve, with its progress as a text.
class MissionBase : public engine::Object {
public:
    engine::Event<const std::string&> OnProgressChanged;

    virtual bool IsCompleted() const = 0;
    virtual std::string GetProgressText() const = 0;

protected:
    void RaiseOnProgressChangedEvent() { OnProgressChanged.Raise(GetProgressText()); }
};

/// Eat every stickman of the arena. It reads whichever record is current, so it holds for each arena in turn.
class EatAllEnemiesMission final : public MissionBase {
public:
    /// Reports progress from now until Dispose.
    void Initialize();
    void Dispose();

    bool IsCompleted() const override;
    std::string GetProgressText() const override;

private:
    engine::Subscriptions _subscriptions;
};

} // namespace game
