// What one camera render sees: the scene nodes that passed culling. The
// camera culling fills it; the render loops read it.
#pragma once

#include "Runtime/Graphics/Scene/Scene.h"

#include <vector>

struct CullResults
{
    std::vector<SceneHandle> visibleRenderers;
};
