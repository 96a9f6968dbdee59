/*
 * Builds what the different finishes have in common: the line with its arch, triggers and
 * confetti, and a camera. Confetti and camera are handed over inactive, so the caller must switch
 * them on when their moment comes.
 */
#include "content/levels/Finish.h"

#include "content/levels/Piece.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Model.h"
#include "game/run/obstacles/TransparencyNearTheCameraController.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

FinishLine AddFinishLine(GameObject& root)
{
    engine::Model::Spawn("Models/Finish/Line", root);
    GameObject& arch = engine::Model::Spawn("Models/Finish/Arch", root);
    arch.AddComponent<game::TransparencyNearTheCameraController>(
        {.rendererToTransparent = {arch.RequireComponent<engine::MeshRenderer>()}});

    GameObject& fx = root.CreateChild("LineConfetti");
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& cannon = fx.CreateChild("Cannon", {side * Road::HALF_WIDTH, 0.5f, 2});
        cannon.SetLocalEulerAngles({25, 0, side * 22});
        cannon.AddComponent<engine::ParticleSystem>("Effects/Finish/Cannon");
    }
    fx.SetActive(false);

    // The confetti's zone lies 3 before the line, so a creature running along +z enters it first
    // and the cannons are already firing as it crosses.
    return {.trigger = AddZoneAcrossRoad(root.CreateChild("FinishLine"), 2),
            .fxTrigger = AddZoneAcrossRoad(root.CreateChild("ConfettiTrigger", {0, 0, -3}), 2),
            .fx = fx};
}

GameObject& AddFinishCamera(GameObject& parent, Vector3 localPosition, Vector3 lookAt, float blendSeconds)
{
    GameObject& camera = parent.CreateChild("FinishCamera", localPosition);
    // Both points are in the parent's space, so their difference gives a local rotation. They must
    // not coincide, or there is no direction to look in.
    camera.SetLocalRotation(engine::LookRotation(lookAt - localPosition));
    camera.AddComponent<engine::VirtualCamera>({.priority = 20, .blendTime = blendSeconds});
    camera.SetActive(false);
    return camera;
}

} // namespace content
