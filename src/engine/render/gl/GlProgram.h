#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/GlName.h"

#include <span>
#include <string>

namespace engine {

/// One variant of a shader: assets/Shaders/<name>.glsl after Common.glsl, compiled once with VERTEX defined and once
/// without.
class GlProgram {
public:
    /// `features` are ShaderFeature bits. Throws with the compiler's message.
    GlProgram(const std::string& name, unsigned features);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use(const Matrix4& viewProjection, std::span<const Vector4> scene, std::span<const Vector4> look) const;

private:
    GLuint _program;
    GLint _viewProjection = -1, _scene = -1, _look = -1;
};

} // namespace engine
