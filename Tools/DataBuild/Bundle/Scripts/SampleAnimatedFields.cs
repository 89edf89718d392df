// Fields an animator's clip drives: a float, a bool, one component of a
// vector and a material reference; each frame logs them, and the material
// of the renderer's first slot, on one line
// beginning with "AnimatedFields <frame>". The unlisted field is not
// serialized and so never animated.
using System.Globalization;
using NuvraEngine;

namespace NuvraSample
{
    public class SampleAnimatedFields : MonoBehaviour
    {
        public float glow;
        public bool lit;
        public Vector3 offset;
        public Material look;
        [System.NonSerialized] public float unlisted = -1;
        private int frame;

        void LateUpdate()
        {
            ++frame;
            Debug.Log("AnimatedFields " + frame + " glow " + F(glow) + " lit " + lit + " offset " + F(offset.x) + "," + F(offset.y)
                + " look " + (look != null ? look.name : "none") + " unlisted " + F(unlisted) + " slot " + GetComponent<Renderer>().sharedMaterial.name);
        }

        private static string F(float value)
        {
            return value.ToString("F4", CultureInfo.InvariantCulture);
        }
    }
}
