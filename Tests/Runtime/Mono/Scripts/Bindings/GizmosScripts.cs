// Script-side callers of Gizmos for the native binding tests: every drawing
// call runs, and what the colour and the matrix read back after a script set
// them.
using NuvraEngine;

namespace NuvraTests
{
    public static class GizmosCalls
    {
        public static string DrawEverything()
        {
            Gizmos.color = Color.red;
            Gizmos.matrix = Matrix4x4.TRS(new Vector3(1f, 2f, 3f), Quaternion.identity, Vector3.one);
            Gizmos.DrawLine(Vector3.zero, Vector3.one);
            Gizmos.DrawRay(new Ray(Vector3.zero, Vector3.up));
            Gizmos.DrawRay(Vector3.zero, Vector3.right);
            Gizmos.DrawWireSphere(Vector3.zero, 1f);
            Gizmos.DrawSphere(Vector3.zero, 1f);
            Gizmos.DrawWireCube(Vector3.zero, Vector3.one);
            Gizmos.DrawCube(Vector3.zero, Vector3.one);
            Gizmos.DrawIcon(Vector3.zero, "icon");
            Gizmos.DrawGUITexture(new Rect(0f, 0f, 8f, 8f), null);
            Gizmos.DrawGUITexture(new Rect(0f, 0f, 8f, 8f), null, 1, 2, 3, 4);
            Gizmos.DrawFrustum(Vector3.zero, 60f, 10f, 0.1f, 1.5f);
            return Gizmos.color + "|" + (Gizmos.matrix == Matrix4x4.identity);
        }
    }
}
