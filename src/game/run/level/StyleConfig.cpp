/*
 * Reads a level's look from a JSON asset and applies it to a built level. LoadAsset fills the
 * record through Read and names it after its file. ApplyTo then sets the sky and fog in the
 * current render settings and hands the style to each customizable element below the level.
 */
#include "game/run/level/StyleConfig.h"

#include "engine/canvas/Sprite.h"
#include "engine/render/RenderSettings.h"
#include "game/run/level/CustomizableElement.h"

namespace game {

void StyleConfig::FinishMaterial::Read(engine::RecordReader& read)
{
    read("InactiveMaterial", InactiveMaterial);
    read("CircleMaterials", CircleMaterials);
}

std::shared_ptr<StyleConfig> StyleConfig::LoadAsset(const std::string& path)
{
    const engine::Json json = engine::Assets::ReadJson(path);
    auto style = std::make_shared<StyleConfig>(engine::Field(json, path + ".json").As<StyleConfig>());
    // "styles/Desert" gives "Desert". Without a slash, rfind returns npos, which wraps to 0 when
    // one is added, and the whole path is the name.
    style->Name = path.substr(path.rfind('/') + 1);
    return style;
}

void StyleConfig::Read(engine::RecordReader& read)
{
    read("Icon", Icon);
    read("NextIcon", NextIcon);
    read("SkyBox", SkyBox);
    read("BackgroundSprite", BackgroundSprite);
    read("IsSpriteBackgroundUsed", IsSpriteBackgroundUsed);
    read("WaterMaterial", WaterMaterial);
    read("WaterEffect", WaterEffect);
    read("RoadBlockMaterial", RoadBlockMaterial);
    read("IslandSegmentMaterial", IslandSegmentMaterial);
    // The key is part of the data format, so its spelling has to match the assets.
    read("FinisBlockhMaterial", FinisBlockhMaterial);
    read("IsFogEnabled", IsFogEnabled);
    read("FogColor", FogColor);
    read("FogStart", FogStart);
    read("FogEnd", FogEnd);
}

void StyleConfig::ApplyTo(engine::GameObject& level) const
{
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    if (SkyBox)
        settings.skybox = SkyBox;
    // Written for every style, so fog from an earlier one is switched off, whereas a style without
    // a sky box keeps the sky already set.
    settings.isFogEnabled = IsFogEnabled;
    if (IsFogEnabled) {
        settings.fogColor = FogColor;
        settings.fogStart = FogStart;
        settings.fogEnd = FogEnd;
    }
    for (CustomizableElement* element : level.GetComponentsInChildren<CustomizableElement>())
        element->SetStyle(*this);
}

} // namespace game
