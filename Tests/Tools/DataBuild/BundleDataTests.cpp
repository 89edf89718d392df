// The bundle's own data descriptions, built with the engine's classes as the
// player registers them and opened again by the engine's reader, so that a
// change to a class's stored form that breaks a description shows here.
#include <gtest/gtest.h>

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Player/Player.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace BundleDataTests
{
class BundleDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeRuntimeStatics();
        RegisterAllClasses();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        const char* source = std::getenv("NUVRA_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "run through ctest, which sets NUVRA_SOURCE_DIR";
        m_Descriptions = std::string(source) + "/Tools/DataBuild/Bundle/";
        m_Out = ::testing::TempDir() + "bundle-" + std::to_string(getpid());
    }
    void TearDown() override
    {
        std::remove(m_Out.c_str());
        CallCleanupClassCallbacks();
        CleanupRuntimeStatics();
    }

    // Builds the named description and opens the result.
    bool BuildAndOpen(const char* name, SerializedFile& file)
    {
        if (!BuildDataFile(m_Descriptions + name + ".txt", m_Out))
            return false;
        ResourceImage* images[SerializedFile::kResourceImageCount] = {};
        return file.InitializeRead(m_Out, images, SerializedFile::kFileBlockSize, 2, 0, 0);
    }

    std::string m_Descriptions;
    std::string m_Out;
};

TEST_F(BundleDataTest, MainDataHoldsTheGlobalManagersAndTheFirstScene)
{
    SerializedFile file;
    ASSERT_TRUE(BuildAndOpen("mainData", file));
    const int expectedClasses[] = {ClassID::TimeManager, ClassID::DelayedCallManager, ClassID::GameObject,
        ClassID::Transform, ClassID::GameObject, ClassID::Transform};
    ASSERT_EQ(file.GetObjectTable().size(), std::size(expectedClasses));
    for (size_t i = 0; i < std::size(expectedClasses); ++i)
    {
        const ObjectTableEntry& entry = file.GetObjectTable()[i];
        EXPECT_EQ(entry.pathID, static_cast<int>(i + 1));
        EXPECT_EQ(entry.classID, expectedClasses[i]);
    }

    // Every object reads back with exactly its stored bytes.
    for (int pathID : {1, 2, 3, 4, 5, 6})
    {
        Object* slot = nullptr;
        EXPECT_TRUE(file.ReadObject(pathID, 100 + 2 * pathID, kCreateObjectDefault, true, slot)) << pathID;
        ASSERT_NE(slot, nullptr);
        if (pathID == 5)
            EXPECT_STREQ(slot->GetName(), "Child");
        if (pathID == 6)
            EXPECT_EQ(static_cast<Transform*>(slot)->GetLocalPosition().y, 1.0f);
        DestroyObjectLocked(slot);
    }
}

TEST_F(BundleDataTest, SharedAssetsOfTheFirstSceneOpen)
{
    SerializedFile file;
    ASSERT_TRUE(BuildAndOpen("sharedassets0.assets", file));
    EXPECT_TRUE(file.GetObjectTable().empty());
}
}
