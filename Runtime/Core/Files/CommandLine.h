// The process command line, stored once by the application shell, with the
// two flags derived from it ("-batchmode", "-automated"), and the
// process-wide text copy buffer of the scripting API.
#pragma once

#include <string>
#include <vector>

// Stores argc/argv (the strings must live for the process) and derives the
// batch-mode and automated flags.
void SetCommandLine(int argc, const char* const* argv);
// True when an argument equals "-" + name, ignoring ASCII letter case.
bool HasCommandLineFlag(const char* name);
// The arguments after the first "-" + name up to the next one starting with "-".
std::vector<std::string> GetCommandLineValues(const char* name);
std::string GetFirstCommandLineValue(const char* name);

bool IsBatchmode();
bool IsAutomated();
// Neither batch mode nor automated.
bool IsInteractiveSession();

// The text copy buffer: the general pasteboard (the desktop clipboard in a
// window, this process's memory headless).
std::string GetCopyBuffer();
void SetCopyBuffer(const std::string& text);
