// The game's term codec against the Erlang VM's term_to_binary and
// binary_to_term, on the same typical reply in the same run. The client's
// side runs in a managed runtime started by the player's own start-up
// (InitializeManagedRuntime: its runtime options, thread suspension and
// collector parameters), not inside a test runner's host. The two sides take
// turns round by round on the one CPU the command starts on, so a change in
// the machine's load, or in what shares that CPU's core, falls on both; each
// prints the median of its timed rounds:
//   CLIENT size=N encode_per_s=N decode_per_s=N rounds=N
//   ERLBENCH size=N encode_per_s=N decode_per_s=N rounds=N
// Runtime log lines go to the standard error.
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Player/Player.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
    constexpr int kCallsPerRound = 2000;
    constexpr int kRounds = 31;

    // The Erlang VM's side: the game server script's paced benchmark, which
    // writes the reply, runs one round per line it is sent and reports when
    // its input ends.
    class VmRounds
    {
    public:
        bool Start(const std::string& script, const std::string& replyFile, std::string& error)
        {
            int toVm[2];
            int fromVm[2];
            if (pipe(toVm) != 0 || pipe(fromVm) != 0)
            {
                error = "no pipes for the Erlang VM";
                return false;
            }
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_adddup2(&actions, toVm[0], 0);
            posix_spawn_file_actions_adddup2(&actions, fromVm[1], 1);
            posix_spawn_file_actions_addclose(&actions, toVm[1]);
            posix_spawn_file_actions_addclose(&actions, fromVm[0]);
            const std::string calls = std::to_string(kCallsPerRound);
            std::vector<char*> argv = { const_cast<char*>("escript"), const_cast<char*>(script.c_str()),
                const_cast<char*>("bench"), const_cast<char*>(calls.c_str()), const_cast<char*>(replyFile.c_str()),
                const_cast<char*>("paced"), nullptr };
            const int spawned = posix_spawnp(&m_Pid, "escript", &actions, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            close(toVm[0]);
            close(fromVm[1]);
            m_In = fdopen(toVm[1], "w");
            m_Out = fdopen(fromVm[0], "r");
            if (spawned != 0)
            {
                m_Pid = 0;
                error = std::string("escript did not start: ") + std::strerror(spawned);
                return false;
            }
            return Expect("READY", error);
        }

        bool Round(std::string& error)
        {
            std::fputs("round\n", m_In);
            std::fflush(m_In);
            return Expect("ROUND ", error);
        }

        // The VM's summary line, once every round has run.
        bool Finish(std::string& line, std::string& error)
        {
            std::fclose(m_In);
            m_In = nullptr;
            if (!Expect("ERLBENCH ", error))
                return false;
            line = m_Line;
            return true;
        }

        ~VmRounds()
        {
            if (m_In != nullptr)
                std::fclose(m_In);
            if (m_Out != nullptr)
                std::fclose(m_Out);
            if (m_Pid > 0)
            {
                int status = 0;
                if (waitpid(m_Pid, &status, WNOHANG) == 0)
                {
                    kill(m_Pid, SIGTERM);
                    waitpid(m_Pid, &status, 0);
                }
            }
        }

    private:
        // Reads the VM's next line, which must start with prefix.
        bool Expect(const char* prefix, std::string& error)
        {
            char text[512];
            if (m_Out == nullptr || std::fgets(text, sizeof(text), m_Out) == nullptr)
            {
                error = std::string("the Erlang VM ended before its ") + prefix + "line";
                return false;
            }
            m_Line = text;
            while (!m_Line.empty() && (m_Line.back() == '\n' || m_Line.back() == '\r'))
                m_Line.pop_back();
            if (m_Line.compare(0, std::strlen(prefix), prefix) != 0)
            {
                error = "the Erlang VM said '" + m_Line + "' instead of its " + prefix + "line";
                return false;
            }
            return true;
        }

        pid_t m_Pid = 0;
        FILE* m_In = nullptr;
        FILE* m_Out = nullptr;
        std::string m_Line;
    };

    MonoMethod* Method(MonoClass* klass, const char* name, int parameters, std::string& error)
    {
        MonoMethod* method = mono_class_get_method_from_name(klass, name, parameters);
        if (method == nullptr)
            error = std::string("the benchmark assembly has no ") + name;
        return method;
    }

    // Runs a static method; false with the exception's text when it throws.
    bool Invoke(MonoMethod* method, void** arguments, MonoObject** result, std::string& error)
    {
        MonoObject* exception = nullptr;
        MonoObject* value = mono_runtime_invoke(method, nullptr, arguments, &exception);
        if (exception != nullptr)
        {
            MonoObject* inner = nullptr;
            MonoString* text = mono_object_to_string(exception, &inner);
            error = text != nullptr && inner == nullptr ? ManagedStringToUTF8(text) : "a managed exception";
            return false;
        }
        if (result != nullptr)
            *result = value;
        return true;
    }

    bool Run(std::string& client, std::string& vm, std::string& error)
    {
        char folder[] = "/tmp/nuvra-term-bench-XXXXXX";
        if (mkdtemp(folder) == nullptr)
        {
            error = "no temporary folder";
            return false;
        }
        const std::string replyFile = std::string(folder) + "/reply.bin";
        bool done = false;
        {
            VmRounds rounds;
            done = rounds.Start(std::string(NUVRA_SOURCE_DIR) + "/Tools/GameServer/game_server.escript", replyFile, error);

            MonoClass* klass = nullptr;
            if (done)
            {
                InitializeRuntimeStatics();
                done = InitializeManagedRuntime({ NUVRA_GAME_MANAGED_DIR, NUVRA_BENCH_MANAGED_DIR }, NUVRA_GAME_MANAGED_DIR);
                if (!done)
                    error = "the managed runtime did not start";
            }
            if (done)
            {
                MonoAssembly* assembly = mono_domain_assembly_open(GetManagedRootDomain(), NUVRA_BENCH_ASSEMBLY);
                klass = assembly != nullptr ? mono_class_from_name(mono_assembly_get_image(assembly), "", "TermCodecRounds") : nullptr;
                done = klass != nullptr;
                if (!done)
                    error = "no TermCodecRounds in " NUVRA_BENCH_ASSEMBLY;
            }
            MonoMethod* start = done ? Method(klass, "Start", 3, error) : nullptr;
            MonoMethod* round = start != nullptr ? Method(klass, "Round", 0, error) : nullptr;
            MonoMethod* line = round != nullptr ? Method(klass, "Line", 0, error) : nullptr;
            done = line != nullptr;
            if (done)
            {
                int calls = kCallsPerRound;
                int count = kRounds;
                void* arguments[] = { mono_string_new(GetManagedRootDomain(), replyFile.c_str()), &calls, &count };
                done = Invoke(start, arguments, nullptr, error);
            }
            for (int r = 0; done && r < kRounds; ++r)
                done = rounds.Round(error) && Invoke(round, nullptr, nullptr, error);
            MonoObject* text = nullptr;
            done = done && Invoke(line, nullptr, &text, error) && rounds.Finish(vm, error);
            if (done)
                client = ManagedStringToUTF8(reinterpret_cast<MonoString*>(text));
        }
        std::remove(replyFile.c_str());
        rmdir(folder);
        return done;
    }
}

int main()
{
    // The runtime's start-up lines stay off the figures.
    SetLogOutputStream(stderr);
    // Both sides, and every thread either starts, on this CPU.
    cpu_set_t one;
    CPU_ZERO(&one);
    const int cpu = sched_getcpu();
    CPU_SET(cpu >= 0 ? cpu : 0, &one);
    if (sched_setaffinity(0, sizeof(one), &one) != 0)
        std::fprintf(stderr, "term codec benchmark: the two sides may run on different CPUs\n");
    std::string client;
    std::string vm;
    std::string error;
    if (!Run(client, vm, error))
    {
        std::fprintf(stderr, "term codec benchmark: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n%s\n", client.c_str(), vm.c_str());
    return 0;
}
