// What the engine and the scripts learn about the device: identifiers, names,
// the machine identifier with its generation code and screen density, and
// the rendering size the player settings ask for.
//
// No hardware address is ever read. The unique and the vendor identifier are
// one random identifier made at the first start of an installation and kept
// owner-only in the sandbox's Library/ folder; there is no advertising
// identifier and tracking is off. Main thread; the caches fill on first use.
#pragma once

#include <string>

// The installation's identifier: 36 characters, upper-case UUID form.
const char* DeviceUniqueIdentifier();
const char* DeviceVendorIdentifier();
// Always null: no advertising identifier is handed out.
const char* DeviceAdvertisingIdentifier();
bool IsAdvertisingTrackingEnabled();
const char* DeviceName();
const char* SystemName();
const char* SystemVersion();
// The hardware model identifier ("iPhone5,2" style) of the platform device.
const char* DeviceModel();
int DeviceGeneration();
// Dots per inch by generation; -1 for a generation without a known density.
float DeviceDPI();
// The rendering size in pixels asked for by the player settings'
// targetResolution, for a main screen of screenWidth x screenHeight pixels.
void QueryTargetResolution(int screenWidth, int screenHeight, int& width, int& height);

// The pure tables behind the above (tests run them over every row).
int GenerationForMachineIdentifier(const std::string& machine);
float DensityForGeneration(int generation);
void TargetResolutionFor(int setting, int generation, int screenWidth, int screenHeight, int& width, int& height);

// The file that keeps the installation identifier, below `libraryFolder`.
std::string InstallationIdentifierPath(const std::string& libraryFolder);
// Reads the identifier kept below `libraryFolder`, making and storing a new
// one when there is none or the file does not hold one. An empty folder
// gives a new identifier each time, kept by the caller only.
std::string LoadOrCreateInstallationIdentifier(const std::string& libraryFolder);
// Forgets the caches (tests that change the device or the sandbox).
void ResetDeviceIdentificationCaches();
