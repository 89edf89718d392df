/*
 * Finds the transform that best fits an avatar skeleton by scoring a start transform and its
 * descendants. FindAvatarRoot lists the candidates depth first, then scores each by walking
 * skeleton and hierarchy down together with path hashes, or by comparing the names of its direct
 * children. The path walk hands a running CRC state from parent to child, so hashing a child needs
 * its own name and not the whole path again. Nothing is kept between calls.
 */
#include "Runtime/Animation/AvatarRoot.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Kinovar/KinovarHash.h"
#include "Runtime/Kinovar/Skeleton.h"

std::uint32_t AppendPathHash(std::uint32_t state, const std::string& name)
{
    // CRC32Continue works on finished hashes, so the state is inverted on the way in and back on
    // the way out. The root state becomes 0 and takes no separator: "Hips" below the root hashes
    // as "Hips", and "Spine" below that as "Hips/Spine".
    std::uint32_t hash = state ^ 0xffffffffu;
    if (state != kRootPathState)
        hash = kinovar::CRC32Continue(hash, "/");
    return kinovar::CRC32Continue(hash, name) ^ 0xffffffffu;
}

Transform* FindChildByPathHash(Transform& transform, std::uint32_t state, std::uint32_t wantedID, std::uint32_t& stateOut, int firstChild)
{
    const int count = transform.GetChildrenCount();
    for (int i = 0; i < count; ++i)
    {
        // With 3 children and firstChild 2 the order is 2, 0, 1. Without children the loop body
        // never runs, so there is no modulo by zero.
        Transform* child = transform.GetChild((firstChild + i) % count);
        if (child == nullptr)
            continue;
        const std::uint32_t childState = AppendPathHash(state, child->GetGameObject().GetName());
        if ((childState ^ 0xffffffffu) == wantedID)
        {
            stateOut = childState;
            return child;
        }
    }
    return nullptr;
}

int CountMatchingSkeletonNodes(Transform& transform, const kinovar::Skeleton& skeleton, int node, std::uint32_t state)
{
    const kinovar::Node* nodes = skeleton.m_Node.Get();
    const std::uint32_t* ids = skeleton.m_ID.Get();
    if (nodes == nullptr || ids == nullptr)
        return 0;
    int count = 0;
    int found = 0;
    // Starting past the node relies on parents standing before their children in the array. Node 0
    // itself is not counted.
    for (std::uint32_t c = node + 1; c < skeleton.m_Count; ++c)
    {
        if (nodes[c].m_ParentId != node)
            continue;
        std::uint32_t childState = 0;
        // The number of matches so far is the starting guess: when children and skeleton nodes
        // share an order, the first try hits. An unmatched node drops its whole subtree from the
        // count.
        Transform* child = FindChildByPathHash(transform, state, ids[c], childState, found);
        if (child == nullptr)
            continue;
        ++found;
        count += 1 + CountMatchingSkeletonNodes(*child, skeleton, static_cast<int>(c), childState);
    }
    return count;
}

int CountMatchingChildNames(Transform& transform, const kinovar::Skeleton& skeleton, const std::uint32_t* nameIDs)
{
    if (nameIDs == nullptr)
        return 0;
    int count = 0;
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
    {
        Transform* child = transform.GetChild(i);
        if (child == nullptr)
            continue;
        const std::uint32_t name = kinovar::CRC32(child->GetGameObject().GetName());
        for (std::uint32_t n = 0; n < skeleton.m_Count; ++n)
            if (nameIDs[n] == name)
                ++count;
    }
    return count;
}

void CollectTransformsDepthFirst(Transform& transform, std::vector<Transform*>& out)
{
    // An explicit stack: deep hierarchies must not exhaust the call stack.
    std::vector<Transform*> stack { &transform };
    while (!stack.empty())
    {
        Transform* next = stack.back();
        stack.pop_back();
        out.push_back(next);
        // Pushed last to first, so that the first child is popped next.
        for (int i = next->GetChildrenCount() - 1; i >= 0; --i)
            if (Transform* child = next->GetChild(i))
                stack.push_back(child);
    }
}

Transform* FindAvatarRoot(const kinovar::Skeleton& skeleton, const std::uint32_t* nameIDs, Transform& start, bool hasTransformHierarchy)
{
    std::vector<Transform*> transforms;
    transforms.reserve(2 * static_cast<std::size_t>(skeleton.m_Count));
    CollectTransformsDepthFirst(start, transforms);
    Transform* best = nullptr;
    int bestScore = 0;
    for (std::size_t i = 0; i < transforms.size(); ++i)
    {
        Transform& candidate = *transforms[i];
        const int score = hasTransformHierarchy ? CountMatchingSkeletonNodes(candidate, skeleton, 0, kRootPathState)
                                                : CountMatchingChildNames(candidate, skeleton, nameIDs);
        if (score > bestScore)
        {
            bestScore = score;
            best = &candidate;
        }
        // A later candidate's descendants all follow it in the list. At one match per transform it
        // cannot beat a score that reaches the number left: of 10 transforms, a best of 6 ends the
        // search at index 3.
        if (best != nullptr && static_cast<std::size_t>(bestScore) >= transforms.size() - i - 1)
            break;
    }
    return best;
}
