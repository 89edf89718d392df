// What controls show: the constructors' defaults, the shared temporaries that
// every Temp of one kind hands back, their clearing at the end of a pass, and
// the control-id hint of a content.
using System;
using System.Reflection;
using NuvraEngine;
using NUnit.Framework;

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class GUIContentTests
    {
        private static object Static(string method, Type[] types, params object[] args)
        {
            MethodInfo m = typeof(GUIContent).GetMethod(method, BindingFlags.Static | BindingFlags.NonPublic, null, types, null);
            return m.Invoke(null, args);
        }

        private static GUIContent TempText(string text) { return (GUIContent)Static("Temp", new[] { typeof(string) }, text); }

        private static int Hash(GUIContent c)
        {
            return (int)typeof(GUIContent).GetProperty("hash", BindingFlags.Instance | BindingFlags.NonPublic).GetValue(c, null);
        }

        [Test]
        public void ConstructorsStartWithEmptyTextsAndKeepNulls()
        {
            GUIContent empty = new GUIContent();
            Assert.AreEqual("", empty.text);
            Assert.AreEqual("", empty.tooltip);
            Assert.IsNull(empty.image);
            GUIContent nullText = new GUIContent((string)null);
            Assert.IsNull(nullText.text);
            Assert.AreEqual("", nullText.tooltip);
            Assert.AreEqual(0, Hash(nullText));
            Assert.AreEqual(0, Hash(empty));
            GUIContent tip = new GUIContent("a", "tip");
            GUIContent copy = new GUIContent(tip);
            Assert.AreEqual("a", copy.text);
            Assert.AreEqual("tip", copy.tooltip);
            Assert.AreEqual(unchecked("a".GetHashCode() * 37), Hash(copy));
            Assert.Throws<NullReferenceException>(() => new GUIContent((GUIContent)null));
        }

        [Test]
        public void TemporariesAreSharedAndClearedToNull()
        {
            GUIContent a = TempText("a");
            a.tooltip = "kept";
            GUIContent b = TempText("b");
            Assert.AreSame(a, b);
            Assert.AreEqual("b", a.text);
            GUIContent both = (GUIContent)Static("Temp", new[] { typeof(string), typeof(Texture) }, "c", null);
            Assert.AreNotSame(a, both);

            Static("ClearStaticCache", Type.EmptyTypes);
            Assert.IsNull(a.text);
            Assert.IsNull(both.text);
            Assert.AreEqual(0, Hash(a));
            Assert.AreEqual("kept", a.tooltip);
        }

        [Test]
        public void ArraysMakeNewContentsAndNoneIsShared()
        {
            GUIContent[] none = (GUIContent[])Static("Temp", new[] { typeof(string[]) }, new object[] { new string[0] });
            Assert.AreEqual(0, none.Length);
            GUIContent[] made = (GUIContent[])Static("Temp", new[] { typeof(string[]) }, new object[] { new string[] { "x", null } });
            Assert.AreEqual("x", made[0].text);
            Assert.IsNull(made[1].text);
            Assert.AreNotSame(made[0], TempText("x"));
            Assert.AreSame(GUIContent.none, GUIContent.none);
            Assert.AreEqual("", GUIContent.none.text);
        }
    }
}
