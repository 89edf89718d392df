// Plays the effect it sits on with its children at frame 5 and stops it at
// frame 40, logging each system's state and particle count; the label's
// text and colour follow. Logs the first frame where the effect is no
// longer alive.
using NuvraEngine;

namespace NuvraParticlesScriptedTests
{
    public class EffectDriver : MonoBehaviour
    {
        bool reportedDead;

        static string State(string name)
        {
            ParticleSystem s = GameObject.Find(name).GetComponent<ParticleSystem>();
            return name + " " + (s.isPlaying ? "playing" : s.isPaused ? "paused" : "stopped") + " " + s.particleCount;
        }

        static string States() { return State("Effect") + ", " + State("Spark") + ", " + State("Hidden"); }

        void Update()
        {
            ParticleSystem effect = GetComponent<ParticleSystem>();
            TextMesh label = GameObject.Find("Label").GetComponent<TextMesh>();
            int frame = Time.frameCount;
            if (frame == 2)
                Debug.Log("effect label: " + label.text + " font " + label.font.name);
            if (frame == 5)
            {
                effect.loop = true;
                effect.Play();
                label.text = "Playing";
                label.color = new Color(1f, 0.85f, 0.2f, 1f);
                Debug.Log("effect played: loop " + effect.loop + ", " + States());
            }
            if (frame == 20)
                Debug.Log("effect at frame 20: alive " + effect.IsAlive() + ", " + States());
            if (frame == 40)
            {
                effect.Stop();
                label.text = "Stopped";
                label.color = new Color(0.3f, 0.9f, 1f, 1f);
                Debug.Log("effect stopped: alive " + effect.IsAlive() + ", " + States());
            }
            if (frame > 40 && !reportedDead && !effect.IsAlive())
            {
                reportedDead = true;
                Debug.Log("effect gone: " + States());
            }
        }
    }
}
