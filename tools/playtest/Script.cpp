/*
 * Reads playtest commands from a file or from standard input, runs them against a Session and
 * answers with a line of JSON for each. A file is first flattened, includes and all, then cut at
 * each `restart` into lives. The lives run one after another and share a data folder, so a later
 * one finds what an earlier one saved. The first failure ends a file's run, whereas the
 * interactive mode reports it and reads on.
 */
#include "playtest/Script.h"

#include "app/Startup.h"
#include "playtest/Commands.h"
#include "playtest/GameView.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace playtest {

using engine::Json;

namespace {

struct Line {
    std::string place; ///< File and line number.
    std::string text;
};

// Entries of `more` are set after `ok`. The flush lets a reader on the other end of a pipe see
// each answer at once.
void Answer(bool isOk, const Json& more)
{
    Json answer = Json::Object{{"ok", isOk}};
    for (const auto& [key, value] : more.AsObject())
        answer.Set(key, value);
    std::cout << answer.Dump() << std::endl;
}

void AnswerFailure(const std::string& error)
{
    Answer(false, Json::Object{{"error", error}});
}

// Compares the whole first word, which ends at a blank, a carriage return or a `#`: `quit#now` is
// `quit`, but `quits` is not.
bool IsCommand(const std::string& line, std::string_view name)
{
    const std::size_t start = line.find_first_not_of(" \t");
    return start != std::string::npos && line.substr(start, line.find_first_of(" \t\r#", start) - start) == name;
}

/// Reads one line of standard input into `line`; false at its end. A line longer than any command, as from an endless
/// file such as a device, sets `isTooLong` and ends the input rather than fill the memory.
bool ReadLine(std::string& line, bool& isTooLong)
{
    constexpr std::size_t MAX_BYTES = 1 << 20;
    line.clear();
    std::streambuf& input = *std::cin.rdbuf();
    for (int c = input.sbumpc(); c != std::char_traits<char>::eof(); c = input.sbumpc()) {
        if (c == '\n')
            return true;
        // Tested after the newline, so a line of exactly 1 MiB still passes and one byte more ends
        // the input.
        isTooLong = line.size() == MAX_BYTES;
        if (isTooLong)
            return false;
        line.push_back(static_cast<char>(c));
    }
    // A last line without a newline still counts if it holds anything.
    return !line.empty();
}

int RunInteractively(const Options& options)
{
    Session session(options);
    std::string line;
    bool isTooLong = false;
    while (ReadLine(line, isTooLong) && !IsCommand(line, "quit")) {
        try {
            // A line without words gets no answer.
            if (Words words(line); !words.IsAtEnd())
                Answer(true, Execute(session, words));
        } catch (const std::exception& failure) {
            AnswerFailure(failure.what());
        }
    }
    session.Quit();
    if (isTooLong) {
        const std::string error = "standard input: a line is too large, over 1 MiB";
        AnswerFailure(error);
        std::cerr << error << '\n';
        return EXIT_FAILURE;
    }
    // Answered only after the session has shut down, so the reader knows that everything is saved.
    if (IsCommand(line, "quit"))
        Answer(true, {});
    return EXIT_SUCCESS;
}

/// One life of the game. Its last line may be the `quit` or `restart` that ends it.
int RunLife(const std::string& script, std::span<const Line> lines, const Options& options)
{
    Session session(options);
    std::string place = script;
    try {
        bool isEnded = false;
        for (const Line& line : lines) {
            place = fmt::format("{}: {}", line.place, line.text);
            isEnded = IsCommand(line.text, "quit") || IsCommand(line.text, "restart");
            if (Words words(line.text); !isEnded && !words.IsAtEnd())
                Answer(true, Execute(session, words));
        }
        place = script;
        // An error logged so far goes straight to the handler below, while the game still runs.
        // The second test catches errors that the shutdown itself logs.
        if (!session.UnexpectedError())
            session.Quit();
        if (session.UnexpectedError())
            throw Failure("an error was logged");
        if (isEnded)
            Answer(true, {});
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // The screen is described before Quit, while there is still something on it. Where the
        // error came after a Quit, the Quit below does nothing.
        std::string error = fmt::format("{}: {}. On the screen: {}", place, failure.what(), DescribeScreen());
        if (const std::optional<std::string> logged = session.UnexpectedError())
            error += ". First unexpected error: " + *logged;
        AnswerFailure(error);
        std::cerr << error << '\n';
        session.Quit();
        return EXIT_FAILURE;
    }
}

/// Appends the file's lines, with those of each file that it includes in place.
void ReadLines(const std::filesystem::path& script, std::vector<Line>& lines, int depth = 0)
{
    constexpr int MAX_DEPTH = 8;
    std::ifstream opened(script);
    // The depth limit is what stops a file that includes itself, directly or through others.
    if (!opened || depth > MAX_DEPTH)
        throw Failure(script.string() + (opened ? " includes itself" : " cannot be read"));

    std::istringstream file(app::ReadOutsideFile(opened, script.string()));
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        // An included path is taken from the folder of the file that names it, not from the first
        // script's.
        if (Words words(text); words.Accept("include"))
            ReadLines(script.parent_path() / words.Word("the file"), lines, depth + 1);
        else
            lines.push_back({fmt::format("{}:{}", script.string(), number), text});
    }
}

int RunFile(const std::string& script, const Options& options, bool& isChild)
{
    std::vector<Line> lines;
    ReadLines(script, lines);

    std::vector<Line> life;
    for (const Line& line : lines) {
        life.push_back(line);
        // Whatever follows a `quit` is never run.
        if (IsCommand(line.text, "quit"))
            break;
        if (!IsCommand(line.text, "restart"))
            continue;

        const pid_t child = fork();
        isChild = child == 0;
        // The child returns through RunScript like the parent, and `isChild` tells it there to
        // leave the shared folder alone.
        if (isChild)
            return RunLife(script, life, options);
        int status = 0;
        // A life that fails, or can't be started, ends the run, as the next would build on what it
        // left behind.
        if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
            return EXIT_FAILURE;
        life.clear();
    }
    // The last life needs no child, since nothing has been launched in this process before it.
    return RunLife(script, life, options);
}

} // namespace

int RunScript(const std::string& script, Options options)
{
    options.scriptFolder = std::filesystem::path(script).parent_path();
    const bool isTemporary = options.dataFolder.empty();
    if (isTemporary) {
        options.dataFolder = std::filesystem::temp_directory_path() / "marovane-playtest-XXXXXX";
        // mkdtemp creates the folder and writes its real name over the X's in place.
        mkdtemp(options.dataFolder.data());
    }

    int exitCode = EXIT_FAILURE;
    bool isChild = false;
    try {
        exitCode = script == "-" ? RunInteractively(options) : RunFile(script, options, isChild);
    } catch (const std::exception& failure) {
        AnswerFailure(failure.what());
        std::cerr << failure.what() << '\n';
    }

    std::error_code ignored;
    if (isTemporary && !isChild)
        std::filesystem::remove_all(options.dataFolder, ignored);
    return exitCode;
}

} // namespace playtest
