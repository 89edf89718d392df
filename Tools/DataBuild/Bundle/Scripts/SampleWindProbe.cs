// Reads the wind zone beside it as the level stored it, then writes values
// outside the usual ranges and reads them back, logging both.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleWindProbe : MonoBehaviour
    {
        void Start()
        {
            WindZone zone = GetComponent<WindZone>();
            Log("stored", zone);
            zone.mode = (WindZoneMode)7;
            zone.radius = -3.5f;
            zone.windMain = -2.0f;
            zone.windTurbulence = 0.25f;
            zone.windPulseMagnitude = 0.0f;
            zone.windPulseFrequency = 4.0f;
            Log("written", zone);
        }

        private static void Log(string what, WindZone zone)
        {
            Debug.Log("SampleWindProbe " + what + " mode " + (int)zone.mode + " radius " + zone.radius.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture)
                + " main " + zone.windMain.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture)
                + " turbulence " + zone.windTurbulence.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture)
                + " pulse " + zone.windPulseMagnitude.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture)
                + " frequency " + zone.windPulseFrequency.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture));
        }
    }
}
