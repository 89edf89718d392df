// A render texture in a whole frame: an off-screen camera draws a red quad
// over a blue clear into it, then the screen camera draws a quad that
// samples it; the frame is compared with its golden and probed per quadrant,
// which also pins that the texture is not upside down.
#include "Runtime/Graphics/Textures/RenderTexture.h"

#include "Tests/Runtime/Graphics/Camera/SceneOnDeviceSupport.h"

namespace RenderTextureSceneTestsDetail
{
const char* const kUnlitTextureShader = R"prismol(Shader "Test/UnlitTexture" {
Properties { _MainTex ("Base", 2D) = "white" {} }
SubShader {
  Pass {
    Cull Off
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; xlv_TEXCOORD0 = _glesMultiTexCoord0.xy; }
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() { gl_FragColor = texture2D(_MainTex, xlv_TEXCOORD0); }
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
})prismol";
} // namespace RenderTextureSceneTestsDetail
using namespace RenderTextureSceneTestsDetail;
using SceneOnDeviceSupport::Rgb;

class RenderTextureInScene : public SceneOnDeviceTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_RenderTexture();
        ASSERT_NO_FATAL_FAILURE(SceneOnDeviceTest::SetUp());
        m_ClassesToDestroy.push_back(ClassID::RenderTexture);
    }
    void TearDown() override
    {
        RenderTexture::SetActive(nullptr);
        SceneOnDeviceTest::TearDown();
    }
    // Orthographic, one unit across, clearing to opaque blue.
    Camera* NewOrthoCamera(const Vector3f& position)
    {
        Camera* camera = NewCamera(position);
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(0.5f);
        camera->SetClearFlags(2);
        camera->SetBackgroundColor(StoredColor{0, 0, 1, 1});
        return camera;
    }
};

TEST_F(RenderTextureInScene, ATextureDrawnIntoByOneCameraIsSampledOnAQuadByAnother)
{
    RenderTexture* target =
        static_cast<RenderTexture*>(ProduceObject(ClassID::RenderTexture, 0, kMemBaseObject, kCreateObjectDefault));
    target->SetWidth(32);
    target->SetHeight(32);
    target->AwakeFromLoad(kAwakeCreatedFromCode);

    // Off screen, far to the side: a red quad over the top left quarter.
    Camera* offscreen = NewOrthoCamera(Vector3f(100, 0, -3));
    offscreen->SetTargetTexture(target);
    Material* red = Material::CreateFromShaderText(SceneOnDeviceSupport::kTransparentShader, 0);
    const float redColour[4] = {1, 0, 0, 1};
    red->SetColor(FastPropertyName::Intern("_Color"), redColour);
    NewMeshObject("quad", red, Vector3f(99.75f, 0.25f, 0), Quaternionf::identity(), 0.5f);

    // On screen: the texture on a quad filling the view.
    Camera* screen = NewOrthoCamera(Vector3f(0, 0, -3));
    Material* sampling = Material::CreateFromShaderText(kUnlitTextureShader, 0);
    sampling->SetTexture(FastPropertyName::Intern("_MainTex"), target);
    NewMeshObject("quad", sampling, Vector3f(0, 0, 0), Quaternionf::identity());

    EXPECT_TRUE(offscreen->HasTargetTexture());
    EXPECT_FALSE(screen->HasTargetTexture());
    const plat::FrameImage frame = RenderOneFrame();
    EXPECT_TRUE(target->IsCreated());
    ExpectColour(PixelAt(frame, *screen, Vector3f(-0.25f, 0.25f, 0)), Rgb{255, 0, 0}, 0, "top left");
    ExpectColour(PixelAt(frame, *screen, Vector3f(0.25f, 0.25f, 0)), Rgb{0, 0, 255}, 0, "top right");
    ExpectColour(PixelAt(frame, *screen, Vector3f(-0.25f, -0.25f, 0)), Rgb{0, 0, 255}, 0, "bottom left");
    EXPECT_TRUE(GLTest::MatchesGolden(frame, "render-texture-on-quad", 1));
}
