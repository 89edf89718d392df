/*
 * Passes each sorting layer query to the tag manager while one is loaded, and otherwise gives the
 * answer for a project with only the default layer, so callers need no null check of their own.
 */
#include "Runtime/Graphics/Renderers/SortingLayers.h"

#include "Runtime/Core/GameObjects/TagManager.h"

int GetSortingLayerValueFromUniqueID(uint32_t uniqueID)
{
    const TagManager* tags = GetTagManagerIfLoaded();
    return tags != nullptr ? tags->GetSortingLayerValueFromUniqueID(uniqueID) : 0;
}

uint32_t GetSortingLayerUniqueIDFromUserID(int userID)
{
    const TagManager* tags = GetTagManagerIfLoaded();
    // The tag manager takes the ID unsigned, so -1 goes in as 4294967295; the cast in
    // GetSortingLayerUserIDFromValue turns that back into -1.
    return tags != nullptr ? tags->GetSortingLayerUniqueIDFromUserID(static_cast<uint32_t>(userID)) : 0;
}

int GetSortingLayerUserIDFromValue(int value)
{
    const TagManager* tags = GetTagManagerIfLoaded();
    return tags != nullptr ? static_cast<int>(tags->GetSortingLayerUserIDFromValue(value)) : 0;
}

std::string GetSortingLayerNameFromValue(int value)
{
    const TagManager* tags = GetTagManagerIfLoaded();
    if (tags != nullptr)
        return tags->GetSortingLayerNameFromValue(value);
    return value == 0 ? std::string("Default") : std::string();
}

int GetSortingLayerValueFromName(const std::string& name)
{
    const TagManager* tags = GetTagManagerIfLoaded();
    return tags != nullptr ? tags->GetSortingLayerValueFromName(name) : 0;
}
