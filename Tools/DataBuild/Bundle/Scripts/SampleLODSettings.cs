// Sets the quality settings' level-of-detail bias and maximum level when it
// awakes, so a level's LOD groups switch at distances of its own choosing
// whatever quality level the player starts in.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleLODSettings : MonoBehaviour
    {
        public float lodBias = 1.0f;
        public int maximumLODLevel = 0;

        void Awake()
        {
            QualitySettings.lodBias = lodBias;
            QualitySettings.maximumLODLevel = maximumLODLevel;
            Debug.Log("SampleLODSettings bias " + QualitySettings.lodBias + " maximum level " + QualitySettings.maximumLODLevel);
        }
    }
}
