// What the engine asks about the machine it runs on: the operating system,
// the processor, the memory, the language and the data folders. Answers come
// from the running Linux machine (uname, sysconf, sysinfo, /proc); the
// device profile of the platform layer only serves the version tests.
#pragma once

#include <string>

// "<kernel name> <kernel release>", e.g. "Linux 6.1.0-18-amd64".
std::string GetOperatingSystemString();
// The machine's architecture name (uname's machine), "UNKNOWN" without one.
std::string GetProcessorTypeString();
int GetProcessorCountIPhone();
// The highest clock of the first processor in MHz, 0 when the system does not
// tell it.
int GetProcessorFrequencyMHz();
// Physical memory in MiB, computed once; 0 (and asked again next time) when
// the system does not tell it.
int GetSystemMemorySizeMB();
int GetSystemLanguageIPhone();
std::string GetDocumentsFolder();
std::string GetCachesFolder();
bool SupportsVibration();

// The rules behind the memory and frequency answers, over what the system
// gave (tests feed them texts and numbers).
int MemoryMegabytesFrom(unsigned long long totalUnits, unsigned unitBytes);
int FrequencyFromCpuInfo(const std::string& cpuinfo);
