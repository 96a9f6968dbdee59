#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <array>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class SwapStateButton;
class UIRewardeButtonView;
class UISwipeGallery;
class UISwipeGalleryPage;

/// The coin shop's screen. It opens over the main menu by itself, without the screen service, and builds its cells the
/// first time.
class UIShopPanel final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> root;
        engine::Ref<UISwipeGallery> swipeGallery;
        std::array<engine::Ref<UISwipeGalleryPage>, 3> pages; ///< Skins, creatures, hats.
        engine::Ref<engine::GameObject> prevArrow;
        engine::Ref<engine::GameObject> nextArrow;
        engine::Template gridPrefab;
        engine::Template itemSkinPrefab;
        engine::Template itemCreaturePrefab;
        engine::Template itemHatsPrefab;
        engine::Ref<engine::Button> unlockItemButton;
        engine::Ref<SwapStateButton> unlockStates;
        std::vector<engine::Ref<engine::Text>> unlockPrice;
        engine::Ref<UIRewardeButtonView> getMoreCoinsButton;
        engine::Ref<engine::Text> rewardedAmount;
    };
    explicit UIShopPanel(Wiring wiring) : _wiring(std::move(wiring)) {}
    /// Empty in the arena.
    static engine::Ref<UIShopPanel> Instance() { return _instance; }

    void Show();
    void Hide();
    bool IsActive() const { return _wiring.root->IsActiveSelf(); }
    /// Runs after every Hide from now on.
    void SetOnHideCallback(engine::Action callback) { _onHideCallback = std::move(callback); }

    /// Buys a random locked item of the grid on view, if it can.
    void PurchaseRandomItem();
    void G_GetMoreCoins();
    void G_DoCurrentPageForward();
    void G_DoCurrentPage_Bacward(); // NOLINT(readability-identifier-naming): a historical name
    void RebuildLayout();

private:
    void OnCreate() override;
    void BuildPages();
    UISwipeGalleryPage& CurrentPage() const;
    int CurrentPrice() const;
    bool CanAffordUnlock() const;
    void OnPageChange_Handler();
    void RefreshPurchaseButtonsState();
    void RefreshArrows();
    void GrantVideoCoins();

    static inline engine::Ref<UIShopPanel> _instance;
    Wiring _wiring;
    engine::Action _onHideCallback;
    bool _isInitialized = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
