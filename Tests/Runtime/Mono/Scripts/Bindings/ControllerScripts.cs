// Character controllers driven the way scripts drive them: walking over a
// floor, a low step and into a wall, ramps of either side of the slope
// limit, and the hits each move reports.
using NuvraEngine;

namespace NuvraTests
{
    // Keeps the names of the colliders touched, each once, in order.
    public class ControllerHitLog : MonoBehaviour
    {
        public static string Names = "";
        public static int Count;
        public static bool DisableOnHit;

        void OnControllerColliderHit(ControllerColliderHit hit)
        {
            ++Count;
            string name = hit.collider != null ? hit.collider.name : "null";
            if (("," + Names + ",").IndexOf("," + name + ",") < 0)
                Names = Names.Length == 0 ? name : Names + "," + name;
            if (hit.controller != GetComponent<CharacterController>() || hit.gameObject != hit.collider.gameObject)
                Names += ",wrong";
            if (DisableOnHit)
                hit.controller.enabled = false;
        }
    }

    public static class ControllerCalls
    {
        static string F(float v) { return v.ToString("0.##", System.Globalization.CultureInfo.InvariantCulture); }

        static GameObject Block(string name, Vector3 centre, Vector3 size, float tiltZ)
        {
            GameObject go = new GameObject(name);
            go.transform.position = centre;
            go.transform.rotation = Quaternion.FromEulerDegrees(0, 0, tiltZ);
            go.AddComponent<BoxCollider>().size = size;
            return go;
        }

        public static CharacterController Make(Vector3 at, bool listen)
        {
            ControllerHitLog.Names = "";
            ControllerHitLog.Count = 0;
            ControllerHitLog.DisableOnHit = false;
            GameObject go = new GameObject("Walker");
            go.transform.position = at;
            if (listen)
                go.AddComponent<ControllerHitLog>();
            return go.AddComponent<CharacterController>();
        }

        static string State(CharacterController c)
        {
            return F(c.transform.position.x) + " " + F(c.transform.position.y) + " " + (int)c.collisionFlags + " " +
                   c.isGrounded;
        }

        // A floor with its top at 0 from x0 - 10, a 0.2 step from x0 + 1 to
        // x0 + 3 and a 3 m wall whose face is at x0 + 7.5. The walker starts
        // 0.2 above the floor.
        public static string Walk(float x0)
        {
            GameObject floor = Block("Floor", new Vector3(x0 + 5, -0.5f, 0), new Vector3(30, 1, 10), 0);
            GameObject step = Block("Step", new Vector3(x0 + 2, 0.1f, 0), new Vector3(2, 0.2f, 10), 0);
            GameObject wall = Block("Wall", new Vector3(x0 + 8, 1.5f, 0), new Vector3(1, 3, 10), 0);
            CharacterController c = Make(new Vector3(x0, 1.2f, 0), true);
            string text = State(c);
            c.Move(new Vector3(0, -1, 0));
            text += " | " + State(c);
            for (int i = 0; i < 20; ++i)
                c.Move(new Vector3(0.1f, -0.1f, 0));
            text += " | " + State(c);
            for (int i = 0; i < 60; ++i)
                c.Move(new Vector3(0.1f, -0.1f, 0));
            text += " | " + State(c) + " " + F(c.velocity.x) + " | " + ControllerHitLog.Names;
            Object.DestroyImmediate(c.gameObject);
            Object.DestroyImmediate(floor);
            Object.DestroyImmediate(step);
            Object.DestroyImmediate(wall);
            return text;
        }

        // Walks 3 m into a ramp tilted by the angle, without the automatic
        // step; the height reached.
        public static string Ramp(float x0, float degrees)
        {
            GameObject floor = Block("Floor", new Vector3(x0, -0.5f, 0), new Vector3(30, 1, 10), 0);
            // A plank rising in +x whose lower edge touches the floor at x0 + 1.
            float a = degrees * 0.017453292f;
            Vector3 centre = new Vector3(x0 + 1 + 5 * (float)System.Math.Cos(a), 5 * (float)System.Math.Sin(a), 0);
            GameObject ramp = Block("Ramp", centre, new Vector3(10, 0.01f, 10), degrees);
            CharacterController c = Make(new Vector3(x0, 1.08f, 0), false);
            c.stepOffset = 0;
            for (int i = 0; i < 30; ++i)
                c.Move(new Vector3(0.1f, -0.05f, 0));
            string text = F(c.transform.position.y);
            Object.DestroyImmediate(c.gameObject);
            Object.DestroyImmediate(floor);
            Object.DestroyImmediate(ramp);
            return text;
        }

        public static string Hits(bool disable) { ControllerHitLog.DisableOnHit = disable; return ControllerHitLog.Names; }
        public static int HitCount() { return ControllerHitLog.Count; }
        public static int Move(CharacterController c, Vector3 motion) { return (int)c.Move(motion); }
        public static bool SimpleMove(CharacterController c, Vector3 speed) { return c.SimpleMove(speed); }
        public static string Read(CharacterController c) { return State(c); }
        public static void Place(CharacterController c, Vector3 at) { c.transform.position = at; }
        public static void MakeTrigger(CharacterController c) { c.isTrigger = true; }
        public static GameObject Floor(Vector3 at) { return Block("Ground", at, new Vector3(20, 1, 20), 0); }
    }
}
