// GameObject and Component: activation notifications, layer and tag,
// message dispatch and broadcast, the component rules and destruction, over a
// few component classes registered under their real class ids.
#include <gtest/gtest.h>

#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <string>
#include <vector>

// Records the engine's own classes of this file. The recording steps are
// declared inside, so no other test file of a combined batch sees them.
static void RecordGameObjectTestEngineClasses()
{
    void RecordClassCallbacks_EditorExtension();
    void RecordClassCallbacks_GameObject();
    void RecordClassCallbacks_Component();
    RecordClassCallbacks_EditorExtension();
    RecordClassCallbacks_GameObject();
    RecordClassCallbacks_Component();
}

namespace GameObjectTests
{
std::vector<std::string>& Events()
{
    static std::vector<std::string> s_Events;
    return s_Events;
}

std::vector<std::string>& Errors()
{
    static std::vector<std::string> s_Errors;
    return s_Errors;
}

void CaptureErrors(const char* message, const char*, int logType)
{
    if (logType == kLogTypeError)
        Errors().push_back(message);
}

void NoClassCallback() {}

// A component that logs what it is told; a test may hook its Deactivate.
class RecordingComponent : public Component
{
public:
    RecordingComponent(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
    void AwakeFromLoad(AwakeFromLoadMode mode) override
    {
        Component::AwakeFromLoad(mode);
        if (mode == kAwakeActivation)
            Events().push_back(std::string("awake:") + GetClassName());
    }
    void Deactivate(DeactivateOperation operation) override
    {
        Events().push_back(std::string("deactivate:") + GetClassName() + ":" + std::to_string(operation));
        if (onDeactivate)
            onDeactivate(*this);
    }
    void WillDestroyComponent() override
    {
        Events().push_back(std::string("willdestroy:") + GetClassName());
        if (onWillDestroy)
            onWillDestroy(*this);
    }
    void (*onDeactivate)(RecordingComponent&) = nullptr;
    void (*onWillDestroy)(RecordingComponent&) = nullptr;
};

#define TEST_COMPONENT(Name, Base, Init, Cleanup)                                          \
    class Name : public Base                                                               \
    {                                                                                      \
        NUVRA_OBJECT_CLASS(Name, Base)                                                     \
    public:                                                                                \
        Name(MemoryLabel label, ObjectCreationMode mode) : Base(label, mode) {}            \
    };                                                                                     \
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Name, Init, nullptr, Cleanup)

class RecordingBase : public RecordingComponent
{
public:
    using Super = Component;
    RecordingBase(MemoryLabel label, ObjectCreationMode mode) : RecordingComponent(label, mode) {}
};

TEST_COMPONENT(Rigidbody, RecordingBase, &NoClassCallback, &NoClassCallback)
TEST_COMPONENT(Rigidbody2D, RecordingBase, &NoClassCallback, &NoClassCallback)
TEST_COMPONENT(Collider, RecordingBase, &NoClassCallback, &NoClassCallback)
TEST_COMPONENT(BoxCollider, Collider, nullptr, nullptr)
TEST_COMPONENT(MeshCollider, Collider, &NoClassCallback, &NoClassCallback)

void OnLayersChangedHandler(void* receiver, int, MessageData&)
{
    Events().push_back(std::string("layers:") + static_cast<Object*>(receiver)->GetClassName());
}

// Adds a MeshCollider the first time a Rigidbody hears OnLayersChanged.
void RigidbodyAddsColliderHandler(void* receiver, int, MessageData& data)
{
    OnLayersChangedHandler(receiver, 0, data);
    Component* component = static_cast<Component*>(static_cast<Object*>(receiver));
    GameObject& gameObject = component->GetGameObject();
    if (gameObject.QueryComponentOfExactClass(ClassID::MeshCollider) == nullptr)
        gameObject.AddComponentInternal(static_cast<Component*>(
            ProduceObject(ClassID::MeshCollider, 0, kMemBaseObject, kCreateObjectDefault)));
}

class GameObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Events().clear();
        Errors().clear();
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordGameObjectTestEngineClasses();
        RecordClassCallbacks_Rigidbody();
        RecordClassCallbacks_Rigidbody2D();
        RecordClassCallbacks_Collider();
        RecordClassCallbacks_BoxCollider();
        RecordClassCallbacks_MeshCollider();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        GameObject::RegisterMessageHandler(ClassID::Collider, kOnLayersChanged, OnLayersChangedHandler, 0);
        GameObject::RegisterMessageHandler(ClassID::Rigidbody, kOnLayersChanged, RigidbodyAddsColliderHandler, 0);
        GameObject::InitializeMessageHandlers();
        SetLogCallback(CaptureErrors, true);
    }

    void TearDown() override
    {
        SetLogCallback(nullptr, false);
        DestroyAllGameObjects();
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    static GameObject* NewGameObject(const char* name, bool active = true)
    {
        GameObject* gameObject =
            static_cast<GameObject*>(ProduceObject(ClassID::GameObject, 0, kMemBaseObject, kCreateObjectDefault));
        gameObject->Reset();
        gameObject->SetName(name);
        gameObject->AwakeFromLoad(kAwakeCreatedFromCode);
        if (active)
            gameObject->Activate();
        return gameObject;
    }

    template<class T>
    static T* Attach(GameObject& gameObject)
    {
        T* component = static_cast<T*>(ProduceObject(T::kClassID, 0, kMemBaseObject, kCreateObjectDefault));
        gameObject.AddComponentInternal(component);
        return component;
    }
};

TEST_F(GameObjectTest, ActivationAwakesRigidBodiesFirstAndDeactivationTellsInListOrder)
{
    GameObject* gameObject = NewGameObject("Ship", false);
    Attach<BoxCollider>(*gameObject);
    Attach<Rigidbody>(*gameObject);
    Events().clear();

    gameObject->Activate();
    EXPECT_EQ(Events(), (std::vector<std::string> { "awake:Rigidbody", "awake:BoxCollider" }));
    EXPECT_TRUE(gameObject->GetActiveGONode().IsLinked());

    Events().clear();
    gameObject->Deactivate();
    EXPECT_EQ(Events(), (std::vector<std::string> { "deactivate:BoxCollider:0", "deactivate:Rigidbody:0" }));
    EXPECT_FALSE(gameObject->IsActive());
    EXPECT_FALSE(gameObject->GetActiveGONode().IsLinked());
}

TEST_F(GameObjectTest, NestedDeactivationFromDeactivateIsRefused)
{
    GameObject* gameObject = NewGameObject("Door");
    Rigidbody* body = Attach<Rigidbody>(*gameObject);
    body->onDeactivate = [](RecordingComponent& component) { component.GetGameObject().SetActiveRecursively(true); };
    gameObject->Deactivate();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "GameObject is already being activated or deactivated.");
    EXPECT_FALSE(gameObject->IsActivating());
}

TEST_F(GameObjectTest, LayerOutOfRangeIsRefusedAndChangesSendOneMessage)
{
    GameObject* gameObject = NewGameObject("Tree");
    Attach<BoxCollider>(*gameObject);
    Events().clear();

    gameObject->SetLayer(32);
    EXPECT_EQ(gameObject->GetLayer(), 0u);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "A game object can only be in one layer. The layer needs to be in the range [0...31]");
    EXPECT_TRUE(Events().empty());

    gameObject->SetLayer(31);
    EXPECT_EQ(gameObject->GetLayer(), 31u);
    gameObject->SetTag(5);
    EXPECT_EQ(Events(), (std::vector<std::string> { "layers:BoxCollider", "layers:BoxCollider" }));
    // A tagged active GameObject moves to the tagged list.
    ASSERT_NE(GetActiveGameObjectLists(), nullptr);
    EXPECT_EQ(GetActiveGameObjectLists()->tagged.First()->owner, gameObject);
}

TEST_F(GameObjectTest, ComponentAddedByAHandlerHearsTheSameMessage)
{
    GameObject* gameObject = NewGameObject("Cart");
    Attach<Rigidbody>(*gameObject);
    Events().clear();
    MessageData empty;
    gameObject->SendMessageAny(kOnLayersChanged, empty);
    EXPECT_EQ(Events(), (std::vector<std::string> { "layers:Rigidbody", "awake:MeshCollider", "layers:MeshCollider" }));
}

TEST_F(GameObjectTest, BroadcastReachesOnlyGameObjectsActiveInHierarchy)
{
    Attach<BoxCollider>(*NewGameObject("First"));
    GameObject* second = NewGameObject("Second");
    Attach<BoxCollider>(*second);
    Attach<BoxCollider>(*NewGameObject("Inactive", false));
    second->Deactivate();
    Events().clear();

    SendMessageToEveryone(kOnLayersChanged, MessageData());
    EXPECT_EQ(Events(), (std::vector<std::string> { "layers:BoxCollider" }));
}

TEST_F(GameObjectTest, MessageToADetachedComponentIsDropped)
{
    Component* loose = static_cast<Component*>(ProduceObject(ClassID::BoxCollider, 0, kMemBaseObject, kCreateObjectDefault));
    MessageData empty;
    loose->SendMessageAny(kOnLayersChanged, empty);
    EXPECT_TRUE(Events().empty());
    EXPECT_STREQ(loose->GetName(), "BoxCollider");
    DestroyObjectChecked(loose);
}

TEST_F(GameObjectTest, ConflictAndSingleInstanceRulesRefuseTheAdd)
{
    GameObject* gameObject = NewGameObject("Crate");
    Attach<BoxCollider>(*gameObject);
    Attach<Rigidbody>(*gameObject);

    struct Case
    {
        int classID;
        const char* error;
    } cases[] = {
        { ClassID::Rigidbody2D, "Can't add component 'Rigidbody2D' to Crate because it conflicts with the existing "
                                "'BoxCollider' derived component!" },
        { ClassID::Rigidbody, "Can't add component 'Rigidbody' to Crate because such a component is already added to "
                              "the game object!" },
        { ClassID::EditorExtension, "Can't add component because 'EditorExtension' is not derived from Component." },
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_EQ(AddComponentChecked(*gameObject, c.classID, nullptr, &error), nullptr) << c.classID;
        EXPECT_EQ(error, c.error) << c.classID;
    }
    EXPECT_EQ(gameObject->GetComponentCount(), 2);

    std::string error;
    EXPECT_EQ(AddComponentChecked(*NewGameObject("Empty"), ClassID::Collider, nullptr, &error), nullptr);
    EXPECT_EQ(error, "Cannot add component of type 'Collider' because it is abstract. Add component of type that is "
                     "derived from 'Collider' instead.");
    // Colliders may repeat.
    EXPECT_TRUE(CanAddOneMoreComponent(*gameObject, ClassID::BoxCollider));
    EXPECT_TRUE(CanAddOneMoreComponent(*gameObject, ClassID::MeshCollider));
}

TEST_F(GameObjectTest, DestroyingTwiceFromADestructionCallbackIsReported)
{
    GameObject* gameObject = NewGameObject("Bomb");
    Rigidbody* body = Attach<Rigidbody>(*gameObject);
    body->onWillDestroy = [](RecordingComponent& component) { DestroyObjectChecked(component.GetGameObjectPtr()); };
    const int id = gameObject->GetInstanceID();
    const int bodyID = body->GetInstanceID();
    Events().clear();
    DestroyObjectChecked(gameObject);
    EXPECT_EQ(InstanceIDToObjectNoLock(id), nullptr);
    EXPECT_EQ(InstanceIDToObjectNoLock(bodyID), nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy.");
    EXPECT_EQ(Events().front(), "deactivate:Rigidbody:3");
}

TEST_F(GameObjectTest, MaskStaysZeroWhileBeingDestroyed)
{
    GameObject* gameObject = NewGameObject("Ghost");
    Attach<BoxCollider>(*gameObject);
    Attach<MeshCollider>(*gameObject);
    gameObject->WillDestroyGameObject();
    gameObject->RemoveComponentAtIndex(0);
    EXPECT_EQ(gameObject->GetSupportedMessages(), 0u);
}
}
