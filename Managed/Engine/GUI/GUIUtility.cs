// The state of one GUI pass as scripts see it: the control ids handed out in
// call order, the hot control (the one that holds the mouse) and the current
// event. The engine opens a pass around each OnGUI call.
using System;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public enum FocusType
    {
        Native = 0,
        Keyboard = 1,
        Passive = 2,
    }

    public static class GUIUtility
    {
        private static int s_NextControlID;

        // The control that holds the mouse between its press and its release;
        // 0 when none does.
        public static extern int hotControl
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // Ids follow the order of the calls, so a control keeps its id from
        // one pass to the next as long as the GUI code runs the same way.
        public static int GetControlID(FocusType focus)
        {
            return ++s_NextControlID;
        }

        // The control's state object of type t, made on first request and kept
        // from one pass to the next.
        public static object GetStateObject(Type t, int controlID)
        {
            return GUIStateStore.GetOrCreate(t, controlID);
        }

        // The control's state object when it is a t, else null.
        public static object QueryStateObject(Type t, int controlID)
        {
            return GUIStateStore.Query(t, controlID);
        }

        // Called by the engine before a behaviour's OnGUI, with the engine's
        // record of the event it handles.
        private static void BeginGUI(IntPtr eventRecord)
        {
            s_NextControlID = 0;
            Event.current = new Event(eventRecord);
            GUISkin.current = null;
            GUI.color = Color.white;
            GUILayoutUtility.Begin(Event.current.type == EventType.Layout);
        }

        // Called by the engine after the behaviour's OnGUI, even when it threw.
        private static void EndGUI()
        {
            GUILayoutUtility.End();
            GUIContent.ClearStaticCache();
            Event.current = null;
        }
    }
}
