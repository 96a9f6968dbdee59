#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes its object follow another's position and rotation, after the late updates, without becoming its child.
/// With several sources it takes their mean position and the first one's rotation.
class ParentConstraint : public Component {
public:
    void AddSource(GameObject& source) { _sources.emplace_back(source); }
    void ClearSources() { _sources.clear(); }
    int SourceCount() const { return static_cast<int>(_sources.size()); }

    /// Off at first.
    void SetConstraintActive(bool isActive) { _isActive = isActive; }
    /// In the source's axes.
    void SetOffset(Vector3 offset) { _offset = offset; }
    void SetFollowsRotation(bool followsRotation) { _followsRotation = followsRotation; }

private:
    friend class Loop;
    static void ApplyAll();

    void OnEnable() override;
    void OnDisable() override;
    void Apply();

    std::vector<Ref<GameObject>> _sources;
    Vector3 _offset;
    bool _isActive = false;
    bool _followsRotation = true;
};

} // namespace engine
