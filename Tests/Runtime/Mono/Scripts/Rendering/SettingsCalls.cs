// The render and quality settings and the occlusion components as scripts
// drive them.
using NuvraEngine;

namespace NuvraTests
{
    public static class SettingsCalls
    {
        public static string SetLevel(int index)
        {
            QualitySettings.SetQualityLevel(index);
            return QualitySettings.GetQualityLevel() + "," + QualitySettings.currentLevel + "," + QualitySettings.names[QualitySettings.GetQualityLevel()];
        }

        public static string Increase()
        {
            QualitySettings.IncreaseLevel();
            return QualitySettings.GetQualityLevel().ToString();
        }

        public static string Decrease()
        {
            QualitySettings.DecreaseLevel(true);
            return QualitySettings.GetQualityLevel().ToString();
        }

        public static string Cascades(int value)
        {
            QualitySettings.shadowCascades = value;
            return QualitySettings.shadowCascades.ToString();
        }

        // "projection 5|distance -10|anti-aliasing 3|vSync 7|texture limit
        // 20|pixel lights -3 (stored as given)|blend weights 3".
        public static string ClampedValues()
        {
            QualitySettings.shadowProjection = (ShadowProjection)5;
            QualitySettings.shadowDistance = -10;
            QualitySettings.antiAliasing = 3;
            QualitySettings.vSyncCount = 7;
            QualitySettings.masterTextureLimit = 20;
            QualitySettings.blendWeights = (BlendWeights)3;
            QualitySettings.pixelLightCount = -3;
            string s = (int)QualitySettings.shadowProjection + "|" + QualitySettings.shadowDistance + "|" + QualitySettings.antiAliasing + "|" +
                QualitySettings.vSyncCount + "|" + QualitySettings.masterTextureLimit + "|" + QualitySettings.pixelLightCount + "|" +
                (int)QualitySettings.blendWeights;
            return s;
        }

        // The device's queued frames, set to 20 and to -5.
        public static string QueuedFrames()
        {
            QualitySettings.maxQueuedFrames = 20;
            string s = QualitySettings.maxQueuedFrames + ",";
            QualitySettings.maxQueuedFrames = -5;
            return s + QualitySettings.maxQueuedFrames;
        }

        public static string RenderSettingsValues()
        {
            RenderSettings.fog = true;
            RenderSettings.fogMode = FogMode.Linear;
            RenderSettings.fogColor = new Color(0.25f, 0.5f, 0.75f, 1);
            RenderSettings.fogStartDistance = 5;
            RenderSettings.fogEndDistance = 50;
            RenderSettings.ambientLight = new Color(0.1f, 0.2f, 0.3f, 1);
            RenderSettings.haloStrength = 0.75f;
            RenderSettings.skybox = null;
            return RenderSettings.fog + "," + RenderSettings.fogMode + "," + RenderSettings.fogColor.b + "," + RenderSettings.fogStartDistance + "," +
                RenderSettings.fogEndDistance + "," + RenderSettings.ambientLight.g + "," + RenderSettings.haloStrength + "," + (RenderSettings.skybox == null);
        }

        public static string Occlusion()
        {
            GameObject go = new GameObject("Occlusion");
            OcclusionArea area = go.AddComponent<OcclusionArea>();
            OcclusionPortal portal = go.AddComponent<OcclusionPortal>();
            string s = area.size + "," + portal.open + "|";
            area.center = new Vector3(1, 2, 3);
            area.size = new Vector3(4, 5, 6);
            portal.open = false;
            s += area.center + "," + area.size + "," + portal.open + "|";
            Object.DestroyImmediate(go);
            s += ApiOutcome.Of(() => portal.open);
            return s;
        }
    }
}
