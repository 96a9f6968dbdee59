#pragma once

#include "engine/core/Json.h"
#include "support/EngineTest.h"

#include <sys/types.h>

#include <cstdio>

namespace test {

/// One of our programs in a process of its own, with pipes to its standard input and from its output.
class Process {
public:
    /// `program` is a name in the build's bin folder. Standard error is kept for Errors.
    Process(const std::string& program, const std::vector<std::string>& arguments);
    Process(const Process&) = delete;
    ~Process();

    void WriteLine(std::string_view line);
    /// Empty once the program has ended.
    std::string ReadLine();
    /// Ends its input and waits for it. Returns its exit code, or 128 and the signal that ended it.
    int Finish();
    void Kill();
    std::string Errors() const;
    /// Resident memory in MiB.
    double Memory() const;
    /// From now on no file of its own can grow, as on a full disk; false lifts that again.
    void SetDiskFull(bool isFull);

private:
    TemporaryFolder _folder;
    pid_t _id = 0;
    int _status = 0;
    std::FILE* _input = nullptr;
    std::FILE* _output = nullptr;
};

/// The playtest driver, taking commands one by one. It draws nothing unless given "--draw-every".
class Driver : public Process {
public:
    explicit Driver(const TemporaryFolder& data, std::vector<std::string> options = {});

    /// The answer to one command.
    engine::Json Try(std::string_view command);
    /// Runs lines of commands, and throws at the first that fails.
    void Play(std::string_view commands);
    /// The state record. It fails the test for each error logged since the last one, but for a missing network.
    engine::Json State();
    /// Quits, and fails the test unless the exit is clean.
    void Quit();
};

} // namespace test
