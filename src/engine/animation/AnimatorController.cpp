/*
 * Reads clips and the rules between them from a record into tables that refer to each other by
 * index, and evaluates a clip's channels. Parts and parameters join their table at their first
 * mention, whereas a rule may only name a clip that is already there. That is why the clips are
 * read first, then the layers, and why the triggers named after clips come last, when the
 * parameters that the record itself uses are known.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

namespace {

int IndexIn(const std::vector<std::string>& names, std::string_view name)
{
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Names are only appended, so an index that was given out earlier stays right while the table
// grows.
int Intern(std::vector<std::string>& names, std::string_view name)
{
    if (IndexIn(names, name) < 0)
        names.emplace_back(name);
    return IndexIn(names, name);
}

/// A field that holds one value or a list of them.
std::vector<Field> OneOrMany(const std::optional<Field>& field)
{
    if (!field)
        return {};
    return field->Value().IsArray() ? field->Elements() : std::vector{*field};
}

// An element of two items is a time in seconds and a value; any other is a value alone, placed by
// its position in the list. In a clip of 2 seconds a time of 0.5 becomes progress 0.25, and three
// bare values lie at 0, 0.5 and 1.
std::array<Curve, 3> ReadKeys(const Field& field, float length, bool isLinear)
{
    const std::vector<Field> elements = field.Elements();
    if (elements.empty())
        field.Fail("must have a key");
    std::array<std::vector<Curve::Key>, 3> keys;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const bool isTimed = elements[i].Value().AsArray().size() == 2;
        // The lower bound of 1 puts a single key at 0 instead of dividing zero by zero.
        const float progress = isTimed
                                   ? elements[i].Elements()[0].As<float>() / length
                                   : static_cast<float>(i) / std::max(static_cast<float>(elements.size() - 1), 1.0f);
        // The axes share their times, so the first one stands for all three. Equal times fail too.
        if (i > 0 && progress <= keys[0].back().time)
            elements[i].Fail("must come after the key before it");
        const auto value = (isTimed ? elements[i].Elements()[1] : elements[i]).As<Vector3>();
        for (int axis = 0; axis < 3; ++axis)
            keys[axis].push_back({progress, value[axis]});
    }
    const auto join = isLinear ? Curve::Linear : Curve::Smooth;
    return {join(keys[0]), join(keys[1]), join(keys[2])};
}

// An absent field gives no channel, so it does not make the animator write that property. A bare
// array is a list of smoothly joined keys; a record can also choose linear joins and add a wave.
std::optional<AnimationClip::Channel> ReadChannel(const std::optional<Field>& field, float length, float rest)
{
    if (!field)
        return std::nullopt;
    AnimationClip::Channel channel;
    if (field->Value().IsArray()) {
        channel.keys = ReadKeys(*field, length, false);
        return channel;
    }
    RecordReader read(*field);
    const bool isLinear = read.Get("linear", false);
    // A channel with only a wave swings around the rest value, which is 0 for moves and turns and
    // 1 for scales.
    if (const std::optional<Field> keys = read.Take("keys"))
        channel.keys = ReadKeys(*keys, length, isLinear);
    else
        channel.keys.fill(Curve::Constant(rest));
    read("swing", channel.swing);
    read("cycles", channel.cycles);
    read("phase", channel.phase);
    read.Finish();
    return channel;
}

AnimationClip ReadClip(const std::string& name, const Field& field, AnimatorController& controller)
{
    AnimationClip clip{.name = name};
    RecordReader read(field);
    read("length", clip.length);
    // Key times and the playing time are divided by the length, so zero cannot be let through. It
    // is read before the tracks and events because both need it.
    if (clip.length <= 0)
        read.Fail("length", "must be above 0");
    read("loop", clip.isLooping);
    if (read.Has("speed"))
        clip.speedParameter = Intern(controller.parameters, read.Get<std::string>("speed"));

    if (const std::optional<Field> tracks = read.Take("tracks")) {
        for (const auto& [part, track] : tracks->Members()) {
            RecordReader readTrack(track);
            clip.tracks.push_back({Intern(controller.parts, part), ReadChannel(readTrack.Take("move"), clip.length, 0),
                                   ReadChannel(readTrack.Take("rotate"), clip.length, 0),
                                   ReadChannel(readTrack.Take("scale"), clip.length, 1)});
            readTrack.Finish();
        }
    }
    // An array is taken as a list, so even a lone event needs the outer brackets: [[0.5, "step"]].
    for (const Field& event : OneOrMany(read.Take("events"))) {
        const std::vector<Field> pair = event.Elements();
        if (pair.size() != 2)
            event.Fail("must be [seconds, name]");
        // An event at 1.5 in a clip of 1 second moves to 1, where it is still raised as the clip
        // reaches its end.
        clip.events.push_back({Clamp(pair[0].As<float>(), 0, clip.length), pair[1].As<std::string>()});
    }
    read.Finish();
    return clip;
}

int ReadClipName(const Field& field, const AnimatorController& controller)
{
    const int clip = controller.FindClip(field.As<std::string>());
    if (clip < 0)
        field.Fail("is not one of the clips");
    return clip;
}

// Parameters named here are added to the controller, which is why it is not const.
AnimatorController::Transition ReadTransition(const Field& field, AnimatorController& controller)
{
    AnimatorController::Transition transition;
    RecordReader read(field);
    for (const Field& from : OneOrMany(read.Take("from")))
        transition.from.push_back(ReadClipName(from, controller));
    const std::optional<Field> to = read.Take("to");
    if (!to)
        read.Fail("to", "is missing");
    transition.to = ReadClipName(*to, controller);
    if (read.Has("trigger"))
        transition.trigger = Intern(controller.parameters, read.Get<std::string>("trigger"));
    for (const Field& condition : OneOrMany(read.Take("when"))) {
        const auto text = condition.As<std::string>();
        // "!grounded" becomes the parameter "grounded" with the wanted value false.
        const bool isNegated = text.starts_with('!');
        transition.conditions.push_back({Intern(controller.parameters, text.substr(isNegated ? 1 : 0)), !isNegated});
    }
    read("blend", transition.blend);
    read.Finish();
    return transition;
}

// Without a "start" the layer begins with the clip at index 0.
AnimatorController::Layer ReadLayer(const Field& field, AnimatorController& controller)
{
    AnimatorController::Layer layer;
    RecordReader read(field);
    if (const std::optional<Field> start = read.Take("start"))
        layer.start = ReadClipName(*start, controller);
    for (const Field& transition : OneOrMany(read.Take("transitions")))
        layer.transitions.push_back(ReadTransition(transition, controller));
    read.Finish();
    return layer;
}

} // namespace

Vector3 AnimationClip::Channel::Evaluate(float progress) const
{
    // The wave adds to the keys. With a phase of 0.25 it begins at its peak, since the sine of a
    // quarter turn is 1; without a swing the sine is not computed.
    const Vector3 keyed(keys[0].Evaluate(progress), keys[1].Evaluate(progress), keys[2].Evaluate(progress));
    return swing == Vec::Zero ? keyed : keyed + swing * std::sin((progress * cycles + phase) * 2 * PI);
}

int AnimatorController::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

int AnimatorController::FindParameter(std::string_view name) const
{
    return IndexIn(parameters, name);
}

// Has to be finished before an Animator is made from the controller, because the animator sizes
// its parameters, parts and layers by these tables.
void AnimatorController::Read(RecordReader& read)
{
    if (const std::optional<Field> field = read.Take("clips"))
        for (const auto& [name, clip] : field->Members())
            clips.push_back(ReadClip(name, clip, *this));
    if (clips.empty())
        read.Fail("clips", "must have a clip");
    for (const Field& layer : OneOrMany(read.Take("animator")))
        layers.push_back(ReadLayer(layer, *this));
    // A record without an "animator" still gets one layer, which the loop below relies on.
    layers.resize(std::max<std::size_t>(layers.size(), 1));
    read("randomStart", hasRandomStart);

    // Setting a trigger with a clip's name plays that clip from any other, on the first layer. A
    // clip whose name is already a parameter is left to the written rules. These come last in the
    // list, so written transitions are tried before them.
    for (const AnimationClip& clip : clips)
        if (FindParameter(clip.name) < 0)
            layers.front().transitions.push_back({.to = FindClip(clip.name), .trigger = Intern(parameters, clip.name)});
}

} // namespace engine
