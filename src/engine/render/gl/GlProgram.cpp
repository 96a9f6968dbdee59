/*
 * Builds one shader variant from text and feeds it its uniforms. The constructor puts a define for
 * each feature before the shared and the named source, compiles that body once per stage, links,
 * and looks up the uniform locations that Use writes to at each call.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

namespace engine {

namespace {

/// In the order of ShaderFeature's bits.
constexpr std::array FEATURE_NAMES{"LIT",     "TEXTURED", "FOG",           "CUT",   "REVEAL",
                                   "OUTLINE", "BLOB",     "PREMULTIPLIED", "GLYPHS"};

/// Returns the compiler's message.
std::string AttachStage(GLuint program, GLenum stage, const std::string& body)
{
    // The version directive must come first, so the defines follow it.
    const std::string source =
        fmt::format("#version 300 es\n{}{}", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 2048> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on until it is detached or its program
    // goes.
    glDeleteShader(shader);
    return message.data();
}

// The guard keeps an empty span from having its first element read.
void SetVectors(GLint location, std::span<const Vector4> values)
{
    if (!values.empty())
        glUniform4fv(location, static_cast<GLsizei>(values.size()), &values[0].x);
}

} // namespace

GlProgram::GlProgram(const std::string& name, unsigned features)
{
    std::string body;
    // Bit n selects name n: features of 5 set bits 0 and 2, and so define LIT and FOG.
    for (std::size_t bit = 0; bit < FEATURE_NAMES.size(); ++bit)
        if (features >> bit & 1u)
            body += fmt::format("#define {}\n", FEATURE_NAMES[bit]);
    // Restarting the count makes the compiler's line numbers match the named file. Common's text
    // must end in a newline, since a directive needs its own line.
    body += Assets::ReadFile("Shaders/Common", ".glsl") + "#line 1\n" + Assets::ReadFile("Shaders/" + name, ".glsl");

    _program = glCreateProgram();
    std::string messages = AttachStage(_program, GL_VERTEX_SHADER, body);
    messages += AttachStage(_program, GL_FRAGMENT_SHADER, body);
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 2048> message{};
        glGetProgramInfoLog(_program, message.size(), nullptr, message.data());
        // A constructor that throws gets no destructor call, so the program is deleted here. A
        // stage that failed to compile also ends up here, as it cannot link.
        glDeleteProgram(_program);
        throw AssetError(fmt::format("Shaders/{}.glsl: {}{}", name, messages, message.data()));
    }
    // Until they are detached, the driver keeps each stage's parsed source.
    std::array<GLuint, 2> stages{};
    glGetAttachedShaders(_program, stages.size(), nullptr, stages.data());
    for (const GLuint stage : stages)
        glDetachShader(_program, stage);

    // A uniform that the variant does not use gives -1, which the glUniform calls ignore.
    _viewProjection = glGetUniformLocation(_program, "uViewProjection");
    _scene = glGetUniformLocation(_program, "uScene");
    _look = glGetUniformLocation(_program, "uLook");
    glUseProgram(_program);
    // The program keeps this value, so setting it once is enough. GlPainter binds glyphs to unit
    // 1.
    glUniform1i(glGetUniformLocation(_program, "uGlyphs"), 1);
}

GlProgram::~GlProgram()
{
    glDeleteProgram(_program);
}

void GlProgram::Use(const Matrix4& viewProjection, std::span<const Vector4> scene, std::span<const Vector4> look) const
{
    glUseProgram(_program);
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, &viewProjection[0].x);
    SetVectors(_scene, scene);
    SetVectors(_look, look);
}

} // namespace engine
