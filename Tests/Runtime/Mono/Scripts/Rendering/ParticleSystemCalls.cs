// Managed callers of the ParticleSystem API, so native tests reach the
// system's members and the managed child fan-out the way scripts do.
using NuvraEngine;

namespace NuvraTests
{
    public static class ParticleSystemCalls
    {
        public static ParticleSystem Create(string name)
        {
            GameObject go = new GameObject(name);
            return go.AddComponent<ParticleSystem>();
        }

        // Root (system) with Child (system) and Plain (no system) whose child
        // Deep has a system.
        public static ParticleSystem CreateEffect()
        {
            ParticleSystem root = Create("Root");
            ParticleSystem child = Create("Child");
            child.transform.parent = root.transform;
            GameObject plain = new GameObject("Plain");
            plain.transform.parent = root.transform;
            ParticleSystem deep = Create("Deep");
            deep.transform.parent = plain.transform;
            foreach (ParticleSystem s in new ParticleSystem[] { root, child, deep })
            {
                s.Stop(false);
                s.Clear(false);
                s.startLifetime = 5f;
                s.emissionRate = 0f;
            }
            return root;
        }

        static ParticleSystem Find(string name) { return GameObject.Find(name).GetComponent<ParticleSystem>(); }

        // "<Root>,<Child>,<Deep>" with P playing, S stopped, Z paused.
        public static string States()
        {
            string text = "";
            foreach (string name in new string[] { "Root", "Child", "Deep" })
            {
                ParticleSystem s = Find(name);
                text += (text.Length == 0 ? "" : ",") + (s.isPlaying ? "P" : s.isStopped ? "S" : s.isPaused ? "Z" : "?");
            }
            return text;
        }

        // Runs one control call on Root and gives the states after it. A
        // stopped system plays on until its particles are gone, so each is
        // cleared on its own first.
        public static string Control(string call)
        {
            ParticleSystem root = Find("Root");
            switch (call)
            {
                case "Play()": root.Play(); break;
                case "Play(false)": root.Play(false); break;
                case "Stop()": root.Stop(); break;
                case "Stop(false)": root.Stop(false); break;
                case "Pause()": root.Pause(); break;
                case "Pause(false)": root.Pause(false); break;
            }
            foreach (string name in new string[] { "Root", "Child", "Deep" })
                Find(name).Clear(false);
            return States();
        }

        // IsAlive() and IsAlive(false) of Root after one particle is emitted
        // into the named system (or none).
        public static string Alive(string emitInto)
        {
            if (emitInto.Length > 0)
                Find(emitInto).Emit(Vector3.zero, Vector3.zero, 1f, 2f, new Color32(255, 255, 255, 255));
            ParticleSystem root = Find("Root");
            return root.IsAlive() + "," + root.IsAlive(false);
        }

        // Simulate(t) against Simulate(t, true, true): the times of Root and
        // Child after each.
        public static string SimulateDefaults(float t)
        {
            ParticleSystem root = Find("Root");
            ParticleSystem child = Find("Child");
            root.Simulate(t);
            string shortForm = root.time + "," + child.time;
            root.Simulate(t, true, true);
            return shortForm + "|" + root.time + "," + child.time;
        }

        public static string Clear()
        {
            ParticleSystem root = Find("Root");
            Find("Child").Emit(Vector3.zero, Vector3.zero, 1f, 2f, new Color32(255, 255, 255, 255));
            root.Clear(false);
            string rootOnly = Find("Child").particleCount.ToString();
            root.Clear();
            return rootOnly + "," + Find("Child").particleCount;
        }

        public static Color StartColor(ParticleSystem s, Color written)
        {
            s.startColor = written;
            return s.startColor;
        }

        public static int SimulationSpace(ParticleSystem s, int written)
        {
            s.simulationSpace = (ParticleSystemSimulationSpace)written;
            return (int)s.simulationSpace;
        }

        public static int MaxParticles(ParticleSystem s, int written)
        {
            int old = s.maxParticles;
            s.maxParticles = written;
            int read = s.maxParticles;
            s.maxParticles = old;
            return read;
        }

        // The count after Emit(count) on a cleared system.
        public static int EmitCount(ParticleSystem s, int count)
        {
            s.Clear(false);
            s.Emit(count);
            return s.particleCount;
        }

        // "<count>|<seed>,<rotation>,<lifetime>" after one Emit by values.
        public static string EmitOne(ParticleSystem s, float lifetime)
        {
            s.Clear(false);
            s.Emit(new Vector3(1, 2, 3), Vector3.up, 0.5f, lifetime, new Color32(10, 20, 30, 40));
            ParticleSystem.Particle[] read = new ParticleSystem.Particle[4];
            int n = s.GetParticles(read);
            if (n == 0)
                return "0";
            return n + "|" + read[0].randomSeed + "," + read[0].rotation + "," + read[0].lifetime + "," + read[0].position;
        }

        // Writes particles with lifetimes (startLifetime 2 each) through
        // SetParticles(size), then gives "<count>|<script's lifetimes>|<read
        // lifetimes>".
        public static string SetThenGet(ParticleSystem s, float[] lifetimes, int size, bool nullArray)
        {
            ParticleSystem.Particle[] records = new ParticleSystem.Particle[lifetimes.Length];
            for (int i = 0; i < records.Length; i++)
            {
                records[i].position = new Vector3(i, 0, 0);
                records[i].startLifetime = 2f;
                records[i].lifetime = lifetimes[i];
            }
            s.SetParticles(nullArray ? null : records, size);
            string written = "";
            foreach (ParticleSystem.Particle p in records)
                written += (written.Length == 0 ? "" : ",") + p.lifetime;
            ParticleSystem.Particle[] read = new ParticleSystem.Particle[16];
            int n = s.GetParticles(read);
            string back = "";
            for (int i = 0; i < n; i++)
                back += (back.Length == 0 ? "" : ",") + read[i].lifetime;
            return s.particleCount + "|" + written + "|" + back;
        }

        // GetParticles into an array of the given length whose records all
        // carry size 9: "<returned>|<sizes>".
        public static string GetInto(ParticleSystem s, int length)
        {
            ParticleSystem.Particle[] read = new ParticleSystem.Particle[length];
            for (int i = 0; i < length; i++)
                read[i].size = 9f;
            int n = s.GetParticles(read);
            string sizes = "";
            foreach (ParticleSystem.Particle p in read)
                sizes += (sizes.Length == 0 ? "" : ",") + p.size;
            return n + "|" + sizes;
        }

        public static string CollisionEvents(ParticleSystem s, int length, bool nullObject)
        {
            return ApiOutcome.Of(() => s.GetCollisionEvents(nullObject ? null : s.gameObject,
                length < 0 ? null : new ParticleSystem.CollisionEvent[length]));
        }

        // Every kind of member on a destroyed system.
        public static string OnDestroyed(string member)
        {
            ParticleSystem s = Create("Gone");
            Object.DestroyImmediate(s.gameObject);
            switch (member)
            {
                case "loop": return ApiOutcome.Of(() => s.loop);
                case "Emit": return ApiOutcome.Of(() => s.Emit(3));
                case "Play(false)": return ApiOutcome.Of(() => s.Play(false));
                case "Play()": return ApiOutcome.Of(() => s.Play());
                case "startColor": return ApiOutcome.Of(() => s.startColor);
            }
            return "?";
        }

        public static string Renderer(float lengthScale, int mode)
        {
            GameObject go = new GameObject("Drawn");
            ParticleSystemRenderer r = go.AddComponent<ParticleSystemRenderer>();
            r.lengthScale = lengthScale;
            r.renderMode = (ParticleSystemRenderMode)mode;
            string before = r.mesh == null ? "null" : r.mesh.name;
            Mesh mesh = new Mesh();
            mesh.name = "Shard";
            r.mesh = mesh;
            return r.lengthScale + "," + (int)r.renderMode + "," + before + "," + r.mesh.name;
        }
    }
}
