// Managed callers of the Camera API, so native tests reach the bound
// conversions the way scripts do.
using NuvraEngine;

namespace NuvraTests
{
    public static class CameraCalls
    {
        // A camera on a new game object at the given place, looking along +z.
        public static Camera Create(Vector3 position)
        {
            GameObject go = new GameObject("Camera");
            go.transform.position = position;
            return go.AddComponent<Camera>();
        }

        public static Vector3 ToScreen(Camera camera, Vector3 world) { return camera.WorldToScreenPoint(world); }
        public static Vector3 ToWorld(Camera camera, Vector3 screen) { return camera.ScreenToWorldPoint(screen); }

        // What a script sees converting through a camera that was destroyed.
        public static string DestroyedOutcome(Camera camera)
        {
            Object.DestroyImmediate(camera.gameObject);
            return ApiOutcome.Of(() => camera.WorldToScreenPoint(Vector3.zero));
        }
    }
}

namespace NuvraTests
{
    // The shortcut getters as scripts read them.
    public static class ShortcutCalls
    {
        // "component's camera|game object's|a transform's|a bare game object's".
        public static string Cameras(Camera camera)
        {
            GameObject bare = new GameObject("Bare");
            return (camera.camera == camera) + "|" + (camera.gameObject.camera == camera) + "|"
                + (camera.transform.camera == camera) + "|" + (bare.camera == null) + "|" + (bare.transform.camera == null);
        }

        public static string Detached(Component component)
        {
            return ApiOutcome.Of(() => component.camera);
        }
    }
}
