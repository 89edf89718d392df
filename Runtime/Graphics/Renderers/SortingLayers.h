// The project's sorting layers as renderers look them up, from the tag
// manager: the layer at value v (its position less the default layer's) has
// a name, a user ID and a unique ID; value 0 is the default layer. Without a
// tag manager there is only the default layer.
#pragma once

#include <cstdint>
#include <string>

// 0 for id 0 or an unknown id.
int GetSortingLayerValueFromUniqueID(uint32_t uniqueID);
// 0 when no layer has that user ID.
uint32_t GetSortingLayerUniqueIDFromUserID(int userID);
int GetSortingLayerUserIDFromValue(int value);
// Empty when out of range.
std::string GetSortingLayerNameFromValue(int value);
// 0 when unknown or empty.
int GetSortingLayerValueFromName(const std::string& name);
