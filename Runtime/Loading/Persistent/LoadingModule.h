// The loading subsystem's answer to the engine core: the LoadingServices
// implementation over the persistent manager, installed by one explicit
// registration call at start-up.
#pragma once

// Installs the loading services (idempotent) and enters the loading
// classes. The player calls it before the engine starts; tests that need
// real files call it too.
void RegisterLoadingModule();
// Enters the loading subsystem's stored classes (the resource manager and
// the preload data) in the module table, once; RegisterAllClasses records
// them after the core's. A caller of RegisterAllClasses that does not
// install the loading services calls this before it.
void RegisterLoadingClasses();
// Removes them again (the persistent manager must already be destroyed).
void UnregisterLoadingModule();
