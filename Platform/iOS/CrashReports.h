// Crash reports kept in the "CrashReports" folder of the application's caches
// folder: listed, read and removed for the scripts. A report is a UTF-8 text
// file of at most 1 MiB; its time is the file's modification time.
//
// Names are only ever looked up among the folder's own listed files, so a
// name from a script (for example "../Preferences/x") never reaches a file
// outside the folder. Main thread.
#pragma once

#include <string>
#include <vector>

// The folder itself (it may not exist).
std::string GetCrashReportFolder();
// The regular files of the folder, sorted by name; empty when the folder is
// missing or empty.
std::vector<std::string> GetCrashReportNames();
// The report's text and its time in whole seconds since 1970. A name that is
// not listed, or a file that is no report, prints
// "CrashReporter: failed to init crash report\n" and leaves the outputs.
bool GetCrashReportData(const std::string& name, double& time, std::string& text);
// Deletes a listed report; false for any other name or a failed removal.
bool RemoveCrashReport(const std::string& name);
