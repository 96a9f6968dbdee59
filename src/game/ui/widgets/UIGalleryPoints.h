/*
 * Declares a row of dots and the single dot that it is made of. The row makes each dot from a
 * template under its anchor, keeps a reference to it, and decides which colour it takes.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
}

namespace game {

// Doesn't know whether it is the active dot; it just takes the colour that the row gives it.
class UIGalleryPoint final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Image> image;
    };
    explicit UIGalleryPoint(Wiring wiring) : _wiring(wiring) {}

    void DoColor(engine::Color color);

private:
    Wiring _wiring;
};

/// The dots that show which item of a gallery is on view.
class UIGalleryPoints final : public engine::Component {
public:
    struct Wiring {
        engine::Template dotPrefab;
        engine::Ref<engine::GameObject> anchor; ///< Lays the dots out.
        engine::Color activeColor = engine::Color::White;
        engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
    };
    explicit UIGalleryPoints(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(int count, int active);
    void SetActiveDot(int id);
    void ClearAll();
    void RebuildLayout();

private:
    Wiring _wiring;
    // In order of creation, so a dot's position here is the id that SetActiveDot compares.
    std::vector<engine::Ref<UIGalleryPoint>> _dots;
};

} // namespace game
