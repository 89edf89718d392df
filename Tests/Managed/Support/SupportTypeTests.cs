// The engine's small support types under plain mono: native references
// compared by pointer, generic lists and dictionaries through the binary
// serializer with the collection surrogates, and the attribute classes.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using NuvraEngine;
using NUnit.Framework;

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class SupportTypeTests
    {
        private class Reference : NativeObjectReference
        {
            public Reference(long pointer)
            {
                typeof(NativeObjectReference).GetField("nativePointer", BindingFlags.Instance | BindingFlags.NonPublic)
                    .SetValue(this, new IntPtr(pointer));
            }
        }

        [Test]
        public void NativeReferencesCompareByPointerAndAZeroPointerIsNull()
        {
            Reference a = new Reference(0x1234);
            Reference b = new Reference(0x1234);
            Reference zero = new Reference(0);
            Assert.IsTrue(a == b);
            Assert.IsTrue(a.Equals(b));
            Assert.AreEqual(a.GetHashCode(), b.GetHashCode());
            Assert.IsFalse(a == new Reference(0x1235));
            Assert.IsTrue(zero == null);
            Assert.IsTrue(null == zero);
            Assert.IsFalse(zero);
            Assert.IsTrue(a);
            Assert.IsFalse(a == null);
            Assert.IsTrue(zero.Equals(null));
            Assert.IsFalse(a.Equals("text"));
            // A pointer beyond 32 bits still hashes.
            Assert.AreEqual(0x5678, new Reference(0x700000005678L).GetHashCode());
        }

        private static T RoundTrip<T>(T value)
        {
            BinaryFormatter formatter = new BinaryFormatter();
            formatter.SurrogateSelector = new CollectionSurrogateSelector();
            using (MemoryStream stream = new MemoryStream())
            {
                formatter.Serialize(stream, value);
                stream.Position = 0;
                return (T)formatter.Deserialize(stream);
            }
        }

        [Test]
        public void ListsComeBackWithTheirElementsInOrder()
        {
            List<int> back = RoundTrip(new List<int> { 3, 1, 2 });
            CollectionAssert.AreEqual(new[] { 3, 1, 2 }, back);
            Assert.AreEqual(0, RoundTrip(new List<string>()).Count);
        }

        [Test]
        public void DictionariesComeBackWithTheirPairsAndComparer()
        {
            Dictionary<string, int> empty = RoundTrip(new Dictionary<string, int>(StringComparer.OrdinalIgnoreCase));
            Assert.AreEqual(0, empty.Count);
            Assert.AreEqual(StringComparer.OrdinalIgnoreCase, empty.Comparer);

            Dictionary<string, int> full = RoundTrip(new Dictionary<string, int>(StringComparer.OrdinalIgnoreCase) { { "a", 1 }, { "B", 2 } });
            Assert.AreEqual(2, full.Count);
            Assert.AreEqual(2, full["b"]);
        }

        [Test]
        public void OnlyGenericListsAndDictionariesGetASurrogate()
        {
            CollectionSurrogateSelector selector = new CollectionSurrogateSelector();
            ISurrogateSelector chosen;
            foreach (Type type in new[] { typeof(int[]), typeof(System.Collections.ArrayList), typeof(HashSet<int>) })
            {
                Assert.IsNull(selector.GetSurrogate(type, new StreamingContext(), out chosen), type.Name);
                Assert.IsNull(chosen);
            }
            Assert.AreSame(ListSurrogate.Default, selector.GetSurrogate(typeof(List<float>), new StreamingContext(), out chosen));
            Assert.AreSame(selector, chosen);
            Assert.IsInstanceOf<DictionarySurrogate<int, string>>(
                selector.GetSurrogate(typeof(Dictionary<int, string>), new StreamingContext(), out chosen));
            Assert.Throws<NotSupportedException>(() => selector.GetNextSelector());
            Assert.Throws<NotSupportedException>(() => selector.ChainSelector(selector));
        }

        [Test]
        public void AListStoredWithFewerElementsThanItsCountFails()
        {
            SerializationInfo info = new SerializationInfo(typeof(List<int>), new FormatterConverter());
            ListSurrogate.Default.GetObjectData(new List<int> { 1, 2 }, info, new StreamingContext());
            SerializationInfo cut = new SerializationInfo(typeof(List<int>), new FormatterConverter());
            foreach (SerializationEntry entry in info)
                cut.AddValue(entry.Name, entry.Value is Array ? new int[] { 1 } : entry.Value);
            Assert.Throws<InvalidOperationException>(
                () => ListSurrogate.Default.SetObjectData(new List<int>(), cut, new StreamingContext(), null));
        }

        [Test]
        public void AttributesKeepWhatTheyWereGiven()
        {
            RequiredComponentsAttribute one = new RequiredComponentsAttribute(typeof(string));
            Assert.AreEqual(typeof(string), one.requiredType0);
            Assert.IsNull(one.requiredType1);
            Assert.IsNull(one.requiredType2);
            Assert.AreEqual("None", new TextRuleAttribute(TextRuleKind.None).ToString());
            Assert.AreEqual("digits", new TextRuleAttribute("digits").ToString());
            ComponentMenuAttribute menu = new ComponentMenuAttribute("Game/Thing");
            Assert.AreEqual(0, menu.menuOrder);
            Assert.AreEqual(7, new ComponentMenuAttribute("Game/Thing", 7).menuOrder);
            Assert.AreEqual("Reset", new MenuActionAttribute("Reset").actionName);
            Assert.AreEqual("old", new Serialization.FormerlySerializedAsAttribute("old").oldName);
        }

        [Test]
        public void ValueAttributesAreEqualByValue()
        {
            Assert.IsTrue(new ValueAttribute(null).Equals(new ValueAttribute(null)));
            Assert.IsFalse(new ValueAttribute(null).Equals(new ValueAttribute(1)));
            Assert.IsFalse(new ValueAttribute(1).Equals(new ValueAttribute(null)));
            Assert.IsTrue(new ValueAttribute(5).Equals(new ValueAttribute(5)));
            Assert.AreEqual(new ValueAttribute("x").GetHashCode(), "x".GetHashCode());
            Assert.IsFalse(new ValueAttribute(5).Equals(5));
        }

        [Test]
        public void ObjectStackIsLastInFirstOut()
        {
            ObjectStack stack = new ObjectStack();
            stack.Push("a");
            stack.Push(2);
            Assert.AreEqual(2, stack.Pop());
            Assert.AreEqual("a", stack.Peek());
            Assert.AreEqual(1, stack.Count);
        }
    }
}
