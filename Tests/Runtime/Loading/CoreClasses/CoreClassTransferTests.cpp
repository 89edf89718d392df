// Stored forms of the engine core's classes: hand-written golden streams per
// class family (so that writer and reader cannot share a fault unseen), read
// back into fresh objects, the object-local copy that leaves the structural
// references out, type-tree shapes, reference remapping and corrupt input.
#include <gtest/gtest.h>

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

// The class list is expanded twice. Here each entry becomes a declaration of that class's
// recording function, and SetUp includes the list again to call them, so a class added to the list
// takes part in both without an edit here.
#define NUVRA_CORE_CLASS(ClassName) void RecordClassCallbacks_##ClassName();
#include "Runtime/Core/Objects/CoreClassList.h"
#undef NUVRA_CORE_CLASS

namespace CoreClassTransferTests
{
using TransferTestSupport::AppendFloat;
using TransferTestSupport::AppendInt32;
using TransferTestSupport::Bytes;

// Does nothing; its address fills the two non-null callback slots in Light's class macro below.
void NoClassCallback() {}

// A named asset and a switchable component, the concrete classes the
// abstract bases need to be stored at all; like every stored class they
// name their own type-tree node.
class TextAsset : public NamedObject
{
    NUVRA_OBJECT_CLASS(TextAsset, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // Adds no field of its own, so the stored form is just the name of NamedObject: a length, the
    // characters and the padding.
    TextAsset(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}
};
NUVRA_IMPLEMENT_OBJECT_CLASS(TextAsset)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(TextAsset)

class Light : public Behaviour
{
    NUVRA_OBJECT_CLASS(Light, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // Stores what Behaviour stores, which is the game object reference and then the enabled byte
    // with three bytes of padding, 12 bytes in all.
    Light(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}
};
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Light, &NoClassCallback, nullptr, &NoClassCallback)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Light)

void AppendUInt16(Bytes& out, uint16_t value)
{
    // The low byte goes first whatever the host's byte order: a tag of 3 becomes 03 00.
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// Writes the characters without a length or a terminator. The caller states the padding instead of
// having it computed, so that the expected alignment stands in the test itself: "Crate" takes 5
// bytes and needs 3 zeros to reach 8.
void AppendText(Bytes& out, const char* text, int padding)
{
    for (const char* c = text; *c; ++c)
        out.push_back(static_cast<uint8_t>(*c));
    out.insert(out.end(), padding, 0);
}

// {file id = instance id, path id = 0}: references outside a serialized file.
void AppendReference(Bytes& out, int instanceID)
{
    AppendInt32(out, instanceID);
    AppendInt32(out, 0);
}

// Goes through the virtual entry point, so one helper serves every class. The flags change the
// result: with kObjectLocalCopy the same object gives a shorter stream.
Bytes Write(Object& object, TransferFlags flags = kNoTransferFlags)
{
    return TransferTestSupport::WriteBytes(flags, [&](BinaryWriteTransfer& t) { object.VirtualTransferWrite(t); });
}

// The result carries an error flag and the number of bytes consumed. Tests check both, because a
// reader that stopped early would otherwise pass unnoticed. With blocks of 8, the text of "Crate"
// at bytes 36 to 43 straddles the boundary at 40.
TransferTestSupport::ReadResult Read(Object& object, const Bytes& bytes, TransferFlags flags = kNoTransferFlags)
{
    // Small blocks: fields cross block boundaries.
    return TransferTestSupport::ReadBytes(bytes, flags, [&](BinaryReadTransfer& t) { object.VirtualTransferRead(t); }, 8);
}

// "name:type" per node, children in braces, for comparing layouts.
std::string Shape(const TypeTree& node)
{
    // A leaf gives "size:int" and a parent wraps its children, as in
    // "Array:Array{size:int,data:char}". Meta flags, byte sizes and versions do not appear in the
    // text, so the type-tree test checks those separately.
    std::string out = std::string(node.m_Name.c_str()) + ":" + node.m_Type.c_str();
    if (!node.m_Children.empty())
    {
        out += "{";
        bool first = true;
        for (const TypeTree& child : node.m_Children)
        {
            if (!first)
                out += ",";
            first = false;
            out += Shape(child);
        }
        out += "}";
    }
    return out;
}

// The tree is returned by value. A test that holds on to a node found in it also keeps the tree in
// a local variable, as lightTree does for the m_Enabled node.
TypeTree TreeOf(Object& object, TransferFlags flags = kNoTransferFlags)
{
    TypeTree tree;
    GenerateTypeTree(object, tree, flags);
    return tree;
}

// Answers id + 1000 for every reference it is shown and records the flags.
class OffsetFunctor : public GenerateIDFunctor
{
public:
    int GenerateInstanceID(int instanceID, MetaFlags metaFlags) override
    {
        // Recorded before the null check, so a null reference shows up in the list as well. 0 is
        // answered with 0 and stays null, while 42 would become 1042.
        seen.push_back({ instanceID, metaFlags });
        return instanceID == 0 ? 0 : instanceID + 1000;
    }
    // Kept in the order of the visits and added to by each transfer that uses the functor; a test
    // that wants only the latest visits has to clear it first.
    std::vector<std::pair<int, MetaFlags>> seen;
};

// Gives each test a newly initialized object registry and event manager, with the core classes and
// the two test classes registered.
class CoreClassTransferTest : public ::testing::Test
{
protected:
    // The order matters. The registry and the event manager come up first, then every class is
    // recorded, and only then do the register and initialize passes run over the recorded classes,
    // with the message identifiers set up between the two passes and the message handlers after
    // them.
    void SetUp() override
    {
        InitializeObjectRegistry();
        InitializeEventManager();
#define NUVRA_CORE_CLASS(ClassName) RecordClassCallbacks_##ClassName();
#include "Runtime/Core/Objects/CoreClassList.h"
#undef NUVRA_CORE_CLASS
        // The two test classes are recorded by hand beside the listed ones. This has to happen
        // before the register pass, or ProduceObject would not know their class IDs.
        RecordClassCallbacks_TextAsset();
        RecordClassCallbacks_Light();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        GameObject::InitializeMessageHandlers();
    }

    void TearDown() override
    {
        // Game objects go first, while their classes and the registry still exist; the remaining
        // steps undo SetUp in reverse. Assets, managers and components that no game object lists
        // are not reached from here, so the tests destroy those themselves.
        DestroyAllGameObjects();
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    template<class T>
    static T* Make()
    {
        // The cast is unchecked and relies on the class ID being T's own. Reset then puts the
        // defaults in place: the TimeManager golden stream expects exactly these values, since
        // that test never sets any.
        T* object = static_cast<T*>(ProduceObject(T::kClassID, 0, kMemBaseObject, kCreateObjectDefault));
        object->Reset();
        return object;
    }
};

TEST_F(CoreClassTransferTest, GameObjectMatchesItsGoldenStreamAndReadsBack)
{
    GameObject* gameObject = SceneBuilding::NewGameObject("Crate", false);
    // The order of attaching is the order of the stored entries: Transform first, then Light.
    Transform* transform = SceneBuilding::Attach<Transform>(*gameObject);
    Light* light = SceneBuilding::Attach<Light>(*gameObject);
    gameObject->SetLayer(5);
    gameObject->SetTag(3);
    gameObject->Activate();

    Bytes golden;
    // The component count, followed by 12 bytes per entry: a class ID and an 8-byte reference. Two
    // entries bring the stream to 28 bytes before the layer.
    AppendInt32(golden, 2);
    AppendInt32(golden, ClassID::Transform);
    AppendReference(golden, transform->GetInstanceID());
    AppendInt32(golden, ClassID::Light);
    AppendReference(golden, light->GetInstanceID());
    AppendInt32(golden, 5);        // m_Layer
    AppendInt32(golden, 5);        // m_Name length
    AppendText(golden, "Crate", 3);
    AppendUInt16(golden, 3);       // m_Tag
    golden.push_back(1);           // m_IsActive, no alignment after it
    // 47 bytes in all: 28 for the components, 4 for the layer, 12 for the name with its length and
    // padding, 2 for the tag and 1 for the active flag.
    EXPECT_EQ(Write(*gameObject), golden);

    GameObject* copy = Make<GameObject>();
    const TransferTestSupport::ReadResult result = Read(*copy, golden);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.consumed, golden.size());
    ASSERT_EQ(copy->GetComponentCount(), 2);
    EXPECT_EQ(copy->GetComponentClassIDAtIndex(0), ClassID::Transform);
    EXPECT_EQ(copy->GetComponentContainerInternal()[0].component.GetInstanceID(), transform->GetInstanceID());
    // Reading stores the instance ID without looking the object up. The checks therefore compare
    // IDs and class IDs and do not go through the component pointer.
    EXPECT_FALSE(copy->GetComponentContainerInternal()[0].component.IsResolved());
    EXPECT_EQ(copy->GetComponentClassIDAtIndex(1), ClassID::Light);
    EXPECT_EQ(copy->GetLayer(), 5u);
    EXPECT_STREQ(copy->GetName(), "Crate");
    EXPECT_EQ(copy->GetTag(), 3);
    EXPECT_TRUE(copy->IsSelfActive());
    EXPECT_EQ(Write(*copy), golden);

    // Any stored byte other than 0 is an active flag of 1.
    Bytes odd = golden;
    // Nothing is aligned after the active flag, so it is the last byte of the stream.
    odd.back() = 7;
    // The copy already lists two components at this point. That it still writes the golden stream
    // afterwards shows that a read replaces the list and does not extend it to four entries.
    Read(*copy, odd);
    EXPECT_EQ(Write(*copy), golden);
    // The copy lists the original's components: it must not destroy them.
    copy->GetComponentContainerInternal().clear();
}

TEST_F(CoreClassTransferTest, TransformMatchesItsGoldenStreamAndReadsBack)
{
    Transform* parent = SceneBuilding::NewTransform("Parent");
    Transform* transform = SceneBuilding::NewTransform("Arm");
    Transform* first = SceneBuilding::NewTransform("First");
    Transform* second = SceneBuilding::NewTransform("Second");
    transform->SetParent(parent);
    first->SetParent(transform);
    second->SetParent(transform);
    // Set after the parenting, so that the stored local values are the ones given here whatever
    // SetParent does to them.
    transform->SetLocalTRS(Vector3f(1, 2, 3), Quaternionf(0, 0, 0, 1), Vector3f(2, 2, 2));

    Bytes golden;
    AppendReference(golden, transform->GetGameObject().GetInstanceID());
    // Rotation x, y, z, w comes first, then position and scale, although SetLocalTRS takes the
    // position first.
    for (float f : { 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 2.0f, 3.0f, 2.0f, 2.0f, 2.0f })
        AppendFloat(golden, f);
    // The children follow in the order in which they were parented, and the father closes the
    // stream. The total is 8 + 40 + 4 + 16 + 8 = 76 bytes.
    AppendInt32(golden, 2);
    AppendReference(golden, first->GetInstanceID());
    AppendReference(golden, second->GetInstanceID());
    AppendReference(golden, parent->GetInstanceID());
    EXPECT_EQ(Write(*transform), golden);

    Transform* copy = Make<Transform>();
    // Starts the copy from a scale of one, so that the uniform scale type checked below can only
    // come from the read.
    copy->SetLocalScale(Vector3f(1, 1, 1));
    const TransferTestSupport::ReadResult result = Read(*copy, golden);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.consumed, golden.size());
    EXPECT_EQ(copy->GetLocalPosition().y, 2.0f);
    EXPECT_EQ(copy->GetLocalScale().z, 2.0f);
    // The scale type follows the floats just read.
    EXPECT_EQ(copy->GetScaleType(), kUniformScaleTransform);
    ASSERT_EQ(copy->GetChildrenCount(), 2);
    EXPECT_FALSE(copy->GetChildrenInternal()[0].IsResolved());
    EXPECT_EQ(copy->GetChildrenInternal()[1].GetInstanceID(), second->GetInstanceID());
    EXPECT_EQ(copy->GetGameObjectInstanceID(), transform->GetGameObject().GetInstanceID());
    EXPECT_EQ(Write(*copy), golden);
    // No game object lists this copy, so the tear-down would not find it.
    DestroyObjectLocked(copy);
}

TEST_F(CoreClassTransferTest, NamedObjectBehaviourAndTimeManagerMatchTheirGoldenStreams)
{
    TextAsset* asset = Make<TextAsset>();
    asset->SetName("Notes");
    GameObject* gameObject = SceneBuilding::NewGameObject("Lamp", false);
    Light* light = SceneBuilding::Attach<Light>(*gameObject);
    light->SetEnabled(true);
    TimeManager* time = Make<TimeManager>();

    Bytes assetGolden;
    AppendInt32(assetGolden, 5);
    AppendText(assetGolden, "Notes", 3);
    Bytes lightGolden;
    AppendReference(lightGolden, gameObject->GetInstanceID());
    lightGolden.push_back(1);
    // The enabled byte is aligned to 4 after it is written, unlike the game object's active flag,
    // which ends its stream unpadded.
    lightGolden.insert(lightGolden.end(), 3, 0);
    Bytes timeGolden;
    // Fixed timestep, maximum allowed timestep and time scale, in that order. The comparison is by
    // bytes, so one third has to be the float nearest to it and not a shortened decimal.
    for (float f : { 0.02f, 1.0f / 3.0f, 1.0f })
        AppendFloat(timeGolden, f);

    struct Case
    {
        Object* object;
        Object* fresh;
        // Refers to the vectors above, which have to outlive the table.
        const Bytes& golden;
    } cases[] = {
        { asset, Make<TextAsset>(), assetGolden },
        { light, Make<Light>(), lightGolden },
        { time, Make<TimeManager>(), timeGolden },
    };
    // Each class goes through three steps: the object writes the golden bytes, a fresh object
    // reads them to the end, and that object writes the same bytes again.
    for (const Case& c : cases)
    {
        const char* name = c.object->GetClassName();
        EXPECT_EQ(Write(*c.object), c.golden) << name;
        const TransferTestSupport::ReadResult result = Read(*c.fresh, c.golden);
        EXPECT_FALSE(result.error) << name;
        EXPECT_EQ(result.consumed, c.golden.size()) << name;
        EXPECT_EQ(Write(*c.fresh), c.golden) << name;
    }
    EXPECT_STREQ(cases[0].fresh->GetName(), "Notes");
    EXPECT_TRUE(static_cast<Light*>(cases[1].fresh)->GetEnabled());

    // The manager bases store nothing.
    DelayedCallManager* calls = Make<DelayedCallManager>();
    EXPECT_TRUE(Write(*calls).empty());
    // The original light is missing from this list on purpose: its game object owns it and the
    // tear-down destroys both. The fresh light belongs to no component list and has to go here.
    for (Object* object : { static_cast<Object*>(asset), cases[0].fresh, cases[1].fresh, static_cast<Object*>(time),
             cases[2].fresh, static_cast<Object*>(calls) })
        DestroyObjectLocked(object);
}

TEST_F(CoreClassTransferTest, ObjectLocalCopyLeavesTheStructuralReferencesOut)
{
    Transform* parent = SceneBuilding::NewTransform("Parent");
    Transform* transform = SceneBuilding::NewTransform("Child");
    transform->SetParent(parent);
    GameObject& gameObject = transform->GetGameObject();

    Bytes gameObjectGolden;
    // This zero is the layer, not a component count: the component list is left out altogether.
    // The stream is 19 bytes: 4 for the layer, 12 for the name, 2 for the tag and 1 for the active
    // flag.
    AppendInt32(gameObjectGolden, 0);
    AppendInt32(gameObjectGolden, 5);
    AppendText(gameObjectGolden, "Child", 3);
    AppendUInt16(gameObjectGolden, 0);
    gameObjectGolden.push_back(1);
    EXPECT_EQ(Write(gameObject, kObjectLocalCopy), gameObjectGolden);
    // Only the ten floats of rotation, position and scale remain; the game object, the children
    // with their count, and the father are gone.
    EXPECT_EQ(Write(*transform, kObjectLocalCopy).size(), 10u * 4u);

    // Reading such a stream keeps the structure the target already has.
    Transform* target = SceneBuilding::NewTransform("Target");
    GameObject& targetObject = target->GetGameObject();
    Read(targetObject, gameObjectGolden, kObjectLocalCopy);
    Read(*target, Write(*transform, kObjectLocalCopy), kObjectLocalCopy);
    EXPECT_STREQ(targetObject.GetName(), "Child");
    ASSERT_EQ(targetObject.GetComponentCount(), 1);
    // The target still lists its own live transform, not the source's. Likewise it stays without a
    // parent below, although the source has one.
    EXPECT_EQ(targetObject.GetComponentPtrAtIndex(0), target);
    EXPECT_EQ(target->GetGameObjectPtr(), &targetObject);
    EXPECT_EQ(target->GetParent(), nullptr);

    // The type tree obeys the same flag as the stream, so the two keep describing the same layout.
    const TypeTree tree = TreeOf(gameObject, kObjectLocalCopy);
    EXPECT_EQ(FindTypeTreeNodeByPath(tree, "m_Component"), nullptr);
    EXPECT_EQ(FindTypeTreeNodeByPath(TreeOf(*transform, kObjectLocalCopy), "m_Father"), nullptr);
}

TEST_F(CoreClassTransferTest, TypeTreesHaveTheStoredShapes)
{
    // The transform is component 0 and the requested Light is component 1, which is how the light
    // is fetched below.
    Transform* transform = SceneBuilding::NewTransform("Shape", true, { ClassID::Light });
    GameObject& gameObject = transform->GetGameObject();
    TextAsset* asset = Make<TextAsset>();
    TimeManager* time = Make<TimeManager>();
    DelayedCallManager* calls = Make<DelayedCallManager>();

    // Every reference has this shape whatever it points to; the two ints are the 8 bytes that
    // AppendReference writes.
    const char* const kPPtr = "{m_FileID:int,m_PathID:int}";
    struct Case
    {
        Object* object;
        std::string shape;
    } cases[] = {
        { &gameObject, std::string("Base:GameObject{m_Component:vector{Array:Array{size:int,data:pair{first:int,"
                                   "second:PPtr<Component>") + kPPtr + "}}},m_Layer:unsigned int,"
                                   "m_Name:string{Array:Array{size:int,data:char}},m_Tag:UInt16,m_IsActive:bool}" },
        { transform, std::string("Base:Transform{m_GameObject:PPtr<GameObject>") + kPPtr +
                         ",m_LocalRotation:Quaternionf{x:float,y:float,z:float,w:float},"
                         "m_LocalPosition:Vector3f{x:float,y:float,z:float},m_LocalScale:Vector3f{x:float,y:float,z:float},"
                         "m_Children:vector{Array:Array{size:int,data:PPtr<Transform>" + kPPtr + "}},"
                         "m_Father:PPtr<Transform>" + kPPtr + "}" },
        { gameObject.GetComponentPtrAtIndex(1),
            std::string("Base:Light{m_GameObject:PPtr<GameObject>") + kPPtr + ",m_Enabled:UInt8}" },
        { asset, "Base:TextAsset{m_Name:string{Array:Array{size:int,data:char}}}" },
        { time, "Base:TimeManager{Fixed Timestep:float,Maximum Allowed Timestep:float,m_TimeScale:float}" },
        { calls, "Base:DelayedCallManager" },
    };
    // The delayed call manager has no fields, so its root is a leaf and the expected text has no
    // braces.
    for (const Case& c : cases)
        EXPECT_EQ(Shape(TreeOf(*c.object)), c.shape) << c.object->GetClassName();

    const TypeTree gameObjectTree = TreeOf(gameObject);
    EXPECT_EQ(gameObjectTree.m_Version, 4);
    struct Node
    {
        // Refers to gameObjectTree, which has to stay alive as long as the table.
        const TypeTree& tree;
        const char* path;
        // Only the presence of these bits is tested; others may be set as well, and 0 asks for
        // none.
        MetaFlags flags;   // all of them set
        // Compared both ways, so an unexpected alignment fails too. The values agree with the
        // golden stream: padding after the name, none after the tag or the active flag.
        bool aligned;
        // -1 stands for a size that depends on the content, as for the component list and the
        // name.
        int byteSize;
    } nodes[] = {
        { gameObjectTree, "m_Component", kStructuralReferenceMetaFlags, false, -1 },
        { gameObjectTree, "m_Name", 0, true, -1 },
        { gameObjectTree, "m_IsActive", 0, false, 1 },
        { gameObjectTree, "m_Tag", 0, false, 2 },
    };
    for (const Node& n : nodes)
    {
        const TypeTree* node = FindTypeTreeNodeByPath(n.tree, n.path);
        ASSERT_NE(node, nullptr) << n.path;
        EXPECT_EQ(node->m_MetaFlag & n.flags, n.flags) << n.path;
        EXPECT_EQ((node->m_MetaFlag & kMetaAlignBytes) != 0, n.aligned) << n.path;
        EXPECT_EQ(node->m_ByteSize, n.byteSize) << n.path;
    }
    const TypeTree transformTree = TreeOf(*transform);
    // The mask leaves other bits free. The remap test expects the functor to be shown this same
    // value for the parent reference.
    EXPECT_EQ(FindTypeTreeNodeByPath(transformTree, "m_Father")->m_MetaFlag & 0x10001u, 0x10001u);
    EXPECT_EQ(FindTypeTreeNodeByPath(transformTree, "m_LocalRotation")->m_MetaFlag & 0x800u, 0x800u);
    EXPECT_EQ(FindTypeTreeNodeByPath(transformTree, "m_Children")->m_MetaFlag & kStructuralReferenceMetaFlags,
        kStructuralReferenceMetaFlags);
    const TypeTree lightTree = TreeOf(*gameObject.GetComponentPtrAtIndex(1));
    const TypeTree* enabled = FindTypeTreeNodeByPath(lightTree, "m_Enabled");
    EXPECT_EQ(enabled->m_MetaFlag & 0x101u, 0x101u);
    // This alignment is what puts the three zero bytes after the enabled byte in the light's
    // golden stream.
    EXPECT_NE(enabled->m_MetaFlag & kMetaAlignBytes, 0u);
    for (Object* object : { static_cast<Object*>(asset), static_cast<Object*>(time), static_cast<Object*>(calls) })
        DestroyObjectLocked(object);
}

TEST_F(CoreClassTransferTest, RemapVisitsEveryStructuralReferenceAndStoresTheAnswersUnresolved)
{
    Transform* parent = SceneBuilding::NewTransform("Parent");
    Transform* transform = SceneBuilding::NewTransform("Arm");
    Transform* child = SceneBuilding::NewTransform("Hand");
    transform->SetParent(parent);
    child->SetParent(transform);
    GameObject& gameObject = transform->GetGameObject();
    const int gameObjectID = gameObject.GetInstanceID();
    const int transformID = transform->GetInstanceID();
    const int childID = child->GetInstanceID();
    const int parentID = parent->GetInstanceID();

    OffsetFunctor functor;
    // With false the functor is asked but its answers are dropped, so this pass can run on the
    // live transform; the child link checked below is still intact afterwards.
    PPtrRemapTransfer look(kNoTransferFlags, false);
    look.SetGenerateIDFunctor(&functor);
    transform->VirtualTransferRemapPPtr(look);
    // The visits follow the stored order: game object, children, father. The parent is shown with
    // different flags from the other two.
    const std::vector<std::pair<int, MetaFlags>> expected = {
        { gameObjectID, kStructuralReferenceMetaFlags }, { childID, kStructuralReferenceMetaFlags }, { parentID, 0x10001 } };
    EXPECT_EQ(functor.seen, expected);
    EXPECT_EQ(transform->GetChild(0), child);

    // A remap that stores its answers leaves the links unresolved at them;
    // it runs on copies, so no live hierarchy points at ids that name nothing.
    Transform* copy = Make<Transform>();
    // Writing and reading back gives a copy with the same instance IDs, so each stored answer has
    // to be the original's ID plus 1000.
    Read(*copy, Write(*transform));
    PPtrRemapTransfer store(kNoTransferFlags, true);
    store.SetGenerateIDFunctor(&functor);
    copy->VirtualTransferRemapPPtr(store);
    EXPECT_EQ(copy->GetGameObjectInstanceID(), gameObjectID + 1000);
    EXPECT_EQ(copy->GetChildrenInternal()[0].GetInstanceID(), childID + 1000);
    EXPECT_FALSE(copy->GetChildrenInternal()[0].IsResolved());
    GameObject* copyObject = Make<GameObject>();
    Read(*copyObject, Write(gameObject));
    copyObject->VirtualTransferRemapPPtr(store);
    EXPECT_EQ(copyObject->GetComponentContainerInternal()[0].component.GetInstanceID(), transformID + 1000);

    // The name and the floats hold no references.
    functor.seen.clear();
    TextAsset* asset = Make<TextAsset>();
    asset->VirtualTransferRemapPPtr(store);
    EXPECT_TRUE(functor.seen.empty());
    // The copies point at ids that name nothing or at the originals: cut
    // those links so that the tear-down destroys each object once.
    copy->SetParentUnresolved(0);
    // The accessor hands out a const list, hence the cast. Emptying it drops the child ID that was
    // moved by 1000.
    const_cast<Transform::TransformList&>(copy->GetChildrenInternal()).clear();
    // copyObject is not destroyed by hand: the tear-down finds it as a game object, and with an
    // empty list it has no components to take along.
    copyObject->GetComponentContainerInternal().clear();
    DestroyObjectLocked(copy);
    DestroyObjectLocked(asset);
}

TEST_F(CoreClassTransferTest, CorruptStreamsFailTheReadWithoutReadingBeyondTheBytes)
{
    Transform* transform = SceneBuilding::NewTransform("Solid");
    const Bytes gameObjectBytes = Write(transform->GetGameObject());
    const Bytes transformBytes = Write(*transform);

    Bytes hugeCount;
    // Claims 2147483647 entries in a stream that ends after the count. At 12 bytes each that is
    // more than 25 GB, so the count has to be refused before anything is sized by it.
    AppendInt32(hugeCount, 0x7fffffff);
    Bytes negativeName;
    // An empty component list and layer 0 are valid, so that the reader gets as far as the name
    // length of -4.
    AppendInt32(negativeName, 0);
    AppendInt32(negativeName, 0);
    AppendInt32(negativeName, -4);
    // Keeps the reference (8 bytes) and the ten floats (40 bytes), so the next int is read as the
    // children count. 2^28 references of 8 bytes make 2^31 bytes, one more than a signed 32-bit
    // size can hold.
    Bytes hugeChildren(transformBytes.begin(), transformBytes.begin() + 8 + 40);
    AppendInt32(hugeChildren, 1 << 28);

    struct Case
    {
        const char* name;
        int classID;
        Bytes bytes;
    } cases[] = {
        { "component count beyond the bytes", ClassID::GameObject, hugeCount },
        { "negative name length", ClassID::GameObject, negativeName },
        { "game object cut short", ClassID::GameObject, Bytes(gameObjectBytes.begin(), gameObjectBytes.end() - 3) },
        { "children count beyond the bytes", ClassID::Transform, hugeChildren },
        { "transform cut inside the floats", ClassID::Transform, Bytes(transformBytes.begin(), transformBytes.begin() + 20) },
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        Object* object = ProduceObject(c.classID, 0, kMemBaseObject, kCreateObjectDefault);
        object->Reset();
        const TransferTestSupport::ReadResult result = Read(*object, c.bytes);
        EXPECT_TRUE(result.error) << c.name;
        EXPECT_LE(result.consumed, c.bytes.size()) << c.name;
        // The shortened stream delivers its one component entry before it fails, and the other two
        // game object cases deliver none. A transform fails before it takes any child.
        if (c.classID == ClassID::GameObject)
            EXPECT_LE(static_cast<GameObject*>(object)->GetComponentCount(), 1) << c.name;
        else
            EXPECT_EQ(static_cast<Transform*>(object)->GetChildrenCount(), 0) << c.name;
        // The entry that was read names the live transform of "Solid". Without the clearing,
        // destroying this object could take that transform with it.
        if (c.classID == ClassID::GameObject)
            static_cast<GameObject*>(object)->GetComponentContainerInternal().clear();
        DestroyObjectLocked(object);
    }
}
}
