// Bundle folder, information dictionary and resource look-up.
#include "PlatformKit/Bundle/Bundle.h"

#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Foundation/Log.h"

#include <filesystem>

namespace plat
{
bool IsContainedRelativePath(const std::string& relative)
{
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string::npos)
        return false;
    for (const auto& part : std::filesystem::path(relative))
    {
        std::string s = part.string();
        if (s == ".." || s == ".")
            return false;
    }
    return true;
}

Bundle& Bundle::mainBundle()
{
    static Bundle bundle;
    return bundle;
}

bool Bundle::open(const std::string& folder)
{
    m_Info = Value(Value::Dictionary{});
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
    {
        Log(LogLevel::Error, "bundle folder \"%s\" does not exist", folder.c_str());
        m_Path.clear();
        return false;
    }
    m_Path = std::filesystem::absolute(folder, ec).lexically_normal().string();
    while (m_Path.size() > 1 && m_Path.back() == '/')
        m_Path.pop_back();
    std::string info = m_Path + "/Info.plist";
    if (!std::filesystem::exists(info, ec))
    {
        Log(LogLevel::Warning, "bundle \"%s\" has no Info.plist", m_Path.c_str());
        return true;
    }
    Value parsed;
    if (ReadPropertyListFile(info, parsed))
    {
        if (parsed.kind() == Value::Kind::Dictionary)
            m_Info = std::move(parsed);
        else
            Log(LogLevel::Error, "\"%s\" is not a dictionary", info.c_str());
    }
    return true;
}

std::string Bundle::dataPath() const
{
    return m_Path.empty() ? std::string() : m_Path + "/Data";
}

std::string Bundle::pathForResource(const std::string& name, const std::string& type, const std::string& subfolder) const
{
    if (m_Path.empty())
        return {};
    std::string file = type.empty() ? name : name + "." + type;
    if (!IsContainedRelativePath(file) || (!subfolder.empty() && !IsContainedRelativePath(subfolder)))
        return {};
    std::string path = m_Path + "/" + (subfolder.empty() ? file : subfolder + "/" + file);
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}
} // namespace plat
