// The sample cube's script component: turns the cube a fixed step about the
// world's vertical axis every frame, so captured frames show it turning.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleTurner : MonoBehaviour
    {
        // Degrees per frame.
        private const float kStep = 4.0f;

        void Update()
        {
            transform.Rotate(0.0f, kStep, 0.0f, Space.World);
        }
    }
}
