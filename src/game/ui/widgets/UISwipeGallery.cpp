/*
 * Moves the content along x to bring a chosen child into view. A swipe marks the gallery busy and
 * goes through MoveToClild; OnArrived then updates the dots, clears the mark and notifies the
 * focused child. Initialize must come first, since moves are ignored until then.
 */
#include "game/ui/widgets/UISwipeGallery.h"

#include "game/common/UIDragAndDrop.h"
#include "game/ui/widgets/UIGalleryPoints.h"

namespace game {

void UISwipeGallery::Initialize()
{
    // The setup runs once; a repeated call only sends the focus message again.
    if (!std::exchange(_isInitialized, true)) {
        const int count = _wiring.content->ChildCount();
        _contentTargetX = _wiring.content->LocalPosition().x;
        _maxItemId = count - 1;
        if (_wiring.pointDisplay)
            _wiring.pointDisplay->Initialize(count, _currentItem);
        if (_wiring.dragComponent)
            _wiring.dragComponent->OnActionSwipe.Subscribe(this, &UISwipeGallery::OnSwipe);
    }
    SendFocusedMessage();
}

void UISwipeGallery::MoveToClild(int itemId, GalleryMove move)
{
    if (!HasItems())
        return;

    // From the last target, not from where the content is now, so that a move during a move still ends on an item.
    engine::GameObject& content = *_wiring.content;
    engine::GameObject& item = content.Child(itemId);
    // With items at x 0 and 300 and a target of 0, going from item 0 to item 1 makes the target
    // -300. _currentItem must still hold the old item here.
    _contentTargetX -= item.LocalPosition().x - content.Child(_currentItem).LocalPosition().x;
    _currentItem = itemId;

    _move.Kill();
    _move = engine::Tween::LocalMove(content, engine::Axis::X, _contentTargetX, 0.4f).OnComplete(this, [this] {
        OnArrived();
    });
    if (move == GalleryMove::AtOnce)
        _move.Complete();

    OnPageChange.Raise(itemId);
    OnChange.Raise(item);
}

void UISwipeGallery::OnArrived()
{
    if (_wiring.pointDisplay)
        _wiring.pointDisplay->SetActiveDot(_currentItem);
    // Only a swipe sets the mark, so a direct MoveToClild with no swipe under way ends without a
    // focus message.
    if (std::exchange(_isBusy, false))
        SendFocusedMessage();
}

void UISwipeGallery::OnSwipe(SwipeDirection direction)
{
    if (_isBusy || !HasItems())
        return;
    _isBusy = true;
    const int step = direction == SwipeDirection::Right ? 1 : -1;
    // At either end the clamp gives the current item again, and the move still starts and raises
    // its events.
    MoveToClild(engine::Clamp(_currentItem + step, 0, _wiring.content->ChildCount() - 1), GalleryMove::Animated);
}

void UISwipeGallery::SwipeLeft()
{
    OnSwipe(SwipeDirection::Left);
}

void UISwipeGallery::SwipeRigth()
{
    OnSwipe(SwipeDirection::Right);
}

engine::GameObject* UISwipeGallery::GetFocusedChild() const
{
    return HasItems() ? &_wiring.content->Child(_currentItem) : nullptr;
}

void UISwipeGallery::SendFocusedMessage() const
{
    if (const engine::GameObject* item = GetFocusedChild())
        if (auto* receiver = item->GetComponent<IFocusReceiver>())
            receiver->OnFocused();
}

} // namespace game
