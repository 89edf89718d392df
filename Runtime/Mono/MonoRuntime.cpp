// Start, shutdown and the small process-wide services of the hosted runtime.
#include "Runtime/Mono/MonoRuntime.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/ManagedHeapLiveness.h"
#include "Runtime/Mono/ManagedUpdatePass.h"
#include "Runtime/Mono/MonoEmbedding.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/environment.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/threads.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/mono-debug.h>
#include <mono/metadata/mono-gc.h>
#include <mono/utils/mono-error.h>

#include <csignal>
#include <ucontext.h>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unistd.h>

#ifndef NUVRA_MONO_LIBDIR
#define NUVRA_MONO_LIBDIR "/usr/lib"
#endif
#ifndef NUVRA_MONO_SYSCONFDIR
#define NUVRA_MONO_SYSCONFDIR "/etc"
#endif

const char* const kRootDomainName = "Nuvra Root Domain";
const char* const kRequestedRuntimeVersion = "v2.0.50727";
const char* const kCollectorParameters = "nursery-size=32m";

namespace MonoRuntimeDetail
{
    enum RuntimeState
    {
        kNotStarted,
        kRunning,
        kStopped,
    };

    RuntimeState g_State = kNotStarted;
    MonoDomain* g_RootDomain = nullptr;
    // Image sizes are 32-bit in the runtime; no assembly comes near this.
    constexpr int64_t kMaximumAssemblySize = 256 * 1024 * 1024;
    std::vector<std::string>* g_PlatformAssemblyFolders = nullptr;

    // The internal-call table outlives every static initialiser that fills it.
    struct InternalCallTable
    {
        std::mutex mutex;
        std::vector<InternalCallEntry> entries;
        // Each name's entry: a registration finds its name at once instead
        // of comparing it with every name before it (thousands at start-up).
        std::unordered_map<std::string_view, size_t> byName;
    };
    InternalCallTable& GetInternalCallTable()
    {
        static InternalCallTable* table = new InternalCallTable();
        return *table;
    }

    // The runtime only reports attachment through its TLS domain slot: its
    // current-thread query asserts on a thread it does not know.
    bool ThreadHasDomain() { return mono_domain_get() != nullptr; }

    mono_bool PlatformAssemblyCallback(const char* path) { return IsPlatformAssemblyPath(path) ? 1 : 0; }

    // An abort on any thread (a failed check, the C library's heap check, an
    // exception nothing caught) ends the process with status 1 at once. The
    // runtime's own handler would run its crash reporter, which stops and
    // walks every thread and can wait for ever on one holding a lock (the
    // heap's, after a corruption). Only async-signal-safe calls here.
    void OnAbortSignal(int)
    {
        static const char kText[] = "The player ends: abort signal\n";
        const ssize_t written = write(STDERR_FILENO, kText, sizeof kText - 1);
        (void)written;
        TellProcessEndObserver(SIGABRT);
        _exit(1);
    }

    // Faults: one in managed code is the runtime's (it turns a null access
    // into a NullReferenceException, and a stack overflow into its
    // exception), so its handler gets it; one in native code ends the
    // process with status 1 and a line, instead of the runtime's crash
    // reporter, which can wait for ever on the other threads.
    constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
    struct sigaction g_RuntimeFaultHandlers[4];

    void* FaultProgramCounter(void* context)
    {
#if defined(__x86_64__)
        return reinterpret_cast<void*>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
        return reinterpret_cast<void*>(static_cast<ucontext_t*>(context)->uc_mcontext.pc);
#else
        (void)context;
        return nullptr;
#endif
    }

    void OnFaultSignal(int number, siginfo_t* info, void* context)
    {
        for (size_t i = 0; i < sizeof kFaultSignals / sizeof kFaultSignals[0]; ++i)
        {
            if (kFaultSignals[i] != number)
                continue;
            MonoDomain* domain = mono_domain_get();
            void* pc = FaultProgramCounter(context);
            const struct sigaction& runtime = g_RuntimeFaultHandlers[i];
            if (domain != nullptr && pc != nullptr && mono_jit_info_table_find(domain, pc) != nullptr)
            {
                if ((runtime.sa_flags & SA_SIGINFO) != 0 && runtime.sa_sigaction != nullptr)
                {
                    runtime.sa_sigaction(number, info, context);
                    return;
                }
                if (runtime.sa_handler != SIG_DFL && runtime.sa_handler != SIG_IGN && runtime.sa_handler != nullptr)
                {
                    runtime.sa_handler(number);
                    return;
                }
            }
        }
        static const char kText[] = "The player ends: fault signal in native code\n";
        const ssize_t written = write(STDERR_FILENO, kText, sizeof kText - 1);
        (void)written;
        TellProcessEndObserver(number);
        _exit(1);
    }

    // The runtime reads its start-up settings from the environment. Another
    // thread that reads the environment while a variable is added reads
    // freed memory (an addition moves the whole table), so the settings are
    // put when the program loads, while it has one thread; the runtime's
    // start puts a setting again only where the environment was changed
    // since (a host that names its own collector parameters after the load).
    struct RuntimeSetting
    {
        const char* name;
        std::string put;
    };

    // Made at the first call, the load's, whatever order the program's
    // statics are made in.
    RuntimeSetting* RuntimeSettings()
    {
        static RuntimeSetting settings[4] = {
            { "MONO_THREADS_SUSPEND", {} }, { "MONO_GC_PARAMS", {} }, { "MONO_CRASH_NOFILE", {} }, { "MONO_DEBUG", {} }
        };
        return settings;
    }

    std::string GivenSetting(const char* name)
    {
        const char* given = getenv(name);
        return given != nullptr ? given : "";
    }

    void PutRuntimeEnvironment()
    {
        // Engine code holds managed objects in native frames and calls
        // runtime functions (memory-only allocation through a vtable among
        // them) that do not switch the thread into managed-code state first.
        // Under the runtime's default hybrid suspension an attached thread in
        // native code is in the blocking state: the collector neither stops
        // nor fully scans it, and a collection started from such a function
        // aborts the process ("Cannot transition thread ... from
        // STATE_BLOCKING"). Signal-based suspension stops every attached
        // thread wherever it is and scans its whole stack, which is what this
        // code relies on.
        std::string values[4] = { "preemptive", kCollectorParameters, "1", "no-gdb-backtrace" };
        // The collector's parameters: the game reads every server reply
        // into many small terms that die young; a nursery of 32 MB collects
        // them an eighth as often as the runtime's 4 MB, and every
        // collection stops all attached threads by signal. Any parameters in
        // the environment come after these and so override them.
        // The runtime's crash reporting writes mono_crash.*.json and .blob
        // into the current folder, the user's: it writes none, and starts
        // no debugger for a native backtrace; debug options in the
        // environment stay.
        for (size_t i = 0; i < 4; ++i)
        {
            RuntimeSetting& setting = RuntimeSettings()[i];
            const std::string given = GivenSetting(setting.name);
            if (!setting.put.empty() && given == setting.put)
                continue;
            if (i == 1 && !given.empty())
                values[i] += "," + given;
            else if (i == 3 && !given.empty())
                values[i] = given + "," + values[i];
            setting.put = values[i];
            setenv(setting.name, setting.put.c_str(), 1);
        }
    }

    __attribute__((constructor)) void PutRuntimeEnvironmentAtLoad() { PutRuntimeEnvironment(); }

    // Installed over the runtime's own handlers once it is up.
    void InstallFatalSignalHandlers()
    {
        struct sigaction abortion = {};
        abortion.sa_handler = &OnAbortSignal;
        sigemptyset(&abortion.sa_mask);
        sigaction(SIGABRT, &abortion, nullptr);
        for (size_t i = 0; i < sizeof kFaultSignals / sizeof kFaultSignals[0]; ++i)
        {
            struct sigaction current = {};
            sigaction(kFaultSignals[i], nullptr, &current);
            g_RuntimeFaultHandlers[i] = current;
            // Same stack and mask as the runtime's, which it may rely on.
            struct sigaction fault = current;
            fault.sa_sigaction = &OnFaultSignal;
            fault.sa_flags = (current.sa_flags | SA_SIGINFO) & ~SA_RESETHAND;
            sigaction(kFaultSignals[i], &fault, nullptr);
        }
    }

    // The runtime calls this for an exception that escaped a managed thread,
    // after the domain's handlers (the engine assembly's catcher logs it
    // with its trace). Its default ends the whole process from that thread,
    // while the main loop still draws; here a worker thread ends alone and
    // the player goes on. On the main thread the failure ends the process.
    void OnUnhandledException(MonoObject*, void*)
    {
        if (Thread::CurrentThreadIsMainThread())
            EndProcessAfterFatalFailure();
        mono_environment_exitcode_set(0);
        mono_thread_exit();
    }
}

bool InitializeManagedRuntime(const std::vector<std::string>& monoPaths, const std::string& configPath)
{
    using namespace MonoRuntimeDetail;
    if (g_State == kRunning)
        return true;
    if (g_State == kStopped)
    {
        ErrorString("The managed runtime cannot be started again after it was shut down");
        return false;
    }
    if (monoPaths.empty())
    {
        ErrorString("The managed runtime needs at least one assembly folder");
        return false;
    }

    PutRuntimeEnvironment();

    std::vector<std::string>* folders = new std::vector<std::string>();
    for (size_t i = 0; i < monoPaths.size(); ++i)
        ConsolePrintf("Mono path[%d] = '%s'\n", static_cast<int>(i), monoPaths[i].c_str());
    ConsolePrintf("Mono config path = '%s'\n", configPath.c_str());

    // The class libraries are the system's; the engine's and the scripts'
    // assemblies come from the given folders, searched after them.
    mono_set_dirs(NUVRA_MONO_LIBDIR, NUVRA_MONO_SYSCONFDIR);
    std::string joined;
    for (size_t i = 0; i < monoPaths.size(); ++i)
    {
        if (i != 0)
            joined += ':';
        joined += monoPaths[i];
    }
    mono_set_assemblies_path(joined.c_str());
    *folders = monoPaths;
    g_PlatformAssemblyFolders = folders;

    mono_config_parse(nullptr);

    // Script math is evaluated in double precision: the JIT's float32 mode
    // (single-precision evaluation of float expressions) is switched off.
    char option[] = "-O=-float32";
    char* options[] = { option };
    mono_jit_parse_options(1, options);

    // File and line numbers in managed stack traces.
    mono_debug_init(MONO_DEBUG_FORMAT_MONO);

    // The runtime takes SIGTERM for a dump of every thread's stack, which
    // waits on each of them; the player's own handler (or the default) is
    // put back so that SIGTERM always ends the player.
    struct sigaction termination = {};
    sigaction(SIGTERM, nullptr, &termination);

    MonoDomain* domain = mono_jit_init_version(kRootDomainName, kRequestedRuntimeVersion);
    sigaction(SIGTERM, &termination, nullptr);
    InstallFatalSignalHandlers();
    if (domain == nullptr)
    {
        delete g_PlatformAssemblyFolders;
        g_PlatformAssemblyFolders = nullptr;
        return false;
    }
    g_RootDomain = domain;
    g_State = kRunning;
    liveness_install();

    // The runtime chooses the nearest version it has; say which one runs.
    char* buildInfo = mono_get_runtime_build_info();
    ConsolePrintf("Mono runtime version requested '%s', running '%s'\n", kRequestedRuntimeVersion,
        buildInfo != nullptr ? buildInfo : "");
    mono_free(buildInfo);

    mono_thread_set_main(mono_thread_current());
    mono_install_unhandled_exception_hook(&OnUnhandledException, nullptr);

    ConfigureRuntimeSecurity();
    RegisterEmbeddingInternalCalls();
    RegisterAllInternalCalls();
    // The modules' own calls come after the engine's.
    RegisterModuleInternalCalls();
    return true;
}

bool IsManagedRuntimeInitialized()
{
    return MonoRuntimeDetail::g_State == MonoRuntimeDetail::kRunning;
}

void CleanupManagedRuntime()
{
    using namespace MonoRuntimeDetail;
    if (g_State != kRunning)
        return;
    // The update passes' managed mirrors hold handles the clean-up frees.
    DropManagedUpdatePassMirrors();
    g_State = kStopped;
    // This runtime has no public calls to stop the thread pool or suspend the
    // other threads: the engine joins or detaches its own threads first, and
    // the JIT clean-up ends what is left.
    mono_runtime_set_shutting_down();
    mono_jit_cleanup(g_RootDomain);
    g_RootDomain = nullptr;
    delete g_PlatformAssemblyFolders;
    g_PlatformAssemblyFolders = nullptr;
}

MonoDomain* GetManagedRootDomain()
{
    return MonoRuntimeDetail::g_RootDomain;
}

const std::vector<std::string>* GetPlatformAssemblyFolders()
{
    return MonoRuntimeDetail::g_PlatformAssemblyFolders;
}

bool IsPlatformAssemblyPath(const char* path)
{
    std::string converted = path != nullptr ? path : "";
    for (char& c : converted)
    {
        if (c == '\\')
            c = '/';
    }
    const size_t slash = converted.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : converted.substr(0, slash);
    const std::vector<std::string>* folders = MonoRuntimeDetail::g_PlatformAssemblyFolders;
    if (folders != nullptr)
    {
        for (const std::string& candidate : *folders)
        {
            if (candidate == folder)
            {
                ConsolePrintf("Platform assembly: %s (this message is harmless)\n", path != nullptr ? path : "");
                return true;
            }
        }
    }
    ConsolePrintf("Non platform assembly: %s (this message is harmless)\n", path != nullptr ? path : "");
    return false;
}

void ConfigureRuntimeSecurity()
{
    // The platform callback is accepted but not consulted by this runtime,
    // which has no core-CLR security mode and no verifier switch in its
    // public interface; what is left is the host's own socket-security flag.
    mono_security_set_core_clr_platform_callback(&MonoRuntimeDetail::PlatformAssemblyCallback);
    runtime_set_socket_security_enabled(0);
}

MonoImage* LoadAssemblyImageFromMemory(const void* data, size_t length, const std::string& name,
    const std::string& relativeName)
{
    if (data == nullptr || length == 0 || length > MonoRuntimeDetail::kMaximumAssemblySize)
    {
        ConsolePrintf("Failed loading assembly %s\n", relativeName.c_str());
        return nullptr;
    }
    MonoImageOpenStatus status = MONO_IMAGE_OK;
    MonoImage* image = mono_image_open_from_data_with_name(static_cast<char*>(const_cast<void*>(data)),
        static_cast<uint32_t>(length), 1, &status, 0, name.c_str());
    if (status != MONO_IMAGE_OK || image == nullptr)
    {
        ConsolePrintf("Failed loading assembly %s\n", relativeName.c_str());
        return nullptr;
    }
    ConsolePrintf("Loading %s into Nuvra Child Domain\n", name.c_str());
    status = MONO_IMAGE_OK;
    MonoAssembly* assembly = mono_assembly_load_from_full(image, name.c_str(), &status, 0);
    // The assembly holds its own reference to the image.
    mono_image_close(image);
    if (assembly == nullptr || status != MONO_IMAGE_OK)
    {
        ConsolePrintf("Failed loading assembly '%s'\n", relativeName.c_str());
        return nullptr;
    }
    return mono_assembly_get_image(assembly);
}

MonoImage* LoadAssemblyImageFromFile(const std::string& path, const std::string& relativeName)
{
    // Assemblies are opened from one in-memory copy; a file beyond what an
    // image can describe is refused before it is read.
    if (GetFileLength(path) > MonoRuntimeDetail::kMaximumAssemblySize)
    {
        ConsolePrintf("Failed loading assembly %s\n", relativeName.c_str());
        return nullptr;
    }
    std::string bytes;
    if (!ReadFileToBuffer(bytes, path) || bytes.empty())
        return nullptr;
    return LoadAssemblyImageFromMemory(bytes.data(), bytes.size(), path, relativeName);
}

MonoClass* FindClassInImage(MonoImage* image, const char* nameSpace, const char* name)
{
    if (image == nullptr || name == nullptr)
        return nullptr;
    return mono_class_from_name(image, nameSpace != nullptr ? nameSpace : "", name);
}

void RegisterInternalCall(const char* name, const void* function)
{
    using namespace MonoRuntimeDetail;
    if (name == nullptr || function == nullptr)
        return;
    {
        InternalCallTable& table = GetInternalCallTable();
        std::lock_guard<std::mutex> lock(table.mutex);
        const auto [found, added] = table.byName.try_emplace(std::string_view(name), table.entries.size());
        if (added)
            table.entries.push_back(InternalCallEntry { name, function });
        else
            table.entries[found->second].function = function;
    }
    if (g_State == kRunning)
        mono_add_internal_call(name, function);
}

void RegisterAllInternalCalls()
{
    using namespace MonoRuntimeDetail;
    if (g_State != kRunning)
        return;
    std::vector<InternalCallEntry> entries = GetRegisteredInternalCalls();
    for (const InternalCallEntry& entry : entries)
        mono_add_internal_call(entry.name, entry.function);
}

std::vector<InternalCallEntry> GetRegisteredInternalCalls()
{
    MonoRuntimeDetail::InternalCallTable& table = MonoRuntimeDetail::GetInternalCallTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.entries;
}

bool IsCurrentThreadAttachedToScripting()
{
    return MonoRuntimeDetail::g_State == MonoRuntimeDetail::kRunning && MonoRuntimeDetail::ThreadHasDomain();
}

MonoString* CreateManagedString(const char* text)
{
    MonoDomain* domain = mono_domain_get();
    if (domain == nullptr)
        domain = MonoRuntimeDetail::g_RootDomain;
    if (domain == nullptr)
        return nullptr;
    // The runtime answers null for text that is not UTF-8.
    MonoString* result = text != nullptr ? mono_string_new(domain, text) : nullptr;
    if (result == nullptr)
        result = mono_string_new(domain, "");
    return result;
}

namespace MonoRuntimeStrings
{
    // Managed strings up to this length that are pure ASCII skip the runtime's converter.
    constexpr int kDirectCopyLimit = 256;

    // UTF-16 to UTF-8 that never fails: an unpaired surrogate becomes U+FFFD.
    std::string ConvertUTF16(const mono_unichar2* units, size_t count)
    {
        std::string out;
        out.reserve(count);
        for (size_t i = 0; i < count; ++i)
        {
            uint32_t code = units[i];
            if (code >= 0xD800 && code <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
            {
                code = 0x10000 + ((code - 0xD800) << 10) + (units[i + 1] - 0xDC00);
                ++i;
            }
            else if (code >= 0xD800 && code <= 0xDFFF)
                code = 0xFFFD;
            if (code < 0x80)
                out += static_cast<char>(code);
            else if (code < 0x800)
            {
                out += static_cast<char>(0xC0 | (code >> 6));
                out += static_cast<char>(0x80 | (code & 0x3F));
            }
            else if (code < 0x10000)
            {
                out += static_cast<char>(0xE0 | (code >> 12));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            }
            else
            {
                out += static_cast<char>(0xF0 | (code >> 18));
                out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            }
        }
        return out;
    }

}

std::string ManagedStringToUTF8(MonoString* text)
{
    using namespace MonoRuntimeStrings;
    if (text == nullptr)
        return std::string();
    const int length = mono_string_length(text);
    const mono_unichar2* units = mono_string_chars(text);
    bool ascii = length <= kDirectCopyLimit;
    bool hasNul = false;
    for (int i = 0; i < length; ++i)
    {
        ascii = ascii && units[i] < 128;
        hasNul = hasNul || units[i] == 0;
    }
    if (ascii)
    {
        std::string out(static_cast<size_t>(length), '\0');
        for (int i = 0; i < length; ++i)
            out[static_cast<size_t>(i)] = static_cast<char>(units[i]);
        return out;
    }
    // The runtime's converter hands back a C string, which ends at an
    // embedded NUL, and refuses a lone surrogate: both take our own way.
    if (!hasNul)
    {
        MonoError error;
        if (char* utf8 = mono_string_to_utf8_checked(text, &error))
        {
            std::string out(utf8);
            mono_free(utf8);
            return out;
        }
        mono_error_cleanup(&error);
    }
    return ConvertUTF16(units, static_cast<size_t>(length));
}

void CollectAllManagedGarbage()
{
    if (IsManagedRuntimeInitialized())
        mono_gc_collect(mono_gc_max_generation());
}
