// The field-name conversion registry: key order and uniqueness, owned copies,
// the global registry's life through the runtime initialisation table, and the
// engine's own renamings.
#include <gtest/gtest.h>

#include "Runtime/Player/Player.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"

#include <string>
#include <vector>

namespace FieldNameConversionsTests
{
// Copies the set in iteration order into strings, so a comparison with a vector checks text and
// order at once. A missing key gives an empty vector rather than a failure.
std::vector<std::string> OldNames(const FieldNameConversionRegistry& registry, const char* className, const char* newName)
{
    std::vector<std::string> names;
    if (const FieldNameSet* set = registry.Find(className, newName))
        names.assign(set->begin(), set->end());
    return names;
}

TEST(FieldNameConversionRegistryTest, SameRenamingTwiceLeavesOneEntry)
{
    FieldNameConversionRegistry registry(false);
    FieldNameConversionRegistry::Add(registry, "Camera", "is ortho graphic", "orthographic");
    // A second pointer to equal text is still the same name.
    std::string sameText = "is ortho graphic";
    // The string's buffer has another address than the literal above, so a set that compared
    // pointers would end up holding two old names.
    FieldNameConversionRegistry::Add(registry, "Camera", sameText.c_str(), "orthographic");

    // This counts keys, a class with a new name, and would be 1 even if the old name were held
    // twice. The next check looks inside the set for that.
    EXPECT_EQ(registry.GetConversions().size(), 1u);
    EXPECT_EQ(OldNames(registry, "Camera", "orthographic"), std::vector<std::string> { "is ortho graphic" });
}

TEST(FieldNameConversionRegistryTest, KeysArePerClassAndOrderedByClassThenNewName)
{
    FieldNameConversionRegistry registry(false);
    // The rows go in unsorted, and two classes share both "m_LodMesh" and "m_Mesh", so neither
    // insertion order nor a key made of the new name alone could give the expected list.
    FieldNameConversionRegistry::Add(registry, "SkinnedMeshRenderer", "m_LodMesh", "m_Mesh");
    FieldNameConversionRegistry::Add(registry, "MeshFilter", "m_LodMesh", "m_Mesh");
    FieldNameConversionRegistry::Add(registry, "SkinnedMeshRenderer", "m_Animation", "m_DisableAnimationWhenOffscreen");
    FieldNameConversionRegistry::Add(registry, "StateConstant", "m_ID", "m_PathID");
    FieldNameConversionRegistry::Add(registry, "Animation", "m_PlayFixedFrameRate", "m_AnimatePhysics");
    FieldNameConversionRegistry::Add(registry, "Animation", "m_AnimateIfVisible", "m_AnimateOnlyIfVisible");

    std::vector<std::string> keys;
    for (const auto& entry : registry.GetConversions())
        keys.push_back(std::string(entry.first.className) + "." + entry.first.newName);
    // Within Animation, "m_AnimateOnlyIfVisible" comes first although it was added last, because
    // 'O' sorts before 'P'.
    EXPECT_EQ(keys, (std::vector<std::string> {
        "Animation.m_AnimateOnlyIfVisible", "Animation.m_AnimatePhysics", "MeshFilter.m_Mesh",
        "SkinnedMeshRenderer.m_DisableAnimationWhenOffscreen", "SkinnedMeshRenderer.m_Mesh", "StateConstant.m_PathID" }));

    // "m_PathID" is also the reference field's name, but only StateConstant
    // knows it as a renaming.
    EXPECT_EQ(registry.Find("PPtr<Object>", "m_PathID"), nullptr);
    // Look-ups go from the new name to the old ones, so an old name is not a key even for the
    // class that registered it.
    EXPECT_EQ(registry.Find("SkinnedMeshRenderer", "m_LodMesh"), nullptr);
}

TEST(FieldNameConversionRegistryTest, OldNamesOfOneKeyAreSortedAndUnique)
{
    FieldNameConversionRegistry registry(false);
    FieldNameConversionRegistry::Add(registry, "Thing", "m_Zed", "m_Value");
    FieldNameConversionRegistry::Add(registry, "Thing", "m_Alpha", "m_Value");
    // The repeated "m_Zed" follows a different name, so the duplicate is not simply the latest
    // entry. Three adds leave two names.
    FieldNameConversionRegistry::Add(registry, "Thing", "m_Zed", "m_Value");
    EXPECT_EQ(OldNames(registry, "Thing", "m_Value"), (std::vector<std::string> { "m_Alpha", "m_Zed" }));
}

TEST(FieldNameConversionRegistryTest, OwningRegistryKeepsItsOwnCopies)
{
    FieldNameConversionRegistry registry(true);
    {
        std::string className = "Projector";
        std::string oldName = "m_IsOrthoGraphic";
        std::string newName = "m_Orthographic";
        FieldNameConversionRegistry::Add(registry, className.c_str(), oldName.c_str(), newName.c_str());
        const FieldNameSet* set = registry.Find("Projector", "m_Orthographic");
        ASSERT_NE(set, nullptr);
        // Both sides are character pointers, so this compares addresses: the text is equal, but
        // the stored name must lie in another buffer.
        EXPECT_NE(*set->begin(), oldName.c_str());
        // The caller's strings are overwritten and freed here.
        className.assign(className.size(), 'x');
        // The length stays the same, so the text is replaced inside the existing buffer. Freed
        // memory might still show the old name, whereas a pointer kept by mistake would now see
        // only x's.
        oldName.assign(oldName.size(), 'x');
        newName.assign(newName.size(), 'x');
    }
    // Finding the entry by literals proves the class name and the new name were copied too, since
    // both are needed to match the key.
    EXPECT_EQ(OldNames(registry, "Projector", "m_Orthographic"), std::vector<std::string> { "m_IsOrthoGraphic" });
}

TEST(FieldNameConversionRegistryTest, NullNamesAreRefused)
{
    FieldNameConversionRegistry registry(false);
    // The class and new name are valid here, so an Add that created the key before checking the
    // old name would leave an entry with an empty set and fail the check below.
    FieldNameConversionRegistry::Add(registry, "Camera", nullptr, "orthographic");
    FieldNameConversionRegistry::Add(registry, nullptr, "a", "b");
    EXPECT_TRUE(registry.GetConversions().empty());
}

TEST(FieldNameConversionGlobalTest, RegistryLivesWithTheRuntimeStatics)
{
    InitializeRuntimeStatics();
    ASSERT_NE(GetFieldNameConversionRegistry(), nullptr);
    // The global registry does not own its strings, so names registered in it must outlive it.
    EXPECT_FALSE(GetFieldNameConversionRegistry()->OwnsStrings());

    // The result is the number of renamings found for the class, and an unknown class gives 0
    // rather than an error.
    EXPECT_EQ(RegisterSystemFieldNameConversionsOfClass("Animation"), 2);
    EXPECT_EQ(RegisterSystemFieldNameConversionsOfClass("NoSuchClass"), 0);
    EXPECT_TRUE(IsConvertedFieldName("Animation", "m_AnimatePhysics", "m_PlayFixedFrameRate"));
    EXPECT_TRUE(IsConvertedFieldName("Animation", "m_AnimateOnlyIfVisible", "m_AnimateIfVisible"));
    // Both names belong to Animation but come from different renamings, so knowing each name is
    // not enough: the pair must match. Arguments run class, new name, old name.
    EXPECT_FALSE(IsConvertedFieldName("Animation", "m_AnimatePhysics", "m_AnimateIfVisible"));
    // Only the rows of the class that asked are registered.
    EXPECT_FALSE(IsConvertedFieldName("Camera", "orthographic", "is ortho graphic"));

    CleanupRuntimeStatics();
    EXPECT_EQ(GetFieldNameConversionRegistry(), nullptr);
    // With the registry gone, the query must still be callable and answer false, even for a pair
    // that matched before the cleanup.
    EXPECT_FALSE(IsConvertedFieldName("Animation", "m_AnimatePhysics", "m_PlayFixedFrameRate"));
}

TEST(FieldNameConversionGlobalTest, EveryEngineRenamingCanBeRegistered)
{
    InitializeRuntimeStatics();
    int count = 0;
    const FieldNameConversion* rows = GetSystemFieldNameConversions(count);
    ASSERT_EQ(count, 25);
    // A class with several rows is registered once per row, Animation twice for example. The final
    // count of 25 therefore also shows that repeats add nothing.
    for (int i = 0; i < count; ++i)
        RegisterSystemFieldNameConversionsOfClass(rows[i].className);
    // Checking waits until all classes are registered, so a later registration that displaced an
    // earlier one would show up here.
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(IsConvertedFieldName(rows[i].className, rows[i].newName, rows[i].oldName)) << rows[i].className;
    // 25 rows, two of which share nothing but their new name across classes.
    EXPECT_EQ(GetFieldNameConversionRegistry()->GetConversions().size(), 25u);
    CleanupRuntimeStatics();
}
}
