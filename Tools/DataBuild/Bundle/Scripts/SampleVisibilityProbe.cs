// Logs every visibility notice its renderer gets, numbered, and (unless
// told not to) moves its game object out of every camera's view in frame 2
// and back in frame 3:
// each change of what the cameras see gives one notice, however many
// cameras draw the object.
using NuvraEngine;

namespace NuvraSample
{
    public class SampleVisibilityProbe : MonoBehaviour
    {
        // Off for a probe that only reports.
        public bool moves = true;
        private int becameVisible;
        private int becameInvisible;
        private Vector3 home;

        void Start()
        {
            home = transform.position;
        }

        void Update()
        {
            if (!moves)
                return;
            if (Time.frameCount == 2)
                transform.position = home + new Vector3(0.0f, 500.0f, 0.0f);
            else if (Time.frameCount == 3)
                transform.position = home;
        }

        void OnBecameVisible()
        {
            ++becameVisible;
            Debug.Log("SampleVisibilityProbe " + name + " visible #" + becameVisible + " in frame " + Time.frameCount);
        }

        void OnBecameInvisible()
        {
            ++becameInvisible;
            Debug.Log("SampleVisibilityProbe " + name + " invisible #" + becameInvisible + " in frame " + Time.frameCount);
        }
    }
}
