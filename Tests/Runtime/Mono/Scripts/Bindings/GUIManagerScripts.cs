// Script-side callers for the GUI manager's order tests: probes log which
// event type each OnGUI call saw, in call order.
using NuvraEngine;

namespace NuvraTests
{
    public class GUIOrderProbe : MonoBehaviour
    {
        public static string log = "";
        public int guiDepth;
        public bool usePresses;

        void OnGUI()
        {
            GUI.depth = guiDepth;
            Event e = Event.current;
            log += name + ":" + (int)e.rawType + ";";
            if (usePresses && e.rawType == EventType.MouseDown)
                e.Use();
        }
    }

    public static class GUIManagerCalls
    {
        private static void Probe(string name, int depth, bool layout, bool usePresses)
        {
            GameObject go = new GameObject(name);
            GUIOrderProbe probe = go.AddComponent<GUIOrderProbe>();
            probe.guiDepth = depth;
            probe.useGUILayout = layout;
            probe.usePresses = usePresses;
        }

        // "front" at depth 0, "back" at depth 2 which uses presses, and
        // "plain" without automatic layout.
        public static void Setup()
        {
            Probe("back", 2, true, true);
            Probe("front", 0, true, false);
            Probe("plain", 0, false, false);
        }

        public static string TakeLog()
        {
            string text = GUIOrderProbe.log;
            GUIOrderProbe.log = "";
            return text;
        }
    }
}
