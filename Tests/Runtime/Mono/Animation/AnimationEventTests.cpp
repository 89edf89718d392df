// Animation events fired into scripts of the real managed runtime, and the
// event cursor of animation states advancing under every wrap mode, with
// callbacks that set the time, turn the state, add events or destroy the
// clip. Times are multiples of 1/8 so that the steps compare exactly.
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"
#include "Tests/Runtime/Mono/Support/ScriptTestLog.h"

#include <gtest/gtest.h>

#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Checks event delivery at three levels: one event handed to FireAnimationEvent, a time span
// handed to a clip's FireAnimationEvents, and an AnimationState moved along by UpdateTime. In each
// case managed receiver scripts write what reached them into s_Log, and the tests compare that
// text, so the order of calls counts as well as their number. For the cursor tests a script also
// calls back into native code through Act, which looks its label up in s_Actions and can change
// the state or clip while the step is still running. The fixture prepares the runtime once per
// process and empties the log and the actions for every test. The last two tests cover the managed
// classes themselves: their behaviour through script calls and the memory layout of their handles.
void RecordClassCallbacks_Motion();
void RecordClassCallbacks_AnimationClip();
void RecordClassCallbacks_Animation();

namespace AnimationEventTestsDetail
{
// Shared by all tests here and only ever appended to by the scripts, so each table row clears it
// before firing; otherwise the text of the previous row would still be in front.
ScriptTestLog s_Log("AnimationEventLog");

// What the cursor receiver's native hook does for a label.
std::map<std::string, std::function<void()>> s_Actions;

// Runs inside the event callback, in the middle of the native step. A label without an entry does
// nothing, so most events are merely logged. The action runs out of its own map entry, so an
// action must not clear or erase s_Actions.
void Act(MonoString* label)
{
    // The UTF-8 copy belongs to the caller. The lookup builds its own std::string key from it, so
    // the buffer can be freed before the action runs.
    char* text = mono_string_to_utf8(label);
    auto found = s_Actions.find(text);
    mono_free(text);
    if (found != s_Actions.end())
        found->second();
}

// Handed to PrepareScriptComponentTests as a plain function pointer, hence a free function without
// parameters or captured state.
void RecordClasses()
{
    RecordManagerTestEngineClasses();
    RecordClassCallbacks_AnimationClip();
    RecordClassCallbacks_Motion();
    RecordClassCallbacks_Animation();
}

class AnimationEventTest : public ::testing::Test
{
protected:
    // A failed assertion here leaves SetUp at once; gtest then skips the test body but still runs
    // TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(MonoTestRuntime::Get().Started());
        PrepareScriptComponentTests(&RecordClasses);
        static TimeManager* s_Time = nullptr;
        // Class initialization and internal call registration last for the whole process, while
        // gtest builds a new fixture object for each test. The static pointer doubles as the
        // "already done" flag, and later tests just copy it into m_Time.
        if (s_Time == nullptr)
        {
            s_Time = &PrepareScriptFrameTests();
            AnimationClip::InitializeClass();
            AnimationState::InstallClipCallback();
            // The name must match the managed namespace, class and method exactly, since mono
            // binds the call by this string. It has to be registered before a receiver script
            // first calls Act.
            mono_add_internal_call("NuvraTests.AnimationCursorReceiver::Act", reinterpret_cast<const void*>(&Act));
        }
        m_Time = s_Time;
        s_Log.Clear();
        s_Actions.clear();
    }
    void TearDown() override
    {
        // SetUp stopped at its first assertion in this case, before any manager was prepared, so
        // there is nothing to clean up.
        if (MonoTestRuntime::StartFailed())
            return;
        // The actions hold references to local variables of the test body, which are gone by now.
        s_Actions.clear();
        // Drops delayed calls a test left queued, so that they can't run during a later test.
        GetDelayedCallManager().ClearAll();
    }

    // Callers create the game object inactive, add their scripts and activate it afterwards, so
    // that every script instance exists before the object comes alive. The order of the calls is
    // the component order that the delivery test relies on.
    MonoBehaviour* AddScript(GameObject& gameObject, const char* className)
    {
        MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(gameObject);
        CreateScriptInstance(*behaviour, GetMonoManager().FindClass(className, "NuvraTests"));
        return behaviour;
    }

    // A clip whose range is (start, stop) through a float curve.
    AnimationClip* NewClip(float start, float stop)
    {
        AnimationClip* clip = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
        FloatCurveRecord curve;
        // Only the key times matter to these tests, because they span the range of the clip; the
        // values 0 and 1 are never read back.
        curve.curve.SetKeys({ Keyframe(start, 0.0f), Keyframe(stop, 1.0f) });
        curve.attribute = "m_Alpha";
        clip->GetFloatCurves().push_back(curve);
        // The curve was pushed straight into the clip's own vector, so the clip has to be told
        // about the change before its range is used.
        clip->ClipWasModified();
        return clip;
    }

    // Fields not set here keep the defaults of AnimationEvent, which is how the row with a bare
    // OnObject comes to log "object null;". Being static, it can be called from the table's
    // lambdas, which capture no fixture.
    static AnimationEvent Event(float time, const char* function, const char* data = "")
    {
        AnimationEvent event;
        event.time = time;
        event.functionName = function;
        event.data = data;
        return event;
    }

    TimeManager* m_Time = nullptr;
};

// The call names one behaviour, yet delivery covers the scripts of its whole game object: the int
// row is fired at the first script and logs the second one too. The return value tells whether the
// object could receive, not whether a method was found.
TEST_F(AnimationEventTest, ParametersReachTheMethodsOfEveryBehaviourInOrder)
{
    GameObject* gameObject = SceneBuilding::NewGameObject("Receiver", false);
    MonoBehaviour* first = AddScript(*gameObject, "AnimationEventReceiver");
    AddScript(*gameObject, "SecondAnimationEventReceiver");
    gameObject->Activate();
    GameObject* referenced = SceneBuilding::NewGameObject("Target");

    struct Case
    {
        AnimationEvent event;
        // The exact log text expected after this one event. An empty text, as for "Missing", means
        // that no script method ran although the call still returns true.
        const char* logged;
    };
    AnimationEvent withInt = Event(0, "OnInt");
    withInt.intParameter = 7;
    AnimationEvent withEnum = Event(0, "OnEnum");
    withEnum.intParameter = 3;
    AnimationEvent withFloat = Event(0, "OnFloat");
    // 0.375 is 3/8 and exact in binary, so the script prints it without rounding digits.
    withFloat.floatParameter = 0.375f;
    AnimationEvent withObject = Event(0, "OnObject");
    withObject.objectReferenceParameter = PPtr<Object>(referenced);
    const Case cases[] = {
        { Event(0, "OnNone"), "none;" },
        // Both behaviours have the method: component order.
        { withInt, "int 7;second 7;" },
        { withEnum, "enum 3;" },
        { withFloat, "float 0.375;" },
        { Event(0, "OnString", "hello"), "string hello;" },
        { withObject, "object Target;" },
        { Event(0, "OnObject"), "object null;" },
        { Event(0, "Missing"), "" },
        // The callback's event is read-only.
        { Event(0, "OnEvent"), "event OnEvent NuvraException:AnimationEvents sent by an Animation Event callback may not modify the AnimationEvent data;" },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.event.functionName);
        s_Log.Clear();
        // The call gets a copy of its own, so the table row stays as written whatever happens to
        // the event.
        AnimationEvent event = row.event;
        EXPECT_TRUE(FireAnimationEvent(event, nullptr, *first));
        EXPECT_EQ(s_Log.Text(), row.logged);
    }

    // A double or two parameters get the error, once per behaviour.
    for (const char* function : { "OnDouble", "OnTwo" })
    {
        // Created anew for each function, so the text found below can't stem from the function
        // before it.
        LogCapture console;
        s_Log.Clear();
        AnimationEvent event = Event(0, function);
        // A method with an unsuitable signature is reported and not run: the log stays empty, but
        // the event still counts as delivered.
        EXPECT_TRUE(FireAnimationEvent(event, nullptr, *first));
        EXPECT_EQ(s_Log.Text(), "");
        // Searched for as a part of the console text, so that messages for other behaviours or
        // around this one don't matter.
        EXPECT_NE(console.Text().find(std::string("Failed to call AnimationEvent ") + function + " of class AnimationEventReceiver.\n"
                                      "The function must have either 0 or 1 parameters and the parameter can only be: string, float, int, enum, Object and AnimationEvent."),
            std::string::npos) << console.Text();
    }

    // An inactive game object receives nothing.
    gameObject->Deactivate();
    s_Log.Clear();
    AnimationEvent none = Event(0, "OnNone");
    // False here, in contrast to the true of the "Missing" row: being inactive is what refuses the
    // event.
    EXPECT_FALSE(FireAnimationEvent(none, nullptr, *first));
    EXPECT_EQ(s_Log.Text(), "");
    DestroyObjectChecked(gameObject);
    DestroyObjectChecked(referenced);
}

// The method runs up to its first yield inside FireAnimationEvent, so "routine start;" is there on
// return. One script frame then resumes it. The log isn't cleared in between, which is why the
// second comparison holds both parts.
TEST_F(AnimationEventTest, AnEnumeratorMethodRunsAsACoroutine)
{
    GameObject* gameObject = SceneBuilding::NewGameObject("Receiver", false);
    MonoBehaviour* behaviour = AddScript(*gameObject, "AnimationEventReceiver");
    gameObject->Activate();
    AnimationEvent event = Event(0, "OnRoutine");
    EXPECT_TRUE(FireAnimationEvent(event, nullptr, *behaviour));
    EXPECT_EQ(s_Log.Text(), "routine start;");
    RunScriptFrame(*m_Time, nullptr);
    EXPECT_EQ(s_Log.Text(), "routine start;routine resumed;");
    DestroyObjectChecked(gameObject);
}

// Uses the clip alone, without an AnimationState, so the span comes straight from two times. Going
// forward, events at both ends fire in the first row (0 and 0.5). In a wrapped step neither end
// does: from 0.75 to 0.25, the events at 0.75 and 0.25 stay silent and 0.875 and 0.125 fire. Equal
// ends fire nothing.
TEST_F(AnimationEventTest, ClipEventsFireForTheStepsTheyPass)
{
    GameObject* gameObject = SceneBuilding::NewGameObject("Receiver", false);
    MonoBehaviour* behaviour = AddScript(*gameObject, "AnimationCursorReceiver");
    gameObject->Activate();
    struct Case
    {
        std::vector<float> events;
        float from, to;
        const char* fired;
    };
    const Case cases[] = {
        { { 0.0f, 0.5f, 0.75f }, 0.0f, 0.5f, "0;0.5;" },
        // A wrapped step: after the old time, then before the new one.
        { { 0.25f, 0.5f, 0.75f, 0.875f }, 0.75f, 0.25f, "0.875;" },
        { { 0.125f, 0.25f, 0.5f, 0.75f, 0.875f }, 0.75f, 0.25f, "0.875;0.125;" },
        { { 0.5f }, 0.5f, 0.5f, "" },
    };
    for (const Case& row : cases)
    {
        // Each row gets a clip of its own, because events added to a shared one would pile up over
        // the rows.
        AnimationClip* clip = NewClip(0, 1);
        for (float time : row.events)
        {
            char label[32];
            // %g drops trailing zeros, giving "0", "0.5" or "0.875", the same spelling the
            // expected texts use.
            std::snprintf(label, sizeof(label), "%g", time);
            clip->AddEvent(Event(time, "Mark", label));
        }
        s_Log.Clear();
        clip->FireAnimationEvents(row.from, row.to, *behaviour);
        EXPECT_EQ(s_Log.Text(), row.fired) << row.from << " to " << row.to;
        DestroyObjectChecked(clip);
    }
    DestroyObjectChecked(gameObject);
}

// One row of the state table: a clip over (0, 1) with events labelled by
// their times, a state in a wrap mode at a speed, advanced from an old time
// by steps of time; what fired, where it ended.
struct CursorCase
{
    const char* name;
    // The rows use 0 for default, 1 for once, 2 for loop, 4 for ping-pong and 8 for clamp forever.
    int wrapMode;
    float speed;
    float oldTime;
    // Differences, not positions: the test adds them up and passes the running sum to UpdateTime.
    std::vector<float> steps;
    std::vector<float> events;
    const char* fired;
    // Read after the last step. A state that stopped in once mode is expected back at 0, even if
    // it ran past the end.
    float wrappedAfter;
    // True if any of the steps reported a stop, not just the last one.
    bool stopped;
    // label -> action on the state, clip or component during the callback.
    std::function<void(AnimationState&, AnimationClip*&, std::map<std::string, std::function<void()>>&)> actions;
};

TEST_F(AnimationEventTest, StatesFireTheEventsTheyPassUnderEveryWrapMode)
{
    using Actions = std::map<std::string, std::function<void()>>;
    // Loop from 0.5 by 0.75 reaches 1.25 and wraps to 0.25, passing 0.75, the stop at 1 and then
    // 0.125. Backwards, 0.5 - 0.75 = -0.25 wraps to 0.75. Ping-pong from 0.75 by 0.5 also reaches
    // 1.25 but is mirrored to 0.75, so 0.875 fires on the way up and again on the way down, while
    // 1 fires once. Where a callback sets the time or turns the speed, the rest of the step is
    // dropped: the state ends at the time set, or at the event.
    const CursorCase cases[] = {
        { "default forward", 0, 1, 0, { 0.5f }, { 0.25f, 0.5f, 0.75f }, "0.25;0.5;", 0.5f, false, nullptr },
        { "event at the old time after a search", 0, 1, 0.25f, { 0.25f }, { 0.25f, 0.5f }, "0.25;0.5;", 0.5f, false, nullptr },
        { "once stops past the end", 1, 1, 0.5f, { 0.625f }, { 0.75f, 1.0f }, "0.75;1;", 0.0f, true, nullptr },
        { "once backwards ends at the start", 1, -1, 0.5f, { 0.625f }, { 0.25f, 0.75f }, "0.25;", 0.0f, true, nullptr },
        { "loop passes the stop", 2, 1, 0.5f, { 0.75f }, { 0.125f, 0.75f, 1.0f }, "0.75;1;0.125;", 0.25f, false, nullptr },
        { "loop: an event at the stop fires once per loop", 2, 1, 0.5f, { 0.75f, 1.0f }, { 1.0f }, "1;1;", 0.25f, false, nullptr },
        { "loop backwards passes the start", 2, -1, 0.5f, { 0.75f }, { 0.25f, 0.875f }, "0.25;0.875;", 0.75f, false, nullptr },
        { "ping-pong turns at the stop once", 4, 1, 0.75f, { 0.5f }, { 0.875f, 1.0f }, "0.875;1;0.875;", 0.75f, false, nullptr },
        { "clamp forever holds the stop", 8, 1, 0.5f, { 1.0f }, { 0.75f }, "0.75;", 1.0f, false, nullptr },
        { "a callback that sets the time stops the step", 2, 1, 0.0f, { 0.75f }, { 0.25f, 0.5f }, "0.25;", 0.125f, false,
            [](AnimationState& state, AnimationClip*&, Actions& actions) { actions["0.25"] = [&state] { state.SetTime(0.125f); }; } },
        { "a callback that negates the speed turns at the event", 0, 1, 0.0f, { 0.75f }, { 0.125f, 0.5f, 0.625f }, "0.125;0.5;", 0.5f, false,
            [](AnimationState& state, AnimationClip*&, Actions& actions) { actions["0.5"] = [&state] { state.SetSpeed(-1); }; } },
        { "a callback that adds an event", 0, 1, 0.0f, { 0.75f }, { 0.25f, 0.5f }, "0.25;0.375;0.5;", 0.75f, false,
            [](AnimationState&, AnimationClip*& clip, Actions& actions) {
                // The new event lies between the running one at 0.25 and the next at 0.5, so it
                // must still fire within the same step. The clip's events therefore change while
                // the state is going through them.
                actions["0.25"] = [&clip] { clip->AddEvent(Event(0.375f, "Mark", "0.375")); };
            } },
        { "a callback that destroys the clip", 0, 1, 0.0f, { 0.75f }, { 0.25f, 0.5f }, "0.25;", 0.75f, false,
            [](AnimationState&, AnimationClip*& clip, Actions& actions) {
                // Capturing the reference parameter binds to the test's own variable, which lives
                // on after the outer lambda has returned.
                actions["0.25"] = [&clip] {
                    DestroyObjectChecked(clip);
                    // Tells the test loop that the clip is gone, so that it isn't destroyed a
                    // second time and the state's pointer is checked instead.
                    clip = nullptr;
                };
            } },
    };

    GameObject* gameObject = SceneBuilding::NewGameObject("Receiver", false);
    MonoBehaviour* behaviour = AddScript(*gameObject, "AnimationCursorReceiver");
    gameObject->Activate();
    for (const CursorCase& row : cases)
    {
        SCOPED_TRACE(row.name);
        AnimationClip* clip = NewClip(0, 1);
        for (float time : row.events)
        {
            char label[32];
            std::snprintf(label, sizeof(label), "%g", time);
            clip->AddEvent(Event(time, "Mark", label));
        }
        AnimationState state;
        state.Init("state", clip, 0.0, row.wrapMode, false);
        state.SetSpeed(row.speed);
        // Setting the time places the cursor so that an event exactly there still fires: the row
        // starting at 0.25 logs 0.25 first, unlike the start of a wrapped step in the clip test.
        state.SetTime(row.oldTime);
        s_Actions.clear();
        if (row.actions)
            row.actions(state, clip, s_Actions);
        s_Log.Clear();
        double now = 0.0;
        bool stopped = false;
        for (float step : row.steps)
        {
            now += step;
            // UpdateTime stands on the left of the || so that it runs for every step; the other
            // way round, a stop would short-circuit the updates that follow.
            stopped = state.UpdateTime(now, behaviour) || stopped;
        }
        EXPECT_EQ(s_Log.Text(), row.fired);
        EXPECT_EQ(state.GetWrappedTime(), row.wrappedAfter);
        EXPECT_EQ(stopped, row.stopped);
        // The actions refer to this iteration's state and clip, so they go before those do.
        s_Actions.clear();
        if (clip != nullptr)
            DestroyObjectChecked(clip);
        else
            EXPECT_EQ(state.GetClip(), nullptr);
    }
    DestroyObjectChecked(gameObject);
}

// The scripting classes over the native component: a new event's defaults,
// the shared data field, a new clip's range, the enumerator and its bounds,
// normalized values, the queued clone, a state handle after its state went.
TEST_F(AnimationEventTest, ScriptsDriveTheComponentThroughItsHandles)
{
    using BindingTestSupport::CallText;
    // An event kept past its callback is out of scope.
    GameObject* receiver = SceneBuilding::NewGameObject("Receiver", false);
    MonoBehaviour* behaviour = AddScript(*receiver, "AnimationEventReceiver");
    receiver->Activate();
    AnimationEvent fired = Event(0, "OnEvent");
    // The script keeps the managed event it is given here. The native event is still alive when
    // KeptEvent runs, so the exception comes from the wrapper having been cut off when the
    // callback ended.
    EXPECT_TRUE(FireAnimationEvent(fired, nullptr, *behaviour));
    EXPECT_EQ(CallText("AnimationScriptCalls", "KeptEvent"), "NullReferenceException:Animation Event is out of scope");

    EXPECT_EQ(CallText("AnimationScriptCalls", "EventDefaults"),
        "0|||0|0|True|0|True|a|b|0,1|NullReferenceException:(null)");

    // Done here rather than in SetUp because no other test in this fixture attaches an Animation.
    Animation::InitializeClass();
    Transform* root = SceneBuilding::NewTransform("Root");
    Animation* animation = SceneBuilding::Attach<Animation>(root->GetGameObject());
    for (const char* name : { "Walk", "Run" })
    {
        // A length of 2 keeps times and normalized times apart: 0.5 becomes 0.25, whereas a length
        // of 1 would make them equal.
        AnimationClip* clip = NewClip(0.0f, 2.0f);
        clip->SetName(name);
        animation->AddClip(*clip, name);
    }
    MonoObject* managed = GetOrCreateManagedObject(animation);
    ASSERT_NE(managed, nullptr);
    // The clips must be listed in the order they were added, Walk before Run.
    EXPECT_EQ(CallText("AnimationScriptCalls", "States", { managed }),
        "2|NuvraException:Animation State out of bounds!|Walk,Run,|NuvraException:Animation State out of bounds!"
        "|0.25,2|1|Walk - Queued Clone|True|True|True|NullReferenceException:GetRef|True|True");
}

// The handle wrappers are read as their native pointer right after the
// object header, whatever else their classes declare: the state (through
// its base class), the event, whose ownership word follows, and the curve.
TEST_F(AnimationEventTest, HandleWrappersKeepTheirNativePointerFirst)
{
    struct Row
    {
        const char* className;
        const char* pointerField;
    };
    const Row rows[] = { { "AnimationState", "nativePointer" }, { "AnimationEvent", "m_Ptr" }, { "AnimationCurve", "m_Ptr" } };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.className);
        MonoClass* klass = GetMonoManager().GetEngineClass(row.className);
        ASSERT_NE(klass, nullptr);
        MonoClassField* field = nullptr;
        // Climbs to the parent classes until one has the field, so a pointer declared in a base
        // class is found too. If none has it, field stays null and the assertion below fails.
        for (MonoClass* c = klass; c != nullptr && field == nullptr; c = mono_class_get_parent(c))
            field = mono_class_get_field_from_name(c, row.pointerField);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(mono_type_get_type(mono_field_get_type(field)), MONO_TYPE_I);
        // For a class, mono counts field offsets from the start of the object, header included, so
        // the first field sits at sizeof(MonoObject), which is 16 on a 64-bit runtime.
        EXPECT_EQ(static_cast<size_t>(mono_field_get_offset(field)), sizeof(MonoObject));
    }
    MonoClassField* owns = mono_class_get_field_from_name(GetMonoManager().GetEngineClass("AnimationEvent"), "m_OwnsData");
    ASSERT_NE(owns, nullptr);
    // A 32-bit integer, not a managed bool, which would take a single byte.
    EXPECT_EQ(mono_type_get_type(mono_field_get_type(owns)), MONO_TYPE_I4);
}
}
