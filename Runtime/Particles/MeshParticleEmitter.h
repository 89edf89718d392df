// The legacy emitter that starts new particles on the vertices or inside
// the triangles of a mesh (given by the MeshFilter of its GameObject), with
// speeds along the surface normals. Without a usable mesh particles start
// at the emitter.
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Particles/ParticleEmitter.h"

class Mesh;

class MeshParticleEmitter : public ParticleEmitter
{
    NUVRA_OBJECT_CLASS(MeshParticleEmitter, ParticleEmitter)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    MeshParticleEmitter(MemoryLabel label, ObjectCreationMode mode) : ParticleEmitter(label, mode) {}

    static void InitializeClass();
    static void CleanupClass();
    static Rand& GetRandom();
    static void ReseedRandom();
    void Reset() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_InterpolateTriangles, "m_InterpolateTriangles");
        transfer.Transfer(m_Systematic, "m_Systematic");
        transfer.Align();
        transfer.Transfer(m_MinNormalVelocity, "m_MinNormalVelocity");
        transfer.Transfer(m_MaxNormalVelocity, "m_MaxNormalVelocity");
        transfer.Transfer(m_Mesh, "m_Mesh");
    }

    PPtr<Mesh> GetMesh() const { return m_Mesh; }
    // A plain assignment; the systematic cursor is kept.
    void SetMesh(PPtr<Mesh> mesh) { m_Mesh = mesh; }
    int GetSystematicCursor() const { return m_VertexIndex; }

    bool m_InterpolateTriangles = false;
    bool m_Systematic = false;
    float m_MinNormalVelocity = 0.0f;
    float m_MaxNormalVelocity = 0.0f;

protected:
    void SetupParticles(ParticleArrayLegacy& particles, const Vector3f& velocity, const Matrix3x3f& rotation,
        size_t firstIndex) override;

private:
    struct Surface;
    void InitParticleAt(Particle& p, const Surface& s, const Vector3f& point, const Vector3f* normal,
        const Vector3f& velocity, float dt);

    PPtr<Mesh> m_Mesh;
    int m_VertexIndex = 0;
};

// The MeshFilter's notice that its GameObject's mesh is now mesh.
void AssignMeshToParticleEmitter(GameObject& gameObject, int meshInstanceID);

void RecordClassCallbacks_MeshParticleEmitter();
