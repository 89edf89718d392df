// The legacy particle renderer: draws the particles of the legacy emitter
// on its GameObject as view-space quads in one of six stretch modes, with an
// optional sheet of tiles stepped through over each particle's life. It is
// drawn one renderer at a time. Main thread only.
#pragma once

#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Particles/ParticleEmitter.h"

#include <cstdint>
#include <vector>

enum LegacyParticleRenderMode
{
    kLegacyBillboard = 0,
    kLegacyStretched = 1,
    kLegacySortedBillboard = 2,
    kLegacyTailStretched = 3,
    kLegacyHorizontalBillboard = 4,
    kLegacyVerticalBillboard = 5,
};

// One corner as the legacy quads are written.
struct LegacyParticleVertex
{
    Vector3f position;
    Vector3f normal;
    ColorRGBA32 color;
    float uv[2];
};
static_assert(sizeof(LegacyParticleVertex) == 36);

// Position, normal, colour and texture coordinate 0.
constexpr uint32_t kLegacyParticleChannelMask = 15;
// Above this many sheet tiles a renderer has none.
constexpr uint64_t kMaxLegacySheetTiles = 65536;

class Camera;

// What one draw of the legacy quads reads besides the particles.
struct LegacyParticleDrawParameters
{
    Matrix4x4f view;
    Vector3f cameraVelocity {0, 0, 0};
    Vector3f axisA {0, 0, 0};
    Vector3f axisB {0, 0, 0};
    float sizeSlope = 0.0f;
    float sizeOffset = 0.0f;
};

class ParticleRenderer : public Renderer
{
    NUVRA_OBJECT_CLASS(ParticleRenderer, Renderer)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    ParticleRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~ParticleRenderer() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void CheckConsistency() override;
    void Reset() override;
    void UpdateTransformInfo() override;
    void RefreshSceneRegistration() override;
    void Render(int subsetIndex, const VertexChannelMap& channels) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // The emitter's notice after its step: refresh registration and bounds.
    void NotifyParticlesChanged();

    void BuildUVTiles();
    void SetUVAnimationXTile(int n);
    void SetUVAnimationYTile(int n);
    void SetUVAnimationCycles(float cycles);
    int GetUVAnimationXTile() const { return m_UVAnimation.xTile; }
    int GetUVAnimationYTile() const { return m_UVAnimation.yTile; }
    float GetUVAnimationCycles() const { return m_UVAnimation.cycles; }
    const std::vector<Rectf>& GetUVTiles() const { return m_UVTiles; }
    void SetUVTiles(const Rectf* rects, int count);

    // Writes the 4 × count corners of the emitter's particles (sorted first
    // in the sorted mode) as drawn with the parameters.
    void GenerateVertices(LegacyParticleVertex* out, ParticleArrayLegacy& particles,
        const LegacyParticleDrawParameters& parameters) const;
    // The draw parameters from the camera, the view and the particles' space.
    LegacyParticleDrawParameters MakeDrawParameters(const Camera* camera, const Matrix4x4f& view,
        const Vector3f& cameraVelocity) const;

    struct UVAnimation
    {
        int xTile = 1;
        int yTile = 1;
        float cycles = 1.0f;
        static const char* GetTypeString() { return "UVAnimation"; }
        template<class TransferFunction>
        void Transfer(TransferFunction& transfer)
        {
            transfer.Transfer(xTile, "x Tile", 0x800);
            transfer.Transfer(yTile, "y Tile", 0x800);
            transfer.Transfer(cycles, "cycles", 0x800);
        }
    };

    int m_StretchParticles = kLegacyBillboard;
    float m_LengthScale = 2.0f;
    float m_VelocityScale = 0.0f;
    float m_MaxParticleSize = 0.25f;
    UVAnimation m_UVAnimation;
    float m_CameraVelocityScale = 0.0f;

private:
    ParticleEmitter* GetEmitter();

    std::vector<Rectf> m_UVTiles;
};

template<class TransferFunction>
void ParticleRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_CameraVelocityScale, "m_CameraVelocityScale");
    transfer.Transfer(m_StretchParticles, "m_StretchParticles", 0x800);
    transfer.Transfer(m_LengthScale, "m_LengthScale", 0x800);
    transfer.Transfer(m_VelocityScale, "m_VelocityScale");
    transfer.Transfer(m_MaxParticleSize, "m_MaxParticleSize");
    transfer.Transfer(m_UVAnimation, "UV Animation");
}

void RecordClassCallbacks_ParticleRenderer();
