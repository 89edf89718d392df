// Managed callers of the Camera API for the native camera tests: each
// method drives one behaviour the way game scripts do and reports what it
// saw as text.
using System;
using NuvraEngine;

namespace NuvraTests
{
    public static class CameraApiCalls
    {
        static Camera Make(string name, float depth)
        {
            GameObject go = new GameObject(name);
            Camera camera = go.AddComponent<Camera>();
            camera.depth = depth;
            return camera;
        }

        static string F(float v) { return v.ToString("0.###"); }

        // "ortho alias both ways|alias of the three clip properties".
        public static string Aliases()
        {
            Camera c = Make("Aliases", 0);
            string s = c.isOrthoGraphic + ",";
            c.isOrthoGraphic = true;
            s += c.orthographic + ",";
            c.orthographic = false;
            s += c.isOrthoGraphic + "|";
            c.nearClipPlaneAlias = 0.5f;
            c.farClipPlane = 250;
            c.fieldOfViewAlias = 40;
            s += F(c.nearClipPlane) + "," + F(c.farClipPlaneAlias) + "," + F(c.fieldOfView);
            return s;
        }

        // "written aspect kept through rect|recomputed after ResetAspect".
        public static string AspectThenRect()
        {
            Camera c = Make("Aspect", 0);
            c.aspect = 3.0f;
            c.rect = new Rect(0, 0, 0.5f, 1);
            string s = F(c.aspect) + "|";
            c.ResetAspect();
            c.rect = new Rect(0, 0, 1, 0.5f);
            s += F(c.aspect) + "=" + F(c.pixelWidth / c.pixelHeight);
            return s;
        }

        // "set matrix kept while moving|follows the transform after reset".
        public static string ExplicitViewMatrix()
        {
            Camera c = Make("View", 0);
            Matrix4x4 fixedView = Matrix4x4.TRS(new Vector3(1, 2, 3), Quaternion.identity, Vector3.one);
            c.worldToCameraMatrix = fixedView;
            c.transform.position = new Vector3(10, 0, 0);
            string s = (c.worldToCameraMatrix == fixedView) + "|";
            c.ResetWorldToCameraMatrix();
            s += F(c.worldToCameraMatrix.m03) + "," + F(c.cameraToWorldMatrix.m03);
            return s;
        }

        // The normalized rect stored for a pixel rect over a target of no width.
        public static string PixelRectOnEmptyTarget()
        {
            Camera c = Make("Empty", 0);
            c.targetTexture = new RenderTexture(0, 64, 0);
            c.pixelRect = new Rect(1, 2, 3, 4);
            Rect r = c.rect;
            return F(r.x) + "," + F(r.y) + "," + F(r.width) + "," + F(r.height);
        }

        // "ray of z 5 equals ray of z 0|viewport z kept both ways|behind z".
        public static string Conversions()
        {
            Camera c = Make("Conversions", 0);
            c.transform.position = new Vector3(0, 0, -10);
            Ray a = c.ScreenPointToRay(new Vector3(20, 30, 5));
            Ray b = c.ScreenPointToRay(new Vector3(20, 30, 0));
            string s = (a.origin == b.origin && a.direction == b.direction) + "|";
            s += F(c.ScreenToViewportPoint(new Vector3(5, 5, 7)).z) + "," + F(c.ViewportToScreenPoint(new Vector3(0.5f, 0.5f, -3)).z) + "|";
            s += F(c.WorldToScreenPoint(new Vector3(0, 0, -20)).z);
            return s;
        }

        // "31|33|fresh copy".
        public static string LayerCullDistances()
        {
            Camera c = Make("Layers", 0);
            string s = ApiOutcome.Of(() => { c.layerCullDistances = new float[31]; }) + "|";
            s += ApiOutcome.Of(() => { c.layerCullDistances = new float[33]; }) + "|";
            float[] copy = c.layerCullDistances;
            copy[3] = 42;
            s += c.layerCullDistances.Length + "," + F(c.layerCullDistances[3]) + ",";
            c.layerCullDistances = copy;
            s += F(c.layerCullDistances[3]);
            return s;
        }

        // "count|exact|one more (last null)|one fewer|null array".
        public static string AllCameras()
        {
            Make("Third", 5);
            Make("First", -1);
            Make("Second", 0);
            int count = Camera.allCamerasCount;
            string s = count + "|";
            Camera[] exact = new Camera[count];
            s += Camera.GetAllCameras(exact) + ":";
            foreach (Camera c in exact)
                s += c.gameObject.name + ",";
            Camera[] more = new Camera[count + 1];
            more[count] = exact[0];
            s += "|" + Camera.GetAllCameras(more) + "," + (more[count] == null) + "|";
            s += ApiOutcome.Of(() => Camera.GetAllCameras(new Camera[count - 1])) + "|";
            s += ApiOutcome.Of(() => Camera.GetAllCameras(null)) + "|";
            s += Camera.allCameras.Length + "," + (Camera.allCameras[0] == exact[0]);
            return s;
        }

        // "no tagged camera|tagged but disabled|enabled".
        public static string MainCamera()
        {
            Camera c = Make("Main", 0);
            string s = (Camera.main == null) + "," + (Camera.mainCamera == null) + "|";
            c.enabled = false;
            c.gameObject.tag = "MainCamera";
            s += (Camera.main == null) + "|";
            c.enabled = true;
            s += (Camera.main == c) + "," + (Camera.mainCamera == c);
            return s;
        }

        // The remaining values as the camera keeps them.
        public static string StoredValues()
        {
            Camera c = Make("Stored", 0);
            c.cullingMask = 0x15;
            c.eventMask = 0x7;
            c.clearFlags = CameraClearFlags.Depth;
            c.backgroundColor = new Color(0.1f, 0.2f, 0.3f, 0.4f);
            c.depthTextureMode = DepthTextureMode.Depth;
            c.transparencySortMode = TransparencySortMode.Orthographic;
            c.renderingPath = RenderingPath.VertexLit;
            c.orthographicSize = 7;
            c.stereoSeparation = 0.5f;
            c.useOcclusionCulling = false;
            c.layerCullSpherical = true;
            c.clearStencilAfterLightingPass = true;
            Color bg = c.backgroundColor;
            return c.cullingMask + "," + c.eventMask + "," + c.clearFlags + "," + F(bg.b) + "," + F(bg.a) + "," +
                c.depthTextureMode + "," + c.transparencySortMode + "," + c.renderingPath + "," + c.actualRenderingPath + "," +
                F(c.orthographicSize) + "," + F(c.stereoSeparation) + "," + c.useOcclusionCulling + "," + c.layerCullSpherical + "," +
                c.clearStencilAfterLightingPass + "," + c.IsFiltered(null) + "," + c.stereoEnabled;
        }

        // CopyFrom(null) and the cube-map calls with null only log.
        public static string NullArguments()
        {
            Camera c = Make("Nulls", 0);
            c.CopyFrom(null);
            return c.RenderToCubemap((Cubemap)null) + "," + c.RenderToCubemap((RenderTexture)null) + "," +
                ApiOutcome.Of(() => c.SetTargetBuffers(new RenderBuffer[0], new RenderBuffer()));
        }

        // A camera made with the constructor has no native camera.
        public static string Constructed()
        {
            Camera c = new Camera();
            return ApiOutcome.Of(() => c.fieldOfView);
        }

        // The oblique matrix changes only the result's third row.
        public static string Oblique()
        {
            Camera c = Make("Oblique", 0);
            Matrix4x4 p = c.projectionMatrix;
            Matrix4x4 o = c.CalculateObliqueMatrix(new Vector4(0, 0, -1, -2));
            return (p == c.projectionMatrix) + "," + (o.GetRow(0) == p.GetRow(0)) + "," + (o.GetRow(3) == p.GetRow(3)) + "," +
                (o.GetRow(2) == p.GetRow(2));
        }
    }
}
