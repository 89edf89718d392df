// The entry point of every engine test executable. Engine state (the memory
// manager's one start-up and shutdown, the runtime statics, the managed
// runtime) exists once per process, so each test needs a process of its own.
// CTest starts one per test; run by hand with more than one test selected, the
// program does the same: it re-runs itself once per selected test and gathers
// the results. A single selected test, a listing, or a run inside such a
// child runs in this process as GoogleTest would. The source and build
// folders CTest puts into each test's environment are given by default.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
    // Set in each child's environment; its value is the test the child runs.
    const char kOwnProcessVariable[] = "NUVRA_TEST_OWN_PROCESS";

    bool StartsWith(const std::string& text, const char* prefix)
    {
        return text.compare(0, std::strlen(prefix), prefix) == 0;
    }

    bool IsFilterFlag(const std::string& arg)
    {
        return StartsWith(arg, "--gtest_filter") || StartsWith(arg, "-gtest_filter");
    }

    // Each child would write the same report file over the others'.
    bool IsOutputFlag(const std::string& arg)
    {
        return StartsWith(arg, "--gtest_output") || StartsWith(arg, "-gtest_output");
    }

    bool IsDisabled(const std::string& suite, const std::string& test)
    {
        return StartsWith(suite, "DISABLED_") || suite.find("/DISABLED_") != std::string::npos ||
            StartsWith(test, "DISABLED_");
    }

    // The environment this program was started with. The engine puts its
    // runtime settings into the environment while the program loads; a child
    // given the changed environment would add them a second time, so each
    // child starts with the environment CTest would give it.
    std::vector<std::string> StartingEnvironment()
    {
        std::vector<std::string> entries;
        if (FILE* file = std::fopen("/proc/self/environ", "rb"))
        {
            std::string entry;
            int c;
            while ((c = std::fgetc(file)) != EOF)
            {
                if (c != '\0')
                {
                    entry += static_cast<char>(c);
                    continue;
                }
                if (!entry.empty() && !StartsWith(entry, kOwnProcessVariable))
                    entries.push_back(entry);
                entry.clear();
            }
            std::fclose(file);
            return entries;
        }
        for (char** entry = environ; *entry != nullptr; ++entry)
        {
            if (!StartsWith(*entry, kOwnProcessVariable))
                entries.push_back(*entry);
        }
        return entries;
    }

    struct Child
    {
        int status = 0;
        std::string output;
        bool started = false;
    };

    // Runs this program with args, stdout and stderr gathered together. The
    // child's environment marks it as a run of one test.
    Child RunSelf(const std::vector<std::string>& args, const std::string& testName)
    {
        Child child;
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
        {
            child.output = std::string("cannot make a pipe: ") + std::strerror(errno) + "\n";
            return child;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

        std::vector<std::string> envStore = StartingEnvironment();
        envStore.push_back(std::string(kOwnProcessVariable) + "=" + testName);
        std::vector<char*> env;
        for (std::string& entry : envStore)
            env.push_back(entry.data());
        env.push_back(nullptr);

        std::vector<std::string> argStore = args;
        std::vector<char*> argv;
        for (std::string& arg : argStore)
            argv.push_back(arg.data());
        argv.push_back(nullptr);

        pid_t pid = 0;
        int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), env.data());
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        if (spawned != 0)
        {
            close(pipeEnds[0]);
            child.output = std::string("cannot start the test's process: ") + std::strerror(spawned) + "\n";
            return child;
        }
        child.started = true;
        char buffer[4096];
        for (;;)
        {
            ssize_t got = read(pipeEnds[0], buffer, sizeof(buffer));
            if (got > 0)
                child.output.append(buffer, static_cast<size_t>(got));
            else if (got == 0 || errno != EINTR)
                break;
        }
        close(pipeEnds[0]);
        while (waitpid(pid, &child.status, 0) < 0 && errno == EINTR)
        {
        }
        return child;
    }

    std::string DescribeEnd(int status)
    {
        if (WIFSIGNALED(status))
            return std::string("ended by signal ") + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
        return "exit code " + std::to_string(WEXITSTATUS(status));
    }

    // The full names of the tests the run selects, as GoogleTest lists them
    // under the same filter.
    std::vector<std::string> SelectedTests(const std::vector<std::string>& args, bool alsoDisabled)
    {
        std::vector<std::string> listArgs = args;
        listArgs.push_back("--gtest_list_tests");
        Child listing = RunSelf(listArgs, "list");
        std::vector<std::string> names;
        if (!listing.started || !WIFEXITED(listing.status) || WEXITSTATUS(listing.status) != 0)
            return names;
        std::string suite;
        size_t start = 0;
        while (start < listing.output.size())
        {
            size_t end = listing.output.find('\n', start);
            if (end == std::string::npos)
                end = listing.output.size();
            std::string line = listing.output.substr(start, end - start);
            start = end + 1;
            if (line.empty())
                continue;
            // "Suite.  # TypeParam = ..." and "  Test  # GetParam() = ...".
            bool isTest = line[0] == ' ';
            size_t first = line.find_first_not_of(' ');
            size_t last = line.find_first_of(" \t", first);
            std::string word = line.substr(first, last == std::string::npos ? std::string::npos : last - first);
            if (!isTest)
            {
                if (word.empty() || word.back() != '.')
                    continue; // not a suite line: something the program printed at start-up
                suite = word.substr(0, word.size() - 1);
            }
            else if (!suite.empty() && (alsoDisabled || !IsDisabled(suite, word)))
            {
                names.push_back(suite + "." + word);
            }
        }
        return names;
    }
}

int main(int argc, char** argv)
{
    // Tests find their sources and the build's outputs through these, as
    // CTest sets them; a run by hand gets the folders this program was built
    // from unless the caller names others.
    setenv("NUVRA_SOURCE_DIR", NUVRA_TEST_SOURCE_DIR, 0);
    setenv("NUVRA_BUILD_DIR", NUVRA_TEST_BUILD_DIR, 0);

    std::vector<std::string> childArgs;
    for (int i = 0; i < argc; ++i)
    {
        std::string arg = argv[i];
        if (!IsFilterFlag(arg) && !IsOutputFlag(arg))
            childArgs.push_back(arg);
    }
    std::vector<std::string> listArgs;
    for (int i = 0; i < argc; ++i)
    {
        std::string arg = argv[i];
        if (!IsOutputFlag(arg))
            listArgs.push_back(arg);
    }

    ::testing::InitGoogleTest(&argc, argv);
    bool inOwnProcess = std::getenv(kOwnProcessVariable) != nullptr;
    bool sharded = std::getenv("GTEST_TOTAL_SHARDS") != nullptr;
    // A filter that is one plain name selects one test at most: CTest's
    // runs take this path without listing the tests first.
    const std::string filter = GTEST_FLAG_GET(filter);
    bool oneName = filter.find_first_of("*?:-") == std::string::npos;
    if (inOwnProcess || oneName || sharded || GTEST_FLAG_GET(list_tests) || GTEST_FLAG_GET(repeat) != 1)
        return RUN_ALL_TESTS();

    std::vector<std::string> tests = SelectedTests(listArgs, GTEST_FLAG_GET(also_run_disabled_tests));
    if (tests.size() <= 1)
        return RUN_ALL_TESTS();

    bool brief = GTEST_FLAG_GET(brief);
    std::printf("[==========] Running %zu tests, each in a process of its own.\n", tests.size());
    std::fflush(stdout);
    std::vector<std::string> failed;
    for (const std::string& test : tests)
    {
        std::vector<std::string> args = childArgs;
        args.push_back("--gtest_filter=" + test);
        Child child = RunSelf(args, test);
        bool passed = child.started && WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0;
        if (!brief || !passed)
            std::fwrite(child.output.data(), 1, child.output.size(), stdout);
        if (!passed)
        {
            std::string reason = child.started ? DescribeEnd(child.status) : "not started";
            std::printf("[  FAILED  ] %s (its process: %s)\n", test.c_str(), reason.c_str());
            failed.push_back(test + " (" + reason + ")");
        }
        std::fflush(stdout);
    }
    std::printf("[==========] %zu tests ran, each in a process of its own.\n", tests.size());
    std::printf("[  PASSED  ] %zu tests.\n", tests.size() - failed.size());
    if (!failed.empty())
    {
        std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
        for (const std::string& name : failed)
            std::printf("[  FAILED  ] %s\n", name.c_str());
    }
    std::fflush(stdout);
    return failed.empty() ? 0 : 1;
}
