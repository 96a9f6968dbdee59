/*
 * Splits one line of a script into words, numbers and JSON values by cutting them off the front of
 * a view. Skip leaves that view either empty or at the start of a word, and the readers and
 * IsAtEnd rely on this. The text is not copied, so the line has to outlive the reader.
 */
#include "playtest/Words.h"

#include "playtest/Session.h"

#include <charconv>

namespace playtest {

namespace {

constexpr std::string_view BLANKS = " \t\r";

/// The length of the first word, with its quotes and brackets, inside which blanks do not count.
std::size_t WordLength(std::string_view text)
{
    bool isQuoted = false;
    // Both kinds of bracket share one count, so `{"a": [1, 2]} x` starts with a word of 13
    // characters.
    int depth = 0;
    std::size_t i = 0;
    for (; i < text.size() && (isQuoted || depth > 0 || BLANKS.find(text[i]) == std::string_view::npos); ++i) {
        // Inside quotes a backslash also steps over the character after it, so `\"` does not end
        // the word.
        if (text[i] == '"')
            isQuoted = !isQuoted;
        else if (isQuoted)
            i += text[i] == '\\';
        else
            depth += (text[i] == '[' || text[i] == '{') - (text[i] == ']' || text[i] == '}');
    }
    if (isQuoted)
        throw Failure("a quote is not closed");
    return i;
}

// The whole text has to be a number: "5s" and an empty text are refused. The limit also turns away
// the infinities and NaN, which from_chars can read.
std::optional<double> ParseNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && std::abs(number) < 1e11 ? std::optional(number) : std::nullopt;
}

} // namespace

Words::Words(std::string_view line) : _rest(line)
{
    Skip(0);
}

void Words::Skip(std::size_t count)
{
    // The search gives npos when only blanks are left, hence the minimum. A `#` counts only where
    // a word would start, so "a#b" stays whole.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(BLANKS, count), _rest.size()));
    if (_rest.starts_with('#'))
        _rest = {};
}

std::string Words::Word(std::string_view what)
{
    if (IsAtEnd())
        throw Failure(fmt::format("{} is missing", what));
    const std::string_view word = _rest.substr(0, WordLength(_rest));
    Skip(word.size());
    if (!word.starts_with('"'))
        return std::string(word);
    // Parsing as JSON resolves the escapes. Where that fails, the text between the quotes is taken
    // as it stands.
    const std::optional<engine::Json> unescaped = engine::Json::Parse(word);
    return unescaped ? unescaped->AsString() : std::string(word.substr(1, word.size() - 2));
}

bool Words::Accept(std::string_view word)
{
    // Compares the raw text, so a quoted word does not match its bare form.
    const bool isNext = _rest.substr(0, WordLength(_rest)) == word;
    if (isNext)
        Skip(word.size());
    return isNext;
}

bool Words::IsNumberNext() const
{
    // Looks at the raw text, so a quoted "5" is no number here, though Number takes it, because
    // Word removes the quotes first.
    return ParseNumber(_rest.substr(0, WordLength(_rest))).has_value();
}

double Words::Number(std::string_view what)
{
    const std::string word = Word(what);
    if (const std::optional<double> number = ParseNumber(word))
        return *number;
    throw Failure(fmt::format("{} must be a number, not \"{}\"", what, word));
}

double Words::Seconds()
{
    const double seconds = Number("the time");
    if (seconds < 0)
        throw Failure("the time must not be negative");
    return seconds;
}

engine::Json Words::Value()
{
    const std::string_view text = _rest.substr(0, WordLength(_rest));
    std::string error;
    const std::optional<engine::Json> value = engine::Json::Parse(text, &error);
    if (!value)
        throw Failure("the value is not JSON: " + error);
    Skip(text.size());
    return *value;
}

void Words::End() const
{
    if (!IsAtEnd())
        throw Failure(fmt::format("unexpected \"{}\"", _rest));
}

} // namespace playtest
