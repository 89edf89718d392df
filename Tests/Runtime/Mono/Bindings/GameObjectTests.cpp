// The GameObject API as scripts use it, inside the real managed runtime:
// creation, adding and querying components, layers, tags, the active state,
// the searches by name and tag, messages and the behaviour on destroyed
// objects. The scripts (GameObjectScripts.cs) make the calls and describe the
// outcome; the tests build hierarchies natively and check both sides.
#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace GameObjectTestsDetail
{
    using namespace ScriptApiTestSupport;

    // Every managed call in these tests goes to this one script class, chosen by method name.
    constexpr const char* kCalls = "GameObjectCalls";

    // The fixture hands out managed objects and reaches their native side through NativeOf, so one
    // test can change a hierarchy natively and read the result through scripts, or the other way
    // round.
    class GameObjectApiTest : public ScriptApiTest
    {
    protected:
        void SetUp() override
        {
            // A fatal failure in the base SetUp only returns from that function. The macro makes
            // this one return too, so ClearLog is not called on a runtime that did not start.
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            Call(kCalls, "ClearLog");
        }

        static MonoObject* Create(const char* name) { return Call(kCalls, "Create", { Managed(name) }); }
        // The wrapper must still have its native object, because the pointer is dereferenced
        // without a check. Take the reference before the object is destroyed, not after.
        static GameObject& NativeOf(MonoObject* go) { return *Native<GameObject>(go); }
        static std::string Log() { return CallText(kCalls, "Log"); }
        // The name of the game object Find gives, "null" for none.
        static std::string Find(void* path)
        {
            // The path is an untyped argument so that a test can pass a null managed string as
            // well as one made by Managed.
            MonoObject* found = Call(kCalls, "Find", { path });
            return found != nullptr ? NativeOf(found).GetName() : "null";
        }

        // name with a MessageProbe labelled label, below parent when given.
        static MonoObject* Probed(const char* name, const char* label, MonoObject* parent = nullptr)
        {
            // Adding a probe to an active object runs its Awake, which writes to the script log.
            // Tests that compare the whole log therefore clear it once their hierarchy is built.
            MonoObject* go = Create(name);
            Call(kCalls, "AddProbe", { go, Managed(label) });
            if (parent != nullptr)
                NativeOf(go).GetTransformComponent()->SetParent(NativeOf(parent).GetTransformComponent());
            return go;
        }

        static void SetActive(MonoObject* go, bool value)
        {
            // Value types go to a managed call as the address of the value, while object
            // references are passed as they are. The local has to live until the call returns.
            MonoBoolean flag = value;
            Call(kCalls, "SetActive", { go, &flag });
        }
    };

TEST_F(GameObjectApiTest, ConstructorsNameBindAndAddComponents)
{
    MonoArray* constructed = reinterpret_cast<MonoArray*>(Call(kCalls, "Constructed"));
    ASSERT_NE(constructed, nullptr);
    // Expected names in the order of the array: an object made without a name of its own gets the
    // default one, but an empty name stays empty.
    const char* names[] = { "New Game Object", "", "Named" };
    for (int i = 0; i < 3; ++i)
    {
        GameObject& native = NativeOf(mono_array_get(constructed, MonoObject*, i));
        EXPECT_STREQ(native.GetName(), names[i]);
        EXPECT_TRUE(native.IsActive());
        // The one component is the transform, which a new game object has from the start.
        EXPECT_EQ(native.GetComponentCount(), 1);
        EXPECT_NE(native.GetTransformComponent(), nullptr);
    }

    MonoObject* made = Call(kCalls, "CreateWith", { Managed("Made") });
    GameObject& native = NativeOf(made);
    // The native object remembers the wrapper the script was given, so both sides agree on a
    // single managed object.
    EXPECT_EQ(native.GetCachedScriptingObject(), made);
    EXPECT_TRUE(native.IsActive());
    EXPECT_EQ(CallText(kCalls, "Components", { made }), "Transform;MessageProbe;DerivedProbe;");
    // Both scripts awoke as they joined the active game object.
    EXPECT_EQ(Log(), ".Awake;.Awake;");
}

TEST_F(GameObjectApiTest, ComponentQueriesByTypeAndName)
{
    MonoObject* go = Probed("Host", "a");
    Call(kCalls, "AddByType", { go, TypeOf("DerivedProbe") });
    // One field per query, in the order the script makes them. A null type raises an exception,
    // whereas a query without a match just reads "null".
    EXPECT_EQ(CallText(kCalls, "Queries", { go }),
        "MessageProbe|DerivedProbe|MessageProbe|DerivedProbe|Transform|null|ArgumentException: Type cannot be null.|2|Component[]");

    // A script class added once by type is known by its name.
    MonoObject* byName = Call(kCalls, "AddByName", { go, Managed("DerivedProbe") });
    ASSERT_NE(byName, nullptr);
    EXPECT_STREQ(mono_class_get_name(mono_object_get_class(byName)), "DerivedProbe");
    // Adding by name makes a further instance although a DerivedProbe is already there, so the
    // name occurs twice.
    EXPECT_EQ(CallText(kCalls, "Components", { go }), "Transform;MessageProbe;DerivedProbe;DerivedProbe;");
}

// Script assets are found by the class itself, not by its short name.
TEST_F(GameObjectApiTest, ClassesOfOneNameInTwoNamespacesGetScriptsOfTheirOwn)
{
    MonoObject* go = Create("Twins");
    // The third round repeats the first namespace: once both Twin classes have scripts, asking for
    // the first again must still give its own script and not the one added last.
    for (const char* nameSpace : { "NuvraTests", "NuvraTests.Other", "NuvraTests" })
    {
        SCOPED_TRACE(nameSpace);
        MonoBehaviour* added = Native<MonoBehaviour>(Call(kCalls, "AddByType", { go, TypeOf("Twin", nameSpace) }));
        ASSERT_NE(added, nullptr);
        MonoScript* script = added->GetScript().Dereference();
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->GetNameSpace(), nameSpace);
        EXPECT_EQ(script->GetClass(), added->GetClass());
        // Both look-ups, by class and by full name, have to lead to the very asset the component
        // refers to, so the pointers are compared and not just the names.
        EXPECT_EQ(GetScriptingManager().FindScriptByClass(added->GetClass()), script);
        EXPECT_EQ(GetScriptingManager().FindScriptByFullName("Twin", nameSpace, MonoTestRuntime::kScriptAssembly), script);
    }
    // The assembly is part of the key: the same class name and namespace under another assembly
    // finds nothing.
    EXPECT_EQ(GetScriptingManager().FindScriptByFullName("Twin", "NuvraTests", "Other.dll"), nullptr);
    EXPECT_EQ(GetScriptingManager().FindScriptByClass(nullptr), nullptr);
}

// A name with a NUL could otherwise reach a C-string look-up and match the
// shorter name before the NUL.
TEST_F(GameObjectApiTest, NamesWithANulNameNothing)
{
    MonoObject* go = Probed("NulHost", "a");
    // The probe's Awake entry is dropped here, so that the log holds only what the calls with NUL
    // names cause.
    Call(kCalls, "ClearLog");
    LogCapture log;
    // Look-ups, additions and calls by such a name find nothing, and the tag is reported as
    // undefined. Renaming is the exception: the part before the NUL is kept and the cut is logged.
    EXPECT_EQ(CallText(kCalls, "NulNames", { go }),
        "find:null|get:null|add:null|NuvraException: Tag: Untagged is not defined!|start:null|invoke:none|Renamed|");
    EXPECT_EQ(CallText(kCalls, "Components", { go }), "Transform;MessageProbe;");
    EXPECT_TRUE(log.Contains("Can't add component because the class name holds a NUL character!")) << log.Text();
    EXPECT_TRUE(log.Contains("The object name 'Renamed' was cut at a NUL character: names cannot hold one")) << log.Text();
}

TEST_F(GameObjectApiTest, RefusedAdditionsLogThePlainReasonAndReturnNull)
{
    MonoObject* go = Create("Host");
    struct Case
    {
        bool byName;
        const char* what;
        const char* reason;
    };
    // A null class name is refused like an unknown one and appears as '' in the message. The last
    // case goes by type and fails because each game object already has its transform.
    const Case cases[] = {
        { true, "NoSuchClass", "Can't add component because class 'NoSuchClass' doesn't exist!" },
        { true, nullptr, "Can't add component because class '' doesn't exist!" },
        { false, "Transform",
            "Can't add component 'Transform' to Host because such a component is already added to the game object!" },
    };
    for (const Case& c : cases)
    {
        // A new capture for each case, so that a reason logged by an earlier case cannot satisfy
        // this one.
        LogCapture log;
        MonoObject* added = c.byName
            ? Call(kCalls, "AddByName", { go, c.what != nullptr ? static_cast<void*>(Managed(c.what)) : nullptr })
            : Call(kCalls, "AddByType", { go, TypeOf(c.what, "NuvraEngine") });
        EXPECT_EQ(added, nullptr) << c.reason;
        EXPECT_TRUE(log.Contains(c.reason)) << log.Text();
    }
    // None of the three refusals left a partly added component behind.
    EXPECT_EQ(CallText(kCalls, "Components", { go }), "Transform;");
}

TEST_F(GameObjectApiTest, ManyResultSearchesAndInactiveObjects)
{
    MonoObject* root = Probed("Root", "r");
    MonoObject* child = Probed("Child", "c", root);
    MonoObject* grand = Probed("Grand", "g", child);
    // Switching off the middle object also makes Grand inactive in the hierarchy, although its own
    // flag stays true. Only Root still counts as active.
    SetActive(child, false);

    auto count = [](const char* method, MonoObject* go, bool includeInactive) {
        MonoBoolean flag = includeInactive;
        return Unbox<int>(Call(kCalls, method, { go, &flag }));
    };
    // Each object carries one probe and the search includes its starting object: Root alone gives
    // 1, and Root, Child and Grand give 3. The upward counts from Grand work out the same way.
    EXPECT_EQ(count("CountInChildren", root, false), 1);
    EXPECT_EQ(count("CountInChildren", root, true), 3);
    EXPECT_EQ(count("CountInParent", grand, false), 1);
    EXPECT_EQ(count("CountInParent", grand, true), 3);
    // GetComponents ignores the active state.
    EXPECT_EQ(CallText(kCalls, "Components", { grand }), "Transform;MessageProbe;");

    // The single-result searches skip game objects that are not active in
    // the hierarchy, on the way down and on the way up.
    MonoReflectionType* probe = TypeOf("MessageProbe");
    MonoReflectionType* derived = TypeOf("DerivedProbe");
    // The only DerivedProbe sits on Grand, below the inactive Child, so a search down from Root
    // can find it only after Child is active again.
    Call(kCalls, "AddByType", { grand, derived });
    EXPECT_EQ(CallText(kCalls, "InChildren", { root, probe }), "r");
    EXPECT_EQ(CallText(kCalls, "InChildren", { root, derived }), "null");
    // The search starts at Grand itself, skips it and Child as inactive, and ends at Root's probe.
    EXPECT_EQ(CallText(kCalls, "InParent", { grand, probe }), "r");
    SetActive(child, true);
    // The empty text is the label of the probe that was found, since AddByType sets none. A search
    // without a result would read "null".
    EXPECT_EQ(CallText(kCalls, "InChildren", { root, derived }), "");
    EXPECT_EQ(CallText(kCalls, "InParent", { grand, probe }), "g");
}

TEST_F(GameObjectApiTest, ListFormKeepsALongerBackingArray)
{
    MonoObject* go = Probed("Host", "a");
    Call(kCalls, "AddByType", { go, TypeOf("DerivedProbe") });
    // Two matches in a backing array of eight: filling the list does not replace a longer array by
    // one of exact size. A null list is refused with an exception.
    EXPECT_EQ(CallText(kCalls, "FillList", { go }), "2/8|ArgumentException: The results list cannot be null");
}

TEST_F(GameObjectApiTest, LayerOutsideTheRangeIsRefused)
{
    MonoObject* go = Create("Host");
    LogCapture log;
    // The layer is 5 before the two refused values, 32 and -1, and still reads 5 after them.
    EXPECT_EQ(CallText(kCalls, "Layers", { go }), "5,5");
    const std::string text = log.Text();
    const std::string error = "A game object can only be in one layer. The layer needs to be in the range [0...31]";
    const size_t first = text.find(error);
    ASSERT_NE(first, std::string::npos) << text;
    // The second search starts behind the first match, so the message must be there twice. A plain
    // Contains would pass even if only one of the two values were refused.
    EXPECT_NE(text.find(error, first + error.size()), std::string::npos) << "32 and -1 both log";
    EXPECT_EQ(NativeOf(go).GetLayer(), 5u);
}

TEST_F(GameObjectApiTest, TagsByNameAndTagSearches)
{
    MonoObject* go = Create("Tagged");
    const std::string undefined = "NuvraException: Tag: Nope is not defined!";
    // An undefined tag name raises an exception in comparisons and assignments by name as well as
    // in the searches below; it is not treated as a tag that nothing carries.
    EXPECT_EQ(CallText(kCalls, "Tags", { go }), "Untagged|Player|True|False|" + undefined + "|" + undefined);
    EXPECT_EQ(CallText(kCalls, "TagSearches", { go }), "True|1|0|" + undefined + "|" + undefined);

    // Id 4 has no name.
    NativeOf(go).SetTag(4);
    // The native setter takes an id and accepts one without a name, so the problem shows only when
    // a script reads the tag back as text.
    EXPECT_EQ(CallText(kCalls, "TagOf", { go }), "NuvraException: GameObject has undefined tag!");
}

TEST_F(GameObjectApiTest, FindByPathSeesOnlyActiveObjects)
{
    MonoObject* root = Create("FindRoot");
    MonoObject* child = Create("FindChild");
    NativeOf(child).GetTransformComponent()->SetParent(NativeOf(root).GetTransformComponent());

    // A leading slash ties the path to a root object: "/FindChild" finds nothing because FindChild
    // has a parent, while the bare name matches at any depth. An empty path and a lone slash name
    // no object.
    const std::pair<const char*, const char*> cases[] = {
        { "FindRoot", "FindRoot" }, { "/FindRoot", "FindRoot" }, { "FindChild", "FindChild" },
        { "/FindChild", "null" }, { "FindRoot/FindChild", "FindChild" }, { "", "null" }, { "/", "null" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Find(Managed(c.first)), c.second) << c.first;
    EXPECT_EQ(Find(nullptr), "null");

    // The parent stays active; the child's own flag is enough to hide it from both the full path
    // and the bare name.
    SetActive(child, false);
    EXPECT_EQ(Find(Managed("FindRoot/FindChild")), "null");
    EXPECT_EQ(Find(Managed("FindChild")), "null");
}

TEST_F(GameObjectApiTest, ActiveFlagsAndRecursiveActivation)
{
    MonoObject* root = Create("Root");
    MonoObject* child = Create("Child");
    NativeOf(child).GetTransformComponent()->SetParent(NativeOf(root).GetTransformComponent());
    EXPECT_EQ(CallText(kCalls, "ActiveState", { child }), "True,True,True");

    // The first value is the child's own flag, which its parent does not touch; the other two
    // follow the hierarchy and turn false.
    SetActive(root, false);
    EXPECT_EQ(CallText(kCalls, "ActiveState", { child }), "True,False,False");
    // Below an inactive parent only the own flag changes.
    SetActive(child, false);
    EXPECT_EQ(CallText(kCalls, "ActiveState", { child }), "False,False,False");
    // Activating the parent does not bring the child back, because the child's own flag was
    // cleared in the meantime.
    SetActive(root, true);
    EXPECT_EQ(CallText(kCalls, "ActiveState", { child }), "False,False,False");

    MonoBoolean on = true;
    // Unlike SetActive, this call also sets the own flags further down, so the child switched off
    // by itself becomes active again.
    Call(kCalls, "SetActiveRecursively", { root, &on });
    EXPECT_EQ(CallText(kCalls, "ActiveState", { child }), "True,True,True");
    MonoBoolean off = false;
    Call(kCalls, "SetActiveRecursively", { root, &off });
    EXPECT_EQ(CallText(kCalls, "ActiveState", { root }), "False,False,False");
    EXPECT_EQ(CallText(kCalls, "ActiveState", { child }), "False,False,False");
}

TEST_F(GameObjectApiTest, MessagesReachScriptsSelfUpwardsAndBroadcast)
{
    MonoObject* root = Probed("Root", "r");
    MonoObject* child = Probed("Child", "c", root);
    MonoObject* grand = Probed("Grand", "g", child);
    Call(kCalls, "ClearLog");

    int five = 5;
    // The message value is passed as an object reference, so the int has to be boxed instead of
    // being passed by address.
    MonoObject* boxedFive = mono_value_box(mono_domain_get(), mono_get_int32_class(), &five);
    struct Case
    {
        MonoObject* target;
        const char* kind;
        const char* method;
        MonoObject* value;
        const char* expected;
    };
    // A log entry is the probe's label, the method and the value if there is one. Upward delivery
    // starts at the target and then visits its parent; a broadcast starts at the target and goes
    // down. A method no script has is simply not delivered.
    const Case cases[] = {
        { child, "self", "Hit", boxedFive, "c.Hit5;" },
        // An int argument reaches a float parameter converted.
        { child, "self", "Scale", boxedFive, "c.Scale5;" },
        { child, "up", "Ping", nullptr, "c.Ping;r.Ping;" },
        { root, "broadcast", "Ping", nullptr, "r.Ping;c.Ping;g.Ping;" },
        { root, "broadcast", "NoSuchMethod", nullptr, "" },
    };
    for (const Case& c : cases)
    {
        Call(kCalls, "ClearLog");
        Call(kCalls, "Send", { c.target, Managed(c.kind), Managed(c.method), c.value });
        EXPECT_EQ(Log(), c.expected) << c.kind << " " << c.method;
    }

    // An inactive game object receives nothing.
    SetActive(grand, false);
    Call(kCalls, "ClearLog");
    Call(kCalls, "Send", { root, Managed("broadcast"), Managed("Ping"), nullptr });
    EXPECT_EQ(Log(), "r.Ping;c.Ping;");
    Call(kCalls, "ClearLog");
    // Sending straight to the inactive object delivers nothing either, so the rule is not limited
    // to broadcasts.
    Call(kCalls, "Send", { grand, Managed("self"), Managed("Ping"), nullptr });
    EXPECT_EQ(Log(), "");
}

TEST_F(GameObjectApiTest, ReceiverThatDestroysItsGameObjectEndsTheDelivery)
{
    MonoObject* go = Create("Doomed");
    // The order of the additions matters: the destroying script must receive the message before
    // the probe labelled "after", whose missing entry shows that delivery stopped.
    Call(kCalls, "AddByType", { go, TypeOf("SelfDestroyingProbe") });
    Call(kCalls, "AddProbe", { go, Managed("after") });
    Call(kCalls, "ClearLog");
    Call(kCalls, "Send", { go, Managed("self"), Managed("Ping"), nullptr });
    EXPECT_EQ(Log(), "destroy;");
}

TEST_F(GameObjectApiTest, StaticFlagsAndDestroyedGameObjects)
{
    MonoObject* go = Create("Host");
    EXPECT_EQ(CallText(kCalls, "Statics", { go }), "False");

    // Only the native object goes away. The managed wrapper go remains, and the script makes its
    // calls on that.
    DestroyObjectChecked(&NativeOf(go));
    LogCapture log;
    const std::string missing = "NullReferenceException: ";
    const std::string text = CallText(kCalls, "OnDead", { go });
    // Four calls on the destroyed object raise the exception with an empty message, and the last
    // one completes normally.
    EXPECT_EQ(text, missing + "|" + missing + "|" + missing + "|" + missing + "|ok");
    EXPECT_TRUE(log.Contains("gameObject.StopAnimation(); is not supported anymore. Use animation.Stop();"));
}

TEST_F(GameObjectApiTest, PrimitivesAreNamedGameObjects)
{
    const std::pair<int, const char*> cases[] = {
        { 0, "Sphere" }, { 1, "Capsule" }, { 2, "Cylinder" }, { 3, "Cube" }, { 4, "Plane" }, { 5, "Quad" },
    };
    for (const auto& c : cases)
    {
        // The enum argument is passed as the address of its integer value.
        int type = c.first;
        MonoObject* primitive = Call(kCalls, "Primitive", { &type });
        ASSERT_NE(primitive, nullptr) << c.second;
        EXPECT_STREQ(NativeOf(primitive).GetName(), c.second);
        EXPECT_TRUE(NativeOf(primitive).IsActive());
        EXPECT_NE(NativeOf(primitive).GetTransformComponent(), nullptr);
    }
    // The values just outside 0 to 5 give no object.
    for (int type : { -1, 6 })
        EXPECT_EQ(Call(kCalls, "Primitive", { &type }), nullptr) << type;
}

// Script classes follow the script rules of the checked addition: what their
// class chain requires is added first (a required script once it has a
// script asset), and a class chain that forbids a second instance refuses
// one with the reason logged.
TEST_F(GameObjectApiTest, ScriptRequirementsAndSingleInstancesFollowTheClassAttributes)
{
    // This object only serves to give Recorder its script asset; without one the requirement of
    // NeedsRecorder would not be met by an automatic addition.
    MonoObject* first = Create("First");
    ASSERT_NE(Call(kCalls, "AddByType", { first, TypeOf("Recorder") }), nullptr);
    MonoObject* go = Create("Needy");
    ASSERT_NE(Call(kCalls, "AddByType", { go, TypeOf("NeedsRecorder") }), nullptr);
    // The required Recorder stands before the script that needs it, so it is already present when
    // NeedsRecorder joins.
    EXPECT_EQ(CallText(kCalls, "Components", { go }), "Transform;Recorder;NeedsRecorder;");
    // Present already: nothing more is added.
    ASSERT_NE(Call(kCalls, "AddByType", { go, TypeOf("NeedsRecorder") }), nullptr);
    EXPECT_EQ(CallText(kCalls, "Components", { go }), "Transform;Recorder;NeedsRecorder;NeedsRecorder;");

    const char* kAttributes = "WrapperTests.Attributes";
    MonoObject* single = Create("Single");
    // The base class comes first here and the derived one second; further down the order is
    // reversed. Both must be refused, because the rule applies along the class chain.
    ASSERT_NE(Call(kCalls, "AddByType", { single, TypeOf("SingleBase", kAttributes) }), nullptr);
    {
        LogCapture log;
        EXPECT_EQ(Call(kCalls, "AddByType", { single, TypeOf("SingleDerived", kAttributes) }), nullptr);
        EXPECT_TRUE(log.Contains("Can't add 'SingleDerived' to Single because a 'SingleBase' is already added to the game object!"))
            << log.Text();
        // The extra sentence about a single component appears only when the refused class is
        // SingleBase itself, as in the reversed case below.
        EXPECT_FALSE(log.Contains("can only contain")) << log.Text();
    }
    MonoObject* derived = Create("Derived");
    ASSERT_NE(Call(kCalls, "AddByType", { derived, TypeOf("SingleDerived", kAttributes) }), nullptr);
    LogCapture log;
    EXPECT_EQ(Call(kCalls, "AddByType", { derived, TypeOf("SingleBase", kAttributes) }), nullptr);
    EXPECT_TRUE(log.Contains("Can't add 'SingleBase' to Derived because a 'SingleDerived' is already added to the game object!\n"
                             "A GameObject can only contain one 'SingleBase' component")) << log.Text();
    EXPECT_EQ(CallText(kCalls, "Components", { derived }), "Transform;SingleDerived;");
}

// A script that requires another component keeps it from being removed,
// unless a second component of that type is there; scripts are named as
// "(Script)" and only a twin of the same script class counts.
TEST_F(GameObjectApiTest, ScriptsThatRequireAComponentKeepItFromBeingRemoved)
{
    MonoObject* first = Create("First");
    ASSERT_NE(Call(kCalls, "AddByType", { first, TypeOf("Recorder") }), nullptr);
    MonoObject* go = Create("Needy");
    ASSERT_NE(Call(kCalls, "AddByType", { go, TypeOf("NeedsRecorder") }), nullptr);
    GameObject& native = NativeOf(go);
    // The indices below rely on this order: the transform at 0, Recorder at 1 and NeedsRecorder at
    // 2. A fatal check stops the test before it reads a component that is not there.
    ASSERT_EQ(native.GetComponentCount(), 3);
    Component& recorder = native.GetComponentAtIndex(1);
    Component& needs = native.GetComponentAtIndex(2);

    std::string error;
    EXPECT_FALSE(CanRemoveComponent(recorder, &error));
    EXPECT_EQ(error, "Can't remove Recorder (Script) because NeedsRecorder (Script) depends on it");
    EXPECT_TRUE(CanRemoveComponent(needs, &error)) << error;

    // Another script class does not make a twin; a second Recorder does.
    ASSERT_NE(Call(kCalls, "AddByType", { go, TypeOf("RenderRecorder") }), nullptr);
    // RenderRecorder is a script as well, but of another class, so removing the Recorder would
    // still leave NeedsRecorder without what it requires.
    EXPECT_FALSE(CanRemoveComponent(recorder, &error));
    ASSERT_NE(Call(kCalls, "AddByType", { go, TypeOf("Recorder") }), nullptr);
    EXPECT_TRUE(CanRemoveComponent(recorder, &error)) << error;
    // The same string held the reason of the refusal before, so an empty one shows that a
    // successful check clears it.
    EXPECT_TRUE(error.empty());
}
}
