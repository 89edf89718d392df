// Managed callers of the legacy particle API (emitter, animator, renderer)
// for the native tests.
using NuvraEngine;

namespace NuvraTests
{
    public static class LegacyParticleCalls
    {
        public static ParticleEmitter Create(string name)
        {
            GameObject go = new GameObject(name);
            ParticleEmitter emitter = (ParticleEmitter)go.AddComponent("EllipsoidParticleEmitter");
            emitter.emit = false;
            return emitter;
        }

        public static float WriteRead(ParticleEmitter e, string member, float value)
        {
            switch (member)
            {
                case "minSize": e.minSize = value; return e.minSize;
                case "maxSize": e.maxSize = value; return e.maxSize;
                case "minEnergy": e.minEnergy = value; return e.minEnergy;
                case "maxEnergy": e.maxEnergy = value; return e.maxEnergy;
                case "minEmission": e.minEmission = value; return e.minEmission;
                case "maxEmission": e.maxEmission = value; return e.maxEmission;
                case "emitterVelocityScale": e.emitterVelocityScale = value; return e.emitterVelocityScale;
                case "angularVelocity": e.angularVelocity = value; return e.angularVelocity;
                case "rndAngularVelocity": e.rndAngularVelocity = value; return e.rndAngularVelocity;
                case "worldVelocity.y": e.worldVelocity = new Vector3(0, value, 0); return e.worldVelocity.y;
            }
            return float.NaN;
        }

        // Writes one record per energy (startEnergy 1, rotation 90, colour
        // (1.5, -0.2, 0.5, 1)) and reads them back:
        // "<count>|<energy>/<startEnergy>/<rotation>/<r>/<g>/<b>;...".
        public static string WriteParticles(ParticleEmitter e, float[] energies)
        {
            Particle[] records = new Particle[energies.Length];
            for (int i = 0; i < records.Length; i++)
            {
                records[i].position = new Vector3(i, 0, 0);
                records[i].energy = energies[i];
                records[i].startEnergy = 1f;
                records[i].rotation = 90f;
                records[i].angularVelocity = -45f;
                records[i].color = new Color(1.5f, -0.2f, 0.5f, 1f);
            }
            e.particles = records;
            string text = e.particleCount + "|";
            foreach (Particle p in e.particles)
                text += p.energy + "/" + p.startEnergy + "/" + p.rotation + "/" + p.angularVelocity + "/" + p.color.r + "/" +
                        p.color.g + "/" + p.color.b + ";";
            return text;
        }

        // Writes n live records: the count kept.
        public static int WriteMany(ParticleEmitter e, int n)
        {
            Particle[] records = new Particle[n];
            for (int i = 0; i < n; i++)
                records[i].energy = 1f;
            e.particles = records;
            return e.particleCount;
        }

        public static int ReadLength(ParticleEmitter e)
        {
            Particle[] read = e.particles;
            return read == null ? -1 : read.Length;
        }

        public static int EmitCount(ParticleEmitter e, int count)
        {
            e.Emit(count);
            return e.particleCount;
        }

        // One particle by hand: "<count>|<rotation>/<angularVelocity>/<energy>/<startEnergy>/<b>".
        public static string EmitOne(ParticleEmitter e)
        {
            e.ClearParticles();
            e.Emit(Vector3.one, Vector3.zero, 0.5f, 2f, new Color(0.2f, 2f, -1f, 1f), 90f, 180f);
            Particle p = e.particles[0];
            return e.particleCount + "|" + p.rotation + "/" + p.angularVelocity + "/" + p.energy + "/" + p.startEnergy + "/" +
                   p.color.g + "/" + p.color.b;
        }

        public static ParticleAnimator AddAnimator(ParticleEmitter e)
        {
            return e.gameObject.AddComponent<ParticleAnimator>();
        }

        // "<outcome>|<first colour's r after it>".
        public static string SetColorAnimation(ParticleAnimator a, int length)
        {
            Color[] before = new Color[5];
            for (int i = 0; i < 5; i++)
                before[i] = new Color(0.2f, 0.4f, 0.6f, 1f);
            a.colorAnimation = before;
            Color[] colors = length < 0 ? null : new Color[length];
            for (int i = 0; i < (colors == null ? 0 : colors.Length); i++)
                colors[i] = new Color(1.5f, 0f, 0f, 1f);
            string outcome = ApiOutcome.Of(() => { a.colorAnimation = colors; });
            Color[] after = a.colorAnimation;
            return outcome + "|" + after.Length + "," + after[0].r;
        }

        public static string Autodestruct(ParticleAnimator a)
        {
            a.autodestruct = true;
            string on = a.autodestruct.ToString();
            a.autodestruct = false;
            return on + "," + a.autodestruct;
        }

        public static ParticleRenderer AddRenderer(ParticleEmitter e)
        {
            return e.gameObject.AddComponent<ParticleRenderer>();
        }

        // Sets the tile counts and gives "<x>,<y>|<tiles as x/y/w/h;...>".
        public static string Tiles(ParticleRenderer r, int x, int y)
        {
            r.uvAnimationXTile = x;
            r.uvAnimationYTile = y;
            string text = r.uvAnimationXTile + "," + r.uvAnimationYTile + "|";
            foreach (Rect t in r.uvTiles)
                text += t.x + "/" + t.y + "/" + t.width + "/" + t.height + ";";
            return text;
        }

        public static string SetTiles(ParticleRenderer r, int length)
        {
            Rect[] tiles = length < 0 ? null : new Rect[length];
            string outcome = ApiOutcome.Of(() => { r.uvTiles = tiles; });
            return outcome + "|" + r.uvTiles.Length;
        }

        public static float Cycles(ParticleRenderer r, float value)
        {
            r.uvAnimationCycles = value;
            return r.uvAnimationCycles;
        }

        public static string Aliases(ParticleRenderer r)
        {
            r.xTileAlias = 3;
            r.maxSizeAlias = 0.75f;
            r.inertPropertyA = 4;
            return r.uvAnimationXTile + "," + r.maxParticleSize + "," + (r.inertPropertyA == null ? "null" : "set");
        }

        // One step of the chain by hand, emitting 10 a second: the counts
        // after 0.5 s with the emitter enabled, then disabled.
        public static string Simulate(ParticleEmitter e)
        {
            e.minEmission = 10f;
            e.maxEmission = 10f;
            e.minEnergy = 5f;
            e.maxEnergy = 5f;
            e.emit = true;
            e.Simulate(0.5f);
            string on = e.particleCount.ToString();
            e.enabled = false;
            e.Simulate(0.5f);
            return on + "," + e.particleCount;
        }

        public static string OnDestroyed()
        {
            ParticleEmitter e = Create("Gone");
            Object.DestroyImmediate(e.gameObject);
            return ApiOutcome.Of(() => e.ClearParticles()) + "|" + ApiOutcome.Of(() => e.minSize);
        }
    }
}
