#pragma once

#include "engine/scene/GameObject.h"
#include "game/hub/IService.h"

namespace game {

enum class LinkBehaviour { DestroyOnDisable, DisableOnDisable };

/// Ties one object's life to another's. A link fires once, in the first step that finds its parent inactive or gone.
class LinkService : public engine::Object, public IUpdateableService {
public:
    struct Link {
        engine::Ref<engine::GameObject> LinkedGameObject;
        LinkBehaviour Behaviour = LinkBehaviour::DestroyOnDisable;
    };

    static void SetLink(engine::GameObject& parent, engine::GameObject& linked, LinkBehaviour behaviour);
    static void RemoveLink(const engine::GameObject& parent, const Link& link);

    void Init() override { _links.clear(); }
    void Update() override;
    void Dispose() override { _links.clear(); }

private:
    struct Entry {
        engine::Ref<engine::GameObject> parent;
        Link link;
    };

    static inline std::vector<Entry> _links;
    std::vector<Link> _linksToBeRemoved;
};

} // namespace game
