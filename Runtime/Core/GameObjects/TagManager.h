// Names behind the numbers a GameObject stores: the tag registry (tag name <->
// tag id) and the 32 layer names. The registries are process-wide so look-ups
// need no manager. They start with the built-in tags and layers; reading the
// project's tag settings re-registers the defaults and adds the stored user
// tags (ids from 20000) and user layers (8 to 31). Main thread only.
#pragma once

#include "Runtime/Core/Objects/GameManager.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Tag ids below 20000 are built in; stored user tags start here.
constexpr unsigned kFirstUserTagID = 20000;

// The tag id of a name, -1 when the name is not registered (case-sensitive).
int StringToTag(const std::string& name);
// The name of a tag id, the empty string when the id has no name.
const std::string& TagToString(unsigned tagID);

// The layer index of a name, -1 when no layer has that name.
int StringToLayer(const std::string& name);
// The name of layer 0 to 31 (empty when unnamed). Any other index logs
// "Layer index out of bounds" as an error and returns the empty string.
const std::string& LayerToString(unsigned index);

// Adds name <-> id. The first registration of a name and of an id wins; a
// repeated non-empty name or a repeated id logs a plain message.
void RegisterTag(unsigned tagID, const std::string& name);
// Names layer index (0 to 31; others are ignored) unless it already has a
// name; a repeated non-empty name or an already named slot logs a message.
void RegisterLayer(unsigned index, const std::string& name);
// Empties both registries and registers the built-in tags ("Untagged",
// "Respawn", "Finish", "EditorOnly", "MainCamera", "GameController",
// "Player") and layers ("Default", "TransparentFX", "Ignore Raycast",
// "Water", "UI").
void RegisterDefaultTagsAndLayers();

// The highest user tag id a stored tag list may name: tags are kept in a
// 16-bit field, and the tag settings write ids up to this one back.
constexpr unsigned kLastUserTagID = 30000;

// The registered user tag names from kFirstUserTagID to kLastUserTagID in id
// order, ending with one empty name (the stored "tags" list).
std::vector<std::string> GetUserTagNamesForStorage();

// A 2D sorting layer; renderers store its uniqueID.
struct SortingLayerEntry
{
    static const char* GetTypeString() { return "SortingLayerEntry"; }
    std::string name;
    uint32_t userID = 0;
    uint32_t uniqueID = 0;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(name, "name");
        transfer.Align();
        transfer.Transfer(userID, "userID");
        transfer.Transfer(uniqueID, "uniqueID");
        transfer.Align();
    }
};

// The project's tag and layer settings (slot 2). Reading it registers the
// built-in names and the stored user tags and layers; writing stores what the
// registries hold. It also keeps the sorting layers.
class TagManager : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(TagManager, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    TagManager(MemoryLabel label, ObjectCreationMode mode);

    // Registers nothing: a manager made from code leaves the registries alone.
    void Reset() override {}

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    int GetSortingLayerCount() const { return static_cast<int>(m_SortingLayers.size()); }
    const SortingLayerEntry& GetSortingLayer(int index) const { return m_SortingLayers[static_cast<size_t>(index)]; }
    int GetDefaultSortingLayerIndex() const { return m_DefaultSortingLayerIndex; }
    // The layer's position relative to the default one; 0 when unknown.
    int GetSortingLayerValueFromUniqueID(uint32_t uniqueID) const;
    // The uniqueID of the named layer, 0 when none has the name.
    uint32_t GetSortingLayerUniqueIDFromName(const std::string& name) const;
    // 0 when no layer has that user ID.
    uint32_t GetSortingLayerUniqueIDFromUserID(uint32_t userID) const;
    // The user ID and the name of the layer at a value; 0 and empty when out of range.
    uint32_t GetSortingLayerUserIDFromValue(int value) const;
    std::string GetSortingLayerNameFromValue(int value) const;
    // 0 for an empty or unknown name; names compare exactly.
    int GetSortingLayerValueFromName(const std::string& name) const;
    // Replaces the layers, adding the default one when none has user ID 0.
    void SetSortingLayers(std::vector<SortingLayerEntry> layers);

private:
    // Registers the stored user tags, capped at kLastUserTagID.
    static void RegisterStoredTags(const std::vector<std::string>& tags);
    void EnsureDefaultSortingLayer();

    std::vector<SortingLayerEntry> m_SortingLayers;
    int m_DefaultSortingLayerIndex = 0;
};

TagManager* GetTagManagerIfLoaded();

template<class TransferFunction>
void TagManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    std::vector<std::string> tags;
    if constexpr (TransferFunction::IsReading())
        RegisterDefaultTagsAndLayers();
    else
        tags = GetUserTagNamesForStorage();
    transfer.Transfer(tags, "tags", 0x800);
    if constexpr (TransferFunction::IsReading())
        RegisterStoredTags(tags);

    char fieldName[32];
    for (unsigned index = 0; index < 32; ++index)
    {
        std::string name;
        if constexpr (!TransferFunction::IsReading())
            name = LayerToString(index);
        const bool builtin = index < 8;
        std::snprintf(fieldName, sizeof(fieldName), builtin ? "Builtin Layer %u" : "User Layer %u", index);
        transfer.Transfer(name, fieldName, builtin ? 0x10 : 0);
        transfer.Align();
        // Built-in names stay what the engine says they are.
        if constexpr (TransferFunction::IsReading())
        {
            if (!builtin)
                RegisterLayer(index, name);
        }
    }
    transfer.Transfer(m_SortingLayers, "m_SortingLayers");
    if constexpr (TransferFunction::IsReading())
        EnsureDefaultSortingLayer();
}
