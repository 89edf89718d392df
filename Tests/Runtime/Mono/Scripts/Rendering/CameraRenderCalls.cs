// Cameras rendering on demand into cube maps and explicit buffers, as
// scripts ask for it.
using NuvraEngine;

namespace NuvraTests
{
    public static class CameraRenderCalls
    {
        static Camera Make(string name)
        {
            GameObject go = new GameObject(name);
            return go.AddComponent<Camera>();
        }

        // "faces drawn|settings afterwards|view follows the transform again|
        // a flat texture".
        public static string Cube()
        {
            Camera camera = Make("Cube");
            camera.fieldOfView = 45;
            camera.aspect = 2;
            RenderTexture cube = new RenderTexture(16, 16, 16);
            cube.isCubemap = true;
            string s = camera.RenderToCubemap(cube) + "," + camera.RenderToCubemap(cube, 5) + "|";
            s += camera.fieldOfView + "," + camera.aspect + "," + (camera.targetTexture == null) + "|";
            camera.transform.position = new Vector3(3, 0, 0);
            s += camera.worldToCameraMatrix.m03 + "|";
            s += camera.RenderToCubemap(new RenderTexture(16, 16, 16));
            return s;
        }

        // Clears the camera's explicit buffers to the colour; the refused
        // pairs first. Returns the texture drawn into.
        public static RenderTexture Buffers(Color color)
        {
            Camera camera = Make("Buffers");
            camera.clearFlags = CameraClearFlags.SolidColor;
            camera.backgroundColor = color;
            RenderTexture a = new RenderTexture(32, 32, 16);
            RenderTexture small = new RenderTexture(16, 16, 16);
            camera.SetTargetBuffers(a.colorBuffer, small.depthBuffer);
            camera.SetTargetBuffers(new RenderBuffer(), a.depthBuffer);
            camera.SetTargetBuffers(new RenderBuffer[] { a.colorBuffer, new RenderBuffer() }, a.depthBuffer);
            camera.SetTargetBuffers(a.colorBuffer, a.depthBuffer);
            camera.Render();
            return a;
        }

        // The same buffers after their texture was released: the camera
        // falls back to its own target instead of drawing into a freed one.
        public static string StaleBuffers()
        {
            Camera camera = Make("Stale");
            RenderTexture a = new RenderTexture(32, 32, 16);
            camera.SetTargetBuffers(a.colorBuffer, a.depthBuffer);
            a.Release();
            camera.Render();
            return a.IsCreated().ToString();
        }
    }
}
