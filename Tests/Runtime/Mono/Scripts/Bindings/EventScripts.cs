// Script-side events for the native event tests: stored calls and listeners
// whose targets are real engine objects, some of them destroyed.
using System.Collections.Generic;
using System.Reflection;
using NuvraEngine;
using NuvraEngine.Events;

namespace NuvraTests
{
    public class EventReceiver : MonoBehaviour
    {
        public static readonly List<string> s_Log = new List<string>();

        // Kept in a plain field: a destroyed object's name cannot be read.
        public string label;

        public void Ping() { s_Log.Add(label + ".Ping"); }
        public void TakeReceiver(EventReceiver value) { s_Log.Add(label + ".TakeReceiver " + (value == null ? "null" : value.label)); }
    }

    public static class EventCalls
    {
        private static PersistentCallCollection Stored(NuvraEventBase e)
        {
            return (PersistentCallCollection)typeof(NuvraEventBase)
                .GetField("m_PersistentCalls", BindingFlags.Instance | BindingFlags.NonPublic).GetValue(e);
        }

        private static EventReceiver Make(string name)
        {
            EventReceiver receiver = new GameObject(name).AddComponent<EventReceiver>();
            receiver.label = name;
            return receiver;
        }

        // The calls made by one raise, joined with "|": stored calls on a live
        // and a destroyed target, a stored object argument that was destroyed,
        // and a listener whose target was destroyed (still called).
        public static string RaiseWithDestroyedTargets()
        {
            EventReceiver.s_Log.Clear();
            EventReceiver live = Make("live");
            EventReceiver gone = Make("gone");
            EventReceiver goneArgument = Make("goneArgument");
            NuvraEvent e = new NuvraEvent();
            PersistentCallCollection stored = Stored(e);
            for (int i = 0; i < 3; i++)
                stored.AddNew();
            stored.AssignNoArgumentCall(0, gone, "Ping");
            stored.AssignNoArgumentCall(1, live, "Ping");
            stored.AssignObjectCall(2, live, goneArgument, "TakeReceiver");
            e.AddHandler(gone.Ping);
            Object.DestroyImmediate(gone.gameObject);
            Object.DestroyImmediate(goneArgument.gameObject);
            e.MarkPersistentCallsDirty();
            e.Raise();
            string result = string.Join("|", EventReceiver.s_Log.ToArray());
            Object.DestroyImmediate(live.gameObject);
            return result;
        }
    }
}
