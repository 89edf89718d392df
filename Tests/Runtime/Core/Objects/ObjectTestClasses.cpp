// Registration and phase callbacks of the test class tree.
#include <gtest/gtest.h>

#include "Tests/Runtime/Core/Objects/ObjectTestClasses.h"

#include "Runtime/Core/Utility/LogAssert.h"

namespace ObjectTestClasses
{
    // Function-local statics exist from the first call, so callbacks can log at any time without
    // depending on the order in which static objects are built.
    std::vector<std::string>& PhaseLog()
    {
        static std::vector<std::string> s_Log;
        return s_Log;
    }

    std::vector<std::string>& DestructionLog()
    {
        static std::vector<std::string> s_Log;
        return s_Log;
    }

    std::vector<std::string>& CapturedErrors()
    {
        static std::vector<std::string> s_Errors;
        return s_Errors;
    }

    void CaptureLog(const char* message, const char*, int logType)
    {
        // Warnings and plain messages are ignored, so a test can count errors exactly.
        if (logType == kLogTypeError)
            CapturedErrors().push_back(message);
    }

    EditorExtension::~EditorExtension()
    {
        // Logs the id the object has at this moment. An object whose id was cleared beforehand
        // logs "destroyed:0". GameManager derives from Object directly and so leaves no entry.
        DestructionLog().push_back("destroyed:" + std::to_string(GetInstanceID()));
    }

    // The number after the colon is the class id, written out by hand.
    void GameObject::InitializeClass() { PhaseLog().push_back("initialize:1"); }
    void GameObject::CleanupClass() { PhaseLog().push_back("cleanup:1"); }
    void Behaviour::InitializeClass() { PhaseLog().push_back("initialize:8"); }
    void Behaviour::CleanupClass() { PhaseLog().push_back("cleanup:8"); }
    void Camera::InitializeClass() { PhaseLog().push_back("initialize:20"); }
    void Camera::CleanupClass() { PhaseLog().push_back("cleanup:20"); }

    // GameObject, Behaviour and Camera pass an initialize and a cleanup callback and null for the
    // one between; the other classes have none.
    NUVRA_IMPLEMENT_OBJECT_CLASS(EditorExtension)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(GameObject, &GameObject::InitializeClass, nullptr, &GameObject::CleanupClass)
    NUVRA_IMPLEMENT_OBJECT_CLASS(Component)
    NUVRA_IMPLEMENT_OBJECT_CLASS(Transform)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Behaviour, &Behaviour::InitializeClass, nullptr, &Behaviour::CleanupClass)
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Camera, &Camera::InitializeClass, nullptr, &Camera::CleanupClass)
    NUVRA_IMPLEMENT_OBJECT_CLASS(GUIElement)
    NUVRA_IMPLEMENT_OBJECT_CLASS(GUIText)
    NUVRA_IMPLEMENT_OBJECT_CLASS(GameManager)

    void RegisterTestClasses()
    {
        // Each base class is recorded before the classes derived from it, and the register phase
        // runs last, when the tree is complete.
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_GameObject();
        RecordClassCallbacks_Component();
        RecordClassCallbacks_Transform();
        RecordClassCallbacks_Behaviour();
        RecordClassCallbacks_Camera();
        RecordClassCallbacks_GUIElement();
        RecordClassCallbacks_GUIText();
        RecordClassCallbacks_GameManager();
        CallRegisterClassCallbacks();
    }

    void RegistryTest::SetUp()
    {
        // CapturedErrors is not cleared here, and no classes are registered; a test or a derived
        // fixture does both itself.
        PhaseLog().clear();
        DestructionLog().clear();
        InitializeObjectRegistry();
        InitializeEventManager();
    }

    void RegistryTest::TearDown()
    {
        // Class cleanup runs while the registry still exists.
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }
}
