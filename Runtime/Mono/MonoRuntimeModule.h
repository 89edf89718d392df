// The script host's start-up calls for the application shell: one
// registration before the engine registers its classes, and the start of the
// managed runtime for a bundle before any engine object exists.
#pragma once

#include <string>

// Records the runtime manager's class with the module table, installs the
// scripting services the engine core calls and turns direct method entries
// off (no precompiled modules on this platform). Idempotent.
void RegisterMonoModule();

// Direct method entries are never made: sets the direct-call switch to 0.
void RegisterPrecompiledModules();

// Starts the root domain with the bundle's "Data/Managed" as assembly and
// configuration folder. On failure prints "   mono intialization failed\n"
// and returns false; the shell then ends the process with status 1.
bool PlayerInitManagedRuntime(const std::string& bundleFolder);
