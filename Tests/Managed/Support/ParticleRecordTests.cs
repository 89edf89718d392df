// The particle records' own accessors under plain mono: angles shown in
// degrees over stored radians, and the seed read as a float's bits.
using System;
using System.Runtime.InteropServices;
using NuvraEngine;
using NUnit.Framework;

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class ParticleRecordTests
    {
        // The stored radians sit after four vectors.
        private static float StoredRotation(ParticleSystem.Particle p)
        {
            IntPtr block = Marshal.AllocHGlobal(Marshal.SizeOf(typeof(ParticleSystem.Particle)));
            try
            {
                Marshal.StructureToPtr(p, block, false);
                return BitConverter.ToSingle(BitConverter.GetBytes(Marshal.ReadInt32(block, 48)), 0);
            }
            finally
            {
                Marshal.FreeHGlobal(block);
            }
        }

        [Test]
        public void RecordsKeepTheNativeLayout()
        {
            Assert.AreEqual(84, Marshal.SizeOf(typeof(ParticleSystem.Particle)));
            Assert.AreEqual(40, Marshal.SizeOf(typeof(ParticleSystem.CollisionEvent)));
            Assert.AreEqual(60, Marshal.SizeOf(typeof(Particle)));
            Assert.AreEqual(56, Marshal.SizeOf(typeof(InternalEmitParticleArguments)));
        }

        [TestCase(90f, 1.5707964f)]
        [TestCase(-45f, -0.7853982f)]
        [TestCase(360f, 6.2831855f)]
        public void RotationIsShownInDegreesAndStoredInRadians(float degrees, float radians)
        {
            ParticleSystem.Particle p = new ParticleSystem.Particle();
            p.rotation = degrees;
            Assert.AreEqual(radians, StoredRotation(p), 1e-6f);
            Assert.AreEqual(degrees, p.rotation, Math.Abs(degrees) * 1e-6f);
            p.angularVelocity = degrees;
            Assert.AreEqual(degrees, p.angularVelocity, Math.Abs(degrees) * 1e-6f);
        }

        [Test]
        public void RandomValueIsTheSeedsBits()
        {
            ParticleSystem.Particle p = new ParticleSystem.Particle();
            p.randomSeed = 1065353216;
            Assert.AreEqual(1.0f, p.randomValue);
            p.randomValue = -2.0f;
            Assert.AreEqual(0xC0000000u, p.randomSeed);
        }
    }
}
