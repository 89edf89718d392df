// Logs the level's lightmap settings and light probes as the level stored
// them: the lightmap count, the mode, the probe count and the probe cells.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleLightmaps : MonoBehaviour
    {
        void Start()
        {
            LightProbes probes = LightmapSettings.lightProbes;
            Debug.Log("SampleLightmaps lightmaps " + LightmapSettings.lightmaps.Length + " mode " + (int)LightmapSettings.lightmapsMode
                + " probes " + (probes != null ? probes.count : -1) + " cells " + (probes != null ? probes.cellCount : -1)
                + " coefficients " + (probes != null ? probes.coefficients.Length : -1));
        }
    }
}
