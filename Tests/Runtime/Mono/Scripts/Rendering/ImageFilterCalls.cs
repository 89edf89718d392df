// Image filters for a camera's render: each blits its source through one
// pass of a shared test material (pass 0 paints _Color, pass 1 inverts).
using System;
using NuvraEngine;

namespace NuvraTests
{
    public class InvertFilter : MonoBehaviour
    {
        public static Material material;
        void OnRenderImage(RenderTexture source, RenderTexture destination) { Graphics.Blit(source, destination, material, 1); }
    }

    public class FillFilter : MonoBehaviour
    {
        void OnRenderImage(RenderTexture source, RenderTexture destination) { Graphics.Blit(source, destination, InvertFilter.material, 0); }
    }

    public class OpaqueFillFilter : MonoBehaviour
    {
        [ImageEffectOpaque]
        void OnRenderImage(RenderTexture source, RenderTexture destination) { Graphics.Blit(source, destination, InvertFilter.material, 0); }
    }

    public static class ImageFilterCalls
    {
        public static void Use(Material mat) { InvertFilter.material = mat; }

        // Filters named "Invert", "Fill", "OpaqueFill" or "-Invert" (added
        // disabled), in order, on the camera's game object.
        public static void Add(Camera camera, string filters)
        {
            foreach (string name in filters.Split(' '))
            {
                bool disabled = name.StartsWith("-");
                string kind = disabled ? name.Substring(1) : name;
                Behaviour added;
                if (kind == "Invert")
                    added = camera.gameObject.AddComponent<InvertFilter>();
                else if (kind == "Fill")
                    added = camera.gameObject.AddComponent<FillFilter>();
                else
                    added = camera.gameObject.AddComponent<OpaqueFillFilter>();
                if (disabled)
                    added.enabled = false;
            }
        }

        // A quad of side 2 five in front of the camera, covering the middle
        // of its view only.
        public static void QueueSmall(Mesh mesh, Material mat, Camera camera, MaterialPropertyBlock properties)
        {
            Matrix4x4 matrix = Matrix4x4.TRS(new Vector3(0, 0, 5), Quaternion.identity, Vector3.one);
            Graphics.DrawMesh(mesh, matrix, mat, 0, camera, 0, properties);
        }
    }
}
