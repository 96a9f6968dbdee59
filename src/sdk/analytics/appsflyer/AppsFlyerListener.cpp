/*
 * Turns the vendor's conversion JSON into sorted parameters and raises them for the subscribers
 * once forwarding is allowed. Data and permission may come in either order: each stores its part
 * and calls Forward, which acts only when both are there. A hash kept in the preferences stops the
 * same data from being raised again in later sessions.
 */
#include "sdk/analytics/appsflyer/AppsFlyerListener.h"

#include "engine/storage/Preferences.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"
#include "sdk/core/Text.h"
#include "sdk/core/ValueUtility.h"

#include <fmt/format.h>

namespace sdk {

using engine::Json;
using engine::Preferences;

namespace {

// Converts recursively, so nested arrays and objects keep their shape. Null becomes an empty
// Value.
Value ToValue(const Json& json)
{
    if (json.IsArray()) {
        Value::List list;
        for (const Json& element : json.AsArray())
            list.push_back(ToValue(element));
        return list;
    }
    if (json.IsObject()) {
        Parameters map;
        for (const auto& [key, member] : json.AsObject())
            map.Set(key, ToValue(member));
        return map;
    }
    // Integers stay integers, so that an id such as 42 isn't turned into a floating-point number.
    if (json.IsNumber())
        return json.IsInteger() ? Value(json.AsInt64()) : Value(json.AsNumber());
    if (json.IsString())
        return json.AsString();
    return json.IsBool() ? Value(json.AsBool()) : Value();
}

} // namespace

void AppsFlyerListener::OnConversionDataSuccess(const std::string& json)
{
    if (IsBlank(json))
        return;
    std::string error;
    const std::optional<Json> parsed = Json::Parse(json, &error);
    if (!parsed) {
        Halvoren::GetLogger().LogError(fmt::format("Error while parsing {} conversion! Conversion: {}; Exception: {}",
                                                   ServiceName(), json, error));
        return;
    }

    std::vector<Parameters::Entry> entries;
    for (const auto& [key, value] : parsed->AsObject())
        if (!EqualsIgnoringCase(key, "idfa") && !EqualsIgnoringCase(key, "advertising_id"))
            entries.emplace_back(key, ToValue(value));
    // Returns before the assignment, so a reply with nothing usable doesn't erase data already
    // held.
    if (entries.empty())
        return;
    // Sorting gives the hash a fixed order to work on, whatever order the vendor used.
    _heldConversion = ValueUtility::ToSortedDictionary(entries, LessIgnoringCase);
    Forward();
}

void AppsFlyerListener::StartForwarding()
{
    _isForwarding = true;
    Forward();
}

void AppsFlyerListener::Forward()
{
    if (!_isForwarding || _heldConversion.IsEmpty())
        return;
    // Emptying the held data first means a further Forward call finds nothing to send.
    const Parameters conversion = std::exchange(_heldConversion, {});
    const int hash = HashOf(conversion);
    // HasKey tells a stored hash from the default that GetInt returns for a missing key.
    if (Preferences::HasKey(ConversionHashKey) && Preferences::GetInt(ConversionHashKey) == hash)
        return;
    Preferences::SetInt(ConversionHashKey, hash);
    Preferences::Save();
    OnConversionDataReceived.Raise(*this, conversion);
}

int AppsFlyerListener::HashOf(const Parameters& conversion)
{
    std::string text;
    // "is_first_launch" is left out because it changes between launches while the origin stays the
    // same.
    for (const auto& [key, value] : conversion)
        if (!EqualsIgnoringCase(key, "is_first_launch"))
            text += fmt::format("[{}, {}]", key, value.ToString());

    const std::u16string units = ToUtf16(text);
    std::uint32_t hashes[] = {5381, 5381};
    // Even and odd UTF-16 units feed separate hashes, stopping at a zero unit. Unsigned arithmetic
    // wraps by definition. Empty text leaves both at 5381 and gives 371857150.
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i)
        hashes[i % 2] = (hashes[i % 2] * 33) ^ units[i];
    return static_cast<int>(hashes[0] + hashes[1] * 1566083941u);
}

} // namespace sdk
