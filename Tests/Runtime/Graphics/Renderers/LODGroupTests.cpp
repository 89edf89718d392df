// LOD groups claiming renderers: level bits in the scene nodes, a renderer
// listed by two groups, disabling and enabling, and the manager record
// following the group.
#include "Runtime/Graphics/Scene/LODGroup.h"
#include "Runtime/Graphics/Scene/LODGroupManager.h"
#include "Tests/Runtime/Graphics/Renderers/RendererTestSupport.h"

void RecordClassCallbacks_LODGroup();

namespace
{
std::vector<std::string> g_Warnings;
}

class LODGroupTest : public RendererTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_LODGroup();
        ASSERT_NO_FATAL_FAILURE(RendererTest::SetUp());
        SetLogCallback(
            [](const char* message, const char*, int type) {
                if (type == kLogTypeWarning)
                    g_Warnings.push_back(message);
            },
            true);
    }

    LODGroup* NewGroup(const char* name, const std::vector<std::vector<Renderer*>>& levels)
    {
        Transform* transform = SceneBuilding::NewTransform(name, false, {ClassID::LODGroup});
        LODGroup* group = static_cast<LODGroup*>(SceneBuilding::GameObjectOf(transform).GetComponentPtrAtIndex(1));
        std::vector<LOD> lods;
        float height = 0.6f;
        for (const std::vector<Renderer*>& level : levels)
        {
            LOD lod;
            lod.screenRelativeHeight = height;
            height *= 0.5f;
            for (Renderer* renderer : level)
                lod.renderers.push_back(LODRenderer{PPtr<Renderer>(renderer)});
            lods.push_back(lod);
        }
        group->SetLODs(lods);
        SceneBuilding::GameObjectOf(transform).Activate();
        group->AwakeFromLoad(kAwakeCreatedFromCode);
        return group;
    }
};

TEST_F(LODGroupTest, RenderersCarryTheirGroupAndLevelBits)
{
    LoggingRenderer* a = NewRenderer("a");
    LoggingRenderer* b = NewRenderer("b");
    Renderer::ProcessPendingSceneRefreshes();
    LODGroup* group = NewGroup("group", {{a}, {b}, {a}});
    ASSERT_GT(group->GetLODGroupIndex(), 0);
    const SceneNode& nodeA = GetScene().GetNode(a->GetSceneHandle());
    EXPECT_EQ(nodeA.lodGroupIndex, uint32_t(group->GetLODGroupIndex()));
    EXPECT_EQ(nodeA.lodMask, 1u | 4u);
    EXPECT_EQ(GetScene().GetNode(b->GetSceneHandle()).lodMask, 2u);

    // A second group naming a keeps its hands off it, with the warning.
    LODGroup* other = NewGroup("other", {{a}});
    EXPECT_EQ(a->GetLODGroup(), group);
    ASSERT_FALSE(g_Warnings.empty());
    EXPECT_EQ(g_Warnings.back(), "Renderer 'a' is registered with more than one LODGroup ('other' and 'group').");

    // Disabled: record 0, whose mask is always empty, so they are culled.
    group->SetEnabled(false);
    EXPECT_EQ(group->GetLODGroupIndex(), 0);
    EXPECT_EQ(GetScene().GetNode(a->GetSceneHandle()).lodGroupIndex, 0u);
    EXPECT_EQ(GetScene().GetNode(a->GetSceneHandle()).lodMask, 1u | 4u);
    group->SetEnabled(true);
    EXPECT_GT(group->GetLODGroupIndex(), 0);
    EXPECT_EQ(GetLODGroupManager().GetRecord(group->GetLODGroupIndex()).group, group);
    EXPECT_EQ(GetLODGroupManager().GetRecord(other->GetLODGroupIndex()).group, other);

    // Removing the first record moves the other group's record into it.
    const int before = GetLODGroupManager().GetRecordCount();
    other->SetEnabled(false);
    EXPECT_EQ(GetLODGroupManager().GetRecordCount(), before - 1);
    EXPECT_EQ(GetLODGroupManager().GetRecord(group->GetLODGroupIndex()).group, group);
    SetLogCallback(nullptr, false);
}

// Bounds from every level's renderers in the group's own space: the point is
// the box centre, the size its largest edge over the group's scale; with no
// renderer that has bounds, the origin and 1.
TEST_F(LODGroupTest, RecalculatedBoundsCoverEveryLevelsRenderers)
{
    LoggingRenderer* a = NewRenderer("a");
    LoggingRenderer* b = NewRenderer("b");
    TransformOf(a).SetPosition(Vector3f(12, 0, 0));
    TransformOf(b).SetPosition(Vector3f(10, 3, 0));
    b->localBounds = AABB(Vector3f(0, 0, 0), Vector3f(0.5f, 1.0f, 0.5f));
    Renderer::ProcessPendingSceneRefreshes();
    LODGroup* group = NewGroup("group", {{a}, {b}});
    Transform& own = *group->GetGameObject().GetTransformComponent();
    own.SetPosition(Vector3f(10, 0, 0));
    own.SetLocalScale(Vector3f(2, 2, 2));
    group->RecalculateBounds();
    // In the group's space a spans x 0.75..1.25, b y 1..2: the box is
    // (-0.25..1.25, -0.25..2, -0.25..0.25), largest edge 2.25, over scale 2.
    const Vector3f point = group->GetLocalReferencePoint();
    EXPECT_FLOAT_EQ(point.x, 0.5f);
    EXPECT_FLOAT_EQ(point.y, 0.875f);
    EXPECT_FLOAT_EQ(point.z, 0.0f);
    EXPECT_FLOAT_EQ(group->GetSize(), 1.125f);

    LODGroup* empty = NewGroup("empty", {{}, {}});
    empty->SetSize(7.0f);
    empty->RecalculateBounds();
    EXPECT_EQ(empty->GetLocalReferencePoint(), Vector3f(0, 0, 0));
    EXPECT_FLOAT_EQ(empty->GetSize(), 1.0f);
}
