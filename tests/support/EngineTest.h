#pragma once

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

/// Base of tests that step the engine. It fails on a logged error that the test did not take, and shuts the engine
/// down at the end. Statics are not reset, so each test needs a process of its own, as CTest gives it.
class EngineTest : public testing::Test, public engine::Object {
protected:
    EngineTest();
    ~EngineTest() override;

    static void Step(int steps = 1);
    static void StepSeconds(double seconds);
    /// Steps until `condition` holds, and returns false if it does not within `seconds`.
    static bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Whether a line of any severity contains `text`.
    bool WasLogged(std::string_view text) const;
    /// Whether an error contains `text`. Such errors no longer fail the test.
    bool TakeError(std::string_view text);
    const std::vector<std::string>& LogLines() const { return _lines; }

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

/// An empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }
    /// Writes a file, creating its folders.
    void Write(const std::string& name, std::string_view content) const;
    /// Writes a PNG picture of that size and alpha whose rows and columns all differ, and returns its bytes.
    std::string WritePicture(const std::string& name, int width, int height, float alpha = 1) const;

private:
    std::string _path;
};

} // namespace test

#define EXPECT_VECTOR_NEAR(a, b, tolerance)                                                                            \
    EXPECT_LE(glm::distance(a, b), tolerance) << fmt::format("({}, {}, {})", (a).x, (a).y, (a).z)
