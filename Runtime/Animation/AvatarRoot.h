// Finding the avatar root: the Transform at or below an animator's own
// Transform whose hierarchy best matches the avatar's skeleton. Path hashes
// are those of the animator bindings: the CRC-32 of the '/'-separated
// GameObject names below the root, the root itself 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Transform;
namespace kinovar { struct Skeleton; }

// The running state of a path hash: kRootPathState for the root; the
// finished hash is the state XOR 0xFFFFFFFF.
constexpr std::uint32_t kRootPathState = 0xffffffffu;
std::uint32_t AppendPathHash(std::uint32_t state, const std::string& name);

// Tries the children from `firstChild` on, wrapping round once; the first
// whose path hash equals `wantedID` is returned with its state.
Transform* FindChildByPathHash(Transform& transform, std::uint32_t state, std::uint32_t wantedID, std::uint32_t& stateOut, int firstChild);
// The skeleton nodes below `node` that the hierarchy below `transform` holds.
int CountMatchingSkeletonNodes(Transform& transform, const kinovar::Skeleton& skeleton, int node, std::uint32_t state);
// Per direct child and per skeleton node, 1 when the node's name ID is the
// CRC-32 of the child's name.
int CountMatchingChildNames(Transform& transform, const kinovar::Skeleton& skeleton, const std::uint32_t* nameIDs);
// `transform` and its descendants, each before its children, children in order.
void CollectTransformsDepthFirst(Transform& transform, std::vector<Transform*>& out);

// The best-scoring Transform (the first wins ties), or null when nothing
// matches. Without a transform hierarchy the direct children's names are
// compared with the name IDs.
Transform* FindAvatarRoot(const kinovar::Skeleton& skeleton, const std::uint32_t* nameIDs, Transform& start, bool hasTransformHierarchy);
