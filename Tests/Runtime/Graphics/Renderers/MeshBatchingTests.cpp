// Where queued mesh draws are cut into static runs, dynamic runs and single
// draws.
#include "Runtime/Graphics/Renderers/MeshBatching.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Describes queued draws as plain entries, plans their runs with PlanMeshBatchRuns and turns the
// result into text, so no device or real mesh is needed. Small makes a drawable entry whose
// dynamic batching flag comes from CanDynamicBatchMesh, and the tests copy or alter such entries
// to force a cut. Runs are half-open ranges counted from the pointer passed in.
MeshBatchEntryInfo Small(uint32_t vertices, uint32_t required = 0x09, int type = 0)
{
    MeshBatchEntryInfo e;
    e.drawable = true;
    // Only a non-null tag, never dereferenced here. Copies of an entry keep it, which is how the
    // static test gets entries that share a buffer.
    e.vbo = reinterpret_cast<const VBO*>(&e);
    e.channels = required;
    e.indexCount = 6;
    e.vertexCount = vertices;
    e.canDynamicBatch = CanDynamicBatchMesh(false, true, vertices, required);
    e.meshHasIndices = true;
    e.transformType = type;
    return e;
}

// The kind is used as an index into the names, so their order must match the enum's values. Each
// run ends with a space, hence the trailing space in the expected strings.
std::string Describe(const std::vector<MeshBatchRun>& runs)
{
    static const char* const kKinds[] = {"skip", "single", "static", "dynamic"};
    std::string out;
    for (const MeshBatchRun& r : runs)
        out += std::string(kKinds[r.kind]) + "[" + std::to_string(r.begin) + "," + std::to_string(r.end) + ") ";
    return out;
}
}

TEST(MeshBatchingTest, DynamicRunsAreCutByVertexTotalsAndMeshSizes)
{
    // 256 meshes of 256 vertices: 65536 in all, so the last one starts a run.
    std::vector<MeshBatchEntryInfo> full(256, Small(256));
    // 255 × 256 = 65280 vertices still fit; the entry left over has no partner and becomes a
    // single draw.
    EXPECT_EQ(Describe(PlanMeshBatchRuns(full.data(), 256, 0x09, true, false)), "dynamic[0,255) single[255,256) ");

    // 301 vertices, or 226 vertices with four channels (904), never batch.
    EXPECT_FALSE(CanDynamicBatchMesh(false, true, 301, 0x01));
    EXPECT_FALSE(CanDynamicBatchMesh(false, true, 226, 0x0F));
    // 225 × 4 = 900 is still accepted, so the limit on vertices times channels lies between 900
    // and 904.
    EXPECT_TRUE(CanDynamicBatchMesh(false, true, 225, 0x0F));
    EXPECT_FALSE(CanDynamicBatchMesh(true, true, 3, 0x01));
    const MeshBatchEntryInfo mixed[] = {Small(40), Small(301), Small(40), Small(40)};
    EXPECT_EQ(Describe(PlanMeshBatchRuns(mixed, 4, 0x09, true, false)), "single[0,1) single[1,2) dynamic[2,4) ");

    // One entry alone, batching off, tangents forbidden, transform types.
    EXPECT_EQ(Describe(PlanMeshBatchRuns(mixed, 1, 0x09, true, false)), "single[0,1) ");
    EXPECT_EQ(Describe(PlanMeshBatchRuns(mixed + 2, 2, 0x09, false, false)), "single[0,1) single[1,2) ");
    // A single run can cover more than one entry: with the last flag set and 0x20 among the
    // channels, both entries land in one run that is not batched.
    EXPECT_EQ(Describe(PlanMeshBatchRuns(mixed + 2, 2, 0x29, true, true)), "single[0,2) ");
    const MeshBatchEntryInfo types[] = {Small(40, 0x09, 0), Small(40, 0x09, 1), Small(40, 0x09, 1)};
    EXPECT_EQ(Describe(PlanMeshBatchRuns(types, 3, 0x09, true, false)), "single[0,1) dynamic[1,3) ");
}

TEST(MeshBatchingTest, StaticRunsNeedOneBatchOneBufferAndOneTransformType)
{
    // At 1000 vertices an entry is too big for dynamic batching, so whatever falls out of a static
    // run shows up as single.
    MeshBatchEntryInfo a = Small(1000);
    a.staticBatchID = 7;
    MeshBatchEntryInfo b = a, c = a, d = a;
    c.transformType = 1;
    d.staticBatchID = 9;
    const MeshBatchEntryInfo entries[] = {a, b, c, d};
    EXPECT_EQ(Describe(PlanMeshBatchRuns(entries, 4, 0x09, true, false)), "static[0,2) single[2,3) single[3,4) ");

    // The index limit ends a run before the entry that passes it.
    MeshBatchEntryInfo big = a;
    // Two entries give 2 × 24576 = 49152 indices and fit; a third would make 73728.
    big.indexCount = 24576;
    const MeshBatchEntryInfo three[] = {big, big, big};
    const std::vector<MeshBatchRun> runs = PlanMeshBatchRuns(three, 3, 0x09, true, false);
    EXPECT_EQ(Describe(runs), "static[0,2) single[2,3) ");
    EXPECT_EQ(runs[0].indexTotal, 49152u);

    // A default entry is not drawable. It gets a skip run of its own and parts its neighbours,
    // though they share batch and buffer.
    MeshBatchEntryInfo missing;
    const MeshBatchEntryInfo gap[] = {a, missing, b};
    EXPECT_EQ(Describe(PlanMeshBatchRuns(gap, 3, 0x09, true, false)), "single[0,1) skip[1,2) single[2,3) ");
}
