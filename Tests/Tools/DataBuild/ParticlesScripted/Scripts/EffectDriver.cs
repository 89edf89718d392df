// Plays the effect it sits on with its children at frame 5 and stops it at
// frame 40, logging each system's state and particle count; the label's
// text and colour follow. Logs the first frame where the effect is no
// longer alive. At frame 5 it also emits five legacy particles by hand into
// "Puffs" (cleared at frame 40), and uses a compute buffer and the "Blur"
// compute shader.
using System;
using NuvraEngine;

namespace NuvraParticlesScriptedTests
{
    public class EffectDriver : MonoBehaviour
    {
        public ComputeShader blur;
        bool reportedDead;

        static string State(string name)
        {
            ParticleSystem s = GameObject.Find(name).GetComponent<ParticleSystem>();
            return name + " " + (s.isPlaying ? "playing" : s.isPaused ? "paused" : "stopped") + " " + s.particleCount;
        }

        static string States() { return State("Effect") + ", " + State("Spark") + ", " + State("Hidden"); }

        static string Outcome(Action action)
        {
            try
            {
                action();
                return "ok";
            }
            catch (Exception e)
            {
                return e.GetType().Name + ": " + e.Message;
            }
        }

        void EmitPuffs()
        {
            GameObject puffs = GameObject.Find("Puffs");
            ParticleEmitter emitter = puffs.GetComponent<ParticleEmitter>();
            ParticleRenderer renderer = puffs.GetComponent<ParticleRenderer>();
            renderer.uvAnimationXTile = 2;
            renderer.uvAnimationYTile = 2;
            for (int i = 0; i < 5; i++)
                emitter.Emit(new Vector3(-2f + i, -3.5f, 0f), Vector3.zero, 0.4f, 10f, new Color(0.4f, 1f, 0.5f, 1f), 90f, 0f);
            Particle[] particles = emitter.particles;
            Debug.Log("legacy emitted: " + emitter.particleCount + " particles, rotation " + particles[0].rotation +
                      ", tiles " + renderer.uvTiles.Length);
        }

        void UseCompute()
        {
            ComputeBuffer buffer = new ComputeBuffer(10, 4);
            buffer.SetData(new int[100]);
            string sizes = buffer.count + " x " + buffer.stride;
            buffer.Dispose();
            string after = Outcome(() => { int n = buffer.count; });
            new ComputeBuffer(4, 4);
            GC.Collect();
            GC.WaitForPendingFinalizers();
            Debug.Log("compute: buffer " + sizes + ", after dispose " + after + ", kernel " + blur.FindKernel("CSMain") +
                      " " + blur.FindKernel("Missing"));
            blur.Dispatch(0, 1, 1, 1);
        }

        void Update()
        {
            ParticleSystem effect = GetComponent<ParticleSystem>();
            TextMesh label = GameObject.Find("Label").GetComponent<TextMesh>();
            int frame = Time.frameCount;
            if (frame == 2)
            {
                Debug.Log("effect label: " + label.text + " font " + label.font.name);
                UseCompute();
            }
            if (frame == 5)
            {
                effect.loop = true;
                effect.Play();
                label.text = "Playing";
                label.color = new Color(1f, 0.85f, 0.2f, 1f);
                Debug.Log("effect played: loop " + effect.loop + ", " + States());
                EmitPuffs();
            }
            if (frame == 20)
                Debug.Log("effect at frame 20: alive " + effect.IsAlive() + ", " + States());
            if (frame == 40)
            {
                effect.Stop();
                label.text = "Stopped";
                label.color = new Color(0.3f, 0.9f, 1f, 1f);
                Debug.Log("effect stopped: alive " + effect.IsAlive() + ", " + States());
                GameObject.Find("Puffs").GetComponent<ParticleEmitter>().ClearParticles();
            }
            if (frame > 40 && !reportedDead && !effect.IsAlive())
            {
                reportedDead = true;
                Debug.Log("effect gone: " + States() + ", legacy " +
                          GameObject.Find("Puffs").GetComponent<ParticleEmitter>().particleCount);
            }
        }
    }
}
