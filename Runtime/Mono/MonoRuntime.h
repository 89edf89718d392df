// The embedded managed runtime as the rest of the engine sees it: starting
// the one root domain of the process, loading assemblies from memory, class
// look-ups in loaded images, internal-call registration by managed name, the
// attached-thread test and the shutdown. Everything managed runs in the root
// domain; there is no child domain and no second start after a shutdown.
//
// Start-up and shutdown run on the main thread; the queries may be made from
// any thread that is attached to the runtime.
#pragma once

#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/image.h>
#include <mono/metadata/object.h>
#include <mono/metadata/threads.h>

#include <string>
#include <vector>

// Domain and runtime version names handed to the runtime at start.
extern const char* const kRootDomainName;     // "Nuvra Root Domain"
extern const char* const kRequestedRuntimeVersion; // "v2.0.50727"
// The collector's parameters the runtime starts with, ahead of any in the
// MONO_GC_PARAMS environment variable.
extern const char* const kCollectorParameters; // "nursery-size=32m"

// Starts the runtime: prints the paths, points the runtime at the system class
// libraries and at monoPaths for the engine's and scripts' assemblies, reads the
// runtime's own configuration, sets signal-based thread suspension and the
// collector's parameters, turns the JIT's float32 mode off, creates the
// root domain, makes the calling thread the main managed thread, installs the
// embedding additions and registers every internal call. False when the root
// domain cannot be created; a second call after success returns true and does
// nothing; a call after CleanupManagedRuntime returns false (the runtime
// cannot start twice in one process).
bool InitializeManagedRuntime(const std::vector<std::string>& monoPaths, const std::string& configPath);

// True between a successful InitializeManagedRuntime and CleanupManagedRuntime.
bool IsManagedRuntimeInitialized();

// Stops the runtime once: the caller has joined or detached every thread of
// its own that entered managed code. Later calls do nothing. Deletes the
// platform assembly folders.
void CleanupManagedRuntime();

// The root domain, null before start and after shutdown.
MonoDomain* GetManagedRootDomain();

// The folders that hold platform assemblies (a copy of the Mono paths given at
// start), null before start and after shutdown.
const std::vector<std::string>* GetPlatformAssemblyFolders();

// The runtime's platform-assembly test: the folder part of path (backslashes
// read as '/', empty without any '/') equals one of the platform folders.
// Prints "Platform assembly: %s (this message is harmless)\n" or
// "Non platform assembly: %s (this message is harmless)\n" with the path as given.
bool IsPlatformAssemblyPath(const char* path);

// Security settings made before assemblies are loaded: the runtime's
// verification and security switches this runtime still has, and the
// socket-security flag cleared so scripts read it as false.
void ConfigureRuntimeSecurity();

// Opens an assembly from bytes. name is the absolute path the assembly is
// known by (its location); relativeName is what console lines print. Null,
// with the console line of the failing step printed, when the bytes are not an
// assembly or the runtime refuses to load it. The image stays owned by the
// loaded assembly.
MonoImage* LoadAssemblyImageFromMemory(const void* data, size_t length, const std::string& name,
    const std::string& relativeName);

// Reads path whole and loads it as above; null when the file cannot be read
// (no console line of its own).
MonoImage* LoadAssemblyImageFromFile(const std::string& path, const std::string& relativeName);

// The class of a namespace and name in one image (null image or no such class
// give null). A name with '/' finds a nested class.
MonoClass* FindClassInImage(MonoImage* image, const char* nameSpace, const char* name);

// Internal calls: a managed method declared extern with
// MethodImplOptions.InternalCall binds by "Namespace.Class::Method" to a
// native function. Registration may happen before the runtime starts (the
// entry waits in the table and is added at start) or after (added at once).
// The names are kept for the process; registering a name again replaces its
// function. name must stay valid for the life of the process (a literal).
void RegisterInternalCall(const char* name, const void* function);

// Adds every recorded internal call to the runtime. InitializeManagedRuntime
// calls it after the domain exists; calling it again is harmless.
void RegisterAllInternalCalls();

struct InternalCallEntry
{
    const char* name;
    const void* function;
};
// Every internal call recorded so far, in registration order.
std::vector<InternalCallEntry> GetRegisteredInternalCalls();

// Static registration helper for binding files:
//   static InternalCallRegistrar s_Reg("NuvraEngine.Debug::Internal_Log", (const void*)&Debug_Internal_Log);
struct InternalCallRegistrar
{
    InternalCallRegistrar(const char* name, const void* function) { RegisterInternalCall(name, function); }
};

// True when the calling thread is attached to the runtime (it may run managed
// code). Unlike the runtime's current-thread query this is safe to ask from
// any thread.
bool IsCurrentThreadAttachedToScripting();

// Managed string from UTF-8 text; the empty managed string for null or
// invalid text, null only before the runtime runs.
MonoString* CreateManagedString(const char* text);
// UTF-8 bytes of a managed string, all of its length; "" for null. Strings of
// at most 256 pure ASCII units are copied directly, others go through the
// runtime's conversion; a string it cannot serve (an embedded NUL, a lone
// surrogate) goes through our own, which keeps NULs and writes U+FFFD for
// each unpaired surrogate.
std::string ManagedStringToUTF8(MonoString* text);

// Full collection of the managed heap.
void CollectAllManagedGarbage();
