// A receiver of the mouse messages and callers of the mouse-event sender's
// per-slot step with hits the test chooses.
using System;
using System.Reflection;
using NuvraEngine;

namespace NuvraTests
{
    public class MouseMessageLog : MonoBehaviour
    {
        public static string log = "";
        // With names: each message is preceded by its receiver's name.
        public static bool named;

        void Log(string message) { log += (named ? gameObject.name + " " : "") + message + ";"; }
        void OnMouseEnter() { Log("enter"); }
        void OnMouseOver() { Log("over"); }
        void OnMouseExit() { Log("exit"); }
        void OnMouseDown() { Log("down"); }
        void OnMouseDrag() { Log("drag"); }
        void OnMouseUpAsButton() { Log("upAsButton"); }
        void OnMouseUp() { Log("up"); }
    }

    public static class SendMouseEventCalls
    {
        static Type Sender()
        {
            return typeof(GameObject).Assembly.GetType("NuvraEngine.SendMouseEvents");
        }

        // A box the camera sees, with the message log on it.
        public static GameObject CreateTarget()
        {
            GameObject box = new GameObject("Box");
            box.AddComponent<MouseMessageLog>();
            return box;
        }

        // One frame of the 3D slot with the mouse over target (null: over
        // nothing) seen through camera; answers the messages it sent.
        public static string Frame(GameObject target, Camera camera)
        {
            Type hitType = Sender().GetNestedType("MouseHit", BindingFlags.NonPublic);
            object hit = Activator.CreateInstance(hitType);
            hitType.GetField("target").SetValue(hit, target);
            hitType.GetField("camera").SetValue(hit, target != null ? camera : null);
            MouseMessageLog.log = "";
            Sender().GetMethod("SendEvents", BindingFlags.NonPublic | BindingFlags.Static).Invoke(null, new object[] { 1, hit });
            return MouseMessageLog.log;
        }

        // The whole per-frame step, as the player loop calls it.
        public static string Step(int mouseUsed)
        {
            MouseMessageLog.log = "";
            Sender().GetMethod("DoSendMouseEvents", BindingFlags.NonPublic | BindingFlags.Static)
                .Invoke(null, new object[] { mouseUsed, 1 });
            return MouseMessageLog.log;
        }

        // The per-frame step with each message named by its receiver.
        public static string StepNamed(int mouseUsed)
        {
            MouseMessageLog.named = true;
            string messages = Step(mouseUsed);
            MouseMessageLog.named = false;
            return messages;
        }

        // A listening 2D box collider of side 1 at position.
        public static BoxCollider2D MakeTile(string name, Vector3 position)
        {
            GameObject go = new GameObject(name);
            go.transform.position = position;
            go.AddComponent<MouseMessageLog>();
            return go.AddComponent<BoxCollider2D>();
        }

        // Puts the tile under a listening 2D body (the test steps no world,
        // so it stays where it is).
        public static void PutOnBody(Component tile, bool onBody)
        {
            Transform parent = tile.transform.parent;
            if (onBody == (parent != null))
                return;
            if (onBody)
            {
                GameObject body = new GameObject("Body");
                body.transform.position = tile.transform.position;
                body.AddComponent<Rigidbody2D>();
                body.AddComponent<MouseMessageLog>();
                tile.transform.parent = body.transform;
                // Made again so that its shape hangs on the new body.
                tile.gameObject.SetActive(false);
                tile.gameObject.SetActive(true);
            }
        }

        // The lengths of the three hit arrays and the 2D hit buffer, then
        // whether the camera list is made.
        public static string Statics()
        {
            string result = "";
            foreach (string name in new[] { "lastHits", "pressedHits", "currentHits", "hit2DBuffer" })
            {
                Array hits = (Array)Sender().GetField(name, BindingFlags.NonPublic | BindingFlags.Static).GetValue(null);
                result += hits.Length + ",";
            }
            object cameras = Sender().GetField("cameraBuffer", BindingFlags.NonPublic | BindingFlags.Static).GetValue(null);
            return result + (cameras == null ? "null" : "made");
        }

        // The scene side of the per-frame step: a listening collider and
        // the camera settings that decide what it sees.
        public static void Listen(Component target) { target.gameObject.AddComponent<MouseMessageLog>(); }
        // Re-activated so that its collider is made again on the new layer.
        public static void SetLayer(Component target, int layer)
        {
            if (target.gameObject.layer == layer)
                return;
            target.gameObject.SetActive(false);
            target.gameObject.layer = layer;
            target.gameObject.SetActive(true);
        }
        public static Vector3 Centre(Camera camera) { Rect r = camera.pixelRect; return new Vector3(r.center.x, r.center.y, 0); }
        public static void SetEvents(Camera camera, int eventMask, int clearFlags, float far)
        {
            camera.eventMask = eventMask;
            camera.clearFlags = (CameraClearFlags)clearFlags;
            camera.farClipPlane = far;
        }
        public static void SetDepth(Camera camera, float depth) { camera.depth = depth; }
        public static void SetTexture(Camera camera, bool rendersToTexture)
        {
            camera.targetTexture = rendersToTexture ? new RenderTexture(16, 16, 0) : null;
        }
    }
}
