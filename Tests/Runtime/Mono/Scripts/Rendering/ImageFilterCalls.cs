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

    // Copies its source and notes the formats it was handed. The first one
    // to run after a to-LDR filter asks the pool for an HDR temporary of the
    // camera's size and notes whether it is the texture the to-LDR filter
    // read, which must have gone back right after that filter.
    public class FormatNoteFilter : MonoBehaviour
    {
        public static string notes = "";
        public static RenderTexture toLDRSource;
        public void Note(RenderTexture source, RenderTexture destination)
        {
            notes += (notes.Length > 0 ? " " : "") + source.format + ">" + destination.format;
            Graphics.Blit(source, destination);
        }
        void OnRenderImage(RenderTexture source, RenderTexture destination)
        {
            if (toLDRSource != null)
            {
                RenderTexture again = RenderTexture.GetTemporary(source.width, source.height, 0, RenderTextureFormat.ARGBHalf);
                notes += (notes.Length > 0 ? " " : "") + (again == toLDRSource ? "reused" : "not reused");
                RenderTexture.ReleaseTemporary(again);
                toLDRSource = null;
            }
            Note(source, destination);
        }
    }

    public class ToLDRNoteFilter : MonoBehaviour
    {
        [ImageEffectTransformsToLDR]
        void OnRenderImage(RenderTexture source, RenderTexture destination)
        {
            FormatNoteFilter.notes += (FormatNoteFilter.notes.Length > 0 ? " " : "") + "toLDR";
            GetComponent<FormatNoteFilter>().Note(source, destination);
            FormatNoteFilter.toLDRSource = source;
        }
    }

    // Copies its source, then draws a red quad 8 in front of the camera,
    // behind the scene's quad at 5, depth tested.
    public class DrawBehindFilter : MonoBehaviour
    {
        public Mesh quad;
        public Material depthColour;
        void OnRenderImage(RenderTexture source, RenderTexture destination)
        {
            Graphics.Blit(source, destination);
            depthColour.SetColor("_Tint", new Color(1, 0, 0, 1));
            depthColour.SetPass(0);
            Graphics.DrawMeshNow(quad, Matrix4x4.TRS(new Vector3(0, 0, 8), Quaternion.identity, new Vector3(10, 10, 1)));
        }
    }

    public static class ImageFilterCalls
    {
        // The draw-behind filter on the camera, after the camera's target
        // depth is cleared to the far plane.
        public static void AddBehind(Camera camera, Mesh quad, Material depthColour)
        {
            RenderTexture.active = camera.targetTexture;
            GL.Clear(true, true, new Color(0, 0, 0, 1));
            RenderTexture.active = null;
            DrawBehindFilter filter = camera.gameObject.AddComponent<DrawBehindFilter>();
            filter.quad = quad;
            filter.depthColour = depthColour;
        }

        public static void Use(Material mat) { InvertFilter.material = mat; }

        // Fills the camera's target (its texture, or the screen) with red,
        // then sets its clear flags; the camera clears to black.
        public static void OverRed(Camera camera, int clearFlags)
        {
            RenderTexture.active = camera.targetTexture;
            GL.Clear(true, true, new Color(1, 0, 0, 1));
            RenderTexture.active = null;
            camera.clearFlags = (CameraClearFlags)clearFlags;
        }

        // A camera drawing onto the screen.
        public static Camera OnScreen(Camera camera)
        {
            camera.targetTexture = null;
            return camera;
        }

        // Filters named "Invert", "Fill", "OpaqueFill", "Note", "ToLDR" or
        // "-Invert" (added disabled), in order, on the camera's game object.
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
                else if (kind == "Note")
                    added = camera.gameObject.AddComponent<FormatNoteFilter>();
                else if (kind == "ToLDR")
                    added = camera.gameObject.AddComponent<ToLDRNoteFilter>();
                else
                    added = camera.gameObject.AddComponent<OpaqueFillFilter>();
                if (disabled)
                    added.enabled = false;
            }
        }

        // Whether the camera renders in HDR, then the notes of its filters.
        public static string HDRChain(Camera camera)
        {
            FormatNoteFilter.notes = "";
            FormatNoteFilter.toLDRSource = null;
            camera.hdr = true;
            string hdr = camera.hdr ? "hdr" : "ldr";
            camera.Render();
            return hdr + "|" + FormatNoteFilter.notes;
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
