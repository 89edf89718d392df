// Counts and logs the GL calls engine code makes, for tests that check a
// state already set is not sent to GL again. The graphics test executable
// defines the GL functions listed in GLCallRecorder.cpp itself; each records
// the call while a recorder is active and forwards to the real GL (found with
// dlsym(RTLD_NEXT)), so rendering stays real. Production code calls GL as
// always. Main thread only; one recorder active at a time.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace GLTest
{
struct GLCall
{
    // The GL function name, e.g. "glEnable".
    const char* function = nullptr;
    // Arguments as numbers; enums and names exactly, pointers as addresses.
    std::vector<double> args;
};

class GLCallRecorder
{
public:
    // Starts recording; the previous recorder (if any) is paused until this
    // one is destroyed.
    GLCallRecorder();
    ~GLCallRecorder();
    GLCallRecorder(const GLCallRecorder&) = delete;
    GLCallRecorder& operator=(const GLCallRecorder&) = delete;

    // Forgets what was recorded so far.
    void Clear() { m_Calls.clear(); }
    // A position in the log, for CallsSince.
    size_t Mark() const { return m_Calls.size(); }

    const std::vector<GLCall>& Calls() const { return m_Calls; }
    std::vector<GLCall> CallsSince(size_t mark) const;
    // Calls of `function`; with `firstArg`, only those whose first argument
    // equals it (glEnable(GL_BLEND) is Count("glEnable", GL_BLEND)).
    size_t Count(const char* function) const;
    size_t Count(const char* function, double firstArg) const;
    size_t Total() const { return m_Calls.size(); }
    // Every recorded call on its own line, e.g. "glEnable(3042)".
    std::string Dump() const;

    // Whether `function` is one the recorder can see.
    static bool IsRecorded(const char* function);

    // Used by the GL definitions.
    static void Record(const char* function, std::vector<double>&& args);

private:
    std::vector<GLCall> m_Calls;
    GLCallRecorder* m_Previous = nullptr;
};
}
