/*
 * Registers two templates for balloons that carry an advertising picture. Both build the same
 * balloon through AddBalloon, which hangs a picture on the model and gathers the parts the
 * controllers share; they differ only in the controller and its settings.
 */
#include "content/balloons/Balloons.h"

#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Template.h"
#include "game/common/Constants.h"
#include "game/run/balloons/AnzuAdListener.h"
#include "game/run/balloons/AnzuBalloonController.h"
#include "game/run/balloons/AnzuBalloonControllerOnFinish.h"
#include "game/run/balloons/BalloonResizer.h"
#include "game/services/TargetFollower.h"
#include "vendors/AdTexture.h"

namespace content {

using engine::GameObject;
using engine::Template;

namespace {

/// The board's face, in the model's units.
constexpr engine::Vector3 PICTURE_SCALE{2.4f, 1.5f, 1};

vendors::AdTexture& AddPicture(GameObject& mount)
{
    GameObject& picture = mount.CreateChild("Picture");
    picture.SetLocalScale(PICTURE_SCALE);
    // A quad of one unit, so PICTURE_SCALE alone gives the board's 2.4 by 1.5. The unlit shader
    // keeps the picture's colours free of the scene's light.
    picture.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::Shapes::Quad({1, 1})),
                                               engine::Material::Create(engine::Color::White, engine::Shader::Unlit));
    auto& texture = picture.AddComponent<vendors::AdTexture>({.fallbackTexture = "Textures/BillboardFallback"});
    // The listener and, through the returned reference, the balloon's resizer work with this one
    // texture.
    picture.AddComponent<game::AnzuAdListener>({.animatedTexture = texture});
    return texture;
}

game::AnzuBalloonBase::Parts AddBalloon(GameObject& root)
{
    // The model has to bring an Animator and children named Mount and Envelope. The picture is
    // added before the parts are gathered because the resizer needs its texture.
    GameObject& model = engine::Model::Spawn("Models/Balloon", root);
    vendors::AdTexture& texture = AddPicture(model.Require("Mount"));
    return {.targetFollower = root.AddComponent<game::TargetFollower>({.smoothSpeed = 3}),
            .animator = model.RequireComponent<engine::Animator>(),
            .balloonResizer = root.AddComponent<game::BalloonResizer>(
                {.targetObject = model.Require("Envelope"), .animatedTexture = texture})};
}

} // namespace

void RegisterBalloons()
{
    namespace Paths = game::Constants::Paths::Common;
    // High above the water to the right of the track, where it hides nothing of the road ahead.
    Template::Register(Paths::ANZU_BALLON, [](GameObject& root) {
        // AddBalloon runs while the argument is being made, so the model and its parts are in
        // place before the controller is added.
        root.AddComponent<game::AnzuBalloonController>({.parts = AddBalloon(root),
                                                        .offset = {7.2f, -5.2f, 34},
                                                        .spawnPointOffset = {3, 1, 2},
                                                        .rotation = {0, 14, 0}});
    });
    Template::Register(Paths::ANZU_BALLON_ON_FINISH, [](GameObject& root) {
        root.AddComponent<game::AnzuBalloonControllerOnFinish>({.parts = AddBalloon(root),
                                                                .offsetOnScreen = {3.6f, 0, 0},
                                                                .distanceFromCamera = 20,
                                                                .moveSpeed = 2,
                                                                .heightOffset = 4});
    });
}

} // namespace content
