// The GUI event record as scripts use it: a new record, the type filters
// over the GUI state, fields and command names through copies, the queue the
// platform layer fills, and records that scripts own or only wrap.
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

namespace GUIEventTestsDetail
{
    using namespace BindingTestSupport;
    constexpr const char* kCalls = "GUIEventCalls";

    // Fixture whose tests share the engine's one GUI state and one event queue, so what a test
    // leaves there would reach the next test unless the tear-down resets both.
    class GUIEventTest : public BindingTest
    {
    protected:
        void TearDown() override
        {
            // GoogleTest runs TearDown even after a fatal failure in SetUp, so without a started
            // runtime this leaves before touching anything.
            if (MonoTestRuntime::StartFailed())
                return;
            GetGUIState() = ImmediateGUIState();
            // The capacity test ends with a full queue; leftovers would otherwise come out ahead
            // of the next test's events.
            GetGUIEventQueue().Clear();
            BindingTest::TearDown();
        }

        // Gives the event's own type, a bar, then the type left after filtering: "0|11" is a mouse
        // press that reads as ignored. The int goes in by address, the event object as itself.
        static std::string Filtered(int type)
        {
            MonoObject* event = Call(kCalls, "Make", { &type });
            return CallText(kCalls, "Types", { event });
        }
    };
}

using GUIEventTestsDetail::GUIEventTest;

TEST_F(GUIEventTest, ANewEventIsIgnoredAndUsedEventsReadUsed)
{
    using namespace GUIEventTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Fresh"), "11|0|(0.0, 0.0)|0");
    ImmediateGUIState& state = GetGUIState();
    // A used event reads 12 on both sides even with the GUI disabled, where an unused press would
    // filter to 11.
    for (bool enabled : { true, false })
    {
        state.enabled = enabled;
        int type = 0;
        MonoObject* event = Call(kCalls, "Make", { &type });
        Call(kCalls, "Use", { event });
        EXPECT_EQ(CallText(kCalls, "Types", { event }), "12|12") << enabled;
    }
}

TEST_F(GUIEventTest, TypesAreFilteredByTheGUIStateAndTheControl)
{
    using namespace GUIEventTestsDetail;
    ImmediateGUIState& state = GetGUIState();
    struct Case
    {
        bool enabled;
        bool allowAllInput;
        int type;
        const char* seen;
    };
    // Disabled, repaint (7) and layout (8) still pass while a press (0) and a key (4) turn to 11.
    // Enabled with all input allowed, types pass unchanged. Enabled without it, 0, 1 and 10 are
    // ignored but 2 and 4 pass.
    const Case cases[] = {
        { false, false, 0, "0|11" }, { false, false, 7, "7|7" }, { false, false, 8, "8|8" }, { false, false, 4, "4|11" },
        { true, true, 0, "0|0" }, { true, true, 9, "9|9" }, { true, false, 0, "0|11" }, { true, false, 1, "1|11" },
        { true, false, 10, "10|11" }, { true, false, 2, "2|2" }, { true, false, 4, "4|4" },
    };
    for (const Case& c : cases)
    {
        state.enabled = c.enabled;
        state.allowAllInput = c.allowAllInput;
        EXPECT_EQ(Filtered(c.type), c.seen) << c.enabled << c.allowAllInput << " type " << c.type;
    }

    // Drops the flags of the last case, so only the two control ids set next decide the results.
    state = ImmediateGUIState();
    state.hotControl = 5;
    state.keyboardControl = 7;
    int five = 5, seven = 7, three = 3;
    int key = 4, down = 0, repaint = 7;
    // The key reaches both the hot control 5 and the keyboard control 7; control 3 holds neither
    // role and sees 11.
    EXPECT_EQ(CallText(kCalls, "ForControls", { Call(kCalls, "Make", { &key }), &five, &seven, &three }), "4|4|11");
    // A mouse press reaches the hot control only; holding the keyboard does not help control 7.
    EXPECT_EQ(CallText(kCalls, "ForControls", { Call(kCalls, "Make", { &down }), &five, &seven, &three }), "0|11|11");
    EXPECT_EQ(CallText(kCalls, "ForControls", { Call(kCalls, "Make", { &repaint }), &five, &seven, &three }), "7|7|7");
    // Disabling the GUI takes the key away even from the controls that received it above.
    state.enabled = false;
    EXPECT_EQ(CallText(kCalls, "ForControls", { Call(kCalls, "Make", { &key }), &five, &seven, &three }), "11|11|11");
    // The fresh state no longer has 5 as its hot control, so the press that reached it before is
    // now ignored for all three.
    state = ImmediateGUIState();
    EXPECT_EQ(CallText(kCalls, "ForControls", { Call(kCalls, "Make", { &down }), &five, &seven, &three }), "11|11|11");
}

TEST_F(GUIEventTest, FieldsAndCommandNamesSurviveCopiesOfTheirOwn)
{
    using namespace GUIEventTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Copies"), "/Cut|(1.5, -2.0)|(3.0, 4.0)|2|Shift, Alt|0.5|233|Return");
    EXPECT_EQ(CallText(kCalls, "NullCopy"), "ArgumentException");
}

TEST_F(GUIEventTest, QueuedEventsPopInOrderAndIgnoredOnesAreNeverQueued)
{
    using namespace GUIEventTestsDetail;
    GUIEventQueue& queue = GetGUIEventQueue();
    InputEvent down;
    down.type = InputEvent::kMouseDown;
    down.mousePosition = Vector2f(10, 20);
    // Left as constructed: a default event is of the ignored type, which Push turns away.
    InputEvent ignored;
    InputEvent up;
    up.type = InputEvent::kMouseUp;
    up.button = 1;
    queue.Push(down);
    queue.Push(ignored);
    queue.Push(up);
    // Two events were queued. The press comes out at (10, 20) with button 0, the release at (0, 0)
    // with button 1, and a pop from the empty queue returns False and leaves the passed record as
    // it was.
    EXPECT_EQ(CallText(kCalls, "Drain"), "2|0 10 20 0|1 0 0 1|False kept");
    // The drain emptied the queue, so the last five pushes go past its capacity. Only the count is
    // checked, not which events remain.
    for (size_t i = 0; i < GUIEventQueue::kCapacity + 5; ++i)
        queue.Push(down);
    EXPECT_EQ(queue.GetCount(), GUIEventQueue::kCapacity);
}

TEST_F(GUIEventTest, WrappedRecordsAreLeftToTheirOwner)
{
    using namespace GUIEventTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Collected"), "still here 99");
}

// The master event stands in as the current event: made once, selected by
// the engine's fallback and by a script's null, and handed to the GUI layer
// as its current record each time.
TEST_F(GUIEventTest, NullSelectsTheMasterEventTheEngineMadeCurrent)
{
    using namespace GUIEventTestsDetail;
    EXPECT_EQ(CallText(kCalls, "Master"), "True|True|True|True");
    // The selected record stays current after the script call returns, until the tear-down
    // replaces the state.
    EXPECT_NE(GetGUIState().currentEvent, nullptr);
}

// Key strings to (type, key code, character, modifiers): prefixes, the named
// keys with their function-key bit, single characters and key-code names.
TEST_F(GUIEventTest, KeyStringsMakeKeyPresses)
{
    using namespace GUIEventTestsDetail;
    struct Case
    {
        const char* key;
        const char* seen;
        // Whether the lookup must report an unknown key name.
        bool logged;
    };
    // Modifier bits add up: "#home" is 1 for the prefix plus 64 for the function key, 65, and all
    // four prefixes give 15. A failed lookup still makes a key press, with key code 0 and any
    // prefix kept. The empty string fails silently, while "#" alone is reported. "13" and "a, b"
    // must fail although .NET's Enum.Parse accepts numbers and comma lists.
    const Case cases[] = {
        {"", "4 0 0 0", false},
        {"#", "4 0 0 1", true},
        {"#a", "4 97 0 1", false},
        {"a", "4 97 97 0", false},
        {"A", "4 97 97 0", false},
        {"$x", "4 0 0 0", true},
        {"[*]", "4 0 0 0", true},
        {"[5]", "4 261 53 0", false},
        {"&^%#[+]", "4 270 43 15", false},
        {"up", "4 273 0 64", false},
        {"#home", "4 278 0 65", false},
        {"page down", "4 281 0 64", false},
        {"F12", "4 293 0 64", false},
        {"tab", "4 9 0 0", false},
        {"#return", "4 13 10 1", false},
        {"space", "4 32 32 0", false},
        {"escape", "4 27 0 0", false},
        {"KEYPADMULTIPLY", "4 268 0 0", false},
        {"13", "4 0 0 0", true},
        {"a, b", "4 0 0 0", true},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case, since a report from an earlier key would satisfy the search
        // for a later one.
        LogCapture log;
        EXPECT_EQ(CallText(kCalls, "Key", {Managed(c.key)}), c.seen) << c.key;
        EXPECT_EQ(log.Contains("Unable to find key name"), c.logged) << c.key << ": " << log.Text();
    }
}

// In the hashes, 3589 is 97 times 37, the key code of "a".
TEST_F(GUIEventTest, EqualityHashModifiersAndText)
{
    using namespace GUIEventTestsDetail;
    // Hash: key code times 37 or the modifiers; 1 times 37 for other kinds.
    EXPECT_EQ(CallText(kCalls, "Equality"), "True True False True True False False True False False|3589 3589 37");
    EXPECT_EQ(CallText(kCalls, "Modifiers"), "True True False 16 False False (0.0, 1.0, 0.0) (0.0, 1.0, 0.0)");
    // With no character the text goes straight to the modifiers; otherwise the character appears
    // as a backslash and its decimal code, 120 for "x".
    EXPECT_EQ(CallText(kCalls, "Texts"),
        "Event:KeyDown   Modifiers: Control   KeyCode: X|Event:KeyDown   Character: \\120   Modifiers: None   KeyCode: X|"
        "Repaint");
}
