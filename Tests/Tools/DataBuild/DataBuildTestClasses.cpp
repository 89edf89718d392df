// The data-build tests' stored classes and their fixture.
#include "Tests/Tools/DataBuild/DataBuildTestClasses.h"

#include "Runtime/Core/Transfer/TransferAll.h"

namespace DataBuildTestClasses
{
    // Gives the three stored classes their class and serialization code and their default values,
    // and gives the tests a fixture that fills the object registry before each test and empties it
    // after.
    NUVRA_IMPLEMENT_OBJECT_CLASS(EditorExtension)
    NUVRA_IMPLEMENT_OBJECT_SERIALIZE(EditorExtension)
    NUVRA_IMPLEMENT_OBJECT_CLASS(Component)
    NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Component)
    NUVRA_IMPLEMENT_OBJECT_CLASS(Transform)
    NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Transform)

    void EditorExtension::Reset()
    {
        m_Count = 7;
        m_Flag = false;
        m_Scale = 0.5f;
        m_Label = "def";
        m_Short = -1;
    }

    void Transform::Reset()
    {
        // The inherited values go in first, so that m_Note is set on top of them.
        Component::Reset();
        m_Note = "odd";
    }

    void DataBuildClassTest::SetUp()
    {
        InitializeObjectRegistry();
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_Component();
        RecordClassCallbacks_Transform();
        CallRegisterClassCallbacks();
        CallInitializeClassCallbacks();
    }

    void DataBuildClassTest::TearDown()
    {
        // Undoes SetUp in reverse: the class callbacks run while the registry still exists.
        CallCleanupClassCallbacks();
        CleanupObjectRegistry();
    }
}
