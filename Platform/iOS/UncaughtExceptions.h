// Failures made visible: a logger for exceptions nothing caught (installed
// first at start-up, keeping the handler installed before it) and an
// immediate stop for a managed exception nobody handled on the main thread.
#pragma once

#include <exception>

void InstallExceptionLogger();
// The installed terminate handler: logs the exception, then runs the earlier
// handler when there was one (and aborts otherwise).
[[noreturn]] void LogUncaughtException();
// The text logged for an exception that nothing caught.
const char* DescribeUncaughtException(std::exception_ptr exception, char* buffer, unsigned size);
// Abnormal termination on the main thread; does nothing on another thread.
void CrashOnManagedException();
