// The terrain collider in the physics scene: its height-field shape at the
// game object's position (rotation ignored), made again for other data but
// not for the same, dropped only by the exact "data destroyed" message, and
// the static tree capsules sized from the prefab's capsule collider; and the
// tree component handing its mesh renderer the wind; the physic material
// split into the shape's high bits and the samples' low 7.
#include "Tests/Runtime/Terrain/TerrainTestSupport.h"

#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Terrain/TerrainCollider.h"
#include "Runtime/Terrain/Tree.h"

#include "PlatformKit/Physics/PhysicsKit.h"
#include "PlatformKit/Physics/PhysicsKitHeightField.h"

#include <gtest/gtest.h>

namespace TerrainColliderTests
{
using namespace TerrainTestSupport;

class TerrainColliderTest : public TerrainPlayerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TerrainPlayerTest::SetUp());
        Start("", m_Console);
        m_Data = MakeTerrainData("Ground");
        ASSERT_NE(m_Data, nullptr);
        m_Data->GetHeightmap().SetSize(Vector3f(32, 10, 32));
        m_Object = &CreateGameObject("Terrain", "Transform", "TerrainCollider", nullptr);
        m_Collider = m_Object->QueryComponent<TerrainCollider>();
        ASSERT_NE(m_Collider, nullptr);
    }
    void TearDown() override
    {
        DestroyObjectNow(m_Object);
        for (GameObject* prefab : m_Prefabs)
            DestroyObjectNow(prefab);
        DestroyObjectNow(m_Data);
        TerrainPlayerTest::TearDown();
    }

    // A prefab whose capsule collider is radius 0.5 and height 4, centre
    // (0, 2, 0), on layer 9; its own shape is kept out of the scene.
    GameObject& CapsulePrefab()
    {
        GameObject& prefab = CreateGameObject("Tree", "Transform", "CapsuleCollider", nullptr);
        CapsuleCollider* capsule = prefab.QueryComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(4.0f);
        capsule->SetCenter(Vector3f(0, 2, 0));
        capsule->DestroyShape();
        prefab.SetLayer(9);
        m_Prefabs.push_back(&prefab);
        return prefab;
    }

    LogCapture m_Console;
    TerrainData* m_Data = nullptr;
    GameObject* m_Object = nullptr;
    TerrainCollider* m_Collider = nullptr;
    std::vector<GameObject*> m_Prefabs;
};

TEST_F(TerrainColliderTest, TheShapeStandsAtThePositionAndFollowsTheData)
{
    ASSERT_NE(GetPhysicsScene(), nullptr);
    EXPECT_EQ(m_Collider->GetShape(), nullptr);
    m_Collider->SetTerrainData(PPtr<TerrainData>(m_Data));
    NxShape* shape = m_Collider->GetShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getType(), NX_SHAPE_HEIGHTFIELD);
    EXPECT_NEAR(shape->getRowScale(), 1.0f, 1e-6f);
    EXPECT_NEAR(shape->getHeightScale(), 10.0f / 32766.0f, 1e-9f);
    EXPECT_EQ(shape->getHoleMaterial(), 1);
    // The same data again keeps the shape.
    m_Collider->SetTerrainData(PPtr<TerrainData>(m_Data));
    EXPECT_EQ(m_Collider->GetShape(), shape);

    // Moving moves the shape; turning and scaling leave it upright at the position.
    Transform& transform = *m_Object->GetTransformComponent();
    transform.SetPosition(Vector3f(5, 1, -3));
    transform.SetRotation(Quaternionf(0, 0.38268343f, 0, 0.92387953f));
    transform.SetLocalScale(Vector3f(2, 2, 2));
    const NxMat34 pose = m_Collider->GetShape()->getGlobalPose();
    EXPECT_NEAR(pose.t.x, 5, 1e-5f);
    EXPECT_NEAR(pose.t.y, 1, 1e-5f);
    EXPECT_NEAR(pose.t.z, -3, 1e-5f);
    EXPECT_NEAR(pose.M.m[0][0], 1, 1e-6f);
    EXPECT_NEAR(pose.M.m[2][2], 1, 1e-6f);

    // Raised heights reach the scene through the re-made shape.
    const float one = 1.0f;
    m_Data->GetHeightmap().SetHeights(16, 16, 1, 1, &one, false);
    NxRaycastHit hit;
    NxShape* found = GetPhysicsScene()->raycastClosestShape(
        NxRay { NxVec3 { 5 + 16, 50, -3 + 16 }, NxVec3 { 0, -1, 0 } }, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, 100.0f);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->userData, m_Collider);
    EXPECT_NEAR(hit.worldImpact.y, 11.0f, 1e-3f);

    // Only "data destroyed" exactly takes the shape away.
    MessageData message;
    message.SetInt(kTerrainDataDestroyed | kTerrainHeightsChanged);
    m_Object->SendMessageAny(kOnTerrainChanged, message);
    EXPECT_NE(m_Collider->GetShape(), nullptr);
    message.SetInt(kTerrainDataDestroyed);
    m_Object->SendMessageAny(kOnTerrainChanged, message);
    EXPECT_EQ(m_Collider->GetShape(), nullptr);

    // Other data makes the shape at once.
    TerrainData* other = MakeTerrainData("Other");
    m_Collider->SetTerrainData(PPtr<TerrainData>(other));
    EXPECT_NE(m_Collider->GetShape(), nullptr);
    m_Collider->SetTerrainData(PPtr<TerrainData>(m_Data));
    DestroyObjectNow(other);
}

struct TreeCapsuleRow
{
    const char* name;
    float widthScale, heightScale;
    float radius, height;
};

TEST_F(TerrainColliderTest, TreesWithCapsulePrefabsGetStaticCapsules)
{
    GameObject& capsulePrefab = CapsulePrefab();
    GameObject& plain = CreateGameObject("Bush", "Transform", nullptr);
    m_Prefabs.push_back(&plain);
    TreeDatabase& trees = m_Data->GetTreeDatabase();
    trees.GetTreePrototypes().resize(2);
    trees.GetTreePrototypes()[0].prefab = PPtr<GameObject>(&capsulePrefab);
    trees.GetTreePrototypes()[1].prefab = PPtr<GameObject>(&plain);
    const TreeCapsuleRow rows[] = {
        { "scaled", 2, 3, 1, 10 },
        { "unscaled", 1, 1, 0.5f, 3 },
        { "squat", 1, 0.2f, 0.5f, 0.00001f },
    };
    for (const TreeCapsuleRow& row : rows)
    {
        TreeInstance tree;
        tree.position = Vector3f(0.5f, 0.25f, 0.25f);
        tree.widthScale = row.widthScale;
        tree.heightScale = row.heightScale;
        tree.index = 0;
        trees.GetInstances().push_back(tree);
    }
    TreeInstance bush;
    bush.index = 1;
    bush.widthScale = bush.heightScale = 1;
    trees.GetInstances().push_back(bush);
    m_Object->GetTransformComponent()->SetPosition(Vector3f(100, 0, 0));

    m_Collider->SetTerrainData(PPtr<TerrainData>(m_Data));
    const std::vector<NxShape*>& shapes = m_Collider->GetTreeShapes();
    ASSERT_EQ(shapes.size(), 3u) << "the bush has no capsule";
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(shapes[i]->getType(), NX_SHAPE_CAPSULE);
        EXPECT_NEAR(shapes[i]->getRadius(), rows[i].radius, 1e-6f);
        EXPECT_NEAR(shapes[i]->getHeight(), rows[i].height, 1e-6f);
        EXPECT_EQ(shapes[i]->getGroup(), 9);
        EXPECT_FALSE(shapes[i]->getActor().isDynamic());
        // Normalised position on the 32 x 10 x 32 terrain at x = 100, plus
        // the centre scaled by the tree.
        const NxVec3 at = shapes[i]->getGlobalPose().t;
        EXPECT_NEAR(at.x, 116, 1e-4f);
        EXPECT_NEAR(at.y, 2.5f + 2 * rows[i].heightScale, 1e-4f);
        EXPECT_NEAR(at.z, 8, 1e-4f);
    }
    // They go with the shape, and come back with it.
    m_Collider->DestroyShape();
    EXPECT_TRUE(m_Collider->GetTreeShapes().empty());
    m_Collider->Create(nullptr);
    EXPECT_EQ(m_Collider->GetTreeShapes().size(), 3u);
    // Without tree colliders there are none.
    m_Collider->SetCreateTreeColliders(false);
    m_Collider->Create(nullptr);
    EXPECT_TRUE(m_Collider->GetTreeShapes().empty());
    EXPECT_NE(m_Collider->GetShape(), nullptr);
}
}

namespace TerrainColliderTests
{
// A tree prefab's mesh renderer gets the wind before it is drawn: zero
// without wind zones, and nothing for a game object without a mesh renderer.
TEST_F(TerrainColliderTest, TreesHandTheirMeshRendererTheWind)
{
    GameObject& tree = CreateGameObject("Tree", "Transform", "MeshRenderer", "Tree", nullptr);
    m_Prefabs.push_back(&tree);
    MeshRenderer* renderer = tree.QueryComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(tree.QueryComponent<Tree>(), nullptr);
    EXPECT_NE(tree.GetSupportedMessages() & kHasOnWillRenderObject, 0u);
    MessageData none;
    tree.SendMessageAny(kOnWillRenderObject, none);
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    const float* wind = block.Find(FastPropertyName::Intern("_Wind"), 1, 4);
    ASSERT_NE(wind, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(wind[i], 0.0f) << i;

    GameObject& bare = CreateGameObject("Bare tree", "Transform", "Tree", nullptr);
    m_Prefabs.push_back(&bare);
    bare.SendMessageAny(kOnWillRenderObject, none);
}
}

namespace TerrainColliderTests
{
// The terrain's physic material splits across the shape and its samples:
// the bits above the samples' 7 go to the shape, the low 7 to every sample.
TEST_F(TerrainColliderTest, TheMaterialIndexSplitsIntoHighBitsAndSampleMaterials)
{
    std::vector<PhysicMaterial*> materials;
    PhysicMaterial* five = nullptr;
    PhysicMaterial* hundredThirty = nullptr;
    while (hundredThirty == nullptr && materials.size() < 200)
    {
        PhysicMaterial* material =
            static_cast<PhysicMaterial*>(ProduceObject(PhysicMaterial::kClassID, 0, kMemBaseObject, kCreateObjectDefault));
        ASSERT_NE(material, nullptr);
        material->Reset();
        material->AwakeFromLoad(kAwakeCreatedFromCode);
        materials.push_back(material);
        if (material->GetMaterialIndex() == 5)
            five = material;
        if (material->GetMaterialIndex() == 130)
            hundredThirty = material;
    }
    ASSERT_NE(five, nullptr);
    ASSERT_NE(hundredThirty, nullptr);
    m_Collider->SetTerrainData(PPtr<TerrainData>(m_Data));
    struct Row
    {
        PhysicMaterial* material;
        int highBits;
        uint32_t sampleMaterial;
    };
    for (const Row& row : { Row { five, 0, 5 }, Row { hundredThirty, 128, 2 } })
    {
        SCOPED_TRACE(row.material->GetMaterialIndex());
        m_Data->GetHeightmap().SetPhysicMaterial(PPtr<PhysicMaterial>(row.material));
        NxShape* shape = m_Collider->GetShape();
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->getMaterialIndexHighBits(), row.highBits);
        const NxHeightField* field = shape->getHeightField();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ((field->getSample(3, 4) >> 16) & 0x7f, row.sampleMaterial);
        EXPECT_EQ((field->getSample(3, 4) >> 24) & 0x7f, row.sampleMaterial);
    }
    m_Data->GetHeightmap().SetPhysicMaterial(PPtr<PhysicMaterial>());
    for (PhysicMaterial* material : materials)
        DestroyObjectNow(material);
}
}
