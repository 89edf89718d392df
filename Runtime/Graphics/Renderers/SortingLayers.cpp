#include "Runtime/Graphics/Renderers/SortingLayers.h"

namespace
{
std::vector<SortingLayerEntry>& Layers()
{
    static std::vector<SortingLayerEntry> layers{SortingLayerEntry{"Default", 0, 0}};
    return layers;
}
}

void SetSortingLayers(std::vector<SortingLayerEntry> layers)
{
    Layers() = std::move(layers);
}

int GetSortingLayerValueFromUniqueID(uint32_t uniqueID)
{
    if (uniqueID == 0)
        return 0;
    const std::vector<SortingLayerEntry>& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
    {
        if (layers[i].uniqueID == uniqueID)
            return int(i);
    }
    return 0;
}

uint32_t GetSortingLayerUniqueIDFromUserID(int userID)
{
    for (const SortingLayerEntry& layer : Layers())
    {
        if (layer.userID == userID)
            return layer.uniqueID;
    }
    return 0;
}

int GetSortingLayerUserIDFromValue(int value)
{
    const std::vector<SortingLayerEntry>& layers = Layers();
    return value >= 0 && size_t(value) < layers.size() ? layers[size_t(value)].userID : 0;
}

std::string GetSortingLayerNameFromValue(int value)
{
    const std::vector<SortingLayerEntry>& layers = Layers();
    return value >= 0 && size_t(value) < layers.size() ? layers[size_t(value)].name : std::string();
}

int GetSortingLayerValueFromName(const std::string& name)
{
    if (name.empty())
        return 0;
    const std::vector<SortingLayerEntry>& layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i)
    {
        if (layers[i].name == name)
            return int(i);
    }
    return 0;
}
