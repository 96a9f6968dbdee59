#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Template.h"

namespace engine {
class Material;
class RecordReader;
class Sprite;
class Texture;
} // namespace engine

namespace game {

/// The look that levels wear for a few levels in a row: sky, fog and the materials of the CustomizableElements.
struct StyleConfig {
    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    struct FinishMaterial {
        std::shared_ptr<engine::Material> InactiveMaterial;
        Materials CircleMaterials; ///< The lit material of each cylinder.

        void Read(engine::RecordReader& read);
    };

    std::string Name; ///< The asset's.
    std::shared_ptr<engine::Sprite> Icon;
    std::shared_ptr<engine::Sprite> NextIcon;
    std::shared_ptr<engine::Material> SkyBox;
    std::shared_ptr<engine::Texture> BackgroundSprite;
    bool IsSpriteBackgroundUsed = false;
    std::shared_ptr<engine::Material> WaterMaterial;
    engine::Template WaterEffect;
    Materials RoadBlockMaterial;
    Materials IslandSegmentMaterial;
    FinishMaterial FinisBlockhMaterial;
    bool IsFogEnabled = true;
    engine::Color FogColor;
    float FogStart = 50;
    float FogEnd = 81;

    static std::shared_ptr<StyleConfig> LoadAsset(const std::string& path);
    void Read(engine::RecordReader& read);
    /// Sets the scene's sky and fog, and styles every active CustomizableElement on and under `level`.
    void ApplyTo(engine::GameObject& level) const;
};

} // namespace game
