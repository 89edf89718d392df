// A talent row's locked look: blue accents, grey texts, the further labels
// grey without their outline.
using NUnit.Framework;
using NuvraEngine;

[TestFixture]
public class TalentRowTests
{
    private static readonly Color Grey = new Color(0.275f, 0.275f, 0.275f, 1f);
    private static readonly Color Blue = new Color(0f, 0f, 1f, 1f);

    private static TalentRow Row(params UITextLabel[] extras)
    {
        return new TalentRow
        {
            firstAccent = new UIAtlasSprite(), secondAccent = new UIAtlasSprite(), thirdAccent = new UIAtlasSprite(),
            titleLabel = new UITextLabel(), descLabel = new UITextLabel(), extraLabels = extras,
        };
    }

    [TestCase(1)]
    [TestCase(2)]
    public void ALockedRowIsBlueAndGreyHoweverOftenItIsAsked(int times)
    {
        UITextLabel caption = new UITextLabel { effect = UITextLabel.Effect.Outline };
        TalentRow row = Row(caption);
        for (int i = 0; i < times; i++) row.ShowLocked();
        Assert.AreEqual(new[] { Blue, Blue, Blue }, new[] { row.firstAccent.color, row.secondAccent.color, row.thirdAccent.color });
        Assert.AreEqual(new[] { Grey, Grey, Grey }, new[] { row.titleLabel.color, row.descLabel.color, caption.color });
        Assert.AreEqual(UITextLabel.Effect.None, caption.effect);
    }

    [Test]
    public void WithoutFurtherLabelsOnlyTheTwoTextsTurnGrey()
    {
        TalentRow row = Row();
        Color before = row.firstAccent.color;
        row.ShowLocked();
        Assert.AreEqual(new[] { Grey, Grey }, new[] { row.titleLabel.color, row.descLabel.color });
        Assert.AreNotEqual(before, row.firstAccent.color);
    }
}
