// Loops for the physics query benchmarks: a panel of boxes in 3D and in 2D,
// and count queries over it from managed code in one managed call. Query i
// looks at the point (i % 40, (i / 40) % 30); the boxes sit on the even
// points of that grid, so a quarter of the queries find one.
using NuvraEngine;

namespace NuvraTests
{
    public static class PhysicsQueryLoops
    {
        public const int Columns = 20;
        public const int Rows = 15;

        // Columns x Rows boxes of 1.5 x 1.5 x 1.5 centred on (2c, 2r, 10).
        public static int BuildPanel()
        {
            for (int r = 0; r < Rows; ++r)
                for (int c = 0; c < Columns; ++c)
                    PhysicsCalls.MakeBox("Box" + c + "_" + r, new Vector3(2 * c, 2 * r, 10), new Vector3(1.5f, 1.5f, 1.5f));
            return Columns * Rows;
        }

        // Columns x Rows 2D boxes of 1.5 x 1.5 centred on (2c, 2r).
        public static int BuildPanel2D()
        {
            for (int r = 0; r < Rows; ++r)
                for (int c = 0; c < Columns; ++c)
                {
                    BoxCollider2D box = Physics2DCalls.MakeWidget("Widget" + c + "_" + r, new Vector3(2 * c, 2 * r, 0));
                    box.size = new Vector2(1.5f, 1.5f);
                }
            return Columns * Rows;
        }

        // Rays along +z with the default distance and layers; the number
        // that hit.
        public static int Raycasts(int count)
        {
            Vector3 direction = new Vector3(0, 0, 1);
            RaycastHit hit;
            int hits = 0;
            for (int i = 0; i < count; ++i)
            {
                if (Physics.Raycast(new Vector3(i % 40, (i / 40) % 30, 0), direction, out hit))
                    ++hits;
            }
            return hits;
        }

        // Point overlaps with the default layers and depths; the number
        // that found a collider.
        public static int OverlapPoints(int count)
        {
            int hits = 0;
            for (int i = 0; i < count; ++i)
            {
                if (Physics2D.OverlapPoint(new Vector2(i % 40, (i / 40) % 30)) != null)
                    ++hits;
            }
            return hits;
        }
    }
}
