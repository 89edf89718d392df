// Drawing a set of objects again with another shader, chosen per object by
// a shader tag: with a tag, an object is drawn with the replacement's first
// subshader whose tag has the value the object's own shader gives it (none:
// the object is not drawn); without a tag, with subshader 0. Used for the
// cameras' depth textures. Entries are sorted by sorting layer and order,
// replacement subshader, then nearest first, and drawn one by one with the
// current camera's view. Main thread only.
#pragma once

#include "Runtime/Graphics/Camera/RenderLoop.h"
#include "Runtime/Graphics/Scene/CullResults.h"

#include <string>
#include <vector>

class Shader;

// Every visible node and material slot; depth from the node's bounds centre.
void RenderSceneShaderReplacement(const std::vector<VisibleNode>& nodes, Shader* shader, const std::string& tag);
// Every render object of the list, with its sort depth.
void RenderRenderObjectsShaderReplacement(const std::vector<RenderObject>& objects,
    const std::vector<VisibleNode>& nodes, Shader* shader, const std::string& tag);
