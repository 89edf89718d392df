// One vertex of a canvas mesh or of laid-out text, 60 bytes, in the layout
// native code copies as whole records.
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct UIVertex
    {
        public Vector3 position;
        public Vector3 normal;
        public Color32 color;
        public Vector2 uv0;
        public Vector2 uv1;
        public Vector4 tangent;

        public static Color32 defaultColor;
        public static Vector4 defaultTangent;
        public static UIVertex defaultVertex;

        static UIVertex()
        {
            defaultColor = new Color32(255, 255, 255, 255);
            defaultTangent = new Vector4(1f, 0f, 0f, -1f);
            defaultVertex = new UIVertex
            {
                position = Vector3.zero,
                normal = new Vector3(0f, 0f, -1f),
                color = defaultColor,
                uv0 = Vector2.zero,
                uv1 = Vector2.zero,
                tangent = defaultTangent,
            };
        }
    }
}
