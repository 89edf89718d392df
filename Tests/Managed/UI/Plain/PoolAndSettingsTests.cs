// The pools, the colour block and font settings defaults, the 0-300 size
// clamp of stored font settings, and colour fades at a fraction.
using System.Collections.Generic;
using NuvraEngine;
using NuvraEngine.UI;
using NUnit.Framework;

namespace NuvraEngine.UI.Tests
{
    [TestFixture]
    public class PoolAndSettingsTests
    {
        [Test]
        public void APoolHandsBackWhatWasGivenAndCountsWhatItMade()
        {
            int taken = 0;
            var pool = new RecyclePool<List<int>>(l => taken++, l => l.Clear());
            List<int> first = pool.Take();
            first.Add(7);
            Assert.AreEqual(1, pool.ActiveCount);
            pool.Give(first);
            List<int> again = pool.Take();
            Assert.AreSame(first, again);
            Assert.IsEmpty(again, "a list given back is cleared");
            Assert.AreEqual(1, pool.CreatedCount);
            Assert.AreEqual(2, taken);
            List<int> second = pool.Take();
            Assert.AreNotSame(again, second);
            Assert.AreEqual(2, pool.ActiveCount);
            Assert.AreEqual(0, pool.IdleCount);
        }

        [Test]
        public void AComponentListTakenAfterAnotherCallerGaveItBackIsEmpty()
        {
            List<Component> list = ComponentListPool.Take();
            list.Add(null);
            ComponentListPool.Give(list);
            Assert.IsEmpty(ComponentListPool.Take());
        }

        [Test]
        public void TheColourBlockStartsFromTheByteTints()
        {
            ColorBlock block = ColorBlock.DefaultBlock;
            Assert.AreEqual(new Color(1f, 1f, 1f, 1f), block.NormalTint);
            Assert.AreEqual(0.9607843f, block.HighlightedTint.r, 1e-6f);
            Assert.AreEqual(0.7843137f, block.PressedTint.g, 1e-6f);
            Assert.AreEqual(0.5019608f, block.DisabledTint.a, 1e-6f);
            Assert.AreEqual(1f, block.TintMultiplier);
            Assert.AreEqual(0.1f, block.FadeSeconds);
            ColorBlock other = ColorBlock.DefaultBlock;
            other.FadeSeconds = 2f;
            Assert.AreEqual(0.1f, ColorBlock.DefaultBlock.FadeSeconds, "each default is a value of its own");
        }

        [Test]
        public void FontSettingsDefaults()
        {
            FontSettings settings = FontSettings.DefaultBlock;
            Assert.IsNull(settings.Typeface);
            Assert.AreEqual(14, settings.TextSize);
            Assert.AreEqual(10, settings.AutoSizeMin);
            Assert.AreEqual(40, settings.AutoSizeMax);
            Assert.IsTrue(settings.MarkupEnabled);
            Assert.IsFalse(settings.AutoSize);
            Assert.AreEqual(1f, settings.LineHeightScale);
            Assert.AreEqual(0, settings.WidthLimitMode);
        }

        [TestCase(500, 300)]
        [TestCase(-3, 0)]
        [TestCase(300, 300)]
        [TestCase(0, 0)]
        public void StoredSizesAreClampedOnLoadOnly(int stored, int loaded)
        {
            FontSettings settings = FontSettings.DefaultBlock;
            settings.TextSize = stored;
            settings.AutoSizeMin = stored;
            settings.AutoSizeMax = stored;
            Assert.AreEqual(stored, settings.TextSize, "the setter does not clamp");
            settings.OnAfterDeserialize();
            Assert.AreEqual(loaded, settings.TextSize);
            Assert.AreEqual(loaded, settings.AutoSizeMin);
            Assert.AreEqual(loaded, settings.AutoSizeMax);
        }

        [Test]
        public void AMinimumAboveTheMaximumSurvivesLoading()
        {
            FontSettings settings = FontSettings.DefaultBlock;
            settings.AutoSizeMin = 50;
            settings.AutoSizeMax = 20;
            settings.OnAfterDeserialize();
            Assert.AreEqual(50, settings.AutoSizeMin);
            Assert.AreEqual(20, settings.AutoSizeMax);
        }

        [TestCase(ColorFadeChannels.AlphaOnly, 1f, 0f, 0f, 0.5f)]
        [TestCase(ColorFadeChannels.ColorOnly, 0.5f, 0.5f, 0f, 1f)]
        [TestCase(ColorFadeChannels.All, 0.5f, 0.5f, 0f, 0.5f)]
        public void AFadeKeepsTheChannelsItDoesNotChange(ColorFadeChannels channels, float r, float g, float b, float a)
        {
            var fade = new ColorFade
            {
                startColor = new Color(1f, 0f, 0f, 1f),
                targetColor = new Color(0f, 1f, 0f, 0f),
                channels = channels,
            };
            Assert.AreEqual(new Color(r, g, b, a), fade.ColorAt(0.5f));
        }

        [Test]
        public void AFadeWithoutAListenerHasNoTarget()
        {
            Assert.IsFalse(new ColorFade().HasValidTarget());
        }

        private struct CountingTween : ITweenable
        {
            public List<float> applied;
            public float duration;
            public bool target;

            public void ApplyAt(float fraction) { applied.Add(fraction); }
            public bool GetIgnoreTimeScale() { return true; }
            public float GetDuration() { return duration; }
            public bool HasValidTarget() { return target; }
        }

        [Test]
        public void ADurationOfZeroAppliesTheEndAtTheFirstStep()
        {
            var applied = new List<float>();
            var routine = new TweenPlayRoutine<CountingTween>(new CountingTween { applied = applied, target = true });
            Assert.IsFalse(routine.MoveNext());
            Assert.AreEqual(new[] { 1f }, applied.ToArray());
            Assert.IsFalse(routine.MoveNext(), "a finished routine stays finished");
        }

        [Test]
        public void ATweenWithoutTargetFinishesAtOnceAndAppliesNothing()
        {
            var applied = new List<float>();
            var routine = new TweenPlayRoutine<CountingTween>(new CountingTween { applied = applied, duration = 1f });
            Assert.IsFalse(routine.MoveNext());
            Assert.IsEmpty(applied);
            Assert.Throws<System.NotSupportedException>(() => routine.Reset());
        }
    }
}
