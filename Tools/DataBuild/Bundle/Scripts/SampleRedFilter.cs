// An image filter that keeps the red channel of the camera's image: the
// picture goes through a sprite material tinted red. SampleRedFilter.Attach
// puts it on the first camera of the level; SampleRedFilterAddedDisabled
// puts it there and disables it at once.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleRedFilter : MonoBehaviour
    {
        private Material m_Material;
        private static int s_Frames;

        void Start()
        {
            m_Material = new Material(Shader.Find("Sprites/Default"));
            m_Material.color = new Color(1, 0, 0, 1);
        }

        void OnRenderImage(RenderTexture source, RenderTexture destination)
        {
            if (s_Frames++ == 0)
                Debug.Log("SampleRedFilter source " + source.width + "x" + source.height + " to screen " + (destination == null));
            Graphics.Blit(source, destination, m_Material);
        }
    }

    public class SampleRedFilterSetup : MonoBehaviour
    {
        void Awake()
        {
            Camera[] cameras = Camera.allCameras;
            Debug.Log("SampleRedFilterSetup cameras " + cameras.Length);
            if (cameras.Length > 0)
                cameras[0].gameObject.AddComponent<SampleRedFilter>();
        }
    }

    public class SampleRedFilterAddedDisabled : MonoBehaviour
    {
        void Awake()
        {
            SampleRedFilter filter = Camera.allCameras[0].gameObject.AddComponent<SampleRedFilter>();
            filter.enabled = false;
            Debug.Log("SampleRedFilterAddedDisabled enabled " + filter.enabled);
        }
    }
}
