// Occlusion fields of a SceneSettings description, baked into the level's
// stored occlusion data:
//
//   object 40 SceneSettings
//     occlusionObjects = [{0, -1, 0, -1, 1, 2, 1}, ...]   renderer index, min, max
//     occlusionGates = [{4, -0.5, 0, 2, 0.5, 2, 2.2}]      portal index, min, max
//     occlusionCells = [{box = [-9, -9, -9, 9, 9, -2], visible = [0, 1], through = [[1, 0]]}]
//     occlusionVersion = 2                                  the stored form's version
//     occlusionTruncate = 40                                keep only that many bytes
//     m_PVSObjectsArray = [&13, ...]                        the renderers, by index
//     m_PVSPortalsArray = [&21]                             the portals (index - objects)
//
// A cell sees its visible objects; a [object, gate] pair in through hides
// that object from the cell while the gate is closed. The last two fields
// write a blob the player must refuse (an older version, a cut one), for
// levels that check the refusal.
#pragma once

#include "Tools/DataBuild/DataDescription.h"

#include <string>
#include <vector>

// Takes the occlusion fields out of fields: the other fields go to rest,
// followed by an "m_PVSData" assignment holding the baked bytes (kept in
// baked, which must outlive rest). False with a message and the field's
// line for a malformed field or data the baker refuses.
bool ApplyOcclusionBakerFields(const std::vector<DescriptionAssignment>& fields,
    std::vector<const DescriptionAssignment*>& rest, std::vector<DescriptionAssignment>& baked, std::string& error,
    int& errorLine);
