#pragma once

#include "game/services/ShopController.h"

namespace game {

class UIShopItemView;
class UISwipeGallery;

/// One family's page of the shop: a small gallery of two grids of cells, and the random unlock among them.
class UISwipeGalleryPage final : public engine::Component {
public:
    static constexpr int GRID_COUNT = 2;
    static constexpr int GRID_MAX = 9; ///< Cells in a grid. Items beyond both grids are not shown.

    struct Wiring {
        PageType pageTypeID = PageType::Skin;
        engine::Ref<engine::GameObject> root; ///< Shrinks a little on a screen more than 1080 pixels wide.
        engine::Ref<UISwipeGallery> smallGallery;
        /// The small gallery's content, built with a placeholder for each of its dots. Grid i is put 1.5 + i widths
        /// from its anchor.
        engine::Ref<engine::GameObject> gridsContainer;
        engine::Vector2 cellSize{270, 270};
    };
    explicit UISwipeGalleryPage(Wiring wiring) : _wiring(wiring) {}

    /// Another grid has come on view.
    engine::Action OnGridChange;

    ShopItemType Family() const { return ShopController::PageTypeToShopType(_wiring.pageTypeID); }
    bool IsBusy() const { return _picked != nullptr; }
    bool IsInitialized() const { return _isInitialized; }

    /// Only the first call does anything.
    void PopulateItems(const engine::Template& grid, const engine::Template& cell,
                       const std::vector<std::shared_ptr<ShopItemConfig>>& items);
    void RefreshItems();
    /// Those of the grid on view.
    std::vector<engine::Ref<UIShopItemView>> GetCurrentLockedItems() const;
    /// Blinks through the locked cells on view and grants one of them; at once, if the page is hidden before the end.
    void PurchaseRandomItem(engine::Action onFinished);
    void G_Forward() { StepGrid(1); }
    void G_Backward() { StepGrid(-1); }

private:
    void OnDisable() override { GrantPicked(); }
    void SetCurrentGrid(engine::GameObject& grid);
    void StepGrid(int step);
    engine::Routine PickRandom(std::vector<engine::Ref<UIShopItemView>> cells, engine::Action onFinished);
    void GrantPicked();

    Wiring _wiring;
    engine::Ref<engine::GameObject> _currentGrid;
    engine::Ref<UIShopItemView> _picked; ///< The cell that the running unlock will grant.
    bool _isInitialized = false;
};

} // namespace game
