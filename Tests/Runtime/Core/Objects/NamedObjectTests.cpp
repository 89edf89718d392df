// Constant-string names of named objects: shared common strings, owned
// copies under the object's label, and the abstract NamedObject class.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ConstantString.h"
#include "Runtime/Core/Objects/NamedObject.h"

// Declared by hand at global scope, where the two functions are defined. Inside the namespace
// below, the declarations would name other functions.
void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_NamedObject();

namespace NamedObjectTests
{
TEST(ConstantString, CommonTextsShareTheTableEntry)
{
    ConstantString empty;
    EXPECT_FALSE(empty.IsOwned());
    // Compares addresses, not characters: equal pointers prove that the table's own text is used
    // and nothing was copied.
    EXPECT_EQ(empty.c_str(), FindCommonString(""));

    ConstantString name("TextMesh", kMemBaseObject);
    EXPECT_FALSE(name.IsOwned());
    EXPECT_EQ(name.c_str(), FindCommonString("TextMesh"));
}

TEST(ConstantString, OtherTextsAreOwnedAndSharedByCopies)
{
    ConstantString name("Player", kMemBaseObject);
    ASSERT_TRUE(name.IsOwned());
    EXPECT_STREQ(name.c_str(), "Player");
    {
        ConstantString copy(name);
        // A copy takes the same storage and raises the count to 2. Leaving the scope lowers it to
        // 1, which keeps the original's text alive.
        EXPECT_EQ(copy.c_str(), name.c_str());
        EXPECT_EQ(name.GetReferenceCount(), 2);
    }
    EXPECT_EQ(name.GetReferenceCount(), 1);

    // Assigning a string its own text must not read freed storage.
    name.assign(name.c_str(), kMemBaseObject);
    EXPECT_STREQ(name.c_str(), "Player");
    // Null is accepted and means the empty text, which is a common one, so the string gives up its
    // own storage.
    name.assign(nullptr, kMemBaseObject);
    EXPECT_FALSE(name.IsOwned());
    EXPECT_STREQ(name.c_str(), "");
}

// Copies of one owned name made and dropped on several threads at once
// leave exactly the original holder.
TEST(ConstantString, CopiesOnSeveralThreadsKeepTheCountExact)
{
    // The text is an owned one, so copying goes through the reference count. Four threads make
    // 20000 rounds of two copies each, 160000 in all; a single lost update would leave the count
    // off 1.
    ConstantString name("Shared by threads", kMemBaseObject);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([&name] {
            for (int i = 0; i < 20000; ++i)
            {
                ConstantString copy(name);
                ConstantString second = copy;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Read only after all threads have been joined, when no copy is left.
    EXPECT_EQ(name.GetReferenceCount(), 1);
}

class NamedObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry and the event manager must exist before the classes are recorded, and both
        // classes are recorded before the register phase runs over them.
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_NamedObject();
        CallRegisterClassCallbacks();
    }
    void TearDown() override
    {
        // Undoes the setup in reverse, so the class cleanup still finds a registry.
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }
};

// A concrete named class for the name tests.
class TestNamedObject : public NamedObject
{
public:
    // The constructor is public here so that a test can place an object on the stack, without
    // going through ProduceObject.
    TestNamedObject() : NamedObject(kMemBaseObject, kCreateObjectDefault) {}
};

TEST_F(NamedObjectTest, SetNameSharesCommonTextsAndCopiesOthersOnce)
{
    TestNamedObject object;
    EXPECT_STREQ(object.GetName(), "");
    EXPECT_FALSE(object.GetNameString().IsOwned());

    object.SetName("TextMesh");
    EXPECT_EQ(object.GetName(), FindCommonString("TextMesh"));

    object.SetName("Sword");
    ASSERT_TRUE(object.GetNameString().IsOwned());
    // The address is kept to show that setting an equal text again leaves the storage alone. A
    // fresh copy of the same text would pass a mere text comparison.
    const char* storage = object.GetName();
    object.SetName("Sword");
    EXPECT_EQ(object.GetName(), storage);
}

TEST_F(NamedObjectTest, AbstractClassProducesNothing)
{
    // Producing an abstract class gives null. The base class, recorded the same way, is produced
    // below, so the null is not due to missing registration.
    EXPECT_EQ(ProduceObject(ClassID::NamedObject, 0, kMemBaseObject, kCreateObjectDefault), nullptr);
    Object* extension = ProduceObject(ClassID::EditorExtension, 0, kMemBaseObject, kCreateObjectDefault);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->GetClassIDVirtual(), ClassID::EditorExtension);
    DestroyObjectLocked(extension);
}
}
