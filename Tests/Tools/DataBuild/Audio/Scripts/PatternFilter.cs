// Writes a known pattern over every block of its source: a 3000 Hz sine of
// amplitude 0.2 on both channels (48000 frames a second), whatever came in.
using NuvraEngine;

namespace NuvraAudioTests
{
    public class PatternFilter : MonoBehaviour
    {
        long frame;

        void OnAudioFilterRead(float[] data, int channels)
        {
            for (int i = 0; i + channels <= data.Length; i += channels)
            {
                float v = 0.2f * (float)System.Math.Sin(2.0 * System.Math.PI * 3000.0 * frame / 48000.0);
                for (int c = 0; c < channels; ++c)
                    data[i + c] = v;
                ++frame;
            }
        }
    }
}
