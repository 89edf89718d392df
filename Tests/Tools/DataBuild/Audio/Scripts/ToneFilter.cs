// The sound of a source that has no clip: a 4500 Hz sine of amplitude 0.15
// on both channels (48000 frames a second), written over the silence the
// source plays.
using NuvraEngine;

namespace NuvraAudioTests
{
    public class ToneFilter : MonoBehaviour
    {
        long frame;

        void OnAudioFilterRead(float[] data, int channels)
        {
            for (int i = 0; i + channels <= data.Length; i += channels)
            {
                float v = 0.15f * (float)System.Math.Sin(2.0 * System.Math.PI * 4500.0 * frame / 48000.0);
                for (int c = 0; c < channels; ++c)
                    data[i + c] = v;
                ++frame;
            }
        }
    }
}
