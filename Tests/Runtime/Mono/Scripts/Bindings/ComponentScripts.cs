// Static entry points for the Component API tests: each makes the calls on a
// component and describes the outcome as text (the probes are in
// GameObjectScripts.cs).
using System;
using System.Collections.Generic;
using NuvraEngine;

namespace NuvraTests
{
    public static class ComponentCalls
    {
        public static string Attachment(Component c)
        {
            return ApiOutcome.Of(() => c.gameObject) + "|" + ApiOutcome.Of(() => c.transform) + "|" +
                   ApiOutcome.Of(() => c.GetComponent(typeof(Component))) + "|" +
                   ApiOutcome.Of(() => c.tag) + "|" + ApiOutcome.Of(() => c.active) + "|" +
                   ApiOutcome.Of(() => c.GetComponents(typeof(Component))) + "|" +
                   ApiOutcome.Of(() => { c.SendMessage("Ping"); }) + "|" +
                   ApiOutcome.Of(() => c.GetComponentsInChildren(typeof(Component)));
        }

        public static string Queries(Component c)
        {
            return ApiOutcome.Of(() => c.gameObject == c.GetComponent<DerivedProbe>().gameObject) + "|" +
                   ApiOutcome.Of(() => c.GetComponent<DerivedProbe>().label) + "|" +
                   ApiOutcome.Of(() => c.GetComponent("NuvraTests.DerivedProbe") == c.GetComponent<DerivedProbe>()) + "|" +
                   ApiOutcome.Of(() => c.GetComponents<MessageProbe>().Length) + "|" +
                   ApiOutcome.Of(() => c.GetComponents(typeof(MessageProbe)).GetType().Name) + "|" +
                   ApiOutcome.Of(() => c.GetComponents<MessageProbe>().GetType().Name) + "|" +
                   ApiOutcome.Of(() => c.GetComponent((Type)null));
        }

        // The transform is the game object's, and the single-result searches
        // start at it.
        public static string Hierarchy(Component c)
        {
            return (c.transform == c.gameObject.transform) + "|" + (c.transform.gameObject == c.gameObject) + "|" +
                   c.GetComponentInChildren<DerivedProbe>().label + "|" + c.GetComponentInParent<DerivedProbe>().label;
        }

        public static string Tags(Component c)
        {
            c.tag = "Finish";
            return c.tag + "|" + c.gameObject.tag + "|" + c.CompareTag("Finish") + "|" + ApiOutcome.Of(() => c.CompareTag("Nope"));
        }

        public static int ListForm(Component c)
        {
            List<Component> results = new List<Component>();
            c.GetComponents(typeof(MessageProbe), results);
            return results.Count;
        }

        public static void Send(Component c, string method, object value) { c.SendMessage(method, value); }
        public static void SendUpwards(Component c, string method) { c.SendMessageUpwards(method); }
        public static void Broadcast(Component c, string method) { c.BroadcastMessage(method); }
        public static void SetActive(Component c, bool value) { c.active = value; }
        public static bool GetActive(Component c) { return c.active; }
    }
}
