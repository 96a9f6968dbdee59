/*
 * Keeps links in one static list and, on each Update, takes out those whose parent is gone or
 * inactive, then destroys or disables their linked objects.
 */
#include "game/services/LinkService.h"

namespace game {

void LinkService::SetLink(engine::GameObject& parent, engine::GameObject& linked, LinkBehaviour behaviour)
{
    _links.push_back({parent, {linked, behaviour}});
}

void LinkService::RemoveLink(const engine::GameObject& parent, const Link& link)
{
    // Parent, linked object and behaviour must all match. A link that was set twice needs two
    // calls, as one match is erased per call.
    const auto found = std::ranges::find_if(_links, [&](const Entry& entry) {
        return entry.parent.Get() == &parent && entry.link.LinkedGameObject.Get() == link.LinkedGameObject.Get() &&
               entry.link.Behaviour == link.Behaviour;
    });
    if (found != _links.end())
        _links.erase(found);
}

void LinkService::Update()
{
    // The links leave the list before any fires, since an object's disabled callback may set new ones.
    _linksToBeRemoved.clear();
    std::erase_if(_links, [this](const Entry& entry) {
        const bool isDue = !entry.parent || !entry.parent->IsActiveInHierarchy();
        if (isDue)
            _linksToBeRemoved.push_back(entry.link);
        return isDue;
    });

    for (const Link& link : _linksToBeRemoved) {
        // The linked object may be gone already, for instance through an earlier link in this same
        // loop.
        if (!link.LinkedGameObject)
            continue;
        if (link.Behaviour == LinkBehaviour::DestroyOnDisable)
            link.LinkedGameObject->Destroy();
        else
            link.LinkedGameObject->SetActive(false);
    }
}

} // namespace game
