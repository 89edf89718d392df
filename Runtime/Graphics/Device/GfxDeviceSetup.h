// Engine graphics start-up and shutdown: the device is made for the API level
// the view's GL context reports, by the creator registered for that level
// (the ES 2.0 and ES 3.0 devices register theirs), and installed as the
// process's one device. A GL ES device's start-up also switches the program
// binary cache on in the caches folder the shell names.
#pragma once

#include <string>

class GfxDevice;

// Makes a new device for the current context; null when it cannot.
using GfxDeviceCreator = GfxDevice* (*)();

// Registers the creator for API level 2 or 3 (null removes it); other levels
// are ignored.
void SetGfxDeviceCreator(int apiLevel, GfxDeviceCreator creator);

// The creator registered for the level, or null.
GfxDeviceCreator GetGfxDeviceCreator(int apiLevel);

// The folder under which later GL ES start-ups keep linked programs
// ("<folder>/NuvraShaderCache/"); empty (the default) keeps the program
// binary cache off. Takes effect at the next InitializeGfxDevice.
void SetGfxDeviceCachesFolder(const std::string& folder);
const std::string& GetGfxDeviceCachesFolder();

// Creates the device for `viewApiLevel` (3: ES 3.0, 2: ES 2.0, anything else:
// none) and installs it with SetGfxDevice, also when none was made. The first
// call registers the engine's own devices into the levels still free. After a
// GL ES device is made (its capabilities detected, its context current) the
// program binary cache is set up in the caches folder and the capability
// switches that depend on it are recomputed. Returns
// true when a device was created; the caller then stops graphics start-up on
// false. The device made here is owned until CleanupGfxDevice.
bool InitializeGfxDevice(int viewApiLevel);

// Uninstalls and destroys the device InitializeGfxDevice made.
void CleanupGfxDevice();
