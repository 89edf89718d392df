// The frustum cull of dynamic scene nodes against a bare loop of the same
// box-against-planes test over the same bounds: what the per-node test and
// the index lists cost on top of the plane test.
#include "Runtime/Graphics/Scene/SceneCulling.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
struct CullFixture
{
    std::vector<SceneNode> nodes;
    std::vector<AABB> bounds;
    SceneCullingParameters params;
    CullingOutput output;

    explicit CullFixture(int count)
    {
        std::mt19937 rng(1000);
        std::uniform_real_distribution<float> position(-60.0f, 60.0f);
        for (int i = 0; i < count; ++i)
        {
            SceneNode node;
            node.renderer = reinterpret_cast<BaseRenderer*>(uintptr_t(16)); // never dereferenced
            node.layer = i % 8;
            nodes.push_back(node);
            bounds.push_back(AABB(Vector3f(position(rng), position(rng), position(rng)), Vector3f(0.5f, 0.5f, 0.5f)));
        }
        // A box-shaped frustum of half size 40 around the origin, far plane 5.
        const Vector3f normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        for (int p = 0; p < 6; ++p)
            params.cullingPlanes[p] = Plane(normals[p], 40.0f);
        params.cullingPlaneCount = 6;
        params.layerCullMode = kLayerCullPlanar;
        for (float& distance : params.layerCullDistances)
            distance = 40.0f;
        params.renderers[kDynamicRenderers] = CullingSource{bounds.data(), nodes.data(), count};
        output.Reserve(params.renderers);
    }
};

void CullNodesFrustumDynamic(benchmark::State& state)
{
    CullFixture fixture(int(state.range(0)));
    for (auto _ : state)
    {
        CullNodesFrustum(fixture.params, fixture.output);
        benchmark::DoNotOptimize(fixture.output.visible[kDynamicRenderers].size);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BarePlaneTestLoop(benchmark::State& state)
{
    CullFixture fixture(int(state.range(0)));
    for (auto _ : state)
    {
        int visible = 0;
        for (const AABB& box : fixture.bounds)
            visible += IntersectAABBPlaneBounds(box, fixture.params.cullingPlanes, 6) ? 1 : 0;
        benchmark::DoNotOptimize(visible);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
}

BENCHMARK(CullNodesFrustumDynamic)->Arg(1000)->Arg(10000);
BENCHMARK(BarePlaneTestLoop)->Arg(1000)->Arg(10000);
