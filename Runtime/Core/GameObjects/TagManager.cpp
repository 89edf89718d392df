// The process-wide tag and layer registries.
#include "Runtime/Core/GameObjects/TagManager.h"

#include "Runtime/Core/Utility/LogAssert.h"

#include <map>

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
