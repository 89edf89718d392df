// The canvas scale driver's rules over plain values.
using System;
using NuvraEngine;
using NuvraEngine.UI;
using NUnit.Framework;

namespace NuvraEngine.UI.Tests
{
    [TestFixture]
    public class CanvasScaleRulesTests
    {
        private static readonly Vector2 Design = new Vector2(800f, 600f);

        [TestCase(ScreenMatchRule.BlendWidthHeight, 0f)]
        [TestCase(ScreenMatchRule.BlendWidthHeight, 1f)]
        [TestCase(ScreenMatchRule.BlendWidthHeight, 0.5f)]
        [TestCase(ScreenMatchRule.FitWhole, 0f)]
        [TestCase(ScreenMatchRule.FillWhole, 0f)]
        public void TwiceTheDesignInBothAxesIsScaleTwoByEveryRule(ScreenMatchRule rule, float blend)
        {
            Assert.AreEqual(2f, CanvasScaleRules.ScreenScale(1600f, 1200f, Design, rule, blend), 1e-6f);
        }

        [TestCase(ScreenMatchRule.BlendWidthHeight, 0f, 2.0)]
        [TestCase(ScreenMatchRule.BlendWidthHeight, 1f, 1.0)]
        [TestCase(ScreenMatchRule.BlendWidthHeight, 0.5f, 1.4142135623730951)]
        [TestCase(ScreenMatchRule.BlendWidthHeight, 3f, 1.0)]
        [TestCase(ScreenMatchRule.FitWhole, 0f, 1.0)]
        [TestCase(ScreenMatchRule.FillWhole, 0f, 2.0)]
        [TestCase((ScreenMatchRule)7, 0f, 0.0)]
        public void AWideScreenDependsOnTheRule(ScreenMatchRule rule, float blend, double expected)
        {
            Assert.AreEqual((float)expected, CanvasScaleRules.ScreenScale(1600f, 600f, Design, rule, blend), 1e-6f);
        }

        [Test]
        public void PointsAt326DotsPerInch()
        {
            float scale, reference;
            CanvasScaleRules.PhysicalScale(326f, 96f, PhysicalSizeUnit.Points, 100f, 96f, out scale, out reference);
            Assert.AreEqual(326f / 72f, scale, 1e-5f);
            Assert.AreEqual(75f, reference, 1e-5f);
        }

        [Test]
        public void AScreenReportingNoDotsPerInchUsesTheAssumedValue()
        {
            float scale, reference;
            CanvasScaleRules.PhysicalScale(0f, 96f, PhysicalSizeUnit.Inches, 100f, 96f, out scale, out reference);
            Assert.AreEqual(96f, scale);
            Assert.AreEqual(100f / 96f, reference, 1e-6f);
        }

        [TestCase(PhysicalSizeUnit.Centimeters, 2.54f)]
        [TestCase(PhysicalSizeUnit.Millimeters, 25.4f)]
        [TestCase(PhysicalSizeUnit.Picas, 6f)]
        [TestCase((PhysicalSizeUnit)9, 1f)]
        public void UnitsPerInch(PhysicalSizeUnit unit, float expected)
        {
            Assert.AreEqual(expected, CanvasScaleRules.UnitsPerInch(unit));
        }
    }
}
