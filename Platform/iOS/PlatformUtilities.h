// Small platform queries and services of the player layer: the application
// and user folders, the system font folders, the launch-image key, the
// backup-exclusion flag on cache files, the system language, version tests,
// screen dimming and vibration. Folders come from the sandbox (Library/,
// Documents/, Library/Caches/ under the home the command line names).
#pragma once

#include <string>
#include <vector>

std::string GetApplicationFolder();
std::string GetUserDocumentsFolder();
std::string GetUserLibraryFolder();
std::string GetUserCachesFolder();

// The folders searched for system font files (not recursed into), in search
// order: the leaf folders of the Debian font packages the set-up installs (or, when set, the folders of NUVRA_SYSTEM_FONT_FOLDERS,
// separated by ':', so tests use their own folder of fonts).
std::vector<std::string> GetSystemFontFolders();
// The information property list's "UILaunchImageFile", empty when absent.
std::string GetLaunchImageFileKey();

// Marks a file as excluded from backups (the extended attribute
// "com.apple.MobileBackup" set to one byte 1 in the user namespace) or clears
// the mark. A file system without user attributes is no error: answers true.
// A missing file answers false.
bool SetNoBackupFlagForPath(const std::string& path);
bool ResetNoBackupFlagForPath(const std::string& path);
bool HasNoBackupFlag(const std::string& path);

// The system-language value (0-39, 40 unknown) of the first entry of the
// user defaults' "AppleLanguages", else of the environment's locale.
// Computed once; SystemLanguageFor is the rule over one language list.
int GetSystemLanguage();
int SystemLanguageFor(const std::vector<std::string>& preferredLanguages, int environmentLanguage);
// The language value (0 to 39, 40 unknown) of a locale or language code: its
// first two characters, compared case-sensitively.
int LanguageKindForCode(const std::string& code);
// The language of the environment's locale (LANGUAGE's first entry, then
// LC_ALL, LC_MESSAGES, LANG).
int EnvironmentLanguage();

// 2 (local network) when an interface other than loopback is up and running
// with an address, else 0; this machine has no carrier network. The variable
// NUVRA_REACHABILITY ("0", "1" or "2") sets the answer instead.
int GetInternetReachability();

// The device's model identifier starts with "iPhone" (computed once).
bool IsIPhoneModel();
// True when the device's system version is not below `low` and below `high`,
// compared numerically digit run by digit run.
bool IsOSVersionInRange(const char* low, const char* high);
bool GetScreenCanDarken();
void SetScreenCanDarken(bool canDarken);
// This platform has no vibration motor: a log line only.
void Vibrate();
