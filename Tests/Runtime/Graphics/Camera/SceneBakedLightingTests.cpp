// Baked lighting in the forward loop on a real device: a lightmapped cube
// samples its lightmap through its scale-offset, and a renderer that uses
// light probes takes the probes' light in its spherical-harmonics constants.
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Graphics/Lighting/LightProbes.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Runtime/Graphics/Camera/RenderLoop.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"
#include "Tests/Runtime/Graphics/Camera/SceneOnDeviceSupport.h"

#include <fstream>
#include <sstream>

void RecordClassCallbacks_LightmapSettings();
void RecordClassCallbacks_LightProbes();

namespace SceneBakedLightingDetail
{
// The colour of lightmap 0 at the first texture coordinates carried by the
// lightmap scale-offset.
const char* const kLightmappedShader = R"prismol(Shader "Test/Lightmapped" {
SubShader {
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp vec4 nuvra_LightmapST;
varying highp vec2 uv;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  uv = _glesMultiTexCoord0.xy * nuvra_LightmapST.xy + nuvra_LightmapST.zw;
}
#endif
#ifdef FRAGMENT
uniform sampler2D nuvra_Lightmap;
varying highp vec2 uv;
void main() { gl_FragColor = texture2D(nuvra_Lightmap, uv); }
#endif
" }
    }
  }
}
Fallback Off
})prismol";

// The same through the lightmap matrix, in a vertex-lit lightmapped pass.
const char* const kLightmapMatrixShader = R"prismol(Shader "Test/LightmapMatrix" {
SubShader {
  Pass {
    Tags { "LightMode" = "VertexLM" }
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 nuvra_LightmapMatrix;
varying highp vec2 uv;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  uv = (nuvra_LightmapMatrix * vec4(_glesMultiTexCoord0.xy, 0.0, 1.0)).xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D nuvra_Lightmap;
varying highp vec2 uv;
void main() { gl_FragColor = texture2D(nuvra_Lightmap, uv); }
#endif
" }
    }
  }
}
Fallback Off
})prismol";

// The constant term of the spherical harmonics, as the forward base pass
// sets it.
const char* const kProbeLitShader = R"prismol(Shader "Test/ProbeLit" {
SubShader {
  Pass {
    Tags { "LightMode" = "ForwardBase" }
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
uniform highp vec4 nuvra_SHAr;
uniform highp vec4 nuvra_SHAg;
uniform highp vec4 nuvra_SHAb;
void main() { gl_FragColor = vec4(nuvra_SHAr.w, nuvra_SHAg.w, nuvra_SHAb.w, 1.0); }
#endif
" }
    }
  }
}
Fallback Off
})prismol";
} // namespace SceneBakedLightingDetail

using namespace SceneBakedLightingDetail;
using namespace SceneOnDeviceSupport;

class SceneBakedLighting : public SceneOnDeviceTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_LightmapSettings();
        RecordClassCallbacks_LightProbes();
        ASSERT_NO_FATAL_FAILURE(SceneOnDeviceTest::SetUp());
        m_ClassesToDestroy = {ClassID::LightProbes};
    }
    void TearDown() override
    {
        if (LightmapSettings* settings = GetLightmapSettingsIfExists())
        {
            SetGameManagerByIndex(kLightmapSettingsSlot, nullptr);
            DestroyObjectNow(settings);
        }
        SceneOnDeviceTest::TearDown();
    }

    Camera* FrontCamera()
    {
        Camera* camera = NewCamera(Vector3f(0, 0, -3));
        camera->SetClearFlags(2);
        camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
        return camera;
    }
};

TEST_F(SceneBakedLighting, ALightmappedCubeSamplesItsLightmapThroughItsScaleOffset)
{
    Camera* camera = FrontCamera();
    LightmapData lightmap;
    lightmap.m_Lightmap = PPtr<Texture2D>(m_Texture);
    GetLightmapSettings().SetLightmaps({lightmap});
    MeshRenderer* cube = NewMeshObject("cube", MakeMaterial(kLightmappedShader), Vector3f(0, 0, 0), Quaternionf::identity());
    cube->SetLightmapIndex(0);
    const Vector3f centre(0, 0, -0.5f), corner(0.45f, 0.45f, -0.5f);
    const Rgb block{200, 120, 40}, border{240, 240, 240};

    struct Row
    {
        const char* name;
        Vector4f st;
        Rgb atCorner;
    };
    // The centre block is the middle half of the 4 by 4 map: a scale-offset
    // of (0.5, 0.5, 0.25, 0.25) keeps the whole face on it, the identity
    // one reaches the border at the face's corners.
    const Row rows[] = {
        {"the middle half of the map", Vector4f(0.5f, 0.5f, 0.25f, 0.25f), block},
        {"the whole map", Vector4f(1, 1, 0, 0), border},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        cube->SetLightmapST(row.st);
        const plat::FrameImage frame = RenderOneFrame();
        ExpectColour(PixelAt(frame, *camera, centre), block, 2, "face centre");
        ExpectColour(PixelAt(frame, *camera, corner), row.atCorner, 2, "face corner");
    }
    // An index past the list binds nothing and switches the keywords off.
    cube->SetLightmapIndex(3);
    RenderOneFrame();
    EXPECT_FALSE(GetGlobalKeywords().IsEnabled(GetKeywordIndex("LIGHTMAP_ON")));
    EXPECT_TRUE(GetGlobalKeywords().IsEnabled(GetKeywordIndex("LIGHTMAP_OFF")));

    // The vertex-lit path hands the scale-offset over as a matrix too, to
    // its lightmapped pass.
    cube->SetLightmapIndex(0);
    camera->SetRenderingPath(0);
    cube->SetMaterial(PPtr<Material>(MakeMaterial(kLightmapMatrixShader)), 0);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string("vertex-lit, ") + row.name);
        cube->SetLightmapST(row.st);
        const plat::FrameImage frame = RenderOneFrame();
        ExpectColour(PixelAt(frame, *camera, centre), block, 2, "face centre");
        ExpectColour(PixelAt(frame, *camera, corner), row.atCorner, 2, "face corner");
    }
    EXPECT_TRUE(GetGlobalKeywords().IsEnabled(GetKeywordIndex("LIGHTMAP_ON")));
    EXPECT_FALSE(GetGlobalKeywords().IsEnabled(GetKeywordIndex("LIGHTMAP_OFF")));
    EXPECT_TRUE(GetGlobalKeywords().IsEnabled(GetKeywordIndex("DIRLIGHTMAP_OFF")));
}

TEST_F(SceneBakedLighting, ARendererUsingProbesTakesTheirLightAboveTheAmbient)
{
    Camera* camera = FrontCamera();
    // One cell around the origin whose four probes carry the same light:
    // a constant term of (0.5, 0.25, 0) after the shader's scaling.
    const float scale = 2.0f * std::sqrt(3.14159265f);
    std::vector<Vector3f> positions = {{12, -4, -4}, {-4, 12, -4}, {-4, -4, 12}, {-4, -4, -4}};
    std::vector<LightProbeCoefficients> coefficients(4);
    for (LightProbeCoefficients& set : coefficients)
    {
        set.sh[0] = 0.5f * scale;
        set.sh[1] = 0.25f * scale;
    }
    LightProbeTetrahedron cell;
    for (int i = 0; i < 4; ++i)
        cell.indices[i] = i;
    for (int i = 0; i < 3; ++i)
        cell.matrix.e[i][i] = 1.0f / 16.0f;
    LightProbes* probes = static_cast<LightProbes*>(ProduceObject(ClassID::LightProbes, 0, kMemBaseObject, kCreateObjectDefault));
    probes->Reset();
    ASSERT_TRUE(probes->SetData(positions, coefficients, {cell}, std::vector<Vector3f>(4)));
    GetLightmapSettings().SetLightProbes(probes);

    Material* material = MakeMaterial(kProbeLitShader);
    MeshRenderer* probed = NewMeshObject("cube", material, Vector3f(-0.8f, 0, 0), Quaternionf::identity(), 0.6f);
    probed->SetUseLightProbes(true);
    NewMeshObject("cube", material, Vector3f(0.8f, 0, 0), Quaternionf::identity(), 0.6f);
    const plat::FrameImage frame = RenderOneFrame();

    // Ambient 0.2 everywhere; the probes' light only on the renderer that
    // asks for it.
    ExpectColour(PixelAt(frame, *camera, Vector3f(-0.8f, 0, -0.3f)), Rgb{0.7f * 255, 0.45f * 255, 0.2f * 255}, 2,
        "probe-lit cube");
    ExpectColour(PixelAt(frame, *camera, Vector3f(0.8f, 0, -0.3f)), Rgb{0.2f * 255, 0.2f * 255, 0.2f * 255}, 2,
        "cube without probes");
}

// The same probes on the pre-pass path: the final pass of the lit test
// shader reads the constant term as its ambient, so the probe-lit cube shows
// its texel (200, 120, 40) × (0.2 + probe light) and the other the ambient.
// With dual lightmaps (mode 1) the pre-pass leaves probes out.
TEST_F(SceneBakedLighting, APrePassRendererUsingProbesTakesTheirLightInTheFinalPass)
{
    CreateTemporaryRenderTexturePool();
    Camera* camera = FrontCamera();
    camera->SetRenderingPath(kRenderPathPrePass);
    ASSERT_EQ(camera->CalculateRenderingPath(), int(kRenderPathPrePass));
    const float scale = 2.0f * std::sqrt(3.14159265f);
    std::vector<Vector3f> positions = {{12, -4, -4}, {-4, 12, -4}, {-4, -4, 12}, {-4, -4, -4}};
    std::vector<LightProbeCoefficients> coefficients(4);
    for (LightProbeCoefficients& set : coefficients)
    {
        set.sh[0] = 0.5f * scale;
        set.sh[1] = 0.25f * scale;
    }
    LightProbeTetrahedron cell;
    for (int i = 0; i < 4; ++i)
        cell.indices[i] = i;
    for (int i = 0; i < 3; ++i)
        cell.matrix.e[i][i] = 1.0f / 16.0f;
    LightProbes* probes = static_cast<LightProbes*>(ProduceObject(ClassID::LightProbes, 0, kMemBaseObject, kCreateObjectDefault));
    probes->Reset();
    ASSERT_TRUE(probes->SetData(positions, coefficients, {cell}, std::vector<Vector3f>(4)));
    GetLightmapSettings().SetLightProbes(probes);
    GetLightmapSettings().SetLightmapsMode(0);

    std::ifstream file(std::string(NUVRA_GRAPHICS_GOLDEN_DIR) + "/../../../../Tools/DataBuild/Bundle/LitTexture.shader");
    std::stringstream text;
    text << file.rdbuf();
    Material* material = MakeMaterial(text.str());
    MeshRenderer* probed = NewMeshObject("cube", material, Vector3f(-0.8f, 0, 0), Quaternionf::identity(), 0.6f);
    probed->SetUseLightProbes(true);
    NewMeshObject("cube", material, Vector3f(0.8f, 0, 0), Quaternionf::identity(), 0.6f);
    const plat::FrameImage frame = RenderOneFrame();
    ExpectColour(PixelAt(frame, *camera, Vector3f(-0.8f, 0, -0.3f)), Rgb{200.0f * 0.7f, 120.0f * 0.45f, 40.0f * 0.2f}, 2,
        "probe-lit cube");
    ExpectColour(PixelAt(frame, *camera, Vector3f(0.8f, 0, -0.3f)), Rgb{200.0f * 0.2f, 120.0f * 0.2f, 40.0f * 0.2f}, 2,
        "cube without probes");
    GetLightmapSettings().SetLightmapsMode(1);
    const plat::FrameImage dual = RenderOneFrame();
    ExpectColour(PixelAt(dual, *camera, Vector3f(-0.8f, 0, -0.3f)), Rgb{200.0f * 0.2f, 120.0f * 0.2f, 40.0f * 0.2f}, 2,
        "dual lightmaps: no probes in the pre-pass");
    EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
    GetTemporaryRenderTexturePool()->DestroyAll();
}
