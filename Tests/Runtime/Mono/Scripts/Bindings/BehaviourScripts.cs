// Scripts for the Behaviour and MonoBehaviour API tests: timed calls by name,
// the enabled switch, the GUI-layout flag and coroutines started and stopped
// from script code, each recorded in one shared log.
using System.Collections;
using NuvraEngine;

namespace NuvraTests
{
    public class InvokeProbe : MonoBehaviour
    {
        public static string s_Log = "";

        void Tick() { s_Log += "T"; }
        void tick() { s_Log += "t"; }

        public IEnumerator Counter(string mark)
        {
            while (true)
            {
                s_Log += mark;
                yield return null;
            }
        }

        IEnumerator Named() { return Counter("n"); }

        IEnumerator Finished()
        {
            s_Log += "F";
            yield break;
        }
    }

    // A behaviour made with new: never bound to an engine object.
    public class UnboundProbe : MonoBehaviour
    {
    }

    public static class BehaviourCalls
    {
        public static void ClearLog() { InvokeProbe.s_Log = ""; }
        public static string Log() { return InvokeProbe.s_Log; }

        public static InvokeProbe Add(GameObject go) { return go.AddComponent<InvokeProbe>(); }

        public static void Invoke(MonoBehaviour b, string name, float time) { b.Invoke(name, time); }

        public static string InvokeRepeating(MonoBehaviour b, string name, float time, float rate)
        {
            return ApiOutcome.Of(() => { b.InvokeRepeating(name, time, rate); });
        }

        public static string Invoking(MonoBehaviour b)
        {
            return b.IsInvoking() + "," + b.IsInvoking("Tick") + "," + b.IsInvoking("tick");
        }

        public static void Cancel(MonoBehaviour b, string name)
        {
            if (name == null)
                b.CancelInvoke();
            else
                b.CancelInvoke(name);
        }

        public static string Enabled(Behaviour b, bool value)
        {
            bool before = b.enabled;
            b.enabled = value;
            return before + "," + b.enabled;
        }

        public static string GuiLayout(MonoBehaviour b)
        {
            bool before = b.useGUILayout;
            b.useGUILayout = false;
            return before + "," + b.useGUILayout;
        }

        // Handles of a coroutine that ends in its first step and of one that
        // keeps running, by enumerator and by name.
        public static string StartResults(InvokeProbe b)
        {
            Coroutine finished = b.StartCoroutine("Finished");
            Coroutine running = b.StartCoroutine(b.Counter("c"));
            return (finished == null) + "," + (running != null);
        }

        public static string StartErrors(MonoBehaviour b)
        {
            return ApiOutcome.Of(() => b.StartCoroutine((IEnumerator)null)) + "|" +
                   ApiOutcome.Of(() => b.StartCoroutine((string)null)) + "|" +
                   ApiOutcome.Of(() => { b.StopCoroutine((Coroutine)null); }) + "|" +
                   ApiOutcome.Of(() => { b.StopCoroutine((IEnumerator)null); }) + "|" +
                   ApiOutcome.Of(() => { b.StopCoroutine((string)null); });
        }

        public static void StartNamed(MonoBehaviour b, string name) { b.StartCoroutine(name); }
        public static void StopNamed(MonoBehaviour b, string name) { b.StopCoroutine(name); }
        public static void StopAll(MonoBehaviour b) { b.StopAllCoroutines(); }

        static IEnumerator s_Enumerator;
        static Coroutine s_Handle;

        public static void StartKept(InvokeProbe b)
        {
            s_Enumerator = b.Counter("e");
            s_Handle = b.StartCoroutine(b.Counter("h"));
            b.StartCoroutine(s_Enumerator);
        }

        public static void StopKeptEnumerator(MonoBehaviour b) { b.StopCoroutine(s_Enumerator); }
        public static void StopKeptHandle(MonoBehaviour b) { b.StopCoroutine(s_Handle); }
        public static Coroutine KeptHandle() { return s_Handle; }

        public static string OnUnbound()
        {
            UnboundProbe probe = new UnboundProbe();
            return ApiOutcome.Of(() => { probe.Invoke("Tick", 0); }) + "|" + ApiOutcome.Of(() => probe.enabled) + "|" +
                   ApiOutcome.Of(() => probe.IsInvoking()) + "|" + ApiOutcome.Of(() => probe.StartCoroutine("Tick")) + "|" +
                   ApiOutcome.Of(() => { probe.StopAllCoroutines(); });
        }
    }
}
