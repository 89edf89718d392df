// Member conversions between numbers and text. They read and write the
// invariant form under every locale; the test also runs in a process of its
// own under LANG=de_DE.UTF-8 (MemberConversionsUnderACommaLocale), where the
// current culture writes 2.5 as "2,5".
using System;
using System.Globalization;
using NUnit.Framework;

[TestFixture]
public class UIMemberConversionTests
{
    [Test]
    public void NumbersCrossToTextAndBackInTheInvariantForm()
    {
        string lang = Environment.GetEnvironmentVariable("LANG") ?? "";
        if (lang.StartsWith("de_DE"))
            Assert.AreEqual(",", CultureInfo.CurrentCulture.NumberFormat.NumberDecimalSeparator, "the locale under test took");

        object[,] rows =
        {
            { 2.5f, typeof(string), "2.5" },
            { -1234.75f, typeof(string), "-1234.75" },
            { 3.25, typeof(string), "3.25" },
            { 1000000, typeof(string), "1000000" },
            { "2.5", typeof(float), 2.5f },
            { "-0.125", typeof(float), -0.125f },
            { "42", typeof(int), 42 },
        };
        for (int i = 0; i < rows.GetLength(0); ++i)
        {
            object value = rows[i, 0];
            Assert.IsTrue(UIMemberReference.ConvertValue(ref value, rows[i, 0].GetType(), (Type)rows[i, 1]), "row " + i);
            Assert.AreEqual(rows[i, 2], value, "row " + i);
        }

        // A both-ways binding between a float and a text reads its own text.
        object round = 0.1f;
        Assert.IsTrue(UIMemberReference.ConvertValue(ref round, typeof(float), typeof(string)));
        Assert.IsTrue(UIMemberReference.ConvertValue(ref round, typeof(string), typeof(float)));
        Assert.AreEqual(0.1f, round);

        // The comma form is no number of the invariant culture.
        object comma = "2,5";
        Assert.IsFalse(UIMemberReference.ConvertValue(ref comma, typeof(string), typeof(float)));
    }
}
