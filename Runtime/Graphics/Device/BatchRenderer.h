// The render loops' batch collector: consecutive draws of one pass and one
// renderer kind are gathered and handed together to that kind's batcher
// (meshes, sprites, particle systems), which draws them through the
// device's static or dynamic batching. A draw that cannot be batched, or a
// group of one, is drawn at once.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class GfxDeviceBase;

// Renderer kinds the collector knows.
enum BatchRendererKind
{
    kBatchRendererMesh = 1,
    kBatchRendererSprite = 4,
    kBatchRendererParticleSystem = 8,
};

// What the collector needs of a renderer.
class BatchableRenderer
{
public:
    virtual ~BatchableRenderer() = default;
    virtual int GetBatchRendererKind() const = 0;
    // Particle systems: their render mode (4 draws meshes, never batched).
    virtual int GetParticleRenderMode() const { return 0; }
    virtual void Render(int subMesh, const void* pass) = 0;
};

struct BatchEntry
{
    float matrix[16];
    BatchableRenderer* renderer = nullptr;
    int subMesh = 0;
    int transformType = 0;
};

class BatchRenderer
{
public:
    // Pass flag bit 1: the pass allows batching.
    enum
    {
        kPassAllowsBatching = 1u << 1,
        kParticleModeMesh = 4,
    };
    // A kind's batcher: draws the group (two or more entries) of a pass.
    using KindBatcher = std::function<void(const BatchEntry* entries, size_t count, const void* pass)>;

    explicit BatchRenderer(GfxDeviceBase& device);
    // Draws what is still pending.
    ~BatchRenderer();
    BatchRenderer(const BatchRenderer&) = delete;
    BatchRenderer& operator=(const BatchRenderer&) = delete;

    // Flushes first when the pass or the kind differs from the group's. The
    // draw is appended when no texture unit generates coordinates, the pass
    // allows batching and the kind is a mesh, a sprite, or a particle system
    // not drawing meshes; else it is drawn at once.
    void Add(BatchableRenderer& renderer, int subMesh, const void* pass, unsigned passFlags, const float matrix[16],
        int transformType);
    // One pending entry is drawn as is, more go to the kind's batcher (drawn
    // one by one when the kind has none); the group is then empty.
    void Flush();
    size_t GetPendingCount() const { return m_Pending.size(); }

    // The batcher of a kind for every collector (null: none).
    static void SetKindBatcher(int kind, KindBatcher batcher);

private:
    void DrawOne(const BatchEntry& entry, const void* pass);

    GfxDeviceBase& m_Device;
    std::vector<BatchEntry> m_Pending;
    const void* m_Pass = nullptr;
    int m_Kind = 0;
};
