/*
 * Steps the engine for tests, records what it logs and provides throwaway folders. The constructor
 * starts listening to the log, and the destructor shuts the engine down and reports each error
 * still held as a failure.
 */
#include "support/EngineTest.h"

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/Loop.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

EngineTest::EngineTest()
{
    engine::Log::OnMessage().Subscribe(this, [this](engine::Severity severity, std::string_view text) {
        _lines.emplace_back(text);
        // An error is kept in both lists, so TakeError only lifts the failure and WasLogged still
        // finds the line.
        if (severity == engine::Severity::Error)
            _errors.emplace_back(text);
    });
}

EngineTest::~EngineTest()
{
    // Comes before the loop so that errors logged during shutdown count too.
    engine::Loop::Shutdown();
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Logged error: " << error;
}

void EngineTest::Step(int steps)
{
    for (int i = 0; i < steps; ++i)
        engine::Loop::Step();
}

void EngineTest::StepSeconds(double seconds)
{
    // Rounded, since the division can land just below a whole number and a cast alone would drop a
    // step.
    Step(static_cast<int>(std::lround(seconds / engine::Time::STEP)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first step and once more after the last, so a budget of
    // two steps gives three tests.
    for (long steps = std::lround(seconds / engine::Time::STEP); !condition(); --steps) {
        if (steps <= 0)
            return false;
        Step();
    }
    return true;
}

bool EngineTest::WasLogged(std::string_view text) const
{
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

bool EngineTest::TakeError(std::string_view text)
{
    return std::erase_if(_errors, [&](const std::string& line) { return line.find(text) != std::string::npos; }) > 0;
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "marovane-test-XXXXXX")
{
    // mkdtemp replaces the six X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, remove_all does not throw for file system errors, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& name, std::string_view content) const
{
    const std::filesystem::path file = std::filesystem::path(_path) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string TemporaryFolder::WritePicture(const std::string& name, int width, int height, float alpha) const
{
    engine::Texture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, {static_cast<float>(x % 251) / 250, static_cast<float>(y) / 255, 0.5f, alpha});
    // Creates the folders that SavePng writes into.
    Write(name, "");
    const std::string file = _path + "/" + name;
    picture.SavePng(file);
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace test
