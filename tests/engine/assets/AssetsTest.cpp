/*
 * Writes JSON files into a temporary folder that serves as the asset root and checks how they are
 * loaded, shared, extended and refused. Food is the sample asset: its Read names the fields, and
 * its side may be another Food, given by path or written in place. The last test loads templates
 * through references, whose handles are answered in a later step.
 */
#include "engine/assets/AssetReference.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// The values run -1, 0, 4, so a name has to be looked up and can't be taken for a position in the
// list.
ENGINE_ENUM(Flavour, Plain = -1, Sweet, Sour = 4);

struct Food {
    int worth = 1;
    Flavour flavour = Flavour::Plain;
    Color color;
    std::vector<Vector3> spots;
    std::shared_ptr<Food> side;

    // A field read without Required keeps the default of its member when the file leaves it out.
    void Read(RecordReader& read)
    {
        read.Required("worth", worth);
        read("flavour", flavour);
        read("color", color);
        read("spots", spots);
        read("side", side);
    }
};

class AssetFiles : public test::EngineTest {
protected:
    // The folder is declared below but, as a member, is made before this body runs.
    AssetFiles() { Assets::SetRoot(folder.Path()); }

    test::TemporaryFolder folder;
};

TEST_F(AssetFiles, AreLoadedOnceAndSharedUntilReleased)
{
    folder.Write("Food/Pie.json", R"({"worth": 3, "flavour": "Sour", "color": "#FF000080", "side": "Food/Pea"})");
    folder.Write("Food/Pea.json", R"({"worth": 1, "spots": [2, [1, 2, 3]]})");
    auto pie = Assets::Load<Food>("Food/Pie");
    EXPECT_EQ(pie->flavour, Flavour::Sour);
    EXPECT_EQ(pie->color, Color::Hex(0xFF0000, 128.0f / 255));
    // A single number fills all three components.
    EXPECT_EQ(pie->side->spots, (std::vector{Vector3(2), Vector3(1, 2, 3)}));

    // The 9 exists in memory alone, the file still says 1, so the worth tells a shared asset from
    // one read again.
    pie->side->worth = 9;
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::Load<Food>("Food/Pea")->worth, 9);
    pie.reset();
    // One call has to free both: Pea was held by nothing but Pie's side.
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::Load<Food>("Food/Pea")->worth, 1);
    EXPECT_EQ(Assets::List("Food/"), (std::vector<std::string>{"Food/Pea", "Food/Pie"}));
    EXPECT_FALSE(Assets::TryLoad<Food>("Food/None"));
}

TEST_F(AssetFiles, ExtendOneAnotherMemberByMember)
{
    folder.Write("Base.json", R"({"worth": 1, "spots": [1, 2], "side": {"worth": 2, "flavour": "Sour"}})");
    folder.Write("Middle.json", R"({"extends": "Base", "spots": [3]})");
    folder.Write("Top.json", R"({"extends": "Middle", "side": {"worth": 5}})");
    // Middle's list replaces Base's as a whole, while Top's side is merged with it and keeps the
    // flavour.
    EXPECT_EQ(Assets::ReadJson("Top").Dump(), R"({"worth":1,"spots":[3],"side":{"worth":5,"flavour":"Sour"}})");
}

TEST_F(AssetFiles, AreReportedWithFileAndFieldWhenBad)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"worth": 1)", "Bad.json: parse error at line 1"},
        {R"([])", "Bad.json: must be an object"},
        {R"({})", "Bad.json: worth: is missing"},
        {R"({"worth": 1.5})", "Bad.json: worth: must be a whole number"},
        {R"({"worth": 9999999999})", "Bad.json: worth: is out of range"},
        {R"({"worth": 1, "wort": 2})", "Bad.json: wort: is an unknown field"},
        {R"({"worth": 1, "flavour": "Hot"})", "Bad.json: flavour: must be one of Plain, Sweet, Sour"},
        {R"({"worth": 1, "color": "#12345G"})", "Bad.json: color: must be a colour"},
        {R"({"worth": 1, "side": {"worth": 1, "spots": [0, [1, 2]]}})", "Bad.json: side.spots[1]: must be"},
        {R"({"extends": "Gone"})", "Bad.json: extends: must name another asset"},
        {R"({"extends": "Bad"})", "Bad.json: extends: must name another asset"},
        {R"({"worth": 1, "side": "Gone"})", "Bad.json: side: Gone.json: there is no such file"},
        {R"({"worth": 1, "side": "Bad"})", "Bad.json: side: Bad.json: refers to itself"},
    };
    for (const auto& [text, message] : cases) {
        // The cases share one file name, so a failed load must leave nothing behind for the next.
        folder.Write("Bad.json", text);
        try {
            Assets::Load<Food>("Bad");
            ADD_FAILURE() << text;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

TEST_F(AssetFiles, ReferencesAnswerInALaterStepWhateverTheOutcome)
{
    folder.Write("Plates/Pie.json", R"({"worth": 3})");
    Template::RegisterFolder("Plates/", [](const std::string& path) {
        // The food is loaded when the template is made; the inner function runs for an instance.
        return [food = Assets::Load<Food>(path)](GameObject& root) { root.SetLayer(food->worth); };
    });
    const AssetReference<Template> reference("Plates/Pie");
    const AssetHandle<Template> good = reference.LoadAsync(), bad = AssetReference<Template>("Plates/Tart").LoadAsync();
    EXPECT_FALSE(good.IsDone() || bad.IsDone());
    Step();
    EXPECT_EQ(good.Result()->Instantiate().Layer(), 3);
    EXPECT_EQ(bad.Status(), LoadStatus::Failed);
    EXPECT_TRUE(TakeError("Plates/Tart.json"));
    // Releasing the reference also ends the handle it gave out.
    reference.Release();
    EXPECT_FALSE(good.IsValid() || good.Result());
}

} // namespace
} // namespace engine
