// Vertices skinned per second by the skinning loops for 1, 2 and 4 bones
// (position, normal and tangent), against a plain copy of the same bytes
// (the memory-bandwidth limit), and the total of four worker threads each
// skinning a quarter of the vertices.
#include "Runtime/Graphics/Mesh/SkinningKernels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <thread>
#include <vector>

namespace
{
// Must stay a multiple of four: SkinFourThreads gives each worker kVertices / 4 vertices, and a
// remainder would go unskinned yet still be counted in its rate.
constexpr int kVertices = 65536;
constexpr int kBones = 32;
// Bytes per vertex: the ten floats written in Data(), three of position, three of normal and four
// of tangent.
constexpr int kStride = 40;

struct Data
{
    std::vector<Matrix4x4f> bones;
    std::vector<uint8_t> source, target, influences1, influences2, influences4;
    Data()
    {
        bones.resize(kBones);
        for (int b = 0; b < kBones; ++b)
        {
            bones[size_t(b)].SetIdentity();
            bones[size_t(b)].SetPosition(Vector3f(float(b), 0, 0));
        }
        source.assign(size_t(kVertices) * kStride, 0);
        for (int v = 0; v < kVertices; ++v)
        {
            // Vertex v sits at x = v with normal +Y and tangent +X, its last tangent component 1.
            float f[10] = {float(v), 1, 2, 0, 1, 0, 1, 0, 0, 1};
            std::memcpy(&source[size_t(v) * kStride], f, sizeof(f));
        }
        target.assign(source.size(), 0);
        influences1.resize(size_t(kVertices) * 4);
        influences2.resize(size_t(kVertices) * 16);
        influences4.resize(size_t(kVertices) * 32);
        for (int v = 0; v < kVertices; ++v)
        {
            // Indices wrap at the bone count, so vertex 31 gets bones 31, 0, 1 and 2. The one-bone
            // records store just the first index, without a weight; the others store all weights
            // first, then the indices.
            const int32_t i[4] = {v % kBones, (v + 1) % kBones, (v + 2) % kBones, (v + 3) % kBones};
            const float w2[2] = {0.5f, 0.5f}, w4[4] = {0.25f, 0.25f, 0.25f, 0.25f};
            std::memcpy(&influences1[size_t(v) * 4], i, 4);
            std::memcpy(&influences2[size_t(v) * 16], w2, 8);
            std::memcpy(&influences2[size_t(v) * 16 + 8], i, 8);
            std::memcpy(&influences4[size_t(v) * 32], w4, 16);
            std::memcpy(&influences4[size_t(v) * 32 + 16], i, 16);
        }
    }
    // Any count other than 1 or 2 gets the four-bone records. KernelFor and influenceSize choose
    // the same way and must stay in step, or a kernel would read records of the wrong size.
    const std::vector<uint8_t>& Influences(int bones) const
    {
        return bones == 1 ? influences1 : bones == 2 ? influences2 : influences4;
    }
};

Data& Shared()
{
    // Built on the first call, which each benchmark makes before its timed loop, so the setup is
    // not measured.
    static Data data;
    return data;
}

SkinKernel KernelFor(int bones)
{
    return bones == 1 ? &SkinPositionsNormalsTangents1
        : bones == 2  ? &SkinPositionsNormalsTangents2
                      : &SkinPositionsNormalsTangents4;
}

void Skin(benchmark::State& state)
{
    Data& d = Shared();
    const int bones = int(state.range(0));
    const SkinKernel kernel = KernelFor(bones);
    for (auto _ : state)
    {
        kernel(d.bones.data(), d.source.data(), d.source.data() + d.source.size(), d.Influences(bones).data(),
            d.target.data());
        benchmark::ClobberMemory();
    }
    // kIsRate divides by elapsed seconds, so the division by 1000 turns vertices per second into
    // vertices per millisecond.
    state.counters["vertices_per_ms"] =
        benchmark::Counter(double(state.iterations()) * kVertices / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(Skin)->Arg(1)->Arg(2)->Arg(4);

void PlainCopy(benchmark::State& state)
{
    Data& d = Shared();
    for (auto _ : state)
    {
        std::memcpy(d.target.data(), d.source.data(), d.source.size());
        benchmark::ClobberMemory();
    }
    state.counters["vertices_per_ms"] =
        benchmark::Counter(double(state.iterations()) * kVertices / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(PlainCopy);

void SkinFourThreads(benchmark::State& state)
{
    Data& d = Shared();
    const int bones = int(state.range(0));
    const SkinKernel kernel = KernelFor(bones);
    const size_t influenceSize = bones == 1 ? 4 : bones == 2 ? 16 : 32;
    constexpr int quarter = kVertices / 4;
    for (auto _ : state)
    {
        // Threads are started and joined inside the timed loop, so that cost is part of the
        // result.
        std::thread workers[4];
        for (int t = 0; t < 4; ++t)
            workers[t] = std::thread([&, t] {
                // Worker 1 starts at vertex 16384, byte 655360 of source and target. The target
                // ranges don't overlap, so the workers need no locking. t is captured by value
                // because the loop changes it while workers run.
                const size_t first = size_t(t) * quarter;
                kernel(d.bones.data(), d.source.data() + first * kStride, d.source.data() + (first + quarter) * kStride,
                    d.Influences(bones).data() + first * influenceSize, d.target.data() + first * kStride);
            });
        for (std::thread& w : workers)
            w.join();
        benchmark::ClobberMemory();
    }
    state.counters["vertices_per_ms"] =
        benchmark::Counter(double(state.iterations()) * kVertices / 1000.0, benchmark::Counter::kIsRate);
}
// Wall time is used because the skinning runs on the workers, outside the main thread's CPU time.
BENCHMARK(SkinFourThreads)->Arg(1)->Arg(2)->Arg(4)->UseRealTime();
}
