/*
 * Turns a template into an outlined icon in two steps. Draw builds the subject under an inactive
 * studio object, gathers its renderers and their points, places the eye with EyeFor and draws at
 * twice the wanted side. Develop halves that picture, mixing soft edges with the outline's colour,
 * then rewrites the alpha so that it reaches past the subject. Take runs both, and the studio
 * lives only as long as Draw.
 */
#include "engine/render/Photo.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <numbers>

namespace engine {

namespace {

constexpr int MAX_SIZE = 1024;
constexpr float SUBJECT_SHARE = 0.92f;
constexpr float OUTLINE_SHARE = 0.02f;
constexpr Color OUTLINE_COLOR = Color::Hex(0x2E2560);

/// Half the size, for smooth edges on any device. Its colours lie over the outline's; its alpha is the subject's own.
Texture Halved(const Texture& picture)
{
    const ColorBytes outline = ToBytes(OUTLINE_COLOR);
    const int row = 4 * picture.Width();
    const std::uint8_t* const bytes = picture.Pixels().data();
    Texture half(picture.Width() / 2, picture.Height() / 2);
    auto out = half.EditPixels().begin();
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            std::array<int, 4> sum{};
            for (const int offset : {0, 4, row, row + 4}) {
                const std::uint8_t* pixel = bytes + 2 * y * row + 8 * x + offset;
                // A clear pixel counts as pure outline colour, so Outlined can raise its alpha
                // later and show the right tint. The sums stay within 4 * 255 * 255 = 260100. One
                // opaque pixel among three clear ones gives an alpha of 65025 / 1020 = 63.
                for (int channel = 0; channel < 3; ++channel)
                    sum[channel] += pixel[channel] * pixel[3] + outline[channel] * (255 - pixel[3]);
                sum[3] += 255 * pixel[3];
            }
            for (const int channel : sum)
                *out++ = static_cast<std::uint8_t>(channel / (4 * 255));
        }
    }
    return half;
}

/// Each pixel's distance from what is drawn, nearly: one sweep carries it up and to the right, and another back.
std::vector<float> Distances(const Texture& icon)
{
    const int side = icon.Width();
    const std::span<const std::uint8_t> bytes = icon.Pixels();
    std::vector<float> distances(side * side, INFINITY);
    // Partial cover counts as part of a pixel: alpha 255 starts at 0 and alpha 51 at 0.8, while
    // clear pixels stay at infinity until a sweep reaches them.
    for (std::size_t i = 0; i < distances.size(); ++i)
        if (const float alpha = bytes[4 * i + 3]; alpha > 0)
            distances[i] = 1 - alpha / 255;
    for (int sweep = 0; sweep < 2; ++sweep) {
        for (int y = 1; y < side; ++y) {
            // Leaves out the first and last column, so that the neighbours read below stay in this
            // row and the one before it.
            for (int at = y * side + 1; at < (y + 1) * side - 1; ++at) {
                const float straight = std::min(distances[at - 1], distances[at - side]);
                const float diagonal = std::min(distances[at - side - 1], distances[at - side + 1]);
                distances[at] = std::min({distances[at], straight + 1, diagonal + std::numbers::sqrt2_v<float>});
            }
        }
        // Reversed, the same loop runs the other way; the second reversal restores the order.
        std::ranges::reverse(distances);
    }
    return distances;
}

/// `scale` is the icon's side to the photo's size, which the outline's width follows.
Texture Outlined(Texture icon, float scale)
{
    // With a size of 256, a side of 256 gives scale 1 and a reach of 2 + 5.12 = 7.12 pixels, and a
    // side of 128 gives 3.56, the same share. Alpha fades over the last pixel of that reach.
    const float reach = 2 * scale + OUTLINE_SHARE * icon.Size().x;
    const std::vector<float> distances = Distances(icon);
    const std::span<std::uint8_t> bytes = icon.EditPixels();
    for (std::size_t i = 0; i < distances.size(); ++i)
        bytes[4 * i + 3] = static_cast<std::uint8_t>(255 * Clamp01(reach - distances[i]));
    return icon;
}

} // namespace

Texture Photo::Take() const
{
    return Graphics::Current() ? Develop(Draw(size)) : Texture(size, size);
}

Texture Photo::Draw(int side) const
{
    Graphics* graphics = Graphics::Current();
    if (!graphics)
        return {2 * side, 2 * side};

    GameObject& studio = GameObject::Create("Photo");
    // Must come before Instantiate, or the subject would be activated. It is also why the loop
    // asks for IsActiveSelf: nothing here is active through its parents.
    studio.SetActive(false);
    // The unturned eye looks along +z, so a half turn shows it the subject's +z side at yaw 0.
    studio.SetEulerAngles({0, 180 - yaw, 0});
    std::vector<const Renderer*> renderers;
    std::vector<Vector3> points;
    for (const Renderer* renderer :
         subject.Instantiate(&studio).GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        if (!renderer->GetMesh() || !renderer->Host().IsActiveSelf())
            continue;
        renderers.push_back(renderer);
        for (const Vector3& vertex : renderer->GetMesh()->Data().vertices)
            points.push_back(renderer->Host().TransformPoint(vertex));
    }

    const Quaternion rotation = Euler(pitch, 0, 0);
    const Vector3 eye = EyeFor(points, rotation, SUBJECT_SHARE);
    const Matrix4 lens = glm::perspectiveLH_NO(FIELD_OF_VIEW * DEG_TO_RAD, 1.0f, 0.2f, 200.0f);
    Texture picture =
        graphics->DrawApart(renderers, {lens * glm::inverse(Compose(eye, rotation, Vec::One)), eye}, 2 * side);
    // The gathered renderers go with the studio, so this has to wait until they are drawn.
    studio.DestroyImmediate();
    return picture;
}

Texture Photo::Develop(const Texture& drawn) const
{
    return Outlined(Halved(drawn), static_cast<float>(drawn.Width()) / (2 * size));
}

void Photo::Read(RecordReader& read)
{
    read.Required("subject", subject);
    read("size", size);
    read("yaw", yaw);
    read("pitch", pitch);
    if (size < 1 || size > MAX_SIZE)
        read.Fail("size", "must be between 1 and " + std::to_string(MAX_SIZE));
}

Vector3 Photo::EyeFor(std::span<const Vector3> points, Quaternion rotation, float share)
{
    if (points.empty())
        return {};
    // The view's four sides close in until each touches a point.
    const float slope = std::tan(FIELD_OF_VIEW / 2 * DEG_TO_RAD) * share;
    const Quaternion toView = Inverse(rotation);
    Vector2 low(INFINITY), high(-INFINITY);
    for (const Vector3& point : points) {
        const Vector3 seen = toView * point;
        low = glm::min(low, Vector2(seen) + slope * seen.z);
        high = glm::max(high, Vector2(seen) - slope * seen.z);
    }
    // Points at x = -1 and 1, depth 0, with a slope of 0.2 give low -1 and high 1, so the eye
    // stands at x = 0, z = -2 / 0.4 = -5, where the view is 2 wide. The wider axis sets the
    // distance; the other is centred with room to spare.
    return rotation * Vector3((low + high) / 2.0f, -std::max(high.x - low.x, high.y - low.y) / (2 * slope));
}

} // namespace engine
