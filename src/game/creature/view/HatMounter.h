#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RecordReader;
class Template;
} // namespace engine

namespace game {

enum class HatType;

/// How one kind of hat sits on one head, relative to the mounter.
struct HatSettings {
    HatType Type{};
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    engine::Vector3 Scale = engine::Vec::One;

    void Read(engine::RecordReader& read);
};

/// The place on a head where its hat goes.
class HatMounter : public engine::Component {
public:
    struct Wiring {
        std::vector<HatSettings> hatSettings;
    };
    explicit HatMounter(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Replaces the present hat. A kind that has no pose here leaves the head bare.
    void MountHat(const engine::Template& hat, HatType hatType);
    void UnmountHat();
    bool IsHatMounted() const { return !_hats.empty(); }

    // For authoring, from hats placed under the mounter by hand.
    const std::vector<HatSettings>& Settings() const { return _wiring.hatSettings; }
    /// Makes one entry for each child, with its pose.
    void AddHatChildren();
    /// Gives each entry the pose of the child at its index.
    void RewriteSettings();

private:
    Wiring _wiring;
    std::vector<engine::Ref<engine::GameObject>> _hats;
};

} // namespace game
