// Plays "Looping" and "Burst" at frame 3 with frames of 1/64 s and logs,
// for the 80 frames after, each frame's particle counts of Looping, Burst and
// Spark and whether Burst and Spark play (1 or 0), one line a frame in the
// order of the checked-in table. Then it clears the systems and logs what
// Simulate (with and without a restart) and Emit leave in them.
using NuvraEngine;

namespace NuvraParticlesTests
{
    public class ParticleTableLogger : MonoBehaviour
    {
        const int kRows = 80;
        ParticleSystem looping;
        ParticleSystem burst;
        ParticleSystem spark;
        int row = -1;

        static ParticleSystem System(string name) { return GameObject.Find(name).GetComponent<ParticleSystem>(); }

        static int Flag(bool value) { return value ? 1 : 0; }

        void Start()
        {
            looping = System("Looping");
            burst = System("Burst");
            spark = System("Spark");
        }

        // Update comes before the frame's particle step, so the counts read
        // here are the last frame's, the row the table gives for it.
        void Update()
        {
            if (row < 0)
            {
                // The level's load resets the time, so the frame rate is
                // set once frames run; from the next frame on each is 1/64 s.
                Time.captureFramerate = 64;
                if (Time.frameCount < 3)
                    return;
                looping.Play(false);
                burst.Play(false);
                row = 0;
                return;
            }
            if (row < kRows)
            {
                ++row;
                Debug.Log("particle table: " + row + " " + looping.particleCount + " " + burst.particleCount + " " +
                          spark.particleCount + " " + Flag(burst.isPlaying) + " " + Flag(spark.isPlaying));
                return;
            }
            if (row > kRows)
                return;
            ++row;
            foreach (ParticleSystem s in new[] { looping, burst, spark })
            {
                s.Stop(false);
                s.Clear(false);
            }
            burst.Simulate(0.25f, false, true);
            Debug.Log("particle table: simulate 0.25 from the start " + burst.particleCount);
            burst.Simulate(0.3f, false, false);
            Debug.Log("particle table: simulate 0.3 more " + burst.particleCount);
            burst.Simulate(0.3f, false, true);
            Debug.Log("particle table: simulate 0.3 from the start " + burst.particleCount);
            looping.Emit(5);
            Debug.Log("particle table: emit 5 " + looping.particleCount);
        }
    }
}
