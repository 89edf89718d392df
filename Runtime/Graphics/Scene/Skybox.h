// The sky behind a camera: a Skybox component gives its camera a sky
// material of its own; DrawSkybox draws a sky material as a cube around the
// camera, beyond everything else and in front of the far plane.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Transfer/PPtr.h"

class Camera;
class Material;

class Skybox : public Behaviour
{
    NUVRA_OBJECT_CLASS(Skybox, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Skybox(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}

    // Null when unset or when the material is gone.
    Material* GetMaterial() const;
    void SetMaterial(Material* material);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_CustomSkybox, "m_CustomSkybox", 0x800);
    }

private:
    PPtr<Material> m_CustomSkybox;
};

// The faces +z, -z, +x, -x, +y, -y of the cube from -1 to 1, four vertices
// each: x, y, z, u, v.
extern const float kSkyboxCubeVertices[24][5];

// Draws the material as the camera's sky and restores the device's
// matrices: a six-pass material face i with pass i, any other one every pass
// over the whole cube with the positions as texture coordinates. Returns 0
// without drawing for a null material, else 1.
int DrawSkybox(Material* material, const Camera& camera);
