// Command line, its flags, and the text copy buffer.
#include "Runtime/Core/Files/CommandLine.h"

#include "Runtime/Core/Utility/AsciiCase.h"
#include "PlatformKit/Pasteboard/Pasteboard.h"

#include <atomic>
#include <mutex>

namespace
{
    int s_ArgumentCount = 0;
    const char* const* s_Arguments = nullptr;
    std::atomic<bool> s_Batchmode { false };
    std::atomic<bool> s_Automated { false };

    bool IsFlagArgument(const char* argument, const char* name)
    {
        if (argument == nullptr || argument[0] != '-')
            return false;
        return EqualsIgnoringAsciiCase(argument + 1, name);
    }
}

void SetCommandLine(int argc, const char* const* argv)
{
    s_ArgumentCount = argv ? argc : 0;
    s_Arguments = argv;
    s_Batchmode.store(HasCommandLineFlag("batchmode"));
    s_Automated.store(HasCommandLineFlag("automated"));
}

bool HasCommandLineFlag(const char* name)
{
    for (int i = 0; i < s_ArgumentCount; ++i)
    {
        if (IsFlagArgument(s_Arguments[i], name))
            return true;
    }
    return false;
}

std::vector<std::string> GetCommandLineValues(const char* name)
{
    std::vector<std::string> values;
    for (int i = 0; i < s_ArgumentCount; ++i)
    {
        if (!IsFlagArgument(s_Arguments[i], name))
            continue;
        for (int j = i + 1; j < s_ArgumentCount && s_Arguments[j] != nullptr && s_Arguments[j][0] != '-'; ++j)
            values.push_back(s_Arguments[j]);
        break;
    }
    return values;
}

std::string GetFirstCommandLineValue(const char* name)
{
    std::vector<std::string> values = GetCommandLineValues(name);
    return values.empty() ? std::string() : values.front();
}

bool IsBatchmode() { return s_Batchmode.load(); }
bool IsAutomated() { return s_Automated.load(); }
bool IsInteractiveSession() { return !IsBatchmode() && !IsAutomated(); }

std::string GetCopyBuffer() { return Pasteboard::GetString(); }

void SetCopyBuffer(const std::string& text) { Pasteboard::SetString(text); }
