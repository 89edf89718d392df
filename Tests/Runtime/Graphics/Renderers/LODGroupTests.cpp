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
        RendererTest::SetUp();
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
