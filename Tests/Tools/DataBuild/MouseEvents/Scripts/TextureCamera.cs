// Makes its camera render into a texture of its own from the start.
using NuvraEngine;

namespace NuvraMouseTests
{
    public class TextureCamera : MonoBehaviour
    {
        void Awake()
        {
            GetComponent<Camera>().targetTexture = new RenderTexture(64, 64, 16);
        }
    }
}
