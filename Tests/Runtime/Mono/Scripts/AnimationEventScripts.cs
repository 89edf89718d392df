// Script components that receive animation events: each method appends what
// it received to a shared log; the cursor receiver also asks the native test
// to act on the firing state (set its time, turn it, add an event, destroy
// the clip).
using System.Collections;
using System.Globalization;
using System.Runtime.CompilerServices;
using NuvraEngine;

namespace NuvraTests
{
    public class AnimationEventLog : MonoBehaviour
    {
        public static string s_Log = "";
        public static void Clear() { s_Log = ""; }
        public static string Text() { return s_Log; }
        public static void Add(string what) { s_Log += what; }
    }

    public enum EventMood { Calm = 0, Angry = 3 }

    public class AnimationEventReceiver : AnimationEventLog
    {
        void OnNone() { Add("none;"); }
        void OnInt(int value) { Add("int " + value + ";"); }
        void OnEnum(EventMood mood) { Add("enum " + (int)mood + ";"); }
        void OnFloat(float value) { Add("float " + value.ToString(CultureInfo.InvariantCulture) + ";"); }
        void OnString(string value) { Add("string " + value + ";"); }
        void OnObject(Object value) { Add("object " + (value == null ? "null" : value.name) + ";"); }
        void OnDouble(double value) { Add("double;"); }
        void OnTwo(int a, int b) { Add("two;"); }
        public static AnimationEvent kept;
        void OnEvent(AnimationEvent e)
        {
            kept = e;
            string result = "none";
            try { e.time = 1; }
            catch (System.Exception x) { result = x.GetType().Name + ":" + x.Message; }
            Add("event " + e.functionName + " " + result + ";");
        }
        IEnumerator OnRoutine()
        {
            Add("routine start;");
            yield return null;
            Add("routine resumed;");
        }
    }

    public class SecondAnimationEventReceiver : AnimationEventLog
    {
        void OnInt(int value) { Add("second " + value + ";"); }
    }

    public class AnimationCursorReceiver : AnimationEventLog
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Act(string label);

        void Mark(string label)
        {
            Add(label + ";");
            Act(label);
        }
    }
}
