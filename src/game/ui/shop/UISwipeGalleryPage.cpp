/*
 * Fills one shop page with two grids of cells and runs the random unlock on the grid on view. The
 * small gallery reports each change of grid to SetCurrentGrid, and the unlock draws its candidates
 * from the grid kept there. _picked holds the reserved cell until GrantPicked takes it, so it
 * doubles as the busy flag that holds StepGrid back.
 */
#include "game/ui/shop/UISwipeGalleryPage.h"

#include "engine/canvas/Layout.h"
#include "engine/math/Random.h"
#include "game/common/Extensions.h"
#include "game/ui/shop/UIShopItemView.h"
#include "game/ui/widgets/UIFxController.h"
#include "game/ui/widgets/UISwipeGallery.h"

namespace game {

using engine::GameObject;
using engine::RectTransform;
using engine::Ref;

namespace {

constexpr float BLINK_INTERVAL = 0.3f;  ///< Seconds.
constexpr float UNLOCK_FX_LIFETIME = 3; ///< Seconds.

template<class List>
auto RandomEntry(List& list)
{
    // An iterator, so that the caller can both read the entry and erase it. The list must not be
    // empty.
    return list.begin() + engine::Random().Range(0, static_cast<int>(list.size()));
}

} // namespace

void UISwipeGalleryPage::PopulateItems(const engine::Template& grid, const engine::Template& cell,
                                       const std::vector<std::shared_ptr<ShopItemConfig>>& items)
{
    if (std::exchange(_isInitialized, true))
        return;

    // A width of 1200 gives 0.9; 1440 gives 0.75, which x and y hold at 0.85; 720 gives 1.5, which
    // they hold at 1.
    const float scale = 1080.0f / static_cast<float>(engine::Screen::Width());
    _wiring.root->SetLocalScale({engine::Vector2(engine::Clamp(scale, 0.85f, 1)), scale});
    _wiring.smallGallery->Initialize();
    _wiring.smallGallery->OnChange.Subscribe(this, &UISwipeGalleryPage::SetCurrentGrid);

    GameObject& container = TransformEx::ClearChildrenInEditor(*_wiring.gridsContainer);
    const float width = RectTransform::Of(container).Size().x;
    auto item = items.begin();
    for (int i = 0; i < GRID_COUNT; ++i) {
        GameObject& gridObject = TransformEx::ClearChildrenInEditor(grid.Instantiate(&container));
        RectTransform::Of(gridObject).SetAnchoredPosition({width * (1.5f + static_cast<float>(i)), 0});
        gridObject.RequireComponent<engine::GridLayout>().SetCellSize(_wiring.cellSize);
        // The item iterator runs on across the grids: 12 items put 9 cells in the first and 3 in
        // the second.
        for (int j = 0; j < GRID_MAX && item != items.end(); ++j)
            cell.Instantiate<UIShopItemView>(&gridObject).Init(*item++);
    }
    SetCurrentGrid(container.Child(0));
}

void UISwipeGalleryPage::RefreshItems()
{
    for (const Ref<UIShopItemView>& cell : _wiring.gridsContainer->GetComponentsInChildren<UIShopItemView>())
        cell->RefreshView();
}

std::vector<Ref<UIShopItemView>> UISwipeGalleryPage::GetCurrentLockedItems() const
{
    if (!_currentGrid)
        return {};
    std::vector<Ref<UIShopItemView>> cells = _currentGrid->GetComponentsInChildren<UIShopItemView>();
    std::erase_if(cells, [](const Ref<UIShopItemView>& cell) { return cell->IsPurchased(); });
    return cells;
}

void UISwipeGalleryPage::SetCurrentGrid(GameObject& grid)
{
    // Stored before the callback, so that a listener asking for the locked items gets those of the
    // new grid.
    _currentGrid = grid;
    if (OnGridChange)
        OnGridChange();
}

void UISwipeGalleryPage::StepGrid(int step)
{
    UISwipeGallery& gallery = *_wiring.smallGallery;
    if (!IsBusy())
        gallery.MoveToClild(engine::Clamp(gallery.CurrentItem() + step, 0, GRID_COUNT - 1), GalleryMove::Animated);
}

void UISwipeGalleryPage::PurchaseRandomItem(engine::Action onFinished)
{
    if (std::vector<Ref<UIShopItemView>> locked = GetCurrentLockedItems(); !locked.empty())
        StartCoroutine(PickRandom(std::move(locked), std::move(onFinished)));
    ShopController::CountUnlock(Family());
}

// Takes its arguments by value, because it lives on over its waits after the caller has returned.
engine::Routine UISwipeGalleryPage::PickRandom(std::vector<Ref<UIShopItemView>> cells, engine::Action onFinished)
{
    // Stored in the step of the payment, so that a kill during the blinking cannot take the coins and leave nothing.
    _picked = *RandomEntry(cells);
    _picked->Reserve();
    // The list shrinks as the count grows, so half of the cells blink.
    for (std::size_t blinks = 0; blinks < cells.size(); ++blinks) {
        // Five cells give three blinks, 0.9 seconds in all; a single cell blinks once. The picked
        // cell is drawn separately, so it need not be among those that blink.
        const auto cell = RandomEntry(cells);
        (*cell)->BlinkLockIcon();
        cells.erase(cell);
        co_await engine::Seconds(BLINK_INTERVAL);
    }

    // Must come before GrantPicked, which clears _picked.
    GameObject& effect = UIFxController::Instance()->OpenShopFX().Instantiate(&_picked->Host());
    effect.SetLocalPosition({});
    effect.DestroyAfter(UNLOCK_FX_LIFETIME);
    GrantPicked();
    if (onFinished)
        onFinished();
}

void UISwipeGalleryPage::GrantPicked()
{
    // Cleared as it is read, so when both the routine and OnDisable get here, only the first one
    // purchases.
    if (const Ref<UIShopItemView> cell = std::exchange(_picked, nullptr))
        cell->Purchase();
}

} // namespace game
