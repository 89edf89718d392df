// The geometry of one canvas element: vertices, colour, material, texture
// and the mask flag, pushed to its canvas when they change.
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class CanvasRenderer : Component
    {
        private const int kMaxVertices = 65535;

        public CanvasRenderer()
        {
        }

        public void SetColor(Color color)
        {
            INTERNAL_CALL_SetColor(this, ref color);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_SetColor(CanvasRenderer self, ref Color color);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Color GetColor();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern float GetAlpha();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetAlpha(float alpha);

        public extern bool isMask
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetMaterial(Material material, Texture texture);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern Material GetMaterial();

        // More vertices than one canvas mesh holds are refused: the list is
        // emptied and the renderer is left without geometry.
        public void SetVertices(List<UIVertex> vertices)
        {
            if (vertices.Count > kMaxVertices)
            {
                Debug.LogWarning("A canvas renderer takes at most " + kMaxVertices + " vertices; the list was emptied", this);
                vertices.Clear();
            }
            SetVerticesInternal(vertices);
        }

        public void SetVertices(UIVertex[] vertices, int size)
        {
            if (size > kMaxVertices)
            {
                Debug.LogWarning("A canvas renderer takes at most " + kMaxVertices + " vertices; none were set", this);
                size = 0;
            }
            SetVerticesInternalArray(vertices, size);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void SetVerticesInternal(object vertices);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void SetVerticesInternalArray(UIVertex[] vertices, int size);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Clear();

        public extern int relativeDepth
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        public extern int absoluteDepth
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }
    }
}
