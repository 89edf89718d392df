using NUnit.Framework;
using NuvraEngine;

// A fallen card's portrait is tinted, and its picture's own name stays
// readable: the picture writes it in white on a plate of black at 170/255
// over its background, and the tint multiplies both.
[TestFixture]
public class RoleViewTests
{
    private static float Luminance(Color c)
    {
        System.Func<float, float> lin = v => v <= 0.03928f ? v / 12.92f : Mathf.Pow((v + 0.055f) / 1.055f, 2.4f);
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    }

    private static Color Times(Color a, Color b) { return new Color(a.r * b.r, a.g * b.g, a.b * b.b, 1f); }

    [Test]
    public void AFallenCardsNameReadsOnItsPlateUnderTheTint()
    {
        RoleView view = new RoleView { iconTexture = new UITextureImage() };
        view.SetTint(true);
        Color tint = view.iconTexture.color;
        Assert.IsTrue(tint.b > tint.r && tint.b > tint.g, "the fallen cast is blue: " + tint);
        // The plate at its lightest: black at 170/255 over a white
        // background.
        Color plate = new Color(85f / 255f, 85f / 255f, 85f / 255f, 1f);
        float name = Luminance(Times(Color.white, tint)), back = Luminance(Times(plate, tint));
        Assert.That((name + 0.05f) / (back + 0.05f), Is.AtLeast(3f), "the name's contrast on its plate");
        view.SetTint(false);
        Assert.AreEqual(Color.white, view.iconTexture.color, "a card back on its feet is drawn as it is");
    }
}
