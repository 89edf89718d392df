// Class registration, the derived-class matrix, object production by class id
// and the order of the callback phases.
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Tests/Runtime/Core/Objects/ObjectTestClasses.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"

namespace ClassRegistryTests
{
using namespace ObjectTestClasses;

class ClassRegistryTest : public RegistryTest
{
};

struct DerivationCase
{
    int derived;
    int base;
    bool expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter
// when a case fails.
void PrintTo(const DerivationCase& c, std::ostream* out)
{
    *out << c.derived << " from " << c.base;
}

// Combines the registry fixture with a parameter, so each case runs as a test of its own with a
// fresh fixture object.
class DerivationTest : public RegistryTest, public ::testing::WithParamInterface<DerivationCase>
{
};


TEST_P(DerivationTest, AnswersFromTheMatrix)
{
    // Needed in every case, because the matrix answers only for classes that have been registered.
    RegisterTestClasses();
    const DerivationCase& c = GetParam();
    EXPECT_EQ(c.expected, IsDerivedFromClassID(c.derived, c.base));
}

// Covers both directions of a relation, a class compared with itself, unrelated classes, and ids
// outside the matrix on either side. kClassIDMatrixSize is the first id past its end, and
// out-of-range ids must answer false without being used as an index.
INSTANTIATE_TEST_SUITE_P(ClassRegistry, DerivationTest, ::testing::Values(
    DerivationCase { ClassID::GameObject, ClassID::EditorExtension, true },
    DerivationCase { ClassID::GameObject, ClassID::Object, true },
    DerivationCase { ClassID::EditorExtension, ClassID::GameObject, false },
    DerivationCase { ClassID::GUIText, ClassID::Behaviour, true },
    DerivationCase { ClassID::Camera, ClassID::Transform, false },
    DerivationCase { ClassID::Transform, ClassID::Transform, true },
    DerivationCase { ClassID::Object, ClassID::Object, true },
    // Registered in the table of the engine but not in this process.
    DerivationCase { ClassID::MeshRenderer, ClassID::Object, false },
    // Ids read from files may be anything the 12-bit field holds.
    DerivationCase { 4095, ClassID::Object, false },
    DerivationCase { kClassIDMatrixSize, ClassID::Object, false },
    DerivationCase { ClassID::GameObject, 4095, false },
    DerivationCase { -1, ClassID::Object, false }));

TEST_F(ClassRegistryTest, RegisteringASubclassFirstRegistersItsBases)
{
    // Only Transform is recorded, so Component, EditorExtension and Object can be found below only
    // if its registration pulls in the chain of bases.
    RecordClassCallbacks_Transform();
    CallRegisterClassCallbacks();

    const ClassInfo* transform = FindClassInfo(ClassID::Transform);
    ASSERT_NE(nullptr, transform);
    ASSERT_NE(nullptr, transform->base);
    EXPECT_EQ(ClassID::Component, transform->base->classID);
    EXPECT_EQ("Component", transform->base->name);
    ASSERT_NE(nullptr, transform->base->base);
    EXPECT_EQ("EditorExtension", ClassIDToString(ClassID::EditorExtension));
    EXPECT_EQ(ClassID::EditorExtension, transform->base->base->classID);
    EXPECT_EQ(nullptr, FindClassInfo(ClassID::Object)->base);

    EXPECT_EQ(ClassID::Component, GetSuperClassID(ClassID::Transform));
    EXPECT_EQ(ClassID::Object, GetSuperClassID(ClassID::EditorExtension));
    // The root answers with its own id, although its base pointer is null. A loop that climbs
    // through GetSuperClassID therefore has to stop at Object itself.
    EXPECT_EQ(ClassID::Object, GetSuperClassID(ClassID::Object));
    EXPECT_TRUE(IsDerivedFromClassID(ClassID::Transform, ClassID::EditorExtension));
}

TEST_F(ClassRegistryTest, NamesMapBothWaysExactly)
{
    RegisterTestClasses();
    EXPECT_EQ(ClassID::Transform, StringToClassID("Transform"));
    EXPECT_EQ(ClassID::Transform, StringToClassID(std::string("Transform")));
    // Lookup is case-sensitive, and -1 stands for no match because 0 is a valid class id.
    EXPECT_EQ(-1, StringToClassID("transform"));
    EXPECT_EQ(-1, StringToClassID("MeshRenderer"));
    EXPECT_EQ("", ClassIDToString(ClassID::MeshRenderer));
    // Compares addresses, not text: unknown ids share one empty string, so the returned reference
    // stays valid for them too.
    EXPECT_EQ(&ClassIDToString(ClassID::MeshRenderer), &ClassIDToString(4095));
}

TEST_F(ClassRegistryTest, FirstRegistrationOfAnIDWins)
{
    RegisterTestClasses();
    // Offers a different base, name and abstract flag for an id already in use. None of them may
    // take effect, and the rejected name must not become searchable either.
    RegisterClass(ClassID::Transform, ClassID::Object, "Other", 8, nullptr, true);
    EXPECT_EQ("Transform", ClassIDToString(ClassID::Transform));
    EXPECT_EQ(-1, StringToClassID("Other"));
    EXPECT_FALSE(FindClassInfo(ClassID::Transform)->isAbstract);
}

TEST_F(ClassRegistryTest, FindAllDerivedClassesListsInAscendingIDAndCanSkipAbstract)
{
    RegisterTestClasses();
    std::vector<int> concrete;
    // Behaviour and GUIElement are abstract and drop out, including the class that was asked
    // about.
    FindAllDerivedClasses(ClassID::Behaviour, concrete, true);
    EXPECT_EQ((std::vector<int> { ClassID::Camera, ClassID::GUIText }), concrete);

    // The 99 already in the vector shows that results are appended and that the caller's content
    // is kept.
    std::vector<int> all { 99 };
    FindAllDerivedClasses(ClassID::Behaviour, all, false);
    EXPECT_EQ((std::vector<int> { 99, ClassID::Behaviour, ClassID::Camera, ClassID::GUIText, ClassID::GUIElement }), all);
}

TEST_F(ClassRegistryTest, ProduceObjectHonoursAbstractClassesAndCreationModes)
{
    RegisterTestClasses();
    // An abstract class and an unregistered one both yield null.
    EXPECT_EQ(nullptr, ProduceObject(ClassID::GameManager, 0, kMemBaseObject, kCreateObjectDefault));
    EXPECT_EQ(nullptr, ProduceObject(ClassID::MeshRenderer, 0, kMemBaseObject, kCreateObjectDefault));

    Object* made = ProduceObject(ClassID::GameObject, 0, kMemBaseObject, kCreateObjectDefault);
    ASSERT_NE(nullptr, made);
    // Passing 0 asks for a generated id. Generated ids are negative and go down by 2, so the next
    // one below is -14, while the given ids 60 and 62 are used as they are.
    EXPECT_EQ(-12, made->GetInstanceID());
    EXPECT_EQ(made, InstanceIDToObjectLocked(-12));
    EXPECT_TRUE(made->IsDerivedFrom<ObjectTestClasses::EditorExtension>());
    EXPECT_NE(nullptr, dynamic_cast<ObjectTestClasses::GameObject*>(made));

    Object* loaded = ProduceObject(ClassID::Camera, 60, kMemBaseObject, kCreateObjectFromLoadingThread);
    EXPECT_EQ(60, loaded->GetInstanceID());
    EXPECT_EQ(ClassID::Camera, loaded->GetClassID());
    // In this mode the object exists with its id but is not entered in the registry, so a lookup
    // does not find it yet.
    EXPECT_EQ(nullptr, InstanceIDToObjectLocked(60));

    // The registry-locked mode is for a caller that already holds the lock, so both objects are
    // produced between lock and unlock. They are entered in the registry at once, with a generated
    // or a given id.
    LockObjectRegistry();
    Object* underLock = ProduceObject(ClassID::Camera, 0, kMemBaseObject, kCreateObjectRegistryLocked);
    Object* givenUnderLock = ProduceObject(ClassID::Camera, 62, kMemBaseObject, kCreateObjectRegistryLocked);
    UnlockObjectRegistry();
    EXPECT_EQ(-14, underLock->GetInstanceID());
    EXPECT_EQ(underLock, InstanceIDToObjectLocked(-14));
    EXPECT_EQ(givenUnderLock, InstanceIDToObjectLocked(62));

    for (Object* object : { made, loaded, underLock, givenUnderLock })
        DestroyObjectLocked(object);
}

// The classes are recorded as 20, 8, 1 but run as 1, 8, 20. Clean-up goes in the same ascending
// order, not in reverse.
TEST_F(ClassRegistryTest, PhasesRunInAscendingClassIDWhateverTheRecordingOrder)
{
    RecordClassCallbacks_Camera();
    RecordClassCallbacks_Behaviour();
    RecordClassCallbacks_GameObject();
    CallRegisterClassCallbacks();
    CallInitializeClassCallbacks();
    CallPostInitializeClassCallbacks();
    CallCleanupClassCallbacks();
    CallCleanupClassCallbacks(); // the table is gone: nothing runs twice
    EXPECT_EQ((std::vector<std::string> { "initialize:1", "initialize:8", "initialize:20", "cleanup:1", "cleanup:8",
                  "cleanup:20" }),
        PhaseLog());
}

TEST_F(ClassRegistryTest, RecordingAClassTwiceIsReportedAndTheLaterCallbacksWin)
{
    SetLogCallback(CaptureLog, true);
    RecordClassCallbacks_Camera();
    // The second record keeps the register callback and passes null for the other phases.
    RegisterClassCallbacks(ClassID::Camera, &ObjectTestClasses::Camera::RegisterClassCallback, nullptr, nullptr, nullptr);
    // Capturing ends here, so the expected list holds only what the two recordings reported.
    SetLogCallback(nullptr, false);
    EXPECT_EQ((std::vector<std::string> { "ClassID: 20 is already registered. ClassID's have to be unique" }),
        CapturedErrors());

    CallRegisterClassCallbacks();
    CallInitializeClassCallbacks();
    // The first record would have logged an initialise call for class 20. An empty log shows that
    // the second record replaced it, and null callbacks are skipped.
    EXPECT_TRUE(PhaseLog().empty());
    EXPECT_NE(nullptr, FindClassInfo(ClassID::Camera));
}

// Only records the class; the registration itself follows in CallRegisterClassCallbacks. The
// pointer argument is part of the callback's signature and is not used.
void RecordModuleClasses(void*)
{
    RecordClassCallbacks_GUIText();
}

TEST_F(ClassRegistryTest, RegisterAllClassesRegistersTheTableClassesAndTheModules)
{
    // Entered before RegisterAllClasses, so that the module's classes are recorded by the time the
    // register callbacks run.
    RegisterModuleCallbacks(ModuleEntry { RecordModuleClasses, nullptr });
    RegisterLoadingClasses();
    RegisterAllClasses();
    CallRegisterClassCallbacks();

    EXPECT_NE(nullptr, FindClassInfo(ClassID::GUIText));
    // Whatever the core list holds, every registered class agrees with the
    // persistent class table.
    std::vector<int> registered;
    FindAllDerivedClasses(ClassID::Object, registered, false);
    EXPECT_FALSE(registered.empty());
    for (int classID : registered)
    {
        const ClassInfo* info = FindClassInfo(classID);
        const PersistentClassRecord* record = FindPersistentClass(classID);
        // Fatal, because the checks below dereference record.
        ASSERT_NE(nullptr, record) << classID;
        EXPECT_EQ(record->name, info->name);
        // The table marks the root's missing base with -1, whereas GetSuperClassID returns Object
        // for Object, so class 0 needs its own expected value.
        EXPECT_EQ(record->baseClassID, classID == 0 ? -1 : GetSuperClassID(classID));
        EXPECT_EQ(record->isAbstract, info->isAbstract);
        // A class lacks a factory exactly when it is abstract.
        EXPECT_EQ(record->isAbstract, info->factory == nullptr);
    }
}

TEST(PersistentClassTable, LooksUpByIDAndName)
{
    EXPECT_EQ(158, kPersistentClassCount);
    EXPECT_STREQ("WheelJoint2D", FindPersistentClass(235)->name);
    EXPECT_EQ(ClassID::RectTransform, FindPersistentClass("RectTransform")->classID);
    // An id with no class and a name in the wrong case both yield null, so callers have to test
    // the result before using it.
    EXPECT_EQ(nullptr, FindPersistentClass(7));
    EXPECT_EQ(nullptr, FindPersistentClass("rectTransform"));
}
}
