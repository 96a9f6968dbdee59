#pragma once

// The pieces of the screens that hand something over, and of the dialogs.

#include "content/ui/Kit.h"
#include "game/ui/popups/PopupEntrance.h"

namespace engine {
class ParticleSystem;
class PreviewStage;
} // namespace engine

namespace content {

/// Makes `object` play and draw Effects/Ui/`effect`, whose lengths are canvas units.
engine::ParticleSystem& MakeUiEffect(engine::GameObject& object, std::string_view effect);
engine::ParticleSystem& AddUiEffect(engine::GameObject& parent, std::string_view effect, engine::Vector2 position = {});

/// The stage of the scene's one preview creature. Each screen that shows the creature has a picture of the stage.
engine::PreviewStage& AddCreatureStage(engine::GameObject& uiRoot);
void AddCreaturePicture(engine::GameObject& parent, const engine::Place& place, engine::PreviewStage& stage);

/// A prize in the middle of a full screen: a title above, light behind, and two answers below.
struct Showcase {
    static constexpr engine::Vector2 PRIZE_POSITION{0, 110};

    /// Adds the title and the light; add the prize afterwards.
    Showcase(engine::GameObject& safeArea, std::string title, Tone tone);

    /// A large picture that pops up and sways.
    engine::Image& AddPrizeIcon() const;
    void AddCaption(std::string text) const;
    /// Where the button that takes the prize goes.
    static engine::Place AcceptPlace();
    engine::Button& AddDeclineButton(std::string name, std::string label) const;

    engine::GameObject& safeArea;
};

/// A popup with the dimmed background of its entrance.
struct Dialog : ScreenParts<game::UIPopup> {
    game::PopupEntrance entrance;
};
Dialog AddDialog(engine::GameObject& uiRoot, std::string name, game::UIPopupType type, float dim = 0.78f);
/// A card in the middle of the parent, with a ribbon over its top edge.
engine::GameObject& AddTitledCard(engine::GameObject& parent, engine::Vector2 size, std::string title, Tone tone);
/// The red cross on a card's top right corner.
engine::Button& AddCloseButton(engine::GameObject& card, std::string name);

} // namespace content
