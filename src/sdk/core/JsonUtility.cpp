/*
 * Turns Value trees into JSON text and back. Writer is a visitor that appends each kind of value
 * to one string and calls itself for nested ones. Reader is a recursive descent parser over UTF-16
 * units with a single shared position: NextToken classifies what comes next, and the matching Read
 * method consumes it. Broken structure gives null for the value concerned, while bad numbers,
 * truncated text and excessive nesting throw.
 */
#include "sdk/core/JsonUtility.h"

#include "sdk/core/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace sdk {

namespace {

/// The characters that have a short escape, and the letter of each.
constexpr std::u16string_view ESCAPED = u"\"\\\b\t\n\f\r";
// Runs parallel to ESCAPED, so both must keep the same order: a newline is at index 4 there, and
// index 4 here is 'n'. Writer looks up one way and Reader the other.
constexpr std::u16string_view ESCAPE_LETTERS = u"\"\\btnfr";

class Writer {
public:
    std::string Take() { return std::move(_text); }

    void Write(const Value& value) { std::visit(*this, value.Content()); }

    void operator()(std::monostate) { _text += "null"; }

    // Takes the bools and numbers. A bool counts as finite and is formatted as true or false.
    template<class Scalar>
    void operator()(Scalar scalar)
    {
        _text += std::isfinite(scalar) ? fmt::format("{}", scalar) : "null";
    }

    void operator()(const std::string& text)
    {
        _text += '"';
        for (const char16_t unit : ToUtf16(text)) {
            if (const std::size_t escape = ESCAPED.find(unit); escape != ESCAPED.npos)
                _text += {'\\', static_cast<char>(ESCAPE_LETTERS[escape])};
            else if (unit >= ' ' && unit <= '~')
                _text += static_cast<char>(unit);
            else
                _text += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        }
        _text += '"';
    }

    void operator()(const Value::List& list)
    {
        _text += '[';
        for (const Value& element : list) {
            // Comparing addresses finds the first element, the only one without a comma before it.
            if (&element != list.data())
                _text += ',';
            Write(element);
        }
        _text += ']';
    }

    void operator()(const Parameters& map)
    {
        _text += '{';
        for (const Parameters::Entry& member : map) {
            if (&member != map.begin())
                _text += ',';
            (*this)(member.first);
            _text += ':';
            Write(member.second);
        }
        _text += '}';
    }

private:
    std::string _text;
};

class Reader {
public:
    explicit Reader(std::string_view json) : _units(ToUtf16(json)) {}

    Value ReadValue(int depth) { return ReadValue(NextToken(), depth); }

private:
    enum class Token { None, Object, ObjectEnd, Array, ArrayEnd, Colon, Comma, String, Number, True, False, Null };

    /// Far deeper than any payload, and far short of the stack's end.
    static constexpr int MAX_DEPTH = 256;
    static constexpr std::u16string_view WHITESPACE = u" \t\n\r";
    static constexpr std::u16string_view WORD_BREAK = u" \t\n\r{}[],:\"";

    bool IsAtEnd() const { return _position >= _units.size(); }

    /// Consumes closing brackets, commas and words; every other token is left for the one who reads it.
    Token NextToken()
    {
        // With only blanks left the search gives npos, which IsAtEnd also counts as the end.
        _position = _units.find_first_not_of(WHITESPACE, _position);
        if (IsAtEnd())
            throw JsonParseError("JSON text ends too soon");

        const char16_t unit = _units[_position];
        switch (unit) {
        case '{': return Token::Object;
        case '[': return Token::Array;
        case '"': return Token::String;
        case ':': return Token::Colon;
        case '}': ++_position; return Token::ObjectEnd;
        case ']': ++_position; return Token::ArrayEnd;
        case ',': ++_position; return Token::Comma;
        default: break;
        }
        if (unit == '-' || (unit >= '0' && unit <= '9'))
            return Token::Number;

        // Blanks, brackets, commas, colons and quotes were dealt with above, so the word has at
        // least one character and the position moves on.
        const std::string word = ReadWord();
        return word == "true"    ? Token::True
               : word == "false" ? Token::False
               : word == "null"  ? Token::Null
                                 : Token::None;
    }

    std::string ReadWord()
    {
        const std::size_t start = _position;
        // A word that runs to the end of the text has no break after it; min turns that npos into
        // the length.
        _position = std::min(_units.find_first_of(WORD_BREAK, start), _units.size());
        return ToUtf8(std::u16string_view(_units).substr(start, _position - start));
    }

    Value ReadValue(Token token, int depth)
    {
        // Each enclosing object or array adds one, starting from 0 at the root. A value inside 256
        // containers is still read, and one inside 257 throws.
        if (depth > MAX_DEPTH)
            throw JsonParseError("JSON text is nested too deeply");
        switch (token) {
        case Token::Object: return ReadObject(depth + 1);
        case Token::Array: return ReadArray(depth + 1);
        case Token::String: return ReadString();
        case Token::Number: return ReadNumber();
        case Token::True: return true;
        case Token::False: return false;
        default: return {};
        }
    }

    Value ReadObject(int depth)
    {
        Parameters members;
        // Steps over the opening brace, which NextToken left in place.
        ++_position;
        for (Token token = NextToken(); token != Token::ObjectEnd; token = NextToken()) {
            if (token == Token::None)
                return {};
            if (token == Token::Comma)
                continue;
            const std::string name = ReadString();
            if (NextToken() != Token::Colon)
                return {};
            // NextToken does not consume the colon, so it is skipped here before the value is
            // read.
            ++_position;
            members.Set(name, ReadValue(depth));
        }
        return members;
    }

    Value ReadArray(int depth)
    {
        Value::List elements;
        ++_position;
        for (Token token = NextToken(); token != Token::ArrayEnd; token = NextToken()) {
            if (token == Token::None || token == Token::Colon)
                return {};
            // The token is passed on because NextToken has already consumed words such as true,
            // which could not be read a second time.
            if (token != Token::Comma)
                elements.push_back(ReadValue(token, depth));
        }
        return elements;
    }

    /// Whatever comes first is taken for the opening quote, and the end of the text for the closing one.
    std::string ReadString()
    {
        std::u16string text;
        ++_position;
        while (!IsAtEnd()) {
            const char16_t unit = _units[_position++];
            if (unit == '"')
                break;
            if (unit != '\\')
                text += unit;
            else if (!IsAtEnd())
                ReadEscape(text);
        }
        return ToUtf8(text);
    }

    void ReadEscape(std::u16string& text)
    {
        const char16_t letter = _units[_position++];
        // A letter that matches none of these branches adds nothing to the text.
        if (const std::size_t escape = ESCAPE_LETTERS.find(letter); escape != ESCAPE_LETTERS.npos) {
            text += ESCAPED[escape];
        } else if (letter == '/') {
            text += letter;
        } else if (letter == 'u') {
            const std::string digits = ToUtf8(std::u16string_view(_units).substr(_position, 4));
            if (digits.size() != 4)
                throw JsonParseError("Not four hexadecimal digits: " + digits);
            _position += 4;
            // Adds one UTF-16 unit. The halves of a surrogate pair arrive in two calls and become
            // one character when ReadString converts the whole text.
            text += static_cast<char16_t>(Parse<std::uint16_t>(digits, 16));
        }
    }

    Value ReadNumber()
    {
        const std::string word = ReadWord();
        // The decimal point alone decides the type: 12 is read as int, 1.5 as float.
        return word.find('.') == std::string::npos ? Value(Parse<int>(word)) : Value(Parse<float>(word));
    }

    // The base is a parameter pack because from_chars accepts one for integers but not for floats.
    template<class Number>
    static Number Parse(const std::string& word, auto... base)
    {
        Number number{};
        const char* end = word.data() + word.size();
        const std::from_chars_result result = std::from_chars(word.data(), end, number, base...);
        // from_chars stops quietly at the first character it can't use, so 12abc is caught only by
        // the end check. An int out of range, such as 3000000000, sets the error code.
        if (result.ec != std::errc() || result.ptr != end)
            throw JsonParseError("Not a number: " + word);
        return number;
    }

    std::u16string _units;
    std::size_t _position = 0;
};

} // namespace

std::string JsonUtility::Serialize(const Value& value)
{
    Writer writer;
    writer.Write(value);
    return writer.Take();
}

Value JsonUtility::Deserialize(std::string_view json)
{
    return Reader(json).ReadValue(0);
}

} // namespace sdk
