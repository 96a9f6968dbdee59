/*
 * Turns the words of a condition into a function that can be asked again and again. ReadCondition
 * consumes the words and checks type names, relations and kinds of ad at once, so a misspelling
 * fails there and does not become a condition that never holds. The returned function looks at the
 * game or the session anew on each call. Some conditions hold a reference to the session, which
 * must outlive them.
 */
#include "playtest/Conditions.h"

#include "engine/canvas/CanvasProbe.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "game/services/screens/UIPanel.h"
#include "game/services/screens/UIPopup.h"
#include "playtest/GameView.h"

namespace playtest {

using engine::Json;

namespace {

template<class Kind>
Condition IsShowing(Words& words, std::vector<std::string> (*visible)())
{
    const std::string name = words.Word("the type");
    if (!engine::ParseEnum<Kind>(name))
        throw Failure(fmt::format("there is no type \"{}\"", name));
    // The list is fetched on each call, so the condition follows screens that open and close
    // later.
    return [=] { return std::ranges::count(visible(), name) > 0; };
}

/// Follows "frame.draws_max". A member's own name may hold dots, as some preference keys do.
Json Lookup(const Json& record, std::string_view path)
{
    // The whole remaining path is tried as a name before it is split at its first dot. For
    // "prefs.a.b" that finds "prefs" and then the key "a.b". A dotted name is therefore found only
    // at the end of a path.
    if (const Json* member = record.Find(path))
        return *member;
    const std::size_t dot = path.find('.');
    return dot == std::string_view::npos ? Json() : Lookup(record[path.substr(0, dot)], path.substr(dot + 1));
}

Condition Compares(const Session& session, Words& words)
{
    const std::string path = words.Word("the path"), relation = words.Word("the relation");
    const Json wanted = words.Value();
    if (std::ranges::count(std::array{"==", "!=", "<", "<=", ">", ">=", "has"}, relation) == 0)
        throw Failure(fmt::format("there is no relation \"{}\"", relation));
    return [=, &session] {
        // The session's report is added only for these paths. Another member of the report must be
        // listed here before a condition can name it.
        const bool isReported = path.starts_with("frame") || path == "purchases";
        const Json state = isReported ? DescribeState(session) : DescribeGame();
        // Only the first part of the path has to exist. A preference that is not written yet is no
        // error, so a condition can wait for it.
        if (!state.Find(path.substr(0, path.find('.'))))
            throw Failure(fmt::format("the state has no \"{}\"", path));
        const Json actual = Lookup(state, path);
        if (relation == "has")
            return actual.AsString().find(wanted.AsString()) != std::string::npos;
        // Equal values satisfy "==", "<=" and ">=", and fail "<", ">" and "!=".
        if (actual == wanted)
            return relation.ends_with('=') && relation != "!=";
        // A NAN on either side makes both comparisons false, leaving only "!=" to hold. With 7
        // against 5 the difference is 2, so ">" and ">=" hold.
        const double difference = actual.AsNumber(NAN) - wanted.AsNumber(NAN);
        return relation == "!=" || (relation[0] == '<' && difference < 0) || (relation[0] == '>' && difference > 0);
    };
}

} // namespace

Condition ReadCondition(Session& session, Words& words)
{
    const std::string kind = words.Word("the condition");
    if (kind == "not")
        return std::not_fn(ReadCondition(session, words));
    if (kind == "scene")
        return [name = words.Word("the name")] { return engine::Scene::Name() == name; };
    if (kind == "panel")
        return IsShowing<game::UIPanelType>(words, VisiblePanels);
    if (kind == "popup")
        return IsShowing<game::UIPopupType>(words, VisiblePopups);
    if (kind == "text")
        return [part = words.Word("the text")] {
            return std::ranges::any_of(engine::CanvasProbe::VisibleTexts(),
                                       [&](const std::string& text) { return text.find(part) != std::string::npos; });
        };
    if (kind == "button")
        return [name = words.Word("the name")] { return engine::CanvasProbe::FindTappable(name).has_value(); };
    if (kind == "pref") {
        const std::string key = words.Word("the key");
        return [key, value = words.Value()] { return engine::Preferences::All()[key] == value; };
    }
    if (kind == "ad") {
        const std::string type = words.Word("the kind of ad");
        if (type != "interstitial" && type != "rewarded")
            throw Failure("an ad is interstitial or rewarded");
        return [type] { return FullScreenAd() == type; };
    }
    if (kind == "banner")
        return IsBannerShowing;
    if (kind == "event")
        return [&session, name = words.Word("the name")] { return session.WasCalled("", "event", name); };
    if (kind == "call") {
        const std::string vendor = words.Word("the vendor");
        return [&session, vendor, call = words.Word("the call")] { return session.WasCalled(vendor, call, ""); };
    }
    if (kind == "log")
        return [&session, part = words.Word("the text")] { return session.ExpectLog(part); };
    if (kind == "value")
        return Compares(session, words);
    throw Failure(fmt::format("unknown condition \"{}\"", kind));
}

// Does not begin a new report, so conditions may ask for the state repeatedly. Execute does that
// after answering `state`.
Json DescribeState(const Session& session)
{
    Json state = DescribeGame();
    session.Report(state);
    return state;
}

} // namespace playtest
