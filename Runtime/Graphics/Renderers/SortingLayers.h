// The project's sorting layers as renderers look them up: the layer at value
// v has a name, a user ID and a unique ID; value 0 is the default layer.
// Until the tag manager keeps them, the table holds the default layer alone
// and can be replaced as a whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SortingLayerEntry
{
    std::string name;
    int userID = 0;
    uint32_t uniqueID = 0;
};

void SetSortingLayers(std::vector<SortingLayerEntry> layers);
// 0 for id 0 or an unknown id.
int GetSortingLayerValueFromUniqueID(uint32_t uniqueID);
// 0 when no layer has that user ID.
uint32_t GetSortingLayerUniqueIDFromUserID(int userID);
int GetSortingLayerUserIDFromValue(int value);
// Empty when out of range.
std::string GetSortingLayerNameFromValue(int value);
// 0 when unknown or empty.
int GetSortingLayerValueFromName(const std::string& name);
