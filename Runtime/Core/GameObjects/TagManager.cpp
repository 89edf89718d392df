// The process-wide tag and layer registries.
#include "Runtime/Core/GameObjects/TagManager.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cstdio>
#include <map>

NUVRA_IMPLEMENT_OBJECT_CLASS(TagManager)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(TagManager)

namespace TagManagerDetail
{
    struct Registries
    {
        std::map<std::string, unsigned> tagByName;
        std::map<unsigned, std::string> nameByTag;
        std::map<std::string, unsigned> layerByName;
        std::string layerNames[32];
    };

    const std::string& EmptyName()
    {
        static const std::string* empty = new std::string();
        return *empty;
    }

    void Clear(Registries& registries)
    {
        registries.tagByName.clear();
        registries.nameByTag.clear();
        registries.layerByName.clear();
        for (std::string& name : registries.layerNames)
            name.clear();
    }

    void RegisterDefaults(Registries& registries);

    // Made on first use with the built-in names, so tags and layers resolve
    // before (or without) any stored tag settings.
    Registries& Get()
    {
        static Registries* registries = nullptr;
        if (registries == nullptr)
        {
            registries = new Registries();
            RegisterDefaults(*registries);
        }
        return *registries;
    }

    void PlainLog(const std::string& message)
    {
        ReportLogMessage(message.c_str(), 0, "", 0, kLogModeLog, 0);
    }

    void AddTag(Registries& registries, unsigned tagID, const std::string& name)
    {
        if (!registries.tagByName.emplace(name, tagID).second && !name.empty())
            PlainLog("Default GameObject Tag: " + name + " already registered");
        if (!registries.nameByTag.emplace(tagID, name).second)
            PlainLog("Default GameObject Tag for name: " + name + " already registered");
    }

    void AddLayer(Registries& registries, unsigned index, const std::string& name)
    {
        if (index >= 32)
            return;
        if (!registries.layerByName.emplace(name, index).second && !name.empty())
            PlainLog("Default GameObject BitMask: " + name + " already registered");
        if (registries.layerNames[index].empty())
            registries.layerNames[index] = name;
        else
            PlainLog("Default GameObject BitMask for name: " + name + " already registered");
    }

    void RegisterDefaults(Registries& registries)
    {
        Clear(registries);
        const std::pair<unsigned, const char*> tags[] = {
            { 0, "Untagged" }, { 1, "Respawn" }, { 2, "Finish" }, { 3, "EditorOnly" },
            { 5, "MainCamera" }, { 7, "GameController" }, { 6, "Player" },
        };
        for (const auto& tag : tags)
            AddTag(registries, tag.first, tag.second);
        const std::pair<unsigned, const char*> layers[] = {
            { 0, "Default" }, { 1, "TransparentFX" }, { 2, "Ignore Raycast" }, { 4, "Water" }, { 5, "UI" },
        };
        for (const auto& layer : layers)
            AddLayer(registries, layer.first, layer.second);
    }
}

int StringToTag(const std::string& name)
{
    const auto& map = TagManagerDetail::Get().tagByName;
    auto found = map.find(name);
    return found != map.end() ? static_cast<int>(found->second) : -1;
}

const std::string& TagToString(unsigned tagID)
{
    const auto& map = TagManagerDetail::Get().nameByTag;
    auto found = map.find(tagID);
    return found != map.end() ? found->second : TagManagerDetail::EmptyName();
}

int StringToLayer(const std::string& name)
{
    const auto& map = TagManagerDetail::Get().layerByName;
    auto found = map.find(name);
    return found != map.end() ? static_cast<int>(found->second) : -1;
}

const std::string& LayerToString(unsigned index)
{
    if (index >= 32)
    {
        ReportLogMessage("Layer index out of bounds", 0, "", 150, kLogModeError, 0);
        return TagManagerDetail::EmptyName();
    }
    return TagManagerDetail::Get().layerNames[index];
}

void RegisterTag(unsigned tagID, const std::string& name)
{
    TagManagerDetail::AddTag(TagManagerDetail::Get(), tagID, name);
}

void RegisterLayer(unsigned index, const std::string& name)
{
    TagManagerDetail::AddLayer(TagManagerDetail::Get(), index, name);
}

void RegisterDefaultTagsAndLayers()
{
    TagManagerDetail::RegisterDefaults(TagManagerDetail::Get());
}

std::vector<std::string> GetUserTagNamesForStorage()
{
    std::vector<std::string> names;
    const auto& map = TagManagerDetail::Get().nameByTag;
    for (auto it = map.lower_bound(kFirstUserTagID); it != map.end() && it->first <= kLastUserTagID; ++it)
        names.push_back(it->second);
    if (names.empty() || !names.back().empty())
        names.emplace_back();
    return names;
}

TagManager::TagManager(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}

void TagManager::RegisterStoredTags(const std::vector<std::string>& tags)
{
    const size_t limit = kLastUserTagID - kFirstUserTagID + 1;
    for (size_t i = 0; i < tags.size() && i < limit; ++i)
        RegisterTag(kFirstUserTagID + static_cast<unsigned>(i), tags[i]);
    if (tags.size() > limit)
    {
        char message[160];
        std::snprintf(message, sizeof(message), "The tag settings list %zu tags; only the first %zu are registered",
            tags.size(), limit);
        ErrorString(message);
    }
}

void TagManager::EnsureDefaultSortingLayer()
{
    auto isDefault = [](const SortingLayerEntry& entry) { return entry.userID == 0; };
    auto found = std::find_if(m_SortingLayers.begin(), m_SortingLayers.end(), isDefault);
    if (found == m_SortingLayers.end())
    {
        SortingLayerEntry entry;
        entry.name = "Default";
        m_SortingLayers.insert(m_SortingLayers.begin(), entry);
        found = m_SortingLayers.begin();
    }
    m_DefaultSortingLayerIndex = static_cast<int>(found - m_SortingLayers.begin());
}

int TagManager::GetSortingLayerValueFromUniqueID(uint32_t uniqueID) const
{
    if (uniqueID == 0)
        return 0;
    for (size_t i = 0; i < m_SortingLayers.size(); ++i)
    {
        if (m_SortingLayers[i].uniqueID == uniqueID)
            return static_cast<int>(i) - m_DefaultSortingLayerIndex;
    }
    return 0;
}

uint32_t TagManager::GetSortingLayerUniqueIDFromName(const std::string& name) const
{
    for (const SortingLayerEntry& entry : m_SortingLayers)
    {
        if (entry.name == name)
            return entry.uniqueID;
    }
    return 0;
}

uint32_t TagManager::GetSortingLayerUniqueIDFromUserID(uint32_t userID) const
{
    for (const SortingLayerEntry& entry : m_SortingLayers)
    {
        if (entry.userID == userID)
            return entry.uniqueID;
    }
    return 0;
}

namespace
{
    // The layer at a value (its index less the default's), null out of range.
    const SortingLayerEntry* LayerAtValue(const std::vector<SortingLayerEntry>& layers, int defaultIndex, int value)
    {
        const int64_t index = static_cast<int64_t>(value) + defaultIndex;
        if (index < 0 || index >= static_cast<int64_t>(layers.size()))
            return nullptr;
        return &layers[static_cast<size_t>(index)];
    }
}

uint32_t TagManager::GetSortingLayerUserIDFromValue(int value) const
{
    const SortingLayerEntry* layer = LayerAtValue(m_SortingLayers, m_DefaultSortingLayerIndex, value);
    return layer != nullptr ? layer->userID : 0;
}

std::string TagManager::GetSortingLayerNameFromValue(int value) const
{
    const SortingLayerEntry* layer = LayerAtValue(m_SortingLayers, m_DefaultSortingLayerIndex, value);
    return layer != nullptr ? layer->name : std::string();
}

int TagManager::GetSortingLayerValueFromName(const std::string& name) const
{
    if (name.empty())
        return 0;
    for (size_t i = 0; i < m_SortingLayers.size(); ++i)
    {
        if (m_SortingLayers[i].name == name)
            return static_cast<int>(i) - m_DefaultSortingLayerIndex;
    }
    return 0;
}

void TagManager::SetSortingLayers(std::vector<SortingLayerEntry> layers)
{
    m_SortingLayers = std::move(layers);
    EnsureDefaultSortingLayer();
}

TagManager* GetTagManagerIfLoaded()
{
    return static_cast<TagManager*>(GetGameManagerPointerByIndex(kTagManagerSlot));
}
