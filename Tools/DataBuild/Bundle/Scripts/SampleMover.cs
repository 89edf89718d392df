// The sample level's script component: moves the game object it sits on a
// step along x every frame and logs the new position through the engine
// log, so a run of the player shows the script being updated. The step is a
// stored field: the level's data sets it, so the positions show that the
// stored value reached the script.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleMover : MonoBehaviour
    {
        // World units per frame; the level stores 0.5.
        public float step = 0.1f;
        private int frame;

        void Start()
        {
            Debug.Log("SampleMover started at " + Describe(transform.position));
        }

        void Update()
        {
            ++frame;
            transform.position = transform.position + new Vector3(step, 0.0f, 0.0f);
            Debug.Log("SampleMover frame " + frame + " position " + Describe(transform.position));
        }

        // Fixed two-decimal form, independent of the process's culture.
        private static string Describe(Vector3 position)
        {
            return "(" + position.x.ToString("F2", System.Globalization.CultureInfo.InvariantCulture) + ", " +
                position.y.ToString("F2", System.Globalization.CultureInfo.InvariantCulture) + ", " +
                position.z.ToString("F2", System.Globalization.CultureInfo.InvariantCulture) + ")";
        }
    }
}
