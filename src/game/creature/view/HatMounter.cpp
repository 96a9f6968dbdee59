/*
 * Hangs a hat under the mounter in the pose stored for its type, and keeps hold of what it made so
 * that UnmountHat can destroy it.
 */
#include "game/creature/view/HatMounter.h"

#include "engine/assets/Record.h"
#include "engine/scene/Template.h"
#include "game/config/HatType.h"

namespace game {

void HatSettings::Read(engine::RecordReader& read)
{
    read.Required("Type", Type);
    read("Position", Position);
    read("Rotation", Rotation);
    read("Scale", Scale);
}

void HatMounter::MountHat(const engine::Template& hat, HatType hatType)
{
    UnmountHat();
    // The loop does not stop at a match: two entries of one type mount two copies, hence the list.
    for (const HatSettings& settings : _wiring.hatSettings) {
        if (settings.Type != hatType)
            continue;
        engine::GameObject& instance = hat.Instantiate(&Host());
        instance.SetLocalPosition(settings.Position);
        instance.SetLocalRotation(settings.Rotation);
        instance.SetLocalScale(settings.Scale);
        instance.SetAsFirstSibling();
        _hats.emplace_back(instance);
    }
}

void HatMounter::UnmountHat()
{
    // The list is emptied before the first Destroy, so IsHatMounted is already false then and a
    // second call does nothing.
    for (engine::GameObject* hat : std::exchange(_hats, {}))
        if (hat)
            hat->Destroy();
}

void HatMounter::AddHatChildren()
{
    // Drops the old entries with their types, which RewriteSettings does not restore.
    _wiring.hatSettings.assign(Host().Children().size(), {});
    RewriteSettings();
}

void HatMounter::RewriteSettings()
{
    // Surplus children or entries are left alone.
    for (std::size_t i = 0; i < std::min(_wiring.hatSettings.size(), Host().Children().size()); ++i) {
        const engine::GameObject& hat = *Host().Children()[i];
        HatSettings& settings = _wiring.hatSettings[i];
        settings = {settings.Type, hat.LocalPosition(), hat.LocalRotation(), hat.LocalScale()};
    }
}

} // namespace game
