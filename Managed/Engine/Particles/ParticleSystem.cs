// A modular particle system as scripts drive it: its settings, playback of
// the whole effect (the system and the systems nested under it), emission,
// and raw copies of its particles and collision events. Every call but the
// collision-event reads waits for the frame's particle jobs first.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    public sealed class ParticleSystem : Component
    {
        // One particle as the native storage holds it, copied byte for byte.
        [StructLayout(LayoutKind.Sequential)]
        public struct Particle
        {
            private Vector3 m_Position;
            private Vector3 m_Velocity;
            private Vector3 m_AnimatedVelocity;
            private Vector3 m_AxisOfRotation;
            private float m_Rotation;
            private float m_AngularVelocity;
            private float m_Size;
            private Color32 m_Color;
            private uint m_RandomSeed;
            private float m_Lifetime;
            private float m_StartLifetime;
            private float m_EmitAccumulator0;
            private float m_EmitAccumulator1;

            public Vector3 position { get { return m_Position; } set { m_Position = value; } }
            public Vector3 velocity { get { return m_Velocity; } set { m_Velocity = value; } }
            public float lifetime { get { return m_Lifetime; } set { m_Lifetime = value; } }
            public float startLifetime { get { return m_StartLifetime; } set { m_StartLifetime = value; } }
            public float size { get { return m_Size; } set { m_Size = value; } }
            public Vector3 axisOfRotation { get { return m_AxisOfRotation; } set { m_AxisOfRotation = value; } }

            // Degrees outside, radians inside.
            public float rotation
            {
                get { return (float)((double)m_Rotation * (double)57.29578f); }
                set { m_Rotation = (float)((double)value * (double)0.017453292f); }
            }

            public float angularVelocity
            {
                get { return (float)((double)m_AngularVelocity * (double)57.29578f); }
                set { m_AngularVelocity = (float)((double)value * (double)0.017453292f); }
            }

            public Color32 color { get { return m_Color; } set { m_Color = value; } }

            // The seed's 32 bits read as a float, and back.
            public float randomValue
            {
                get { return BitConverter.ToSingle(BitConverter.GetBytes(m_RandomSeed), 0); }
                set { m_RandomSeed = BitConverter.ToUInt32(BitConverter.GetBytes(value), 0); }
            }

            public uint randomSeed { get { return m_RandomSeed; } set { m_RandomSeed = value; } }
        }

        // One collision of a particle, as the collision pass recorded it.
        [StructLayout(LayoutKind.Sequential)]
        public struct CollisionEvent
        {
            private Vector3 m_Intersection;
            private Vector3 m_Normal;
            private Vector3 m_Velocity;
            private int m_ColliderInstanceID;

            public Vector3 intersection { get { return m_Intersection; } }
            public Vector3 normal { get { return m_Normal; } }
            public Vector3 velocity { get { return m_Velocity; } }
            public Collider collider { get { return InstanceIDToCollider(m_ColliderInstanceID); } }
        }

        // Systems come from adding the component; this makes an unbound handle.
        public ParticleSystem()
        {
        }

        public extern float startDelay
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern bool isPlaying
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool isStopped
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool isPaused
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool loop
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern bool playOnAwake
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern float time
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern float duration
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern float playbackSpeed
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern int particleCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern int safeCollisionEventSize
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool enableEmission
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern float emissionRate
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern float startSpeed
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern float startSize
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern float startRotation
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern float startLifetime
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern float gravityModifier
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern int maxParticles
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern ParticleSystemSimulationSpace simulationSpace
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern uint randomSeed
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public Color startColor
        {
            get
            {
                Color value = new Color();
                INTERNAL_get_startColor(out value);
                return value;
            }
            set
            {
                Color copy = value;
                INTERNAL_set_startColor(ref copy);
            }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_get_startColor(out Color value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_set_startColor(ref Color value);

        // size below 0 or beyond the array takes the whole array.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetParticles(Particle[] particles, int size);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int GetParticles(Particle[] particles);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int GetCollisionEvents(GameObject go, CollisionEvent[] collisionEvents);

        public void Simulate(float t) { Simulate(t, true, true); }

        public void Simulate(float t, bool withChildren) { Simulate(t, withChildren, true); }

        public void Simulate(float t, bool withChildren, bool restart)
        {
            if (!withChildren)
            {
                Internal_Simulate(t, restart);
                return;
            }
            ParticleSystem[] systems = GetParticleSystems(this);
            for (int i = 0; i < systems.Length; i++)
                systems[i].Internal_Simulate(t, restart);
        }

        public void Play() { Play(true); }

        public void Play(bool withChildren)
        {
            if (!withChildren)
            {
                Internal_Play();
                return;
            }
            ParticleSystem[] systems = GetParticleSystems(this);
            for (int i = 0; i < systems.Length; i++)
                systems[i].Internal_Play();
        }

        public void Stop() { Stop(true); }

        public void Stop(bool withChildren)
        {
            if (!withChildren)
            {
                Internal_Stop();
                return;
            }
            ParticleSystem[] systems = GetParticleSystems(this);
            for (int i = 0; i < systems.Length; i++)
                systems[i].Internal_Stop();
        }

        public void Pause() { Pause(true); }

        public void Pause(bool withChildren)
        {
            if (!withChildren)
            {
                Internal_Pause();
                return;
            }
            ParticleSystem[] systems = GetParticleSystems(this);
            for (int i = 0; i < systems.Length; i++)
                systems[i].Internal_Pause();
        }

        public void Clear() { Clear(true); }

        public void Clear(bool withChildren)
        {
            if (!withChildren)
            {
                Internal_Clear();
                return;
            }
            ParticleSystem[] systems = GetParticleSystems(this);
            for (int i = 0; i < systems.Length; i++)
                systems[i].Internal_Clear();
        }

        public bool IsAlive() { return IsAlive(true); }

        public bool IsAlive(bool withChildren)
        {
            if (!withChildren)
                return Internal_IsAlive();
            ParticleSystem[] systems = GetParticleSystems(this);
            for (int i = 0; i < systems.Length; i++)
                if (systems[i].Internal_IsAlive())
                    return true;
            return false;
        }

        // A count of 0 or below emits nothing.
        public void Emit(int count) { INTERNAL_CALL_Emit(this, count); }

        public void Emit(Vector3 position, Vector3 velocity, float size, float lifetime, Color32 color)
        {
            Particle particle = new Particle();
            particle.position = position;
            particle.velocity = velocity;
            particle.size = size;
            particle.rotation = 0f;
            particle.angularVelocity = 0f;
            particle.lifetime = lifetime;
            particle.startLifetime = lifetime;
            particle.color = color;
            particle.randomSeed = 5;
            Internal_Emit(ref particle);
        }

        public void Emit(Particle particle) { Internal_Emit(ref particle); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_Simulate(float t, bool restart);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_Play();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_Stop();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_Pause();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_Clear();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern bool Internal_IsAlive();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_Emit(ref Particle particle);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Emit(ParticleSystem self, int count);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Collider InstanceIDToCollider(int instanceID);

        // The root, then every system nested under it through children that
        // carry a system, depth first; null for a missing root.
        private static ParticleSystem[] GetParticleSystems(ParticleSystem root)
        {
            if (!root)
                return null;
            List<ParticleSystem> systems = new List<ParticleSystem>();
            systems.Add(root);
            GetDirectParticleSystemChildrenRecursive(root.transform, systems);
            return systems.ToArray();
        }

        private static void GetDirectParticleSystemChildrenRecursive(Transform transform, List<ParticleSystem> systems)
        {
            IEnumerator children = transform.GetEnumerator();
            try
            {
                while (children.MoveNext())
                {
                    Transform child = (Transform)children.Current;
                    ParticleSystem system = child.gameObject.GetComponent<ParticleSystem>();
                    if (system != null)
                    {
                        systems.Add(system);
                        GetDirectParticleSystemChildrenRecursive(child, systems);
                    }
                }
            }
            finally
            {
                IDisposable disposable = children as IDisposable;
                if (disposable != null)
                    disposable.Dispose();
            }
        }
    }
}
