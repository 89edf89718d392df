// Managed callers of the Light API, so native tests reach the light's
// bound members the way scripts do.
using NuvraEngine;

namespace NuvraTests
{
    public static class LightCalls
    {
        public static Light Create(string name, int type)
        {
            GameObject go = new GameObject(name);
            Light light = go.AddComponent<Light>();
            light.type = (LightType)type;
            return light;
        }

        // Writes one float member and reads it back.
        public static float WriteRead(Light light, string member, float value)
        {
            switch (member)
            {
                case "intensity": light.intensity = value; return light.intensity;
                case "range": light.range = value; return light.range;
                case "spotAngle": light.spotAngle = value; return light.spotAngle;
                case "cookieSize": light.cookieSize = value; return light.cookieSize;
                case "shadowStrength": light.shadowStrength = value; return light.shadowStrength;
                case "shadowBias": light.shadowBias = value; return light.shadowBias;
                case "shadowSoftness": light.shadowSoftness = value; return light.shadowSoftness;
                case "shadowSoftnessFade": light.shadowSoftnessFade = value; return light.shadowSoftnessFade;
                case "inertValueA": light.inertValueA = value; return light.inertValueA;
                case "inertValueB": light.inertValueB = value; return light.inertValueB;
            }
            return float.NaN;
        }

        // "<outcome>|<mode read back>".
        public static string SetRenderMode(Light light, int mode)
        {
            string outcome = ApiOutcome.Of(() => { light.renderMode = (LightRenderMode)mode; });
            return outcome + "|" + (int)light.renderMode;
        }

        public static string SetRenderModeOnDestroyed(int mode)
        {
            Light light = Create("Gone", 2);
            Object.DestroyImmediate(light.gameObject);
            return ApiOutcome.Of(() => { light.renderMode = (LightRenderMode)mode; });
        }

        // The names of GetLights' result, joined with ",".
        public static string Lights(int type, int layer)
        {
            Light[] lights = Light.GetLights((LightType)type, layer);
            string names = lights == null ? "null" : "";
            if (lights != null)
                foreach (Light light in lights)
                    names += (names.Length == 0 ? "" : ",") + light.gameObject.name;
            return names;
        }

        public static void Disable(Light light) { light.enabled = false; }
        public static void SetCullingMask(Light light, int mask) { light.cullingMask = mask; }

        // Sets a new width x height texture as the cookie; "kept" or "null".
        public static string SetCookie(Light light, int width, int height)
        {
            light.cookie = new Texture2D(width, height);
            return light.cookie == null ? "null" : "kept";
        }

        // The cookie after the type changes, then after a spot angle write.
        public static string CookieAcrossTypeChange(Light light, int newType)
        {
            light.type = (LightType)newType;
            string afterType = light.cookie == null ? "null" : "kept";
            light.spotAngle = light.spotAngle;
            return afterType + "|" + (light.cookie == null ? "null" : "kept");
        }

        // What a new light reads where nothing was set, and the inert flag.
        public static string Unset(Light light)
        {
            light.inertFlag = false;
            return (light.cookie == null) + "|" + (light.flare == null) + "|" + light.inertFlag;
        }

        public static void SetColor(Light light, Color color) { light.color = color; }
        public static Color GetColor(Light light) { return light.color; }

        public static int PixelLightCount() { return Light.pixelLightCount; }
        public static void SetPixelLightCount(int count) { Light.pixelLightCount = count; }

        // The probe group's positions after three are written.
        public static int ProbeGroupPositionCount()
        {
            GameObject go = new GameObject("Probes");
            LightProbeGroup group = go.AddComponent<LightProbeGroup>();
            group.probePositions = new Vector3[] { Vector3.zero, Vector3.one, Vector3.up };
            return group.probePositions.Length;
        }
    }
}
