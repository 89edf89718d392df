// Projectors stored in a level: their planes are made usable on load, and
// each registers with the scene render manager at its material's queue (the
// default opaque queue moved behind the opaque objects).
#include "Runtime/Graphics/Scene/Projector.h"
#include "Tests/Runtime/Graphics/Renderers/RendererLevelFixture.h"

namespace ProjectorTestsDetail
{
using namespace RendererLevelFixture;

std::string StoredProjector(int id, const char* name, const std::string& body)
{
    return Node(id, name, 119, "Projector", body);
}

TEST_F(RendererLevel, StoredProjectorsGetUsablePlanesAndRegisterAtTheirMaterialsQueue)
{
    Start("object 50 Material\n  m_Name = \"Opaque\"\n  m_CustomRenderQueue = 2000\n\n"
          "object 51 Material\n  m_Name = \"Late\"\n  m_CustomRenderQueue = 3000\n\n" +
          StoredProjector(100, "Bare", "  m_NearClipPlane = 0\n  m_FarClipPlane = 0\n  m_FieldOfView = 0\n") +
          StoredProjector(110, "Flat", "  m_Orthographic = true\n  m_NearClipPlane = 1\n  m_FarClipPlane = 0.995\n"
                                       "  m_OrthographicSize = -1e-9\n") +
          StoredProjector(120, "Opaque", "  m_Material = &50\n") +
          StoredProjector(130, "Late", "  m_Material = &51\n"));
    Projector* bare = Find<Projector>("Bare");
    Projector* flat = Find<Projector>("Flat");
    ASSERT_NE(bare, nullptr) << console.Text();
    ASSERT_NE(flat, nullptr);
    // Perspective: near at least 0.01, far beyond near; a zero angle is kept
    // off zero.
    EXPECT_FLOAT_EQ(bare->m_NearClipPlane, 0.01f);
    EXPECT_FLOAT_EQ(bare->m_FarClipPlane, 0.02f);
    EXPECT_FLOAT_EQ(bare->m_FieldOfView, 1e-8f);
    // Orthographic planes closer than 0.01 are pushed apart on far's side.
    EXPECT_FLOAT_EQ(flat->m_FarClipPlane, 0.99f);
    EXPECT_FLOAT_EQ(flat->m_OrthographicSize, -1e-8f);

    EXPECT_EQ(bare->GetRegisteredQueue(), 2501);
    EXPECT_EQ(Find<Projector>("Opaque")->GetRegisteredQueue(), 2501);
    EXPECT_EQ(Find<Projector>("Late")->GetRegisteredQueue(), 3000);

    // Disabled, it leaves the manager; enabled again it comes back.
    bare->SetEnabled(false);
    EXPECT_EQ(bare->GetRegisteredQueue(), -1);
    bare->SetEnabled(true);
    EXPECT_EQ(bare->GetRegisteredQueue(), 2501);
}

// The texture matrix maps the projector's square onto 0..1: an orthographic
// projector at the origin looking along +z, size 2 and aspect 1.
TEST_F(RendererLevel, TheProjectorMatrixMapsItsSquareOntoTheUnitSquare)
{
    Start(StoredProjector(100, "Square", "  m_Orthographic = true\n  m_OrthographicSize = 2\n  m_NearClipPlane = 1\n"
                                         "  m_FarClipPlane = 11\n"));
    Projector* projector = Find<Projector>("Square");
    ASSERT_NE(projector, nullptr) << console.Text();
    ProjectorDrawParameters parameters;
    projector->ComputeDrawParameters(nullptr, parameters);
    const Vector3f corner = parameters.projector.MultiplyPoint3(Vector3f(-2, -2, 5));
    const Vector3f centre = parameters.projector.MultiplyPoint3(Vector3f(0, 0, 5));
    const Vector3f far = parameters.projector.MultiplyPoint3(Vector3f(2, 2, 5));
    EXPECT_NEAR(corner.x, 0.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(far.y, 1.0f, 1e-5f);
    // Distance and clip ranges go into x: 5 / 11, and (5 - 1) / 10.
    EXPECT_NEAR(parameters.distance.MultiplyPoint3(Vector3f(0, 0, 5)).x, 5.0f / 11.0f, 1e-6f);
    EXPECT_NEAR(parameters.clip.MultiplyPoint3(Vector3f(0, 0, 5)).x, 0.4f, 1e-6f);
}
} // namespace ProjectorTestsDetail
