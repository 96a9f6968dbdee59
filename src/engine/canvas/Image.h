#pragma once

#include "engine/canvas/Graphic.h"

namespace engine {

class PreviewStage;

/// Which part of an image shows while its fill amount is below 1.
enum class FillMethod {
    Horizontal, ///< From the left.
    Vertical,   ///< From the bottom.
    Radial,     ///< Clockwise from the top.
};

/// A sprite stretched over the rectangle, sliced when it has a border; plain colour when there is no sprite.
class Image final : public Graphic {
public:
    explicit Image(SpritePtr sprite = nullptr) : _sprite(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(const SpritePtr& sprite);

    /// Fits the sprite into the rectangle without distorting it.
    void SetPreserveAspect(bool preserveAspect) { Reshape(_preserveAspect, preserveAspect); }
    /// Canvas units for each pixel of the border. A border too big for the rectangle shrinks by itself.
    void SetBorderScale(float scale) { Reshape(_borderScale, scale); }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Reshape(_fillAmount, Clamp01(amount)); }
    void SetFillMethod(FillMethod method) { Reshape(_fillMethod, method); }

private:
    void OnEnable() override;
    void BuildMesh(GraphicMesh& mesh) override;
    void AddSlices(GraphicMesh& mesh, Rect area, Rect uv) const;

    SpritePtr _sprite;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _preserveAspect = false;
};

/// A whole texture stretched over the rectangle. Shows nothing without one.
class RawImage final : public Graphic {
public:
    explicit RawImage(std::shared_ptr<Texture> texture = nullptr) : _texture(std::move(texture)) {}

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetUvRect(Rect uv) { Reshape(_uv, uv); }

private:
    void BuildMesh(GraphicMesh& mesh) override;

    std::shared_ptr<Texture> _texture;
    Rect _uv{0, 0, 1, 1};
};

/// Shows the models of a PreviewStage, framed by the rectangle. On screen canvases only.
class PreviewImage final : public Graphic {
public:
    explicit PreviewImage(Ref<PreviewStage> stage = nullptr) : _stage(stage) {}

    Ref<PreviewStage> Stage() const { return _stage; }

private:
    void BuildMesh(GraphicMesh&) override {}

    Ref<PreviewStage> _stage;
};

} // namespace engine
