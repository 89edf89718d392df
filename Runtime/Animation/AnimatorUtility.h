// An animated hierarchy's two forms. Optimising moves every Transform under
// the avatar root directly under it, cuts skinned meshes loose from their
// bones and destroys every object that serves nothing (no component but its
// Transform, not exposed, not the parent of a kept object); deoptimising
// rebuilds one object per avatar skeleton node, placed at the node's default
// pose, and gives the skinned meshes their bones back. Both switch the
// animator's hierarchy flag, which rebinds it.
#pragma once

#include <string>
#include <vector>

class GameObject;
class Transform;

namespace AnimatorUtility
{
// Exposed paths keep the Transform named by their last component.
void OptimizeTransformHierarchy(GameObject& gameObject, const std::vector<std::string>& exposedPaths);
void DeoptimizeTransformHierarchy(GameObject& gameObject);
void PruneTransformHierarchy(GameObject& gameObject, const std::vector<std::string>& names);
// Every descendant of transform becomes a direct child of root, keeping its
// world placement.
void FlattenTransformHierarchy(Transform& transform, Transform& root);
}
