// A scene fixture on a real ES device: a square back buffer (128 by 128
// unless a fixture asks for another size), the
// shader module, ambient 0.2, a 4 by 4 point-sampled texture whose centre
// block is (200, 120, 40), helpers that build materials from shader text and
// mesh objects from primitives, one frame rendered through the player loop's
// render steps and read back, and pixel probes at world points.
#pragma once

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Mesh/MeshPrimitives.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Scene/RenderSettings.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Graphics/Camera/SceneTestSupport.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Brings up an ES device, draws a scene into its back buffer and gives tests the pixels. SetUp
// keeps a fixed order: device, class callbacks, base fixture, shader module, then the texture
// shared by the materials made here. A test adds a camera and mesh objects, calls RenderOneFrame,
// picks world points with VisibleFaces and looks them up with PixelAt. TearDown destroys the
// objects of the classes it gathers and releases the device last.
void RecordClassCallbacks_TextAsset();
void RecordClassCallbacks_Texture();
void RecordClassCallbacks_Texture2D();
void RecordClassCallbacks_Shader();
void RecordClassCallbacks_Material();
void RecordClassCallbacks_RenderSettings();

namespace SceneOnDeviceSupport
{
// A blended colour over what is drawn, in the transparent queue, for both
// devices.
inline const char* const kTransparentShader = R"prismol(Shader "Test/Transparent" {
Properties { _Color ("Colour", Color) = (1, 1, 1, 1) }
SubShader {
  Tags { "Queue" = "Transparent" }
  Pass {
    ZWrite Off Blend SrcAlpha OneMinusSrcAlpha
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
uniform lowp vec4 _Color;
void main() { gl_FragColor = _Color; }
#endif
" }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
uniform lowp vec4 _Color;
out lowp vec4 fragColor;
void main() { fragColor = _Color; }
#endif
" }
    }
  }
}
Fallback Off
})prismol";

struct Rgb
{
    float r, g, b;
};

// v must not be zero, as its length is the divisor. VisibleFaces passes transformed unit normals,
// which holds while the cube's scale is not zero.
inline Vector3f Normalized(const Vector3f& v)
{
    const float length = std::sqrt(Dot(v, v));
    return Vector3f(v.x / length, v.y / length, v.z / length);
}
} // namespace SceneOnDeviceSupport

class SceneOnDeviceTest : public SceneTest
{
protected:
    void SetUp() override
    {
        // Made first, because the texture upload and all later drawing need it. Both virtual calls
        // reach a derived fixture's overrides, since gtest runs SetUp after construction.
        m_Device = std::make_unique<GLES20DeviceTest::DeviceOnTarget>(FrameSize(), ApiLevel());
        ASSERT_TRUE(m_Device->ok());
        RecordClassCallbacks_TextAsset();
        RecordClassCallbacks_Texture();
        RecordClassCallbacks_Texture2D();
        RecordClassCallbacks_Shader();
        RecordClassCallbacks_Material();
        RecordClassCallbacks_RenderSettings();
        ASSERT_NO_FATAL_FAILURE(SceneTest::SetUp());
        RegisterShaderModule();
        // Replaces the 640 by 960 window that SceneTest::SetUp has just set. PixelAt needs the
        // camera's screen coordinates to span the same square as the image read back.
        GetSceneRenderManager().SetWindowRect(Rectf{0, 0, float(FrameSize()), float(FrameSize())});
        GetRenderSettings()->SetAmbient(0.2f, 0.2f, 0.2f);
        m_Texture = MakeTexture();
    }
    void TearDown() override
    {
        // Game objects go first, so no renderer is left holding a material or mesh when those are
        // destroyed below.
        DestroyAllGameObjects();
        // One list collects the results of all the searches, and destruction starts after the last
        // of them, so the registry does not change while it is searched. Materials are listed
        // ahead of the shaders and textures they use.
        std::vector<Object*> objects;
        Object::FindAllDerivedObjectPointers(ClassID::Material, &objects, false);
        Object::FindAllDerivedObjectPointers(ClassID::Shader, &objects, false);
        Object::FindAllDerivedObjectPointers(ClassID::Mesh, &objects, false);
        Object::FindAllDerivedObjectPointers(ClassID::Texture2D, &objects, false);
        for (int classID : m_ClassesToDestroy)
            Object::FindAllDerivedObjectPointers(classID, &objects, false);
        Object::FindAllDerivedObjectPointers(ClassID::RenderSettings, &objects, false);
        for (Object* object : objects)
            DestroyObjectNow(object);
        Shader::Shutdown();
        // Keywords are global state, so they are emptied here to keep one test's choice out of the
        // next.
        SetGlobalKeywords(ShaderKeywordSet());
        SceneTest::TearDown();
        // Released after the objects and the base fixture, so textures and meshes are destroyed
        // while their device still exists.
        m_Device.reset();
    }

    // 4 by 4, point sampled: a light border around a centre block of
    // (200, 120, 40), so each face centre samples the block.
    Texture2D* MakeTexture()
    {
        Texture2D* texture =
            static_cast<Texture2D*>(ProduceObject(ClassID::Texture2D, 0, kMemBaseObject, kCreateObjectDefault));
        texture->Reset();
        EXPECT_TRUE(texture->InitTexture(4, 4, kTextureFormatRGBA32, 0));
        uint8_t* p = texture->GetRawImageData();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x, p += 4)
            {
                // Texels 1 and 2 on both axes form the block. A face centre at 0.5 maps to 0.5 * 4
                // = 2, which is texel 2 and so inside it.
                const bool centre = x >= 1 && x <= 2 && y >= 1 && y <= 2;
                const uint8_t texel[4] = {uint8_t(centre ? 200 : 240), uint8_t(centre ? 120 : 240),
                    uint8_t(centre ? 40 : 240), 255};
                std::copy(texel, texel + 4, p);
            }
        texture->SetFilterMode(0);
        texture->UploadTexture(false);
        return texture;
    }

    Material* MakeMaterial(const std::string& text)
    {
        Material* material = Material::CreateFromShaderText(text, 0);
        // EXPECT, not ASSERT, because gtest's fatal assertions need a function that returns void.
        // The sweep in TearDown destroys the material, so the caller does not own it.
        EXPECT_TRUE(material->GetShader()->IsSupported()) << material->GetShader()->GetShaderName();
        material->SetTexture(FastPropertyName::Intern("_MainTex"), m_Texture);
        return material;
    }

    // Gives each object a mesh of its own, which TearDown finds by class. Material and mesh are in
    // place before the object is activated and the renderer awoken, so it enters the scene
    // complete.
    MeshRenderer* NewMeshObject(const char* primitive, Material* material, const Vector3f& position,
        const Quaternionf& rotation, float scale = 1.0f)
    {
        Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
        mesh->Reset();
        EXPECT_TRUE(BuildPrimitiveMesh(*mesh, primitive));
        Transform* transform = SceneBuilding::NewTransform(primitive, false);
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        transform->SetLocalScale(Vector3f(scale, scale, scale));
        GameObject& go = SceneBuilding::GameObjectOf(transform);
        MeshFilter* filter = SceneBuilding::Attach<MeshFilter>(go);
        MeshRenderer* renderer = SceneBuilding::Attach<MeshRenderer>(go);
        renderer->SetMaterialCount(1);
        renderer->SetMaterial(PPtr<Material>(material), 0);
        filter->SetSharedMesh(PPtr<Mesh>(mesh));
        go.Activate();
        // Renderers made in code enter the scene once awoken.
        renderer->AwakeFromLoad(kAwakeCreatedFromCode);
        return renderer;
    }

    // The render steps of the player loop for one frame, read back.
    plat::FrameImage RenderOneFrame()
    {
        GfxDeviceGLES20& device = *m_Device->device();
        device.BeginFrame();
        UpdateAllRenderers();
        GetSceneRenderManager().RenderCameras();
        GetSceneRenderManager().RenderScreenCameras();
        device.EndFrame();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        // gtest evaluates the streamed message only on failure, so front() is not called on an
        // empty list.
        EXPECT_TRUE(LoggedErrors().empty()) << LoggedErrors().front();
        return m_Device->target().Read();
    }

    // The pixel under a world point, as the camera projects it.
    static SceneOnDeviceSupport::Rgb PixelAt(const plat::FrameImage& image, const Camera& camera, const Vector3f& world)
    {
        const Vector3f s = camera.WorldToScreenPoint(world);
        // Screen y grows upwards while image rows run from the top. In a frame 128 high, s.y =
        // 40.7 truncates to 40 and selects row 87. The point must project inside the frame for the
        // index below to be valid.
        const int x = int(s.x), y = image.height - 1 - int(s.y);
        const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
        return SceneOnDeviceSupport::Rgb{float(p[0]), float(p[1]), float(p[2])};
    }

    // Face centres of a unit cube and their outward normals, in the world.
    static std::vector<std::pair<Vector3f, Vector3f>> VisibleFaces(const Transform& cube, const Camera& camera)
    {
        const Vector3f normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
        const Matrix4x4f m = cube.GetLocalToWorldMatrix();
        const Vector3f eye = camera.GetCameraToWorldMatrix().GetPosition();
        std::vector<std::pair<Vector3f, Vector3f>> faces;
        for (const Vector3f& n : normals)
        {
            // The unit cube spans -0.5 to 0.5, so half a normal is the face centre: (1, 0, 0)
            // gives (0.5, 0, 0).
            const Vector3f centre = m.MultiplyPoint3(Vector3f(n.x * 0.5f, n.y * 0.5f, n.z * 0.5f));
            const Vector3f normal = SceneOnDeviceSupport::Normalized(m.MultiplyVector3(n));
            const Vector3f toEye(eye.x - centre.x, eye.y - centre.y, eye.z - centre.z);
            // Keeps a face when the cosine between its normal and the direction to the eye exceeds
            // 0.2, an angle of about 78 degrees; faces seen more edge-on cover few pixels.
            // Multiplying by the length saves normalising toEye. Objects standing in front of the
            // face are not considered.
            if (Dot(normal, toEye) > 0.2f * std::sqrt(Dot(toEye, toEye)))
                faces.push_back({centre, normal});
        }
        return faces;
    }

    static void ExpectColour(const SceneOnDeviceSupport::Rgb& actual, const SceneOnDeviceSupport::Rgb& expected, int tolerance, const char* what)
    {
        EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
        EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
        EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    }

    virtual int ApiLevel() const { return 2; }
    virtual int FrameSize() const { return 128; }

    std::unique_ptr<GLES20DeviceTest::DeviceOnTarget> m_Device;
    // Not owned here: the Texture2D sweep in TearDown destroys it, so it is valid only during the
    // test.
    Texture2D* m_Texture = nullptr;
    // Further classes whose objects the test's end destroys.
    std::vector<int> m_ClassesToDestroy;
};

