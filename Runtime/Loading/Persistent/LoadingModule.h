// The loading subsystem's answer to the engine core: the LoadingServices
// implementation over the persistent manager, installed by one explicit
// registration call at start-up.
#pragma once

// Installs the loading services (idempotent). The player calls it before
// the engine starts; tests that need real files call it too.
void RegisterLoadingModule();
// Removes them again (the persistent manager must already be destroyed).
void UnregisterLoadingModule();
