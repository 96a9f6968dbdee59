#include "engine/canvas/WarmUp.h"

#include "engine/canvas/Font.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/TextLayout.h"

#include <chrono>
#include <deque>
#include <unordered_set>
#include <variant>

namespace engine {

namespace {

/// Far more than the texts of all screens. Without pictures, nothing takes them.
constexpr std::size_t MOST_WAITING = 1024;

using Work = std::variant<char32_t, Ref<Text>>;

struct Waiting {
    std::deque<Work> work;
    std::unordered_set<char32_t> characters; ///< Every one that was ever waiting.

    /// Whatever is next, unless it is a text that is gone.
    bool HasWork()
    {
        while (!work.empty() && std::holds_alternative<Ref<Text>>(work.front()) && !std::get<Ref<Text>>(work.front()))
            work.pop_front();
        return !work.empty();
    }
};

Waiting& TheWaiting()
{
    static Waiting waiting = [] {
        // Counters, prices and levels set theirs as they show, so their digits would all come in one picture.
        Waiting digits;
        for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
            digits.work.emplace_back(digit);
            digits.characters.insert(digit);
        }
        return digits;
    }();
    return waiting;
}

} // namespace

void WarmUp::DoNext()
{
    Waiting& waiting = TheWaiting();
    const Work next = std::move(waiting.work.front());
    waiting.work.pop_front();
    if (const auto* character = std::get_if<char32_t>(&next)) {
        Font::GlyphOf(*character);
        return;
    }
    Text& text = *std::get<Ref<Text>>(next);
    text._isAwaitingWarmUp = false;
    // Its new characters go first, in the order of the text.
    TextLayout layout(text.GetText(), 0);
    layout.Break();
    auto at = waiting.work.begin();
    for (const TextLayout::Line& line : layout.Lines())
        for (const TextLayout::Character& character : line.characters)
            if (character.code > U' ' && waiting.characters.insert(character.code).second)
                at = std::next(waiting.work.insert(at, character.code));
}

bool WarmUp::AddText(Text& text)
{
    std::deque<Work>& work = TheWaiting().work;
    if (work.size() >= MOST_WAITING)
        return false;
    work.emplace_back(Ref<Text>(text));
    return true;
}

bool WarmUp::Run(double milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
    Waiting& waiting = TheWaiting();
    // One piece at least, so that a device too slow for the budget gets there too.
    for (bool isFirst = true; waiting.HasWork() && (isFirst || Clock::now() < end); isFirst = false)
        DoNext();
    return waiting.HasWork();
}

} // namespace engine
