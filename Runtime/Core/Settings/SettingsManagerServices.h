// The engine-manager services the player loop, start-up and shutdown call,
// answered by the loaded settings managers: input from the input manager,
// the build and player settings, the level state. Start-up installs them
// unless something else (a test) already did.
#pragma once

class EngineManagerServices;

EngineManagerServices& GetSettingsManagerServices();
// Installs them when no services are set.
void InstallSettingsManagerServices();
