// Helpers shared by the platform layer's tests: a temporary folder that
// removes itself, and a capture of the platform log.
#pragma once

#include "PlatformKit/Foundation/Log.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace PlatformTestSupport
{
// Owns one directory on disk: the constructor creates it under a unique name and the destructor
// deletes it with whatever a test left inside.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "nuvra-platform-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        // mkdtemp fills in the X's in place, so it needs a writable array ending in a null.
        buffer.push_back('\0');
        char* made = mkdtemp(buffer.data());
        m_Path = made ? made : pattern;
    }
    ~TempFolder()
    {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    const std::string& path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return m_Path + "/" + name; }

private:
    std::string m_Path;
};

// Collects every platform log message while alive.
class LogCapture
{
public:
    LogCapture()
    {
        // The hook holds this, so the object must stay where it is until destroyed. Messages are
        // not passed on to the earlier hook meanwhile.
        m_Previous = plat::SetLogHook([this](plat::LogLevel level, const std::string& text) {
            m_Messages.push_back(text);
            if (level == plat::LogLevel::Error)
                m_Errors.push_back(text);
        });
    }
    // Restores the hook found at construction, so nested captures must end in reverse order.
    ~LogCapture() { plat::SetLogHook(std::move(m_Previous)); }

    const std::vector<std::string>& messages() const { return m_Messages; }
    const std::vector<std::string>& errors() const { return m_Errors; }
    bool contains(const std::string& part) const
    {
        for (const auto& m : m_Messages)
            if (m.find(part) != std::string::npos)
                return true;
        return false;
    }

private:
    plat::LogHook m_Previous;
    std::vector<std::string> m_Messages;
    std::vector<std::string> m_Errors;
};
} // namespace PlatformTestSupport
