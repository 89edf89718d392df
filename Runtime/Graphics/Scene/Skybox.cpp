/*
 * Draws a sky material on a huge cube centred on the camera, using a projection that squeezes its
 * depth to just inside the far plane. DrawSkybox saves the device matrices, sets its own, picks
 * one of two drawing paths by the material's pass count and puts the matrices back. The Skybox
 * component only holds a material reference; drawing takes the material as an argument.
 */
#include "Runtime/Graphics/Scene/Skybox.h"

#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"
#include "Runtime/Graphics/Materials/Material.h"

#include <cstring>

NUVRA_IMPLEMENT_OBJECT_CLASS(Skybox)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Skybox)

Material* Skybox::GetMaterial() const
{
    return m_CustomSkybox.Dereference();
}

void Skybox::SetMaterial(Material* material)
{
    m_CustomSkybox = PPtr<Material>(material);
}

const float kSkyboxCubeVertices[24][5] = {
    {-1, 1, 1, 0, 1}, {1, 1, 1, 1, 1}, {1, -1, 1, 1, 0}, {-1, -1, 1, 0, 0},
    {1, 1, -1, 0, 1}, {-1, 1, -1, 1, 1}, {-1, -1, -1, 1, 0}, {1, -1, -1, 0, 0},
    {1, 1, 1, 0, 1}, {1, 1, -1, 1, 1}, {1, -1, -1, 1, 0}, {1, -1, 1, 0, 0},
    {-1, 1, -1, 0, 1}, {-1, 1, 1, 1, 1}, {-1, -1, 1, 1, 0}, {-1, -1, -1, 0, 0},
    {-1, 1, -1, 0, 1}, {1, 1, -1, 1, 1}, {1, 1, 1, 1, 0}, {-1, 1, 1, 0, 0},
    {-1, -1, 1, 0, 1}, {1, -1, 1, 1, 1}, {1, -1, -1, 1, 0}, {-1, -1, -1, 0, 0},
};

namespace
{
// Rewrites the two depth terms of the camera's projection. In perspective, a point at distance d
// gets a depth of about 0.999999 - 2 * nearPlane / d: -1 at the near plane, rising towards
// 0.999999 but not reaching 1.
Matrix4x4f SkyboxProjection(const Camera& camera)
{
    const float nearPlane = camera.GetNear() * 0.01f;
    Matrix4x4f projection;
    if (camera.GetOrthographic())
        projection.SetIdentity();
    else
        camera.CalculateProjectionWithNear(nearPlane, projection);
    // Just short of -1 keeps the cube's far side in front of the far plane
    // however far away it is.
    const uint32_t zzBits = 0xbf7fffefu;
    float zz;
    // Copies the bit pattern unchanged, so the value doesn't depend on how a decimal literal is
    // rounded.
    std::memcpy(&zz, &zzBits, sizeof zz);
    projection.Get(2, 2) = zz;
    projection.Get(2, 3) = nearPlane * -1.999999f;
    return projection;
}

// Needs a pass for each face, because the face number is also the pass number.
void DrawSixFaces(GfxDeviceBase& device, Material& material)
{
    DynamicVBO* vbo = device.GetDynamicVBO();
    if (vbo == nullptr)
        return;
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelTexCoord0);
    for (int face = 0; face < 6; ++face)
    {
        void* vertices = nullptr;
        void* indices = nullptr;
        // A chunk that can't be had skips this face only; the others are still tried.
        if (!vbo->GetChunk(mask, 4, 0, kPrimitiveQuads, &vertices, &indices))
            continue;
        // Four rows of five floats, 80 bytes, laid out as the mask asks: position, then texture
        // coordinate. Face 2 starts at row 8, the first corner of +x.
        std::memcpy(vertices, kSkyboxCubeVertices[face * 4], sizeof(float) * 5 * 4);
        vbo->ReleaseChunk(4, 0);
        const VertexChannelMap* channels = material.SetPass(face);
        if (channels != nullptr)
            vbo->DrawChunk(*channels);
    }
}

void DrawCube(GfxDeviceBase& device, Material& material, int passCount)
{
    for (int pass = 0; pass < passCount; ++pass)
    {
        material.SetPass(pass);
        device.ImmediateBegin(kPrimitiveQuads);
        for (const float* v : kSkyboxCubeVertices)
        {
            // The corner position serves as a direction from the cube's centre, which is what a
            // cube map lookup takes. The u and v columns are not used on this path.
            device.ImmediateTexCoordAll(v[0], v[1], v[2]);
            device.ImmediateVertex(v[0], v[1], v[2]);
        }
        device.ImmediateEnd();
    }
}
}

int DrawSkybox(Material* material, const Camera& camera)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (material == nullptr || device == nullptr)
        return 0;
    const Matrix4x4f savedWorld = device->GetWorldMatrix();
    const Matrix4x4f savedView = device->GetViewMatrix();
    const Matrix4x4f savedProjection = device->GetProjectionMatrix();

    const Matrix4x4f cameraToWorld = camera.GetCameraToWorldMatrix();
    // With a far distance of 1000 the faces lie 10000 away, well past the camera's far plane; only
    // the projection set below keeps them in the depth range.
    const float scale = camera.GetFar() * 10.0f;
    Matrix4x4f world;
    world.SetScale(Vector3f(scale, scale, scale));
    // Only the camera's position is copied, not its rotation: the sky moves along with the camera
    // but stays put when it turns.
    world.Get(0, 3) = cameraToWorld.Get(0, 3);
    world.Get(1, 3) = cameraToWorld.Get(1, 3);
    world.Get(2, 3) = cameraToWorld.Get(2, 3);
    device->SetWorldMatrix(world.GetPtr());
    device->SetProjectionMatrix(SkyboxProjection(camera));

    const int passCount = material->GetPassCount();
    if (passCount == 6)
        DrawSixFaces(*device, *material);
    else if (passCount > 0)
        DrawCube(*device, *material, passCount);

    device->SetWorldMatrix(savedWorld.GetPtr());
    device->SetViewMatrix(savedView.GetPtr());
    device->SetProjectionMatrix(savedProjection);
    return 1;
}
