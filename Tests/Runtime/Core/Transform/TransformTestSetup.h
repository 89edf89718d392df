// Fixture of the Transform tests: the object registry with GameObject,
// Component and Transform registered, and a listener component (under the
// Pipeline class id) whose class handles the four transform messages and
// records each delivery as "<object name>:<message>[:<mask>]".
#pragma once

#include <gtest/gtest.h>

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <string>
#include <vector>

// Sets up and tears down the object system around each Transform test and records what happens in
// between. SetUp registers the classes, ties the four transform messages of Pipeline to
// RecordDelivery and routes log output to CaptureErrors. Both write to lists with static storage,
// Deliveries and Errors, because they are plain functions without access to the fixture. Tests
// create their transforms first, act on them, then compare the lists.
void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_GameObject();
void RecordClassCallbacks_Component();
void RecordClassCallbacks_Transform();

namespace TransformTestSetup
{
// A static inside an inline function is one object for the whole program, so the test files and
// the callbacks share a single list.
inline std::vector<std::string>& Deliveries()
{
    static std::vector<std::string> s_Deliveries;
    return s_Deliveries;
}

inline std::vector<std::string>& Errors()
{
    static std::vector<std::string> s_Errors;
    return s_Errors;
}

inline void CaptureErrors(const char* message, const char*, int logType)
{
    // Other kinds of log message are dropped, so an empty Errors() does not mean that nothing was
    // logged.
    if (logType == kLogTypeError)
        Errors().push_back(message);
}

class Pipeline : public Component
{
    NUVRA_OBJECT_CLASS(Pipeline, Component)
public:
    Pipeline(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
};

void RecordClassCallbacks_Pipeline();

inline void RecordDelivery(void* receiver, int messageIndex, MessageData& data)
{
    // A void pointer has to be turned back into the type it was made from, here taken to be
    // Object, before the step down to Component.
    Component* component = static_cast<Component*>(static_cast<Object*>(receiver));
    std::string entry = std::string(component->GetName()) + ":" + GameObject::GetMessageHandler().GetMessageName(messageIndex);
    // Messages without an int parameter get no third part, as in "Child:OnTransformParentChanged"
    // beside "Child:OnTransformChanged:32".
    if (data.type == kMessageParameterInt)
        entry += ":" + std::to_string(data.GetInt());
    Deliveries().push_back(entry);
}

class TransformTest : public ::testing::Test
{
protected:
    // The order matters: the registry exists before classes are recorded, classes are registered
    // before their callbacks run, and handlers are added before InitializeMessageHandlers. The log
    // callback comes last, so messages from the set-up are not captured.
    void SetUp() override
    {
        // The lists outlive a test, so entries of the previous one are dropped here.
        Deliveries().clear();
        Errors().clear();
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_GameObject();
        RecordClassCallbacks_Component();
        RecordClassCallbacks_Transform();
        RecordClassCallbacks_Pipeline();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        for (const MessageIdentifier* message : {&kOnTransformChanged, &kOnBeforeTransformParentChanged,
                 &kOnTransformParentChanged, &kOnTransformChildrenChanged})
            GameObject::RegisterMessageHandler(ClassID::Pipeline, *message, RecordDelivery, message->parameterClassID);
        GameObject::InitializeMessageHandlers();
        SetLogCallback(CaptureErrors, true);
    }

    void TearDown() override
    {
        SetLogCallback(nullptr, false);
        // Game objects go while their classes and the event manager still exist; the remaining
        // steps undo SetUp from the end backwards.
        DestroyAllGameObjects();
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    // An active GameObject with a Transform; with listen, also a Pipeline
    // component that records the transform messages.
    static Transform* NewTransform(const char* name, bool listen = false, bool active = true)
    {
        Transform* transform = listen ? SceneBuilding::NewTransform(name, active, { ClassID::Pipeline })
                                      : SceneBuilding::NewTransform(name, active);
        // Drops what creation itself sent, but also everything recorded earlier, so a test has to
        // create its transforms before the action it checks.
        Deliveries().clear();
        return transform;
    }

    // A transform without a GameObject (no messages), reset to the identity.
    static Transform* NewDetachedTransform()
    {
        Transform* transform = static_cast<Transform*>(ProduceObject(ClassID::Transform, 0, kMemBaseObject, kCreateObjectDefault));
        transform->Reset();
        return transform;
    }

    static std::vector<Transform*> Children(const Transform& transform)
    {
        std::vector<Transform*> children;
        for (int i = 0; i < transform.GetChildrenCount(); ++i)
            children.push_back(transform.GetChild(i));
        return children;
    }
};
}
