using System.Collections;
using NuvraEngine;
using System.Collections.Generic;
using NUnit.Framework;

// The small scene behaviours: the typed label's steps and the idle
// variations' waits.
[TestFixture]
public class SceneBehaviourTests
{
    private System.Func<int, int, int> randomSource;

    [SetUp]
    public void SetUp() { randomSource = GameRandom.source; }

    [TearDown]
    public void TearDown() { GameRandom.source = randomSource; }

    // What the label shows at each wait of its routine.
    private static List<string> Typed(string text, out int waits)
    {
        TypewriterLabel t = new TypewriterLabel { label = new UITextLabel { text = "" }, fullText = text };
        List<string> steps = new List<string>();
        waits = 0;
        IEnumerator routine = t.TypeRoutine();
        while (routine.MoveNext())
        {
            Assert.IsInstanceOf<WaitForSeconds>(routine.Current);
            waits++;
            steps.Add(t.label.text);
        }
        return steps;
    }

    // A tag shows whole when its closing bracket comes and costs one wait;
    // a tag never closed never shows.
    [TestCase("ab[ff0000]c[-]d", "a|ab|ab[ff0000]|ab[ff0000]c|ab[ff0000]c[-]|ab[ff0000]c[-]d")]
    [TestCase("ok[ff0000", "o|ok")]
    [TestCase("", "")]
    public void ATextIsTypedOneVisibleCharacterAWait(string text, string expected)
    {
        int waits;
        List<string> steps = Typed(text, out waits);
        Assert.AreEqual(expected, string.Join("|", steps.ToArray()));
        Assert.AreEqual(steps.Count, waits);
    }

    private class CountingTimer : IdleVariationTimer
    {
        public int played;
        protected override void Play() { played++; }
    }

    // The first variation comes after the drawn whole seconds, and each
    // variation draws the next wait anew from 6 to 12.
    [Test]
    public void AnIdleVariationComesAfterEachFreshlyDrawnWait()
    {
        Queue<int> draws = new Queue<int>(new[] { 6, 12 });
        List<string> asked = new List<string>();
        GameRandom.source = delegate(int min, int max) { asked.Add(min + ".." + max); return draws.Dequeue(); };
        CountingTimer t = new CountingTimer();
        t.SetTarget(new RoleModel());
        Assert.AreEqual(6f, t.timeLeft);
        for (int i = 0; i < 5; i++) Assert.IsFalse(t.Tick(1f));
        Assert.IsTrue(t.Tick(1f));
        Assert.AreEqual(1, t.played);
        Assert.AreEqual(12f, t.timeLeft);
        // Both ends included: the engine's range is asked for 6 up to 13.
        Assert.AreEqual("6..13|6..13", string.Join("|", asked.ToArray()));
    }

    [Test]
    public void WithoutAModelNothingPlays()
    {
        CountingTimer t = new CountingTimer { timeLeft = -1f };
        Assert.IsFalse(t.Tick(1f));
        Assert.AreEqual(0, t.played);
    }
}
