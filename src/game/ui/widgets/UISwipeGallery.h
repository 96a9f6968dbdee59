#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class UIDragAndDrop;
class UIGalleryPoints;
enum class SwipeDirection;

/// For a component of a gallery's item that wants to know when the item has come to rest on view.
class IFocusReceiver {
public:
    virtual ~IFocusReceiver() = default;
    virtual void OnFocused() = 0;
};

/// Whether a gallery slides to an item or jumps there.
enum class GalleryMove { Animated, AtOnce };

/// Slides a row of items, the children of its content, so that one of them is on view.
class UISwipeGallery final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> content;   ///< Built with its first child on view.
        engine::Ref<UIGalleryPoints> pointDisplay; ///< Optional.
        engine::Ref<UIDragAndDrop> dragComponent;  ///< Optional.
    };
    explicit UISwipeGallery(Wiring wiring) : _wiring(wiring) {}

    // Both are raised as a move begins.
    engine::Event<engine::GameObject&> OnChange;
    engine::Event<int> OnPageChange;

    /// The first call counts the items.
    void Initialize();
    void MoveToClild(int itemId, GalleryMove move);
    /// Right leads to the next item, and every other direction back. Ignored while the last swipe is still moving.
    void OnSwipe(SwipeDirection direction);
    void SwipeLeft();
    void SwipeRigth();
    void SendFocusedMessage() const;

    int CurrentItem() const { return _currentItem; }
    int MaxItemId() const { return _maxItemId; }
    bool IsBusy() const { return _isBusy; }
    bool IsInitialized() const { return _isInitialized; }
    /// Null when there are no items.
    engine::GameObject* GetFocusedChild() const;

private:
    bool HasItems() const { return _isInitialized && _wiring.content->ChildCount() > 0; }
    void OnArrived();

    Wiring _wiring;
    float _contentTargetX = 0;
    int _currentItem = 0;
    int _maxItemId = 0;
    bool _isBusy = false;
    bool _isInitialized = false;
    engine::Tween _move;
};

} // namespace game
