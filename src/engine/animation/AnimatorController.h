#pragma once

#include "engine/assets/Assets.h"

namespace engine {

/// Keyframes for named parts. Values are relative to each part's pose at rest.
struct AnimationClip {
    /// A vector over the clip's time: keys, a wave, or their sum.
    struct Channel {
        std::array<Curve, 3> keys; ///< Over the clip's progress, 0..1.
        Vector3 swing;             ///< The amplitude of a sine wave.
        float cycles = 1;          ///< Of the wave, in one run of the clip.
        float phase = 0;           ///< In cycles.

        Vector3 Evaluate(float progress) const;
    };
    struct Track {
        int part = 0; ///< Index into AnimatorController::parts.
        std::optional<Channel> move, rotate, scale;
    };
    struct Cue {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 1; ///< Seconds.
    bool isLooping = true;
    int speedParameter = -1; ///< A float parameter that multiplies the clip's speed, once it is set.
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

/// Clips and the rules for changing between them: a model's "clips" and "animator", or a file with only those two.
struct AnimatorController {
    struct Condition {
        int parameter = 0;
        bool value = true;
    };
    /// With no trigger and no condition it is taken when its clip ends.
    struct Transition {
        std::vector<int> from; ///< Clips; empty for any other clip.
        int to = 0;
        int trigger = -1;
        std::vector<Condition> conditions;
        float blend = 0.15f; ///< Seconds.
    };
    /// Layers play side by side, and their motions add up.
    struct Layer {
        int start = 0;
        std::vector<Transition> transitions;
    };

    std::vector<std::string> parts; ///< "" is the animator's own object.
    std::vector<std::string> parameters;
    std::vector<AnimationClip> clips;
    std::vector<Layer> layers;
    bool hasRandomStart = false; ///< Looping clips start at a random point, so that a crowd is out of step.

    /// -1 when there is none.
    int FindClip(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    void Read(RecordReader& read);
};

} // namespace engine
