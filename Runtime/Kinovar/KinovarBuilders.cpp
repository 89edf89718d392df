#include "Runtime/Kinovar/KinovarBuilders.h"

namespace kinovar
{
namespace build
{
Skeleton* Chain(std::uint32_t count, memory::Allocator& allocator, bool withAxes, std::uint32_t firstId)
{
    Skeleton* skeleton = CreateSkeleton(count, withAxes ? count : 0, allocator);
    if (skeleton == nullptr)
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        skeleton->m_Node[i].m_ParentId = static_cast<std::int32_t>(i) - 1;
        skeleton->m_Node[i].m_AxesId = withAxes ? static_cast<std::int32_t>(i) : -1;
        skeleton->m_ID[i] = firstId + i;
    }
    return skeleton;
}

Skeleton* FromParents(const std::vector<std::int32_t>& parents, memory::Allocator& allocator, const std::vector<std::uint32_t>& ids)
{
    const std::uint32_t count = static_cast<std::uint32_t>(parents.size());
    Skeleton* skeleton = CreateSkeleton(count, 0, allocator);
    if (skeleton == nullptr)
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        skeleton->m_Node[i].m_ParentId = parents[i];
        skeleton->m_ID[i] = ids.empty() ? i + 1 : ids[i];
    }
    return skeleton;
}
}
}
