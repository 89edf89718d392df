// Small builders of constants from plain lists: shared by the tests, the
// benchmarks and the data build's compiler. Everything is made from the
// given allocator; an InPlaceAllocator over one buffer gives a blob that can
// be copied byte for byte.
#pragma once

#include "Runtime/Kinovar/Skeleton.h"

#include <cstdint>
#include <vector>

namespace kinovar
{
namespace build
{
// A chain of count nodes, node i the child of node i - 1, identifiers
// firstId + i, every node with axes when withAxes is set.
Skeleton* Chain(std::uint32_t count, memory::Allocator& allocator, bool withAxes = false, std::uint32_t firstId = 1);
// A skeleton from a parent list (identifiers id[i], or i + 1 when empty).
Skeleton* FromParents(const std::vector<std::int32_t>& parents, memory::Allocator& allocator, const std::vector<std::uint32_t>& ids = {});
}
}
