/*
 * Starts a program with pipes to its input and from its output, and talks to the playtest driver
 * through them. Each command is one line, answered by one line of JSON. Play, State and Quit all
 * go through Try, which notices when the driver has died. Errors go to a file in the process's own
 * folder, to be read at any time, even after the end.
 */
#include "playtest/Driver.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {

using engine::Json;

namespace {

std::vector<std::string> DriverArguments(const TemporaryFolder& data, std::vector<std::string> options)
{
    // With {"--seed", "7"} the result is --seed 7 --no-render --data, the folder and "-", which
    // makes the driver read commands from its standard input.
    if (std::ranges::count(options, "--draw-every") == 0)
        options.emplace_back("--no-render");
    options.insert(options.end(), {"--data", data.Path(), "-"});
    return options;
}

bool IsForWantOfNetwork(std::string_view error)
{
    return error.ends_with("NoNetwork") || error.find("Review") != std::string_view::npos;
}

} // namespace

Process::Process(const std::string& program, const std::vector<std::string>& arguments)
{
    // A write to a program that has died must fail, not end the test. The program inherits both settings.
    std::signal(SIGPIPE, SIG_IGN);
    // By default this signal ends a program that writes beyond its file size limit. Ignored, the
    // write fails with an error instead, which SetDiskFull depends on.
    std::signal(SIGXFSZ, SIG_IGN);

    // The programs are looked up beside the running test, whatever the working directory.
    std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
    // The pointers refer into these copies and into `path`, so neither may change before the
    // program has started.
    std::vector<std::string> words = arguments;
    std::vector<char*> pointers{path.data()};
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);

    int input[2], output[2];
    // Close-on-exec keeps the pipes out of other programs started later. One holding a copy of the
    // write end would keep this program from seeing the end of its input. The duplicates made
    // below do not carry the flag.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipes");
    const std::string errors = _folder.Path() + "/errors";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
    // A file cannot fill up and block the program as an unread pipe would.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);
    const int failure = posix_spawn(&_id, path.c_str(), &files, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // Our copies of the program's ends must go: with output[1] still open here, reading would
    // never reach the end.
    close(input[0]);
    close(output[1]);
    if (failure != 0)
        throw std::runtime_error(path + " cannot be started");
    _input = fdopen(input[1], "w");
    _output = fdopen(output[0], "r");
}

Process::~Process()
{
    // After Finish this does nothing more, as the id is zero by then. The output stays open until
    // here because Finish reads from it.
    Kill();
    std::fclose(_output);
}

void Process::WriteLine(std::string_view line)
{
    std::fputs(fmt::format("{}\n", line).c_str(), _input);
    // Without the flush the line could stay in our buffer, and both sides would wait for each
    // other.
    std::fflush(_input);
}

std::string Process::ReadLine()
{
    std::string line;
    for (int character = 0; (character = std::getc(_output)) != EOF && character != '\n';)
        line += static_cast<char>(character);
    return line;
}

int Process::Finish()
{
    // The order matters: closing the input tells the program to end, and reading the rest of its
    // output keeps it from blocking on a full pipe while we wait. Clearing the id makes later
    // calls return the same status.
    if (_id != 0) {
        std::fclose(_input);
        while (std::getc(_output) != EOF) {
        }
        waitpid(std::exchange(_id, 0), &_status, 0);
    }
    // A program ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(_status) ? WEXITSTATUS(_status) : 128 + WTERMSIG(_status);
}

void Process::Kill()
{
    // With an id of zero, kill would signal our own process group.
    if (_id != 0)
        kill(_id, SIGKILL);
    Finish();
}

std::string Process::Errors() const
{
    std::ifstream file(_folder.Path() + "/errors");
    return {std::istreambuf_iterator<char>(file), {}};
}

double Process::Memory() const
{
    double size = 0, pages = 0;
    // The second field counts resident pages: 25600 pages of 4096 bytes are 100 MiB.
    std::ifstream(fmt::format("/proc/{}/statm", _id)) >> size >> pages;
    return pages * getpagesize() / (1 << 20);
}

void Process::SetDiskFull(bool isFull)
{
    // Only the soft limit changes, since an unprivileged process cannot raise a lowered hard limit
    // again. Pipes are not affected, but the file behind Errors cannot grow either.
    const rlimit limit{isFull ? 0 : RLIM_INFINITY, RLIM_INFINITY};
    ASSERT_EQ(prlimit(_id, RLIMIT_FSIZE, &limit, nullptr), 0);
}

Driver::Driver(const TemporaryFolder& data, std::vector<std::string> options)
    : Process("marovane-playtest", DriverArguments(data, std::move(options)))
{}

Json Driver::Try(std::string_view command)
{
    // Not to be called after Finish or Kill, which close the input.
    WriteLine(command);
    if (const std::optional<Json> answer = Json::Parse(ReadLine()))
        return *answer;
    // Finishing first gives the exit code and makes sure that all errors are in the file.
    const int code = Finish();
    throw std::runtime_error(fmt::format("{}: the driver ended with code {}:\n{}", command, code, Errors()));
}

void Driver::Play(std::string_view commands)
{
    std::istringstream lines{std::string(commands)};
    // Skipping leading whitespace drops blank lines too, so scripts can be indented in raw
    // strings.
    for (std::string line; std::getline(lines >> std::ws, line);) {
        const Json answer = Try(line);
        if (answer["ok"].AsBool())
            continue;
        Json state = Try("state");
        // The two long lists would bury the rest of the message.
        for (const char* lengthy : {"log", "journal"})
            state.Set(lengthy, nullptr);
        throw std::runtime_error(
            fmt::format("{}: {}\n{}\n{}", line, answer["error"].AsString(), state.Dump(), Errors()));
    }
}

Json Driver::State()
{
    const Json state = Try("state");
    for (const Json& line : state["log"].AsArray()) {
        const std::string& text = line["text"].AsString();
        EXPECT_FALSE(line["level"] == "error" && !IsForWantOfNetwork(text)) << text;
    }
    return state;
}

void Driver::Quit()
{
    // The last chance to see errors logged since the previous call.
    State();
    Play("quit");
    EXPECT_EQ(Finish(), 0) << Errors();
}

} // namespace test
