// In the 2D level, far to the side of the widgets and the crate: builds 2D
// bodies and colliders from script and logs what their members answer, one
// "Body2DProbe <case> <value>" line each. Forces are checked one frame later,
// after the world has stepped. Nothing here is drawn.
using System;
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class Body2DProbe : MonoBehaviour
    {
        private Rigidbody2D forced;
        private Vector2 velocityBeforeStep;
        private int frame;

        static string F(float v) { return Math.Round(v, 4).ToString("0.####", CultureInfo.InvariantCulture); }
        static string V(Vector2 v) { return "(" + F(v.x) + ", " + F(v.y) + ")"; }
        static void Log(string name, string value) { Debug.Log("Body2DProbe " + name + " " + value); }

        static Rigidbody2D Body(string name, Vector2 at)
        {
            GameObject go = new GameObject(name);
            go.transform.position = new Vector3(at.x, at.y, 0.0f);
            Rigidbody2D body = go.AddComponent<Rigidbody2D>();
            body.gravityScale = 0.0f;
            return body;
        }

        void Start()
        {
            BodyCases();
            ColliderCases();
            EdgeCases();
            PolygonCases();
            MaterialCases();
        }

        void BodyCases()
        {
            Rigidbody2D body = Body("Probe2DBody", new Vector2(100.0f, 0.0f));
            body.gameObject.AddComponent<BoxCollider2D>();
            body.mass = 0.0f;
            Log("mass0", F(body.mass));
            body.drag = -3.0f;
            Log("drag-3", F(body.drag));
            body.gravityScale = -2.0f;
            Log("gravityScale-2", F(body.gravityScale));
            body.gravityScale = 0.0f;
            body.position = new Vector2(2000000.0f, 5.0f);
            Log("position2e6", V(body.position));
            body.position = new Vector2(100.0f, 0.0f);
            body.rotation = 90.0f;
            Log("rotation90 GetRelativeVector", V(body.GetRelativeVector(new Vector2(1.0f, 0.0f))));
            Log("rotation90 GetVector", V(body.GetVector(new Vector2(0.0f, 1.0f))));
            Log("rotation90 GetRelativePoint", V(body.GetRelativePoint(new Vector2(1.0f, 0.0f))));
            Log("rotation90 GetPoint", V(body.GetPoint(new Vector2(100.0f, 1.0f))));

            body.mass = 2.0f;
            body.rotation = 0.0f;
            body.AddForce(new Vector2(4.0f, 0.0f), ForceMode2D.Impulse);
            Log("impulse velocity", V(body.velocity));
            body.angularVelocity = 90.0f;
            Log("point velocity at centre", V(body.GetPointVelocity(body.worldCenterOfMass)) + " " + V(body.velocity));

            forced = Body("Probe2DForced", new Vector2(110.0f, 0.0f));
            forced.gameObject.AddComponent<CircleCollider2D>();
            forced.AddForce(new Vector2(0.0f, 6.0f));
            velocityBeforeStep = forced.velocity;
            Log("force before step", V(velocityBeforeStep));

            Rigidbody2D sleeper = Body("Probe2DInactive", new Vector2(120.0f, 0.0f));
            sleeper.gameObject.SetActive(false);
            Log("inactive", V(sleeper.velocity) + " sleeping " + sleeper.IsSleeping() + " awake " + sleeper.IsAwake() +
                " relative point " + V(sleeper.GetRelativePoint(new Vector2(3.0f, 4.0f))));

            body.sleepMode = RigidbodySleepMode2D.StartAwake;
            body.Sleep();
            Log("sleep then", "sleeping " + body.IsSleeping());
            body.sleepMode = RigidbodySleepMode2D.NeverSleep;
            Log("sleepMode0", "sleeping " + body.IsSleeping() + " mode " + (int)body.sleepMode);
        }

        void ColliderCases()
        {
            Rigidbody2D body = Body("Probe2DColliders", new Vector2(130.0f, 0.0f));
            BoxCollider2D box = body.gameObject.AddComponent<BoxCollider2D>();
            box.size = new Vector2(0.0f, 2.0f);
            Log("box size (0, 2)", V(box.size));
            box.size = new Vector2(2.0f, 1.0f);
            box.center = new Vector2(0.5f, 0.0f);
            Log("box attachedRigidbody", (box.attachedRigidbody == body) + " same wrapper " +
                ReferenceEquals(box.attachedRigidbody, box.attachedRigidbody));
            Bounds b = box.bounds;
            Log("box bounds", F(b.center.x) + " " + F(b.center.y) + " extents " + F(b.extents.x) + " " + F(b.extents.y));
            Log("box OverlapPoint", box.OverlapPoint(new Vector2(131.4f, 0.0f)) + " " +
                box.OverlapPoint(new Vector2(131.6f, 0.0f)));
            box.isTrigger = true;
            Log("box isTrigger", box.isTrigger + " shapes " + box.shapeCount + " error " + (int)box.errorState);
            box.enabled = false;
            Log("disabled box", "shapes " + box.shapeCount + " attached " + (box.attachedRigidbody == null ? "null" : "body"));

            GameObject ground = new GameObject("Probe2DGround");
            ground.transform.position = new Vector3(140.0f, 2.0f, 0.0f);
            CircleCollider2D circle = ground.AddComponent<CircleCollider2D>();
            circle.radius = 0.0f;
            Log("circle radius0", F(circle.radius));
            circle.radius = 1.0f;
            circle.center = new Vector2(0.0f, 1.0f);
            Log("ground circle", "attached " + (circle.attachedRigidbody == null ? "null" : "body") + " centre " +
                V(circle.center) + " overlaps " + circle.OverlapPoint(new Vector2(140.0f, 3.5f)));

            GameObject empty = new GameObject("Probe2DEmpty");
            empty.transform.position = new Vector3(150.0f, 7.0f, 3.0f);
            EdgeCollider2D lone = empty.AddComponent<EdgeCollider2D>();
            lone.enabled = false;
            Bounds nb = lone.bounds;
            Log("no shapes bounds", F(nb.center.x) + " " + F(nb.center.y) + " " + F(nb.center.z) + " extents " +
                F(nb.extents.x) + " " + F(nb.extents.y));

            BoxCollider2D gone = new GameObject("Probe2DGone").AddComponent<BoxCollider2D>();
            DestroyImmediate(gone);
            try
            {
                bool trigger = gone.isTrigger;
                Log("destroyed collider", "answered " + trigger);
            }
            catch (NullReferenceException)
            {
                Log("destroyed collider", "refused");
            }
        }

        void EdgeCases()
        {
            GameObject go = new GameObject("Probe2DEdge");
            go.transform.position = new Vector3(160.0f, 0.0f, 0.0f);
            EdgeCollider2D edge = go.AddComponent<EdgeCollider2D>();
            int before = edge.pointCount;
            edge.points = new Vector2[] { new Vector2(1.0f, 1.0f) };
            Log("edge one point", "kept " + (edge.pointCount == before));
            edge.points = new Vector2[] { new Vector2(0.0f, 0.0f), new Vector2(1.0f, 0.0f), new Vector2(2.0f, 1.0f) };
            Log("edge three points", "points " + edge.pointCount + " edges " + edge.edgeCount + " last " +
                V(edge.points[2]));
            edge.Reset();
            Log("edge reset", "points " + edge.pointCount + " edges " + edge.edgeCount);
        }

        void PolygonCases()
        {
            GameObject go = new GameObject("Probe2DPolygon");
            go.transform.position = new Vector3(170.0f, 0.0f, 0.0f);
            PolygonCollider2D polygon = go.AddComponent<PolygonCollider2D>();
            polygon.CreatePrimitive(4);
            Log("primitive4", "paths " + polygon.pathCount + " total " + polygon.GetTotalPointCount() + " shapes " +
                polygon.shapeCount);
            polygon.CreatePrimitive(2);
            Log("primitive2", "paths " + polygon.pathCount + " total " + polygon.GetTotalPointCount());
            polygon.CreatePrimitive(6, new Vector2(0.0f, 1.0f));
            Log("primitive scale0", "total " + polygon.GetTotalPointCount());
            polygon.CreatePrimitive(4, new Vector2(2.0f, 2.0f), new Vector2(1.0f, 0.0f));
            Log("primitive offset", "overlaps " + polygon.OverlapPoint(new Vector2(172.5f, 0.0f)) + " " +
                polygon.OverlapPoint(new Vector2(168.5f, 0.0f)));
            polygon.pathCount = 2;
            polygon.SetPath(1, new Vector2[] { new Vector2(5.0f, 0.0f), new Vector2(6.0f, 0.0f), new Vector2(5.0f, 1.0f) });
            Log("paths 4 and 3", "paths " + polygon.pathCount + " total " + polygon.GetTotalPointCount() + " path1 " +
                polygon.GetPath(1).Length + " shapes " + polygon.shapeCount);
            try { polygon.GetPath(-1); }
            catch (ArgumentException e) { Log("GetPath(-1)", e.Message); }
            polygon.pathCount = 3;
            try { polygon.GetPath(3); }
            catch (ArgumentException e) { Log("GetPath(3)", e.Message); }
            polygon.pathCount = 2;
            polygon.SetPath(5, new Vector2[] { new Vector2(0.0f, 0.0f) });
            Log("SetPath(5)", "paths " + polygon.pathCount + " total " + polygon.GetTotalPointCount());
            polygon.points = new Vector2[] { new Vector2(0.0f, 0.0f), new Vector2(1.0f, 0.0f), new Vector2(1.5f, 1.0f),
                new Vector2(0.5f, 1.5f), new Vector2(-0.5f, 1.0f) };
            Log("points 5", "paths " + polygon.pathCount + " total " + polygon.GetTotalPointCount() + " points " +
                polygon.points.Length + " error " + (int)polygon.errorState);
        }

        void MaterialCases()
        {
            PhysicsMaterial2D material = new PhysicsMaterial2D("Ice");
            material.friction = -1.0f;
            material.bounciness = 200000.0f;
            Log("material", material.name + " friction " + F(material.friction) + " bounciness " + F(material.bounciness));
            BoxCollider2D box = new GameObject("Probe2DMaterial").AddComponent<BoxCollider2D>();
            box.transform.position = new Vector3(180.0f, 0.0f, 0.0f);
            Log("material default", box.sharedMaterial == null ? "none" : box.sharedMaterial.name);
            box.sharedMaterial = material;
            Log("material set", (box.sharedMaterial == material) + " " + box.sharedMaterial.name);
        }

        void FixedUpdate()
        {
            if (forced == null || frame != 0)
                return;
            frame = 1;
        }

        void Update()
        {
            if (forced == null || frame != 1)
                return;
            frame = 2;
            Log("force after step", (forced.velocity.y > velocityBeforeStep.y).ToString() + " x " + F(forced.velocity.x));
        }
    }
}
