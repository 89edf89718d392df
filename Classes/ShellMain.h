// The player's process entry behind main: the shell's initialisation, the
// runtime statics and command line, the engine's module registrations, then
// the platform's application main with the shell's delegate. Answers the
// process exit status (0 normal end, 1 start-up failure, 2 bad options).
//
//   player [--bundle DIR] [--frames N] [platform options...]
#pragma once

#include <cstdarg>
#include <string>

int ShellMain(int argc, char** argv);

// Run before any engine code: the uncaught-exception logger, the OS-version
// flags and the console-to-system-log hook when standard output is not a
// file. It changes nothing in the environment.
void InitializeShell();

// The console hook: the message also goes to the platform log; answers 1 so
// the console prints it too.
int ConsoleToSystemLog(int channel, const char* format, va_list args);
