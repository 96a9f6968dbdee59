#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class ShopController;
struct ShopItemConfig;

/// One cell of the shop: locked, owned, or owned and in use.
class UIShopItemView final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> activeView;
        engine::Ref<engine::GameObject> selectionView;
        engine::Ref<engine::GameObject> lockedview;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Image> lockIcon;
        engine::Color normal;    ///< Of the lock icon.
        engine::Color highLight; ///< Likewise, at the peak of a blink.
    };
    explicit UIShopItemView(Wiring wiring) : _wiring(wiring) {}

    /// Any cell has been picked.
    static inline engine::Event<const ShopItemConfig&> OnPicked;

    void Init(std::shared_ptr<ShopItemConfig> item);
    void RefreshView();
    bool IsPurchased() const;
    /// Selects an owned creature, or puts an owned hat on or takes it off.
    void G_Pick();
    /// Owns the item, but goes on showing it as locked until Purchase.
    void Reserve();
    /// Owns and picks the item, and charges nothing.
    void Purchase();
    void BlinkLockIcon();

private:
    void OnEnable() override;
    void OnDisable() override;

    Wiring _wiring;
    engine::Ref<ShopController> _shopController;
    std::shared_ptr<ShopItemConfig> _config;
    bool _isReserved = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
