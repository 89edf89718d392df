// Scripts for the GameObject and Component API tests: small script components
// that record what reaches them in one shared log, and static entry points
// that make the API calls and describe the outcome as text.
using System;
using System.Collections.Generic;
using NuvraEngine;

namespace NuvraTests
{
    // "ok", the value's text, or "ExceptionClass: message".
    public static class ApiOutcome
    {
        public static string Of(Action action)
        {
            try
            {
                action();
                return "ok";
            }
            catch (Exception e)
            {
                return Describe(e);
            }
        }

        public static string Of<T>(Func<T> function)
        {
            try
            {
                T value = function();
                return value == null ? "null" : value.ToString();
            }
            catch (Exception e)
            {
                return Describe(e);
            }
        }

        static string Describe(Exception e)
        {
            return e.GetType().Name + ": " + e.Message;
        }
    }

    // Appends "<label>.<what>;" for everything it receives.
    public class MessageProbe : MonoBehaviour
    {
        public static string s_Log = "";
        public string label = "";

        void Record(string what) { s_Log += label + "." + what + ";"; }

        void Awake() { Record("Awake"); }
        void Ping() { Record("Ping"); }
        void Hit(int value) { Record("Hit" + value); }
        void Scale(float value) { Record("Scale" + value); }
    }

    public class DerivedProbe : MessageProbe
    {
    }

    // Destroys its own game object when pinged.
    public class SelfDestroyingProbe : MonoBehaviour
    {
        void Ping()
        {
            MessageProbe.s_Log += "destroy;";
            DestroyImmediate(gameObject);
        }
    }

    public static class GameObjectCalls
    {
        public static void ClearLog() { MessageProbe.s_Log = ""; }
        public static string Log() { return MessageProbe.s_Log; }

        public static GameObject[] Constructed()
        {
            return new GameObject[] { new GameObject(), new GameObject(""), new GameObject("Named") };
        }

        public static GameObject Create(string name) { return new GameObject(name); }

        public static GameObject CreateWith(string name)
        {
            return new GameObject(name, typeof(MessageProbe), typeof(DerivedProbe));
        }

        public static string Components(GameObject go)
        {
            string text = "";
            foreach (Component c in go.GetComponents(typeof(Component)))
                text += (c == null ? "null" : c.GetType().Name) + ";";
            return text;
        }

        public static string AddProbe(GameObject go, string label)
        {
            MessageProbe probe = go.AddComponent<MessageProbe>();
            probe.label = label;
            return probe.gameObject == go ? "attached" : "detached";
        }

        public static Component AddByType(GameObject go, Type type) { return go.AddComponent(type); }

        // Each place where a script's string becomes a name, given a name that
        // is followed by a NUL and more text: each names nothing, and an
        // object name keeps only the text before the NUL.
        public static string NulNames(GameObject go)
        {
            MessageProbe probe = go.GetComponent<MessageProbe>();
            string text = (GameObject.Find("NulHost\0x") == null ? "find:null" : "find:found") + "|";
            text += (go.GetComponent("MessageProbe\0x") == null ? "get:null" : "get:found") + "|";
            text += (go.AddComponent("MessageProbe\0x") == null ? "add:null" : "add:added") + "|";
            text += ApiOutcome.Of(() => go.CompareTag("Untagged\0x")) + "|";
            go.SendMessage("Ping\0x");
            text += (probe.StartCoroutine("Ping\0x") == null ? "start:null" : "start:started") + "|";
            probe.Invoke("Ping\0x", 5);
            text += (probe.IsInvoking("Ping") ? "invoke:pending" : "invoke:none") + "|";
            go.name = "Renamed\0x";
            text += go.name + "|" + MessageProbe.s_Log;
            return text;
        }
        public static Component AddByName(GameObject go, string name) { return go.AddComponent(name); }

        // The component found by each query form, as class names.
        public static string Queries(GameObject go)
        {
            return ApiOutcome.Of(() => go.GetComponent(typeof(MessageProbe)).GetType().Name) + "|" +
                   ApiOutcome.Of(() => go.GetComponent<DerivedProbe>().GetType().Name) + "|" +
                   ApiOutcome.Of(() => go.GetComponent("NuvraTests.MessageProbe").GetType().Name) + "|" +
                   ApiOutcome.Of(() => go.GetComponent("DerivedProbe").GetType().Name) + "|" +
                   ApiOutcome.Of(() => go.GetComponent("Transform").GetType().Name) + "|" +
                   ApiOutcome.Of(() => go.GetComponent("NoSuchThing")) + "|" +
                   ApiOutcome.Of(() => go.GetComponent((Type)null)) + "|" +
                   ApiOutcome.Of(() => go.GetComponents<MessageProbe>().Length) + "|" +
                   ApiOutcome.Of(() => go.GetComponents(typeof(MessageProbe)).GetType().Name);
        }

        // The label of the single-result search's probe, "null" for none.
        public static string InChildren(GameObject go, Type type)
        {
            MessageProbe found = go.GetComponentInChildren(type) as MessageProbe;
            return found == null ? "null" : found.label;
        }

        public static string InParent(GameObject go, Type type)
        {
            MessageProbe found = go.GetComponentInParent(type) as MessageProbe;
            return found == null ? "null" : found.label;
        }

        public static int CountInChildren(GameObject go, bool includeInactive)
        {
            return go.GetComponentsInChildren(typeof(MessageProbe), includeInactive).Length;
        }

        public static int CountInParent(GameObject go, bool includeInactive)
        {
            return go.GetComponentsInParent<MessageProbe>(includeInactive).Length;
        }

        // The list form with a list whose backing array holds 8 slots.
        public static string FillList(GameObject go)
        {
            List<MessageProbe> results = new List<MessageProbe>(8);
            for (int i = 0; i < 5; i++)
                results.Add(null);
            go.GetComponents<MessageProbe>(results);
            string text = results.Count + "/" + results.Capacity;
            string nulls = ApiOutcome.Of(() => { go.GetComponents(typeof(MessageProbe), null); });
            return text + "|" + nulls;
        }

        public static string Layers(GameObject go)
        {
            go.layer = 5;
            go.layer = 32;
            int afterHigh = go.layer;
            go.layer = -1;
            return afterHigh + "," + go.layer;
        }

        public static string Tags(GameObject go)
        {
            string before = go.tag;
            go.tag = "Player";
            return before + "|" + go.tag + "|" + go.CompareTag("Player") + "|" + go.CompareTag("Untagged") + "|" +
                   ApiOutcome.Of(() => go.CompareTag("Nope")) + "|" + ApiOutcome.Of(() => { go.tag = "Nope"; });
        }

        public static string TagOf(GameObject go) { return ApiOutcome.Of(() => go.tag); }

        public static string TagSearches(GameObject tagged)
        {
            return (GameObject.FindWithTag("Player") == tagged) + "|" +
                   GameObject.FindGameObjectsWithTag("Player").Length + "|" +
                   GameObject.FindGameObjectsWithTag("Finish").Length + "|" +
                   ApiOutcome.Of(() => GameObject.FindGameObjectWithTag("Nope")) + "|" +
                   ApiOutcome.Of(() => GameObject.FindGameObjectsWithTag("Nope"));
        }

        public static GameObject Find(string path) { return GameObject.Find(path); }

        public static string ActiveState(GameObject go)
        {
            return go.activeSelf + "," + go.activeInHierarchy + "," + go.active;
        }

        public static void SetActive(GameObject go, bool value) { go.SetActive(value); }
        public static void SetActiveRecursively(GameObject go, bool value) { go.SetActiveRecursively(value); }

        public static string Statics(GameObject go)
        {
            go.isStatic = true;
            return go.isStatic.ToString();
        }

        public static void Send(GameObject go, string kind, string method, object value)
        {
            if (kind == "self")
                go.SendMessage(method, value);
            else if (kind == "up")
                go.SendMessageUpwards(method, value, SendMessageOptions.DontRequireReceiver);
            else
                go.BroadcastMessage(method, value);
        }

        // Every instance member on a destroyed or unbound game object raises.
        public static string OnDead(GameObject go)
        {
            return ApiOutcome.Of(() => go.layer) + "|" + ApiOutcome.Of(() => go.activeSelf) + "|" +
                   ApiOutcome.Of(() => go.isStatic) + "|" + ApiOutcome.Of(() => go.GetComponent(typeof(Component))) + "|" +
                   ApiOutcome.Of(() => { go.StopAnimation(); });
        }

        public static GameObject Primitive(int type) { return GameObject.CreatePrimitive((PrimitiveType)type); }
    }
}

namespace NuvraTests
{
    // Named like the class of the namespace below.
    public class Twin : MonoBehaviour {}
}

namespace NuvraTests.Other
{
    public class Twin : MonoBehaviour {}
}
