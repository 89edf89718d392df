// A chain of image filters on an HDR camera: a red filter after the opaque
// objects, then at the end a copy, a copy that leaves HDR and a last copy to
// the screen. In the first frame each filter logs the formats it was handed
// ("screen" for the screen), so a run shows where the chain leaves HDR.
// SampleFilterChainSetup builds the chain on the first camera of the level.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleFilterStep : MonoBehaviour
    {
        private static int s_Frame = -1;

        protected void Log(string kind, RenderTexture source, RenderTexture destination)
        {
            if (s_Frame < 0)
                s_Frame = Time.frameCount;
            if (Time.frameCount == s_Frame)
                Debug.Log("SampleFilterChain " + kind + " " + source.format + ">" +
                    (destination == null ? "screen" : destination.format.ToString()));
        }

        void OnRenderImage(RenderTexture source, RenderTexture destination)
        {
            Log("copy", source, destination);
            Graphics.Blit(source, destination);
        }
    }

    public class SampleOpaqueRedStep : SampleFilterStep
    {
        private Material m_Material;

        void Start()
        {
            m_Material = new Material(Shader.Find("Sprites/Default"));
            m_Material.color = new Color(1, 0, 0, 1);
        }

        [ImageEffectOpaque]
        void OnRenderImage(RenderTexture source, RenderTexture destination)
        {
            Log("opaque", source, destination);
            Graphics.Blit(source, destination, m_Material);
        }
    }

    public class SampleToLDRStep : SampleFilterStep
    {
        [ImageEffectTransformsToLDR]
        void OnRenderImage(RenderTexture source, RenderTexture destination)
        {
            Log("toLDR", source, destination);
            Graphics.Blit(source, destination);
        }
    }

    public class SampleFilterChainSetup : MonoBehaviour
    {
        void Awake()
        {
            Camera camera = Camera.allCameras[0];
            camera.hdr = true;
            Debug.Log("SampleFilterChainSetup hdr " + camera.hdr);
            GameObject go = camera.gameObject;
            go.AddComponent<SampleOpaqueRedStep>();
            go.AddComponent<SampleFilterStep>();
            go.AddComponent<SampleToLDRStep>();
            go.AddComponent<SampleFilterStep>();
        }
    }
}
