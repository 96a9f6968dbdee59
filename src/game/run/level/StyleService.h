#pragma once

#include "game/config/StylesCollection.h"
#include "game/hub/IService.h"

namespace game {

class ResourcesService;

/// Loads the level style that the player has reached, and holds it.
class StyleServiceBase : public engine::Object, public IService {
public:
    explicit StyleServiceBase(ResourcesService& resourcesService) : _resourcesService(resourcesService) {}

    void Init() override;
    void Dispose() override;

    /// True once the first style has arrived.
    bool IsReady() const { return _currentStyle != nullptr; }
    /// Throws before that.
    const StyleConfig& Style() const;

protected:
    using StyleHandle = engine::AssetHandle<StyleConfig>;

    const StylesCollection& Collection() const;
    /// An index outside the collection leads back to the first style.
    int WrapIndex(int index) const;
    void LoadStyle(int index, std::function<void(const StyleHandle&)> onCompleted);
    /// Makes a loaded style the current one, and releases the one before.
    void ApplyStyle(const StyleHandle& handle);

private:
    ResourcesService& _resourcesService;
    std::shared_ptr<StyleConfig> _currentStyle;
    StyleHandle _currentStyleHandle;
};

/// The running mode's style, which moves on every few levels. The next one is loaded a level ahead.
class StyleService : public StyleServiceBase {
public:
    using StyleServiceBase::StyleServiceBase;

    void Init() override;
    /// Called as each level is built.
    void UpdateState();

private:
    StyleHandle _nextStyleHandle;
    bool _isNextInLoading = false;
};

} // namespace game
