#include "Runtime/Core/Settings/BuildSettings.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Managers/PlayerLevelState.h"
#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Core/Utility/NumericVersion.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Core/Transfer/TransferAll.h"

NUVRA_IMPLEMENT_OBJECT_CLASS(BuildSettings)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(BuildSettings)

BuildSettings::BuildSettings(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
    , m_Version("1.6.0")
    , m_NumericVersion(::GetNumericVersion("1.6.0"))
{
}

void BuildSettings::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    m_LevelDataFiles = m_Levels;
    if (m_LevelDataFiles.empty())
    {
        m_LevelDataFiles.push_back("mainData");
        m_Levels.push_back(std::string());
    }
    else
    {
        m_LevelDataFiles[0] = "mainData";
        for (size_t i = 1; i < m_LevelDataFiles.size(); ++i)
            m_LevelDataFiles[i] = "level" + std::to_string(i - 1);
    }
    m_NumericVersion = ::GetNumericVersion(m_Version);
    GetLevelState().isDebugBuild = isDebugBuild;
}

std::string BuildSettings::GetLevelDataFileName(int level) const
{
    if (level < 0 || level >= GetLevelCount())
        return std::string();
    return m_LevelDataFiles[static_cast<size_t>(level)];
}

std::string BuildSettings::GetLevelName(int level) const
{
    if (level < 0 || level >= static_cast<int>(m_Levels.size()))
        return std::string();
    return DeletePathNameExtension(GetLastPathNameComponent(m_Levels[static_cast<size_t>(level)]));
}

int BuildSettings::GetLevelIndex(const std::string& name) const
{
    const std::string wanted = ToLowerAscii(name);
    for (int i = 0; i < static_cast<int>(m_Levels.size()); ++i)
    {
        if (ToLowerAscii(GetLevelName(i)) == wanted)
            return i;
    }
    return -1;
}

uint32_t BuildSettings::GetClassHash(int classID) const
{
    auto found = m_RuntimeClassHashes.find(classID);
    return found == m_RuntimeClassHashes.end() ? 0u : found->second;
}

BuildSettings& GetBuildSettings()
{
    return static_cast<BuildSettings&>(GetGameManagerByIndex(kBuildSettingsSlot));
}

BuildSettings* GetBuildSettingsIfLoaded()
{
    return static_cast<BuildSettings*>(GetGameManagerPointerByIndex(kBuildSettingsSlot));
}
