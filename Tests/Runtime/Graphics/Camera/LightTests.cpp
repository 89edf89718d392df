// Lights and their culling without a device: the reset light, the setters'
// clamps and consistency repairs, the scene light list, which lights a
// camera keeps (main light choice, fading, off-screen lights), which touch a
// renderer, and how a renderer's lights split into main, pixel, vertex and
// spherical-harmonics lights.
#include "Runtime/Graphics/Lighting/LightCulling.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Tests/Runtime/Graphics/Camera/SceneTestSupport.h"

#include <cmath>

class LightTest : public SceneTest
{
protected:
    // The culling view of `camera` after it was set up.
    CullResults CullWith(Camera& camera)
    {
        CullResults results;
        camera.Cull(results);
        return results;
    }
};

TEST_F(LightTest, AResetLightIsAWhitePointLightWithMatchingSpotConstants)
{
    Light* light = NewLight(kLightPoint, Vector3f(0, 0, 0));
    EXPECT_EQ(light->GetType(), kLightPoint);
    EXPECT_FLOAT_EQ(light->GetRange(), 10.0f);
    EXPECT_FLOAT_EQ(light->GetSpotAngle(), 30.0f);
    // Both constants come from half the cone angle: for 30 degrees, cot 15° = 3.732 and 1 / cos
    // 15° = 1.035.
    EXPECT_NEAR(light->GetCotanHalfSpotAngle(), 3.7320508f, 1e-5f);
    EXPECT_NEAR(light->GetInvCosHalfSpotAngle(), 1.0352762f, 1e-5f);
    EXPECT_EQ(light->GetLightKeyword(), 3) << "POINT";

    // Intensity is clamped to 0..8 and the spot angle to 1..179 degrees. The angle limits keep the
    // half angle between 0.5 and 89.5 degrees, where both the cotangent and 1 / cos are finite and
    // positive.
    light->SetIntensity(-3.0f);
    EXPECT_EQ(light->GetIntensity(), 0.0f);
    light->SetIntensity(12.0f);
    EXPECT_EQ(light->GetIntensity(), 8.0f);
    light->SetSpotAngle(0.0f);
    EXPECT_EQ(light->GetSpotAngle(), 1.0f);
    light->SetSpotAngle(200.0f);
    EXPECT_EQ(light->GetSpotAngle(), 179.0f);
    // The keyword follows the type, so a type change has to refresh it without any other setter
    // being called.
    light->SetType(kLightSpot);
    EXPECT_EQ(light->GetLightKeyword(), 0) << "SPOT";
    light->SetType(kLightDirectional);
    EXPECT_EQ(light->GetLightKeyword(), 1) << "DIRECTIONAL";
}

TEST_F(LightTest, TheSceneListHoldsEnabledLightsInEnableOrder)
{
    Light* a = NewLight(kLightDirectional, Vector3f(0, 0, 0));
    Light* b = NewLight(kLightPoint, Vector3f(0, 0, 0));
    Light* c = NewLight(kLightDirectional, Vector3f(0, 0, 0));
    c->SetCullingMask(1u << 3);
    EXPECT_EQ(GetSceneLightList().GetAllLights(), (std::vector<Light*>{a, b, c}));
    // The second argument is a layer number, not a mask. Light c lights only layer 3, whose mask
    // is also the number 8, so reading the argument as a mask would wrongly add c to the result; b
    // drops out by its type.
    EXPECT_EQ(GetSceneLightList().GetLights(kLightDirectional, 8), (std::vector<Light*>{a}));
    // Switching a light off and on again moves it to the end of the list, so the order is that of
    // the latest enabling, not of creation.
    a->SetEnabled(false);
    a->SetEnabled(true);
    EXPECT_EQ(GetSceneLightList().GetAllLights(), (std::vector<Light*>{b, c, a}));
    // Deactivating the game object takes its light out of the list just as disabling the light
    // itself does.
    b->GetGameObject().Deactivate(kNormalDeactivate);
    EXPECT_EQ(GetSceneLightList().GetAllLights(), (std::vector<Light*>{c, a}));
}

TEST_F(LightTest, TheBrightestDirectionalLightLeadsAndDimOnesAreDropped)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -5));
    Light* first = NewLight(kLightDirectional, Vector3f(0, 0, 0));
    Light* equal = NewLight(kLightDirectional, Vector3f(0, 0, 0));
    Light* dim = NewLight(kLightDirectional, Vector3f(0, 0, 0));
    // Too dim to get a record at all, which is why three of the four directional lights are
    // counted below.
    dim->SetIntensity(0.005f);
    Light* unimportant = NewLight(kLightDirectional, Vector3f(0, 0, 0));
    // This makes it the brightest of the four, so a choice by brightness alone would pick it; the
    // render mode has to rule it out.
    unimportant->SetIntensity(4.0f);
    unimportant->SetRenderMode(kLightRenderNotImportant);
    CullResults results = CullWith(*camera);
    const CulledLightList& lights = results.lights;
    ASSERT_TRUE(lights.hasMainLight);
    ASSERT_EQ(lights.directionalCount, 3);
    // The main light takes record 0. On a tie the light enabled earlier stays ahead, so equal
    // lights do not swap the role.
    EXPECT_EQ(lights.lights[0].light, first) << "the first of equals";
    EXPECT_EQ(lights.lights[1].light, equal);
    EXPECT_EQ(lights.lights[2].light, unimportant) << "a record, but never the main light";
}

TEST_F(LightTest, LocalLightsFadeOutsideTheFrustumAndLandOffScreen)
{
    Camera* camera = NewCamera(Vector3f(0, 0, 0));
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    // Size 5 is half the view height, and with aspect 1 also half the width, so the view spans -5
    // to 5 on both axes.
    camera->SetAspect(1.0f);
    // Inside, and 1.5 radii beyond the right plane (x = 5), range 2.
    Light* inside = NewLight(kLightPoint, Vector3f(0, 0, 10));
    // At x = 8 the centre is 3 units past the plane. With range 2 its sphere no longer touches the
    // view, yet it keeps a record at half strength instead of vanishing at once.
    Light* outside = NewLight(kLightPoint, Vector3f(8, 0, 10));
    inside->SetRange(2.0f);
    outside->SetRange(2.0f);
    // 15 units past the plane is 7.5 radii, too far even for a faded record, so two records
    // remain.
    Light* far = NewLight(kLightPoint, Vector3f(20, 0, 10));
    far->SetRange(2.0f);
    CullResults results = CullWith(*camera);
    const CulledLightList& lights = results.lights;
    EXPECT_FALSE(lights.hasMainLight);
    ASSERT_EQ(lights.lights.size(), 2u);
    EXPECT_EQ(lights.onScreenPointCount, 1);
    EXPECT_EQ(lights.offScreenPointCount, 1);
    EXPECT_EQ(lights.lights[0].light, inside);
    EXPECT_TRUE(lights.lights[0].visibleOnScreen);
    // The rectangle is in fractions of the view: the sphere's left edge at x = -2 gives (-2 + 5) /
    // 10 = 0.3. Element 2 is the width, 4 / 10 = 0.4, not the right edge, which would be 0.7.
    EXPECT_NEAR(lights.lights[0].screenRect[0], 0.3f, 1e-4f);
    EXPECT_NEAR(lights.lights[0].screenRect[2], 0.4f, 1e-4f);
    EXPECT_EQ(lights.lights[1].light, outside);
    EXPECT_TRUE(lights.lights[1].offScreen);
    EXPECT_NEAR(lights.lights[1].fade, 0.5f, 1e-5f);
}

TEST_F(LightTest, RenderersGetTheLightsThatReachThem)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -5));
    NewLight(kLightDirectional, Vector3f(0, 0, 0));
    // Range 1.2 from x = 1.5 reaches in to x = 0.3, while the next light stops at x = 2, short of
    // the box.
    Light* near = NewLight(kLightPoint, Vector3f(1.5f, 0, 0));
    near->SetRange(1.2f);
    Light* away = NewLight(kLightPoint, Vector3f(3, 0, 0));
    away->SetRange(1.0f);
    // Both spots keep the same orientation, along +z. This one starts at z = -3 and shines over
    // the origin; the other starts at z = 3 and shines further away from it.
    Light* spot = NewLight(kLightSpot, Vector3f(0, 0, -3));
    spot->SetRange(5.0f);
    Light* spotAway = NewLight(kLightSpot, Vector3f(0, 0, 3));
    spotAway->SetRange(5.0f);
    // It sits right at the origin, so only its culling mask can keep it off the renderer.
    Light* otherLayer = NewLight(kLightPoint, Vector3f(0, 0, 0));
    otherLayer->SetCullingMask(1u << 9);
    LoggingRenderer* renderer = NewRenderer("box");
    renderer->SetMaterialCount(1);
    Renderer::ProcessPendingSceneRefreshes();
    CullResults results = CullWith(*camera);
    ASSERT_EQ(results.visibleNodes.size(), 1u);
    int count = 0;
    // The node stores indices into the camera's light records, not lights, so they are meaningful
    // only together with the same CullResults.
    const int* indices = results.NodeLights(0, count);
    std::vector<Light*> touching;
    for (int i = 0; i < count; ++i)
        touching.push_back(results.lights.lights[size_t(indices[i])].light);
    ASSERT_EQ(touching.size(), 3u);
    EXPECT_EQ(touching[0]->GetType(), kLightDirectional);
    // The spot comes before the point light although it was created later: the indices follow the
    // culled records, not the order of creation.
    EXPECT_EQ(touching[1], spot) << "the spot cone from behind reaches the box, the one facing away does not";
    EXPECT_EQ(touching[2], near);
}

namespace
{
// Point lights at the origin whose importances come out as given (auto
// mode, so importance = brightness × attenuation).
struct ImportanceCase
{
    std::vector<float> importances;
    // How many lights may be drawn per pixel; the importances above are listed from strongest to
    // weakest.
    int budget;
    int pixelLights;
    // Includes the quota light when it is counted a second time as a vertex light.
    int vertexLights;
    // Strength of the last light within the budget; 1 when no weaker light is waiting behind it or
    // when there is no pixel light.
    float pixelFade;
};
}

TEST_F(LightTest, PixelLightsFillTheBudgetAndTheQuotaLightFades)
{
    // In the first row 9 and 5 are pixel lights, and the vertex lights are 5 again and 4.9. The
    // fade is 0.1 / 4.101, about 0.024: the closer the quota light is to the next one, the weaker
    // it is drawn per pixel, so a swap of the two hardly shows. In the last row 6, 5, 4 and 3 are
    // vertex lights and 2 and 1 go into the harmonics.
    const ImportanceCase cases[] = {
        // The anchor: 9, 5, 4.9 with budget 2: the second fills the quota.
        {{9.0f, 5.0f, 4.9f}, 2, 2, 2, (5.0f - 4.9f) / (9.0f - 4.9f + 0.001f)},
        {{9.0f, 5.0f}, 2, 2, 0, 1.0f},
        {{3.0f, 2.0f, 1.0f}, 0, 0, 3, 1.0f},
        // Beyond four vertex lights the rest goes into the harmonics.
        {{6.0f, 5.0f, 4.0f, 3.0f, 2.0f, 1.0f}, 0, 0, 4, 1.0f},
    };
    for (const ImportanceCase& c : cases)
    {
        CulledLightList list;
        for (float importance : c.importances)
        {
            Light* light = NewLight(kLightPoint, Vector3f(0, 0, 0));
            // Intensity stops at 8, so an importance of 9 cannot be set directly. Dividing by 8
            // and using a colour of 8 gives 9 / 8 × 8 = 9.
            light->SetIntensity(importance / 8.0f);
            light->SetColor(Vector4f(8, 8, 8, 1));
            CulledLight record;
            record.light = light;
            record.type = kLightPoint;
            record.cullingMask = ~0u;
            list.lights.push_back(record);
        }
        std::vector<int> indices;
        for (size_t i = 0; i < list.lights.size(); ++i)
            indices.push_back(int(i));
        VisibleNode node;
        node.localAABB.extent = Vector3f(0.5f, 0.5f, 0.5f);
        ForwardLightRequest request;
        request.node = &node;
        request.pixelLightBudget = c.budget;
        request.ambient[0] = 0.5f;
        ForwardLightBuffer buffer;
        AssignForwardLights(buffer, list, indices.data(), int(indices.size()), request);
        ASSERT_EQ(buffer.blocks.size(), 1u);
        const ObjectLightBlock& block = buffer.blocks[0];
        EXPECT_EQ(block.pixelLightCount, c.pixelLights) << c.importances.size();
        EXPECT_EQ(block.vertexLightCount, c.vertexLights) << c.importances.size();
        EXPECT_NEAR(block.pixelFade, c.pixelFade, 1e-5f) << c.importances.size();
        EXPECT_EQ(block.mainLight, nullptr);
        // A block's lights lie in one run, pixel lights first and vertex lights after them. With
        // two pixel lights, entry 1 is the quota light and entry 2 the first vertex light.
        if (c.budget == 2 && c.importances.size() == 3)
        {
            EXPECT_EQ(buffer.LightsOf(block)[2], buffer.LightsOf(block)[1]) << "the quota light is also the first vertex light";
        }
        if (c.importances.size() == 6)
        {
            // 3.5449078 is 2√π, the inverse of the constant harmonics function, so an ambient of
            // 0.5 is stored as about 1.772. The extra 0.1 asks for a clear contribution from the
            // two weakest lights.
            EXPECT_GT(block.sh[0], 0.5f * 3.5449078f + 0.1f) << "lights past four vertex lights add to the harmonics";
        }
        else
        {
            EXPECT_NEAR(block.sh[0], 0.5f * 3.5449078f, 1e-5f) << "coefficient 0 holds the ambient";
        }
    }
}

TEST_F(LightTest, VertexOnlyObjectsTakeAtMostTheDeviceLights)
{
    CulledLightList list;
    for (int i = 0; i < 6; ++i)
    {
        CulledLight record;
        record.light = NewLight(kLightPoint, Vector3f(float(i), 0, 0));
        record.type = kLightPoint;
        // Only the last and farthest light is marked off-screen, so the four device slots can be
        // filled from the other five.
        record.offScreen = i == 5;
        list.lights.push_back(record);
    }
    const int indices[6] = {0, 1, 2, 3, 4, 5};
    VisibleNode node;
    ForwardLightRequest request;
    request.node = &node;
    request.vertexOnly = true;
    request.maxDeviceLights = 4;
    ForwardLightBuffer buffer;
    AssignForwardLights(buffer, list, indices, 6, request);
    EXPECT_EQ(buffer.blocks[0].vertexLightCount, 4);
    EXPECT_EQ(buffer.LightsOf(buffer.blocks[0])[0], &list.lights[0]) << "the nearest light matters most";
    std::vector<const CulledLight*> vertexLit;
    int count = 0;
    // The limit of 8 is above the six lights, so a lower count could come only from a light being
    // filtered out.
    AssignVertexLitLights(vertexLit, count, list, indices, 6, node, 8);
    EXPECT_EQ(count, 6) << "the vertex-lit path also takes off-screen lights";
}

TEST_F(LightTest, ImportantLightsPassTheBudgetAndLightmappedRenderersDropTheRest)
{
    CulledLightList list;
    const int modes[4] = {kLightRenderImportant, kLightRenderImportant, kLightRenderAuto, kLightRenderNotImportant};
    for (int i = 0; i < 4; ++i)
    {
        CulledLight record;
        record.light = NewLight(kLightPoint, Vector3f(float(i), 0, 0));
        record.type = kLightPoint;
        record.cullingMask = ~0u;
        record.renderMode = modes[i];
        list.lights.push_back(record);
    }
    const int indices[4] = {0, 1, 2, 3};
    VisibleNode node;
    ForwardLightRequest request;
    request.node = &node;
    // The two important lights already exceed this budget of 1, so the auto light finds no pixel
    // slot left.
    request.pixelLightBudget = 1;
    ForwardLightBuffer buffer;
    AssignForwardLights(buffer, list, indices, 4, request);
    EXPECT_EQ(buffer.blocks[0].pixelLightCount, 2) << "both important lights, whatever the budget";
    EXPECT_EQ(buffer.blocks[0].vertexLightCount, 2) << "the auto light past the budget and the unimportant one";

    request.lightmapped = true;
    // Each call appends a block to the same buffer, so the results of the three calls are read
    // from blocks 0, 1 and 2.
    AssignForwardLights(buffer, list, indices, 4, request);
    EXPECT_EQ(buffer.blocks[1].pixelLightCount, 2);
    EXPECT_EQ(buffer.blocks[1].vertexLightCount, 0) << "a lightmapped renderer takes no vertex lights";
    EXPECT_EQ(buffer.blocks[1].sh[3], 0.0f) << "nor harmonics from real-time lights";

    // Without additive passes nothing is a pixel light.
    request.lightmapped = false;
    // This outranks even the important mode: all four lights become vertex lights, including the
    // two that passed the budget before.
    request.noPixelLights = true;
    AssignForwardLights(buffer, list, indices, 4, request);
    EXPECT_EQ(buffer.blocks[2].pixelLightCount, 0);
    EXPECT_EQ(buffer.blocks[2].vertexLightCount, 4);
}

TEST_F(LightTest, InLinearSpaceTheFinalColourIsLinearisedButAlphaIsNot)
{
    Light* light = NewLight(kLightDirectional, Vector3f(0, 0, 0));
    // The colour space is global state, so it is put back to 0 below for the tests that follow.
    SetActiveColorSpace(1);
    light->SetColor(Vector4f(0.5f, 1.0f, 0.02f, 0.5f));
    light->SetIntensity(2.0f);
    const Vector4f& c = light->GetFinalColor();
    // The curve is applied to the colour first and the intensity after it: 0.5 becomes 0.214, then
    // 0.428. Scaling first would give 1.0.
    EXPECT_NEAR(c.x, 2.0f * std::pow(0.555f / 1.055f, 2.4f), 1e-5f) << "about 0.214 before the intensity";
    EXPECT_NEAR(c.y, 2.0f, 1e-6f);
    // 0.02 lies on the straight part of the sRGB curve near black, which is a division by 12.92
    // instead of the power.
    EXPECT_NEAR(c.z, 2.0f * 0.02f / 12.92f, 1e-7f);
    EXPECT_FLOAT_EQ(c.w, 1.0f) << "alpha is not converted, only scaled";
    SetActiveColorSpace(0);
    // Set again after the switch, so that the colour read next is worked out in gamma space: plain
    // 0.5 × 2 = 1.
    light->SetColor(Vector4f(0.5f, 1.0f, 0.02f, 0.5f));
    EXPECT_FLOAT_EQ(light->GetFinalColor().x, 1.0f);
}
