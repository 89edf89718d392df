// Home folder choice and creation of the sandbox folders.
#include "PlatformKit/Bundle/Sandbox.h"

#include "PlatformKit/Foundation/Log.h"

#include <cstdlib>
#include <filesystem>

namespace plat
{
Sandbox& Sandbox::shared()
{
    static Sandbox sandbox;
    return sandbox;
}

std::string Sandbox::defaultHome()
{
    if (const char* home = std::getenv("NUVRA_HOME"); home && *home)
        return home;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/nuvra";
    if (const char* user = std::getenv("HOME"); user && *user == '/')
        return std::string(user) + "/.local/share/nuvra";
    return std::filesystem::temp_directory_path().string() + "/nuvra";
}

bool Sandbox::open(const std::string& home)
{
    std::string chosen = home.empty() ? defaultHome() : home;
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(chosen, ec).lexically_normal();
    m_Home = path.string();
    while (m_Home.size() > 1 && m_Home.back() == '/')
        m_Home.pop_back();
    for (const std::string& folder : {documentsDirectory(), cachesDirectory(), preferencesDirectory(), temporaryDirectory()})
    {
        std::filesystem::create_directories(folder, ec);
        if (!std::filesystem::is_directory(folder, ec))
        {
            Log(LogLevel::Error, "cannot create the folder \"%s\"", folder.c_str());
            return false;
        }
    }
    return true;
}
} // namespace plat
