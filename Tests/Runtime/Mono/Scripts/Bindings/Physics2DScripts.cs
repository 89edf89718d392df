// Managed callers of the Physics2D class, so native tests reach the bound 2D
// queries the way scripts do. Results come back as text: names in order,
// "null" for an empty slot or a miss.
using NuvraEngine;

namespace NuvraTests
{
    public static class Physics2DCalls
    {
        // A 1 x 1 box collider without a body at the position.
        public static BoxCollider2D MakeWidget(string name, Vector3 position)
        {
            GameObject go = new GameObject(name);
            go.transform.position = position;
            return go.AddComponent<BoxCollider2D>();
        }

        static string Name(Object o) { return o != null ? o.name : "null"; }

        static string Names(Collider2D[] colliders)
        {
            string text = "";
            for (int i = 0; i < colliders.Length; ++i)
                text += (i > 0 ? "," : "") + Name(colliders[i]);
            return text;
        }

        static string Names(RaycastHit2D[] hits, int count)
        {
            string text = "";
            for (int i = 0; i < count; ++i)
                text += (i > 0 ? "," : "") + Name(hits[i].collider);
            return text;
        }

        // The first collider, then all of them: "first|a,b".
        public static string Overlaps(Vector2 point)
        {
            return Name(Physics2D.OverlapPoint(point)) + "|" + Names(Physics2D.OverlapPointAll(point));
        }

        // The count written into an array of the given length, then the array.
        public static string OverlapsInto(Vector2 point, int length)
        {
            Collider2D[] results = new Collider2D[length];
            int count = Physics2D.OverlapPointNonAlloc(point, results);
            return count + ":" + Names(results);
        }

        public static string RaysInto(Vector2 origin, Vector2 direction, int length)
        {
            RaycastHit2D[] results = new RaycastHit2D[length];
            int count = Physics2D.RaycastNonAlloc(origin, direction, results);
            return count + ":" + Names(results, length);
        }

        // A ray's first hit and all hits ("miss" when nothing), with the
        // first hit's fraction.
        public static string Rays(Vector2 origin, Vector2 direction, float distance)
        {
            RaycastHit2D first = Physics2D.Raycast(origin, direction, distance);
            RaycastHit2D[] all = Physics2D.RaycastAll(origin, direction, distance);
            if (!first)
                return "miss|" + all.Length;
            return Name(first.collider) + "@" + first.fraction.ToString("0.##", System.Globalization.CultureInfo.InvariantCulture) +
                   "|" + Names(all, all.Length);
        }

        // The screen-ray form the UI package uses, through a camera-like ray.
        public static string Intersections(Vector3 origin, Vector3 direction)
        {
            RaycastHit2D[] hits = Physics2D.GetRayIntersectionAll(new Ray(origin, direction));
            return Names(hits, hits.Length);
        }

        // Two queries hand out new arrays holding the same wrapper.
        public static string SameColliderTwice(Vector2 point)
        {
            Collider2D[] a = Physics2D.OverlapPointAll(point);
            Collider2D[] b = Physics2D.OverlapPointAll(point);
            RaycastHit2D hit = Physics2D.Linecast(point, point + new Vector2(0.1f, 0));
            return (a != b) + " " + ReferenceEquals(a[0], b[0]) + " " + ReferenceEquals(a[0], hit.collider);
        }

        public static string Settings()
        {
            Physics2D.velocityIterations = 0;
            Physics2D.deleteStopsCallbacks = true;
            Physics2D.gravity = new Vector2(1, -2);
            Physics2D.IgnoreLayerCollision(3, 5, true);
            return Physics2D.velocityIterations + " " + Physics2D.changeStopsCallbacks + " " + Physics2D.gravity.x + " " +
                   Physics2D.GetIgnoreLayerCollision(5, 3) + " " + Physics2D.GetIgnoreCollision(null, null);
        }
    }
}
