// What was built into the player: the levels in build order and the data
// file each one is stored in, the content's engine version and a few run-time
// switches. A settings manager loaded from the main data file (slot 10).
#pragma once

#include "Runtime/Core/Objects/GameManager.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class BuildSettings : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(BuildSettings, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    BuildSettings(MemoryLabel label, ObjectCreationMode mode);

    // Derives the level data file names and the numeric version.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    int GetLevelCount() const { return static_cast<int>(m_LevelDataFiles.size()); }
    // "mainData" for level 0, "level<i-1>" for level i; "" out of range.
    std::string GetLevelDataFileName(int level) const;
    // The scene path's last component without extension; "" out of range.
    std::string GetLevelName(int level) const;
    // First level whose name equals the name ignoring ASCII case; -1 if none.
    int GetLevelIndex(const std::string& name) const;
    // The stored hash of a runtime class, 0 when absent.
    uint32_t GetClassHash(int classID) const;
    uint32_t GetNumericVersion() const { return m_NumericVersion; }
    const std::string& GetVersion() const { return m_Version; }

    bool enableDynamicBatching = true;
    bool isDebugBuild = true;
    bool usesOnMouseEvents = true;

private:
    std::vector<std::string> m_Levels;
    std::vector<std::string> m_LevelDataFiles;
    std::string m_Version;
    std::string m_UnreadString;
    uint8_t m_UnreadFlags[11] = {};
    std::map<int, uint32_t> m_RuntimeClassHashes;
    uint32_t m_NumericVersion;
};

BuildSettings& GetBuildSettings();
BuildSettings* GetBuildSettingsIfLoaded();

template<class TransferFunction>
void BuildSettings::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Levels, "levels");
    // Eleven flags this player does not read, kept so the bytes round-trip.
    static const char* const kUnreadFlagNames[11] = {
        "unreadFlag0", "unreadFlag1", "unreadFlag2", "unreadFlag3", "unreadFlag4", "unreadFlag5",
        "unreadFlag6", "unreadFlag7", "unreadFlag8", "unreadFlag9", "unreadFlag10",
    };
    for (int i = 0; i < 11; ++i)
        transfer.Transfer(m_UnreadFlags[i], kUnreadFlagNames[i]);
    transfer.Transfer(enableDynamicBatching, "enableDynamicBatching");
    transfer.Transfer(isDebugBuild, "isDebugBuild");
    transfer.Transfer(usesOnMouseEvents, "usesOnMouseEvents");
    transfer.Align();
    transfer.Transfer(m_Version, "m_Version");
    transfer.Align();
    transfer.Transfer(m_UnreadString, "unreadString");
    transfer.Align();
    transfer.Transfer(m_RuntimeClassHashes, "runtimeClassHashes");
}
