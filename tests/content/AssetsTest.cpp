// Everything under assets/ loads, builds and is used. The files are found by walking the folder.

#include "content/Content.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/scene/Template.h"
#include "engine/window/Window.h"
#include "game/run/level/StyleConfig.h"
#include "support/EngineTest.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace content {
namespace {

namespace fs = std::filesystem;
using engine::Assets;
using engine::GameObject;
using engine::Template;
using Names = std::set<std::string>;

// Googletest constructs a new fixture for every test, so the registration runs again ahead of each
// body and before anything there is loaded or listed.
class AssetsTest : public test::EngineTest {
protected:
    AssetsTest() { RegisterAll(); }
};

// Hands back the whole file as one string. A file that is empty or can't be opened gives an empty
// string, since the state of neither stream is checked.
std::string TextOf(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    // The move picks the overload of str() that hands its buffer over, where the plain one would
    // copy the text.
    return std::move(text).str();
}

/// The resource path of every file.
Names AllAssets()
{
    Names paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Assets::Root()))
        if (entry.is_regular_file())
            paths.insert(entry.path().lexically_relative(Assets::Root()).replace_extension());
    return paths;
}

/// What stands between double quotes, line by line.
Names QuotedIn(const std::string& text)
{
    // Quotes are taken in pairs: from `"id": "Coin"` come id and Coin. A newline closes an open
    // quote too, so a stray one spoils no more than its own line and the pairing starts afresh on
    // the next. A backslash has no meaning here, and an escaped quote ends the text like any
    // other.
    Names quoted;
    for (std::size_t open = text.find('"'); open != text.npos;) {
        const std::size_t close = text.find_first_of("\"\n", open + 1);
        // Neither a quote nor a newline follows, so the text ends inside an open quote and that
        // remainder is left out.
        if (close == text.npos)
            break;
        quoted.insert(text.substr(open + 1, close - open - 1));
        open = text.find('"', close + 1);
    }
    return quoted;
}

// A path that Assets::Exists turns down names nothing, which lets both walks below pass in every
// asset path without asking first what kind of file it is.
Names QuotedInAsset(const std::string& path)
{
    return Assets::Exists(path) ? QuotedIn(Assets::ReadFile(path, ".json")) : Names();
}

/// The string literals of the game's code, and the members of its named enumerations.
Names NamesInCode()
{
    Names names;
    const std::regex word(R"(\w+)");
    // The code is looked for in the src folder beside the asset root. The root is resolved first,
    // so that going one level up starts from the real folder even where the root is relative or a
    // symbolic link.
    for (const auto& entry : fs::recursive_directory_iterator(fs::canonical(Assets::Root()).parent_path() / "src")) {
        const std::string code = entry.is_regular_file() ? TextOf(entry.path()) : "";
        names.merge(QuotedIn(code));
        // Every search starts one character past the last match, which moves the loop on to the
        // next enumeration in the same file.
        for (std::size_t at = 0; (at = code.find("ENGINE_ENUM(", at + 1)) != code.npos;) {
            // For `ENGINE_ENUM(Color, Red, Blue)` the cut runs from the macro's name up to the
            // first closing bracket, so ENGINE_ENUM and Color are collected beside Red and Blue.
            // The cut needs a variable of its own, because the token iterators below point into it
            // and would dangle on a temporary.
            const std::string members = code.substr(at, code.find(')', at) - at);
            names.insert(std::sregex_token_iterator(members.begin(), members.end(), word), {});
        }
    }
    return names;
}

/// Whole, or put together as in `"Models/Food/" + NameOf(type)` and `fmt::format("Sprites/Icons/{}", "Coin")`.
bool IsNamed(const std::string& path, const Names& names)
{
    // The cut moves on one character at a time from the first slash. Models/Food/Apple is found at
    // cut 11, where the front is "Models/Food/" and the rest "Apple", and Sprites/Icons/Coin where
    // the front with {} added is a format string. The two halves are looked up separately and may
    // stand in different places in the code. A path without a slash skips the loop and must be
    // named whole.
    for (std::size_t cut = path.find('/'); cut < path.size(); ++cut) {
        const std::string front = path.substr(0, cut + 1);
        if ((names.contains(front) || names.contains(front + "{}")) && names.contains(path.substr(cut + 1)))
            return true;
    }
    return names.contains(path);
}

TEST_F(AssetsTest, EveryFileLoads)
{
    // The type_identity argument exists only to tell the lambda its T, as a lambda's template
    // parameter is awkward to spell out in a call.
    const auto loadAll = []<class T>(std::type_identity<T>, const std::string& folder, std::string_view extension) {
        const std::vector<std::string> paths = Assets::List(folder, extension);
        // Without this check a renamed folder would let the test pass with nothing loaded.
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths)
            // A base is only ever extended, and its clips move parts that it does not have.
            if (path.find("/Base/") == path.npos)
                engine::Guarded([&] { Assets::Load<T>(path); });
    };
    loadAll(std::type_identity<engine::Model>(), "Models", ".json");
    loadAll(std::type_identity<engine::Material>(), "Materials", ".json");
    loadAll(std::type_identity<engine::AnimatorController>(), "Animations", ".json");
    loadAll(std::type_identity<game::StyleConfig>(), "Styles", ".json");
    loadAll(std::type_identity<engine::Sprite>(), "Sprites", ".svg");
    loadAll(std::type_identity<engine::Texture>(), "", ".svg");
    // This pass only parses, and unlike the loads above it makes no exception for bases.
    for (const std::string& path : Assets::List(""))
        engine::Guarded([&] { Assets::ReadJson(path); });
}

TEST_F(AssetsTest, EveryTemplateBuilds)
{
    // Inactive, since most of them need the game's services to come alive.
    GameObject& shelf = GameObject::Create("Shelf");
    shelf.SetActive(false);
    for (const std::string& path : Template::AllPaths()) {
        // Caught inside the loop, so that one broken template is reported with its path and those
        // after it still get their turn.
        try {
            Template::Load(path).Instantiate(&shelf).DestroyImmediate();
        } catch (const std::exception& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    }
}

TEST_F(AssetsTest, EveryShaderCompilesWithAnyTwoFeaturesAndWithAll)
{
    // With PREMULTIPLIED as the highest flag this sets every bit up to it: were it 8, the result
    // would be 15. A flag added above it has to take its place here, or it goes untested.
    constexpr unsigned ALL = 2 * engine::PREMULTIPLIED - 1;
    // Compiling needs a current GL context, so the window must be opened first and outlive the
    // loop.
    const engine::Window window({.width = 16, .height = 16, .isOffscreen = true});
    const std::vector<std::string> shaders = Assets::List("Shaders", ".glsl");
    // The loop passes over Shaders/Common, so with more than one file listed at least one is
    // really compiled.
    ASSERT_GT(shaders.size(), 1u);
    // Trying every combination would double the work with each new flag. With five flags the
    // filter keeps 1 + 5 + 10 + 1 = 17 of 32: none, each alone, each pair, and all together.
    for (const std::string& path : shaders)
        for (unsigned features = 0; features <= ALL && path != "Shaders/Common"; ++features)
            if (std::popcount(features) <= 2 || features == ALL)
                engine::Guarded([&] { engine::GlProgram(fs::path(path).filename(), features); });
}

TEST_F(AssetsTest, EveryPathInAFileLeadsSomewhere)
{
    const Names assets = AllAssets();
    // The whole text has to match: a capital, more word characters, then one or more parts that
    // each follow a slash. "Models/Food/Apple" counts as a path, while "Apple", "Snake 1" and
    // "Models/Food/" do not. Any quoted text of this shape must therefore lead to a file or a
    // template.
    const std::regex resourcePath(R"([A-Z]\w+(/\w+)+)");
    for (const std::string& path : assets)
        for (const std::string& text : QuotedInAsset(path))
            EXPECT_TRUE(!std::regex_match(text, resourcePath) || assets.contains(text) || Template::Exists(text))
                << path << " names " << text;
}

TEST_F(AssetsTest, EveryFileIsNamedByTheCodeOrByAFileThatIs)
{
    const Names code = NamesInCode();
    const auto isRoot = [&](const std::string& path) {
        // The game takes all that it finds in these, and a style takes the scenery of its name.
        for (const char* folder : {"Pages/", "Textures/Billboards/"})
            if (path.starts_with(folder))
                return true;
        // Scenery is kept by its style, so Scenery/Desert would count as used only while
        // Styles/Desert exists.
        if (path.starts_with("Scenery/"))
            return Assets::Exists("Styles/" + fs::path(path).filename().string());
        // Those at the top are found by the name of their type.
        return path.find('/') == path.npos || IsNamed(path, code);
    };

    // Starts from the roots and follows the quoted names from file to file, striking out whatever
    // is reached. Two files that name only each other are never reached and stay in the set.
    Names unused = AllAssets();
    std::vector<std::string> reached;
    std::ranges::copy_if(unused, std::back_inserter(reached), isRoot);
    while (!reached.empty()) {
        const std::string path = reached.back();
        reached.pop_back();
        // A path can be struck out only once, so each file is read once and a circle of names
        // comes to an end. Quoted texts that are no asset path drop out here as well.
        if (unused.erase(path))
            std::ranges::copy(QuotedInAsset(path), std::back_inserter(reached));
    }
    // Compared with an empty set instead of asking empty(), so that a failure prints the paths
    // left over.
    EXPECT_EQ(unused, Names());
}

} // namespace
} // namespace content
