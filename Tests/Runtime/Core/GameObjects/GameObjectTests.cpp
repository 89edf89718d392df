// GameObject and Component: activation notifications, layer and tag,
// message dispatch and broadcast, the component rules and destruction, over a
// few component classes registered under their real class ids.
#include <gtest/gtest.h>

#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <string>
#include <vector>

// Records the engine's own classes of this file. The recording steps are
// declared inside, so no other test file of a combined batch sees them.
static void RecordGameObjectTestEngineClasses()
{
    // A declaration inside a function body names a member of the nearest enclosing namespace. This
    // function therefore stays at global scope: inside GameObjectTests the same four lines would
    // refer to GameObjectTests::RecordClassCallbacks_GameObject and so on, and would not reach the
    // engine's global functions.
    void RecordClassCallbacks_EditorExtension();
    void RecordClassCallbacks_GameObject();
    void RecordClassCallbacks_Component();
    void RecordClassCallbacks_Transform();
    RecordClassCallbacks_EditorExtension();
    RecordClassCallbacks_GameObject();
    RecordClassCallbacks_Component();
    RecordClassCallbacks_Transform();
}

namespace GameObjectTests
{
// Built on first call and kept until the process ends, so entries outlive a test. SetUp empties
// this log and the other two, and a test that only cares about later steps clears it again before
// acting.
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

// Installed as the log callback by SetUp. Only kLogTypeError is kept, so warnings and plain logs
// never upset a test that counts errors. The text is copied into a std::string, so the message
// pointer need only last for the call.
void CaptureErrors(const char* message, const char*, int logType)
{
    if (logType == kLogTypeError)
        Errors().push_back(message);
}

void NoClassCallback() {}

// The same events with the owner's name, "<GameObject>.<Class>:<event>", for
// the hierarchy tests; frees are recorded too.
std::vector<std::string>& Trail()
{
    static std::vector<std::string> s_Trail;
    return s_Trail;
}

// A component that logs what it is told; a test may hook its Deactivate.
class RecordingComponent : public Component
{
public:
    RecordingComponent(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
    // Runs after the derived part of the object is gone, yet the expected trail holds entries such
    // as "A1.BoxCollider:free". That works only while GetClassName does not depend on a virtual
    // override in the derived class and while the owner is still alive to give its name, so
    // components have to be freed before their GameObject.
    ~RecordingComponent() override { Note("free"); }
    void AwakeFromLoad(AwakeFromLoadMode mode) override
    {
        Component::AwakeFromLoad(mode);
        // Awakes in other modes go to the base class and leave no entry, so creating or loading a
        // component does not clutter the logs.
        if (mode == kAwakeActivation)
        {
            Events().push_back(std::string("awake:") + GetClassName());
            Note("awake");
            // The hook runs after both log entries, so whatever it causes is listed behind the
            // event that triggered it. The other two hooks keep the same order.
            if (onAwake)
                onAwake(*this);
        }
    }
    void Deactivate(DeactivateOperation operation) override
    {
        // The operation is written as its number: the tests expect 0 for an ordinary deactivation
        // and 3 when the GameObject is being destroyed.
        Events().push_back(std::string("deactivate:") + GetClassName() + ":" + std::to_string(operation));
        Note("deactivate:" + std::to_string(operation));
        if (onDeactivate)
            onDeactivate(*this);
    }
    void WillDestroyComponent() override
    {
        Events().push_back(std::string("willdestroy:") + GetClassName());
        Note("willdestroy");
        if (onWillDestroy)
            onWillDestroy(*this);
    }
    void Note(const std::string& what)
    {
        // The pointer form is used because a component may have no owner; it then logs "-" in
        // place of a name. A Rigidbody on A1 that awakes gives "A1.Rigidbody:awake".
        GameObject* owner = GetGameObjectPtr();
        Trail().push_back(std::string(owner ? owner->GetName() : "-") + "." + GetClassName() + ":" + what);
    }
    // Plain function pointers, so a hook can be a lambda only if it captures nothing. Anything it
    // needs must come from the component it is given or from a global such as g_LateComponentID.
    void (*onAwake)(RecordingComponent&) = nullptr;
    void (*onDeactivate)(RecordingComponent&) = nullptr;
    void (*onWillDestroy)(RecordingComponent&) = nullptr;
};

// Declares a component class and implements its class callbacks in one step. Name must match a
// ClassID entry, because the tests create and look up these classes by ClassID::Name, and SetUp
// must call the matching RecordClassCallbacks function.
#define TEST_COMPONENT(Name, Base, Init, Cleanup)                                          \
    class Name : public Base                                                               \
    {                                                                                      \
        NUVRA_OBJECT_CLASS(Name, Base)                                                     \
    public:                                                                                \
        Name(MemoryLabel label, ObjectCreationMode mode) : Base(label, mode) {}            \
    };                                                                                     \
    NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Name, Init, nullptr, Cleanup)

// Neither this class nor RecordingComponent is recorded in SetUp. Super therefore names Component,
// the nearest base that is, instead of the direct C++ base.
class RecordingBase : public RecordingComponent
{
public:
    using Super = Component;
    RecordingBase(MemoryLabel label, ObjectCreationMode mode) : RecordingComponent(label, mode) {}
};

// The inheritance matters to the tests: BoxCollider and MeshCollider receive the handler
// registered for Collider, and a HingeJoint brings in a Rigidbody as a kind of Joint.
TEST_COMPONENT(Rigidbody, RecordingBase, &NoClassCallback, &NoClassCallback)
TEST_COMPONENT(Rigidbody2D, RecordingBase, &NoClassCallback, &NoClassCallback)
TEST_COMPONENT(Collider, RecordingBase, &NoClassCallback, &NoClassCallback)
TEST_COMPONENT(BoxCollider, Collider, nullptr, nullptr)
TEST_COMPONENT(MeshCollider, Collider, &NoClassCallback, &NoClassCallback)
TEST_COMPONENT(Joint, RecordingBase, nullptr, nullptr)
TEST_COMPONENT(HingeJoint, Joint, nullptr, nullptr)

void OnLayersChangedHandler(void* receiver, int, MessageData&)
{
    // The void pointer is read back as Object and nothing else, since a static_cast from void does
    // not adjust the address for another base.
    Events().push_back(std::string("layers:") + static_cast<Object*>(receiver)->GetClassName());
}

// Adds a MeshCollider the first time a Rigidbody hears OnLayersChanged.
void RigidbodyAddsColliderHandler(void* receiver, int, MessageData& data)
{
    // Records first, so "layers:Rigidbody" comes before the awake of the collider added below.
    OnLayersChangedHandler(receiver, 0, data);
    // Goes through Object for the same reason as in the handler above, and only then down to
    // Component. This handler is registered for Rigidbody alone, so the receiver is a component.
    Component* component = static_cast<Component*>(static_cast<Object*>(receiver));
    GameObject& gameObject = component->GetGameObject();
    // Without this check every further message to the Rigidbody would add another MeshCollider,
    // because colliders may repeat on one GameObject.
    if (gameObject.QueryComponentOfExactClass(ClassID::MeshCollider) == nullptr)
        gameObject.AddComponentInternal(static_cast<Component*>(
            ProduceObject(ClassID::MeshCollider, 0, kMemBaseObject, kCreateObjectDefault)));
}

class GameObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The logs are function statics shared by all tests in the process; stale entries from an
        // earlier test would break the exact comparisons.
        Events().clear();
        Trail().clear();
        Errors().clear();
        // The order below matters. The registry and event manager come up before any class is
        // recorded, all classes are recorded before CallRegisterClassCallbacks runs over them, and
        // the message handlers are registered between InitializeMessageIdentifiers and
        // InitializeMessageHandlers. A new test class has to be recorded above
        // CallRegisterClassCallbacks.
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordGameObjectTestEngineClasses();
        RecordClassCallbacks_Rigidbody();
        RecordClassCallbacks_Rigidbody2D();
        RecordClassCallbacks_Collider();
        RecordClassCallbacks_BoxCollider();
        RecordClassCallbacks_MeshCollider();
        RecordClassCallbacks_Joint();
        RecordClassCallbacks_HingeJoint();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        // Registered for the base class only, yet the tests expect "layers:BoxCollider" and
        // "layers:MeshCollider", so a handler also serves the classes derived from the one it
        // names.
        GameObject::RegisterMessageHandler(ClassID::Collider, kOnLayersChanged, OnLayersChangedHandler, 0);
        GameObject::RegisterMessageHandler(ClassID::Rigidbody, kOnLayersChanged, RigidbodyAddsColliderHandler, 0);
        GameObject::InitializeMessageHandlers();
        // Set last, so errors logged during the set-up above do not count towards a test's Errors.
        SetLogCallback(CaptureErrors, true);
    }

    void TearDown() override
    {
        // Undoes SetUp roughly backwards. Capturing stops first; the GameObjects go while their
        // classes and the event manager still exist, and the object registry is taken down last.
        SetLogCallback(nullptr, false);
        DestroyAllGameObjects();
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    static GameObject* NewGameObject(const char* name, bool active = true)
    {
        return SceneBuilding::NewGameObject(name, active);
    }

    template<class T>
    static T* Attach(GameObject& gameObject)
    {
        return SceneBuilding::Attach<T>(gameObject);
    }
};

TEST_F(GameObjectTest, ActivationAwakesRigidBodiesFirstAndDeactivationTellsInListOrder)
{
    // Created inactive, so attaching components awakes nothing. The BoxCollider is attached first
    // on purpose: the awake order below then cannot be mistaken for list order, while the
    // deactivation order is exactly list order.
    GameObject* gameObject = NewGameObject("Ship", false);
    Attach<BoxCollider>(*gameObject);
    Attach<Rigidbody>(*gameObject);
    Events().clear();

    gameObject->Activate();
    EXPECT_EQ(Events(), (std::vector<std::string> { "awake:Rigidbody", "awake:BoxCollider" }));
    // The node links the GameObject into a list of active objects, so it must be linked exactly
    // while the GameObject is active.
    EXPECT_TRUE(gameObject->GetActiveGONode().IsLinked());

    Events().clear();
    gameObject->Deactivate();
    EXPECT_EQ(Events(), (std::vector<std::string> { "deactivate:BoxCollider:0", "deactivate:Rigidbody:0" }));
    EXPECT_FALSE(gameObject->IsActive());
    EXPECT_FALSE(gameObject->GetActiveGONode().IsLinked());
}

TEST_F(GameObjectTest, OwnerLinkLeftAsAnIdIsLookedUpAndKeptOrAnswersNull)
{
    GameObject* gameObject = NewGameObject("Crate");
    Rigidbody* body = Attach<Rigidbody>(*gameObject);

    // Leaves only an instance id as the owner link. The next GetGameObjectPtr has to find the
    // object by that id, after which the component counts as attached again.
    body->SetGameObjectUnresolved(gameObject->GetInstanceID());
    EXPECT_EQ(body->GetGameObjectPtr(), gameObject);
    EXPECT_TRUE(body->IsAttached());
    EXPECT_EQ(body->GetGameObjectInstanceID(), gameObject->GetInstanceID());

    // An id that names nothing: detached, and asked again still detached.
    body->SetGameObjectUnresolved(987654);
    // Asked twice because a failed lookup must not change the answer. The id itself is also kept,
    // as the check after these two shows.
    EXPECT_EQ(body->GetGameObjectPtr(), nullptr);
    EXPECT_EQ(body->GetGameObjectPtr(), nullptr);
    EXPECT_EQ(body->GetGameObjectInstanceID(), 987654);
    // Restores a real owner before GetGameObject, which returns a reference and so has no way to
    // answer that there is none.
    body->SetGameObjectInternal(gameObject);
    EXPECT_TRUE(body->GetGameObject().IsActive());
}

TEST_F(GameObjectTest, NestedDeactivationFromDeactivateIsRefused)
{
    GameObject* gameObject = NewGameObject("Door");
    Rigidbody* body = Attach<Rigidbody>(*gameObject);
    // Asks for activation while the same GameObject is still in the middle of deactivating. The
    // request is refused with a single error and the outer deactivation carries on.
    body->onDeactivate = [](RecordingComponent& component) { component.GetGameObject().SetActiveRecursively(true); };
    gameObject->Deactivate();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "GameObject is already being activated or deactivated.");
    // The busy mark must be cleared once the outer call ends, or every later activation of this
    // GameObject would be refused too.
    EXPECT_FALSE(gameObject->IsActivating());
}

TEST_F(GameObjectTest, LayerOutOfRangeIsRefusedAndChangesSendOneMessage)
{
    GameObject* gameObject = NewGameObject("Tree");
    Attach<BoxCollider>(*gameObject);
    Events().clear();

    // 32 is one past the highest layer. The call must leave the layer at 0 and send no message; 31
    // below is the largest value accepted.
    gameObject->SetLayer(32);
    EXPECT_EQ(gameObject->GetLayer(), 0u);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "A game object can only be in one layer. The layer needs to be in the range [0...31]");
    EXPECT_TRUE(Events().empty());

    gameObject->SetLayer(31);
    EXPECT_EQ(gameObject->GetLayer(), 31u);
    // A tag change sends the same kOnLayersChanged message as a layer change, which is where the
    // second "layers:BoxCollider" comes from.
    gameObject->SetTag(5);
    EXPECT_EQ(Events(), (std::vector<std::string> { "layers:BoxCollider", "layers:BoxCollider" }));
    // A tagged active GameObject moves to the tagged list.
    ASSERT_NE(GetActiveGameObjectLists(), nullptr);
    EXPECT_EQ(GetActiveGameObjectLists()->tagged.First()->GetOwner(), gameObject);
}

TEST_F(GameObjectTest, ComponentAddedByAHandlerHearsTheSameMessage)
{
    GameObject* gameObject = NewGameObject("Cart");
    Attach<Rigidbody>(*gameObject);
    Events().clear();
    MessageData empty;
    // The Rigidbody's handler adds a MeshCollider while this message is still being sent. Dispatch
    // must cope with the component list growing under it and go on to the new entry. The collider
    // awakes at once, before it hears the message, because Cart is active.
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

    // All three GameObjects carry a BoxCollider, so the number of entries tells how many were
    // reached. Second was active and then deactivated, the third never was active, which leaves
    // one.
    SendMessageToEveryone(kOnLayersChanged, MessageData());
    EXPECT_EQ(Events(), (std::vector<std::string> { "layers:BoxCollider" }));
}

TEST_F(GameObjectTest, MessageToADetachedComponentIsDropped)
{
    // Produced directly and never added to a GameObject, so it has no owner to pass the message on
    // to. Its name falls back to the class name, and the test must destroy it itself.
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
    // Each case starts with an empty error string, so a message left by the previous case cannot
    // satisfy the comparison.
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_EQ(AddComponentChecked(*gameObject, c.classID, nullptr, &error), nullptr) << c.classID;
        EXPECT_EQ(error, c.error) << c.classID;
    }
    // A refused addition must leave nothing behind: still just the BoxCollider and the Rigidbody.
    EXPECT_EQ(gameObject->GetComponentCount(), 2);

    std::string error;
    // Uses a fresh GameObject with no components, so no conflict or duplicate can be reported
    // before the abstract class is.
    EXPECT_EQ(AddComponentChecked(*NewGameObject("Empty"), ClassID::Collider, nullptr, &error), nullptr);
    EXPECT_EQ(error, "Cannot add component of type 'Collider' because it is abstract. Add component of type that is "
                     "derived from 'Collider' instead.");
    // Colliders may repeat.
    EXPECT_TRUE(CanAddOneMoreComponent(*gameObject, ClassID::BoxCollider));
    EXPECT_TRUE(CanAddOneMoreComponent(*gameObject, ClassID::MeshCollider));
}

// A joint needs a rigid body, which needs a Transform: both come first, in
// that order, and the joint is what the addition returns. The rigid body then
// stays while it is the joint's only one.
TEST_F(GameObjectTest, RequirementsComeFirstAndStayWhileSomethingDependsOnThem)
{
    GameObject* door = NewGameObject("Door");
    std::string error;
    // Door starts with no components at all, so one request ends in three: Transform at index 0,
    // Rigidbody at 1 and HingeJoint at 2.
    Component* hinge = AddComponentChecked(*door, ClassID::HingeJoint, nullptr, &error);
    ASSERT_NE(hinge, nullptr) << error;
    EXPECT_EQ(hinge->GetClassID(), ClassID::HingeJoint);
    ASSERT_EQ(door->GetComponentCount(), 3);
    EXPECT_EQ(door->GetComponentClassIDAtIndex(0), ClassID::Transform);
    EXPECT_EQ(door->GetComponentClassIDAtIndex(1), ClassID::Rigidbody);
    EXPECT_EQ(door->GetComponentClassIDAtIndex(2), ClassID::HingeJoint);

    Component& body = door->GetComponentAtIndex(1);
    EXPECT_FALSE(CanRemoveComponent(body, &error));
    EXPECT_EQ(error, "Can't remove Rigidbody because HingeJoint depends on it");
    // Goes through the same rule as CanRemoveComponent and leaves the component in place. The body
    // reference therefore stays valid for the checks that follow.
    DestroyObjectChecked(&body);
    EXPECT_EQ(door->GetComponentCount(), 3);
    // With a second rigid body either may go; nothing depends on the joint.
    Attach<Rigidbody>(*door);
    // The reference is to the component itself, not to a slot in the list, so adding another one
    // does not disturb it. Success must also empty the error string, which still holds the
    // HingeJoint text from the refusal above.
    EXPECT_TRUE(CanRemoveComponent(body, &error));
    EXPECT_EQ(error, "");
    EXPECT_TRUE(CanRemoveComponent(*hinge, &error));
}

// Made from code: the components named in order after the Transform (the
// classes this build registers), the hide flags set before any component
// joins, active only when asked; an unknown primitive makes nothing.
TEST_F(GameObjectTest, CreationHelpersAddTheNamedComponentsInOrder)
{
    // Number 3 gives the cube. Number 6 below matches no primitive and must return null.
    GameObject* cube = CreatePrimitive(3);
    ASSERT_NE(cube, nullptr);
    EXPECT_STREQ(cube->GetName(), "Cube");
    EXPECT_TRUE(cube->IsActive());
    ASSERT_EQ(cube->GetComponentCount(), 2);
    EXPECT_EQ(cube->GetComponentClassIDAtIndex(0), ClassID::Transform);
    EXPECT_EQ(cube->GetComponentClassIDAtIndex(1), ClassID::BoxCollider);

    std::vector<Object*> before;
    // Counted after the cube exists, so equal sizes mean that the failed call left no half-made
    // GameObject behind.
    Object::FindAllDerivedObjectPointers(ClassID::GameObject, &before, false);
    EXPECT_EQ(CreatePrimitive(6), nullptr);
    std::vector<Object*> after;
    Object::FindAllDerivedObjectPointers(ClassID::GameObject, &after, false);
    EXPECT_EQ(after.size(), before.size());

    // The component names form a variable argument list that ends with nullptr; leaving it out
    // would make the callee read past the arguments.
    GameObject& hidden = CreateGameObjectWithComponents("Hidden", false, 1, "Transform", "Rigidbody", nullptr);
    EXPECT_FALSE(hidden.IsActive());
    EXPECT_EQ(hidden.GetHideFlags(), 1u);
    ASSERT_EQ(hidden.GetComponentCount(), 2);
    EXPECT_EQ(hidden.GetComponentClassIDAtIndex(1), ClassID::Rigidbody);
    // The hide flags reach the components as well as the GameObject.
    EXPECT_EQ(hidden.GetComponentAtIndex(1).GetHideFlags(), 1u);
}

TEST_F(GameObjectTest, DestroyingTwiceFromADestructionCallbackIsReported)
{
    GameObject* gameObject = NewGameObject("Bomb");
    Rigidbody* body = Attach<Rigidbody>(*gameObject);
    // Fires while the GameObject is already being destroyed, so this is a second destruction of
    // the same object. It must be reported and ignored, and the first must still run to its end.
    body->onWillDestroy = [](RecordingComponent& component) { DestroyObjectChecked(component.GetGameObjectPtr()); };
    // Ids are saved beforehand because both pointers dangle after the destruction; an id can still
    // be looked up and should then give null.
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
    // Marks the GameObject as being destroyed. Removing index 0 leaves the MeshCollider, which
    // does handle kOnLayersChanged, so a mask worked out again at that point would not be zero.
    gameObject->WillDestroyGameObject();
    gameObject->RemoveComponentAtIndex(0);
    EXPECT_EQ(gameObject->GetSupportedMessages(), 0u);
}

// ---------------------------------------------------------------------------
// The hierarchy: Root { A { A1 }, B }. Every GameObject has a BoxCollider;
// Root and A1 also a Rigidbody after it.

struct Tree
{
    GameObject* root;
    GameObject* a;
    GameObject* a1;
    GameObject* b;
    // The same four pointers in the order Root, A, A1, B. The flag strings of the tests use this
    // order, so index i here belongs to character i there.
    GameObject* all[4];
};

Tree NewTree(bool active)
{
    using SceneBuilding::NewTransform;
    // Everything is built inactive, so attaching and parenting awake nobody. With active set, one
    // call at the end turns on the whole tree.
    Transform* root = NewTransform("Root", false, { ClassID::BoxCollider, ClassID::Rigidbody });
    Transform* a = NewTransform("A", false, { ClassID::BoxCollider });
    Transform* a1 = NewTransform("A1", false, { ClassID::BoxCollider, ClassID::Rigidbody });
    Transform* b = NewTransform("B", false, { ClassID::BoxCollider });
    // A is put below Root before B, and the expected sequences depend on that sibling order.
    a->SetParent(root);
    a1->SetParent(a);
    b->SetParent(root);
    Tree tree = { &root->GetGameObject(), &a->GetGameObject(), &a1->GetGameObject(), &b->GetGameObject(), {} };
    tree.all[0] = tree.root;
    tree.all[1] = tree.a;
    tree.all[2] = tree.a1;
    tree.all[3] = tree.b;
    if (active)
        tree.root->SetActiveRecursively(true);
    return tree;
}

// Each GameObject's own flag, Root, A, A1, B.
void SetSelfActive(Tree& tree, const char* flags)
{
    // The string needs at least four characters. "1011" turns on the own flags of Root, A1 and B
    // and leaves A off, so A1 still sleeps below A.
    for (int i = 0; i < 4; ++i)
        tree.all[i]->SetActive(flags[i] == '1');
}

TEST_F(GameObjectTest, ActivationWalksTheHierarchyChildrenFirst)
{
    struct Case
    {
        const char* name;
        const char* selfActiveBefore; // Root, A, A1, B
        void (*act)(Tree&);
        std::vector<std::string> told;
        // Whether each GameObject is active in the hierarchy, not its own flag. From "0011",
        // activating Root gives "1001": A1 has its flag set but lies below the inactive A.
        const char* activeAfter;
    } cases[] = {
        { "deactivating the root tells the deepest first, then in list order", "1111",
            [](Tree& t) { t.root->Deactivate(); },
            { "A1.BoxCollider:deactivate:0", "A1.Rigidbody:deactivate:0", "A.BoxCollider:deactivate:0",
                "B.BoxCollider:deactivate:0", "Root.BoxCollider:deactivate:0", "Root.Rigidbody:deactivate:0" },
            "0000" },
        { "activating the root awakes rigid bodies first, children before parents", "0111",
            [](Tree& t) { t.root->Activate(); },
            { "A1.Rigidbody:awake", "Root.Rigidbody:awake", "A1.BoxCollider:awake", "A.BoxCollider:awake",
                "B.BoxCollider:awake", "Root.BoxCollider:awake" },
            "1111" },
        { "an inactive child and its subtree are not told when the parent deactivates", "1011",
            [](Tree& t) { t.root->Deactivate(); },
            { "B.BoxCollider:deactivate:0", "Root.BoxCollider:deactivate:0", "Root.Rigidbody:deactivate:0" }, "0000" },
        { "an inactive child and its subtree stay asleep when the parent activates", "0011",
            [](Tree& t) { t.root->Activate(); },
            { "Root.Rigidbody:awake", "B.BoxCollider:awake", "Root.BoxCollider:awake" }, "1001" },
        { "activating below an inactive parent tells nobody", "0011",
            [](Tree& t) { t.a->Activate(); }, {}, "0000" },
        { "setting the whole hierarchy active awakes all", "0000",
            [](Tree& t) { t.root->SetActiveRecursively(true); },
            { "A1.Rigidbody:awake", "Root.Rigidbody:awake", "A1.BoxCollider:awake", "A.BoxCollider:awake",
                "B.BoxCollider:awake", "Root.BoxCollider:awake" },
            "1111" },
        { "clearing the whole hierarchy clears every own flag", "1111",
            [](Tree& t) {
                t.root->SetActiveRecursively(false);
                // As a root, A1 depends on its own flag alone. Had the line above only deactivated
                // it through its parent, it would awake here and add entries to the trail.
                t.a1->GetTransformComponent()->SetParent(nullptr);
            },
            { "A1.BoxCollider:deactivate:0", "A1.Rigidbody:deactivate:0", "A.BoxCollider:deactivate:0",
                "B.BoxCollider:deactivate:0", "Root.BoxCollider:deactivate:0", "Root.Rigidbody:deactivate:0" },
            "0000" },
        { "a subtree moved below an inactive parent sleeps until that parent activates", "1110",
            [](Tree& t) {
                // B is inactive, so this move itself deactivates A1 and A, which gives the first
                // three entries. Activating B then awakes A1, A and B. Root stays active
                // throughout and is not told anything.
                t.a->GetTransformComponent()->SetParent(t.b->GetTransformComponent());
                t.b->Activate();
            },
            { "A1.BoxCollider:deactivate:0", "A1.Rigidbody:deactivate:0", "A.BoxCollider:deactivate:0",
                "A1.Rigidbody:awake", "A1.BoxCollider:awake", "A.BoxCollider:awake", "B.BoxCollider:awake" },
            "1111" },
    };
    for (const Case& c : cases)
    {
        Tree tree = NewTree(false);
        SetSelfActive(tree, c.selfActiveBefore);
        // Setting the flags can awake or deactivate components too, so the trail is emptied only
        // when the starting state is in place.
        Trail().clear();
        c.act(tree);
        EXPECT_EQ(Trail(), c.told) << c.name;
        std::string active;
        for (GameObject* gameObject : tree.all)
        {
            active += gameObject->IsActive() ? '1' : '0';
            EXPECT_EQ(gameObject->GetActiveGONode().IsLinked(), gameObject->IsActive()) << c.name;
        }
        EXPECT_EQ(active, c.activeAfter) << c.name;
        EXPECT_TRUE(Errors().empty()) << c.name;
        // Find every root before destroying any: destroying a root frees
        // the objects below it, which the loop would otherwise still read.
        std::vector<GameObject*> roots;
        // The case that detaches A1 ends with two roots, Root and A1; the others leave only Root.
        for (GameObject* gameObject : tree.all)
            if (gameObject->GetTransformComponent()->GetParent() == nullptr)
                roots.push_back(gameObject);
        for (GameObject* gameObject : roots)
            DestroyObjectChecked(gameObject);
    }
}

TEST_F(GameObjectTest, DeactivatingFromTheActivationAwakeIsNotRefused)
{
    // The awake calls run after the walk, when no GameObject is activating.
    Tree tree = NewTree(false);
    // A1's Rigidbody is the first component to awake in this tree, so its GameObject is switched
    // off while other awakes are still to come. Only A1 goes inactive; its parent A stays active.
    tree.a1->QueryComponent<Rigidbody>()->onAwake = [](RecordingComponent& component) {
        component.GetGameObject().Deactivate();
    };
    tree.root->SetActiveRecursively(true);
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(tree.a1->IsActive());
    EXPECT_TRUE(tree.a->IsActive());
    EXPECT_FALSE(tree.a1->GetActiveGONode().IsLinked());
}

// Global because the hook that sets it is a plain function pointer and cannot capture a local.
int g_LateComponentID = 0;

TEST_F(GameObjectTest, DestroyingAGameObjectDestroysItsHierarchyLeavesFirst)
{
    Transform* world = SceneBuilding::NewTransform("World");
    Tree tree = NewTree(true);
    // World lies outside the destroyed tree. It shows that Root is taken out of its parent's
    // children and that the parent itself stays active.
    tree.root->GetTransformComponent()->SetParent(world);
    // A destruction callback adds a component to a GameObject already counted.
    tree.root->QueryComponent<BoxCollider>()->onWillDestroy = [](RecordingComponent& component) {
        g_LateComponentID = SceneBuilding::Attach<MeshCollider>(component.GetGameObject())->GetInstanceID();
    };
    std::vector<int> ids;
    // Collected before the destruction, while the pointers are still valid. The MeshCollider does
    // not exist yet, so its id is added to the list afterwards.
    for (GameObject* gameObject : tree.all)
        for (int i = 0; i < gameObject->GetComponentCount(); ++i)
            ids.push_back(gameObject->GetComponentPtrAtIndex(i)->GetInstanceID());
    for (GameObject* gameObject : tree.all)
        ids.push_back(gameObject->GetInstanceID());
    Trail().clear();

    DestroyObjectChecked(tree.root);

    // The MeshCollider appears only among the frees. It joins during preparation, when
    // deactivation is already over, and gets no willdestroy entry, but it must still be freed with
    // the others.
    const std::vector<std::string> expected = {
        // Deactivation (mode 3): children first.
        "A1.BoxCollider:deactivate:3", "A1.Rigidbody:deactivate:3", "A.BoxCollider:deactivate:3",
        "B.BoxCollider:deactivate:3", "Root.BoxCollider:deactivate:3", "Root.Rigidbody:deactivate:3",
        // Preparation: the GameObject first, then each child's subtree.
        "Root.BoxCollider:willdestroy", "Root.Rigidbody:willdestroy", "A.BoxCollider:willdestroy",
        "A1.BoxCollider:willdestroy", "A1.Rigidbody:willdestroy", "B.BoxCollider:willdestroy",
        // Deletion: leaves first, components before their GameObject, the
        // late component with its GameObject's.
        "A1.BoxCollider:free", "A1.Rigidbody:free", "A.BoxCollider:free", "B.BoxCollider:free",
        "Root.BoxCollider:free", "Root.Rigidbody:free", "Root.MeshCollider:free",
    };
    EXPECT_EQ(Trail(), expected);
    // A nonzero id proves that the hook ran; otherwise the lookup below would say nothing about
    // the late component.
    ASSERT_NE(g_LateComponentID, 0);
    ids.push_back(g_LateComponentID);
    for (int id : ids)
        EXPECT_EQ(InstanceIDToObjectNoLock(id), nullptr) << id;
    EXPECT_EQ(world->GetChildrenCount(), 0);
    EXPECT_TRUE(world->GetGameObject().IsActive());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GameObjectTest, DeepHierarchyIsActivatedAndDestroyedWithoutRecursion)
{
    // Deep enough that a recursive walk would exhaust an 8 MB machine stack.
    constexpr int kDepth = 100000;
    // 8 MB shared by 100000 levels is about 84 bytes each, less than a call frame usually takes,
    // so each walk over this chain has to keep its own list of pending work.
    Transform* world = SceneBuilding::NewTransform("World");
    std::vector<Transform*> chain;
    chain.reserve(kDepth);
    for (int i = 0; i < kDepth; ++i)
    {
        Transform* link = SceneBuilding::NewTransform("Link");
        // The first link hangs below World and each later one below the link before it, giving a
        // single chain. Linking sends no notifications, so the set-up does not notify the
        // hierarchy 100000 times.
        SceneBuilding::LinkWithoutNotification(*link, chain.empty() ? *world : *chain.back());
        chain.push_back(link);
    }
    GameObject& root = chain.front()->GetGameObject();
    GameObject& leaf = chain.back()->GetGameObject();
    ASSERT_TRUE(leaf.IsActive());

    root.Deactivate();
    EXPECT_FALSE(leaf.IsActive());
    EXPECT_FALSE(leaf.GetActiveGONode().IsLinked());
    // Deactivating the root changed only its own flag and left the leaf inactive through its
    // parents. This call has to walk all the way down and clear the leaf's own flag as well.
    root.SetActiveRecursively(false);
    EXPECT_FALSE(leaf.IsSelfActive());

    // Destroying detaches the chain from World with its notifications.
    const int leafID = leaf.GetInstanceID();
    // The GameObject and its Transform are separate objects with separate ids, so both are checked
    // to be gone.
    const int leafTransformID = chain.back()->GetInstanceID();
    DestroyObjectChecked(&root);
    EXPECT_EQ(InstanceIDToObjectNoLock(leafID), nullptr);
    EXPECT_EQ(InstanceIDToObjectNoLock(leafTransformID), nullptr);
    EXPECT_EQ(world->GetChildrenCount(), 0);
    EXPECT_TRUE(Errors().empty());
}
}
