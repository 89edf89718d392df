// URL and quoted-printable encoding and decoding of bytes and texts.
using System.Text;
using NuvraEngine;
using NUnit.Framework;

namespace NuvraEngine.Tests
{
    [TestFixture]
    public class WebTranscoderTests
    {
        private static string Ascii(byte[] bytes) { return Encoding.ASCII.GetString(bytes); }

        [TestCase(" ", "+")]
        [TestCase("a b&c=d", "a+b%26c%3dd")]
        [TestCase("\u00c8", "%c3%88")]
        [TestCase("~tilde", "~tilde")]
        public void EncodeUrlEscapesSpacesControlAndForbiddenBytes(string text, string expected)
        {
            Assert.AreEqual(expected, WebTranscoder.EncodeUrl(text));
        }

        [Test]
        public void SingleBytesUseTheirTablesCase()
        {
            Assert.AreEqual("%c8", Ascii(WebTranscoder.EncodeUrl(new byte[] { 200 })));
            Assert.AreEqual("=C8", Ascii(WebTranscoder.EncodeQuotedPrintable(new byte[] { 200 })));
            Assert.AreEqual("_", Ascii(WebTranscoder.EncodeQuotedPrintable(new byte[] { 32 })));
        }

        [Test]
        public void EncodingGrowsPastTwiceTheInput()
        {
            byte[] input = new byte[1000];
            for (int i = 0; i < input.Length; ++i)
                input[i] = 255;
            byte[] output = WebTranscoder.EncodeUrl(input);
            Assert.AreEqual(3000, output.Length);
            Assert.AreEqual(input, WebTranscoder.DecodeUrl(output));
        }

        [TestCase("a+b%26c", "a b&c")]
        [TestCase("%C3%A9t%c3%a9", "\u00e9t\u00e9")]
        [TestCase("end%4", "end%4")]
        [TestCase("end%", "end%")]
        [TestCase("%zz", "?")]
        [TestCase("d\u00e9j\u00e0 vu", "d\u00e9j\u00e0 vu")]
        public void DecodeUrl(string text, string expected)
        {
            Assert.AreEqual(expected, WebTranscoder.DecodeUrl(text));
        }

        [Test]
        public void HexPairsAndQuotedPrintableRoundTrips()
        {
            Assert.AreEqual(63, WebTranscoder.HexPairToByte(new byte[] { (byte)'g', (byte)'!' }, 0));
            Assert.AreEqual(0xAF, WebTranscoder.HexPairToByte(new byte[] { (byte)'A', (byte)'f' }, 0));
            // Bytes 0 to 15 count as the digits of their own value.
            Assert.AreEqual(0x1F, WebTranscoder.HexPairToByte(new byte[] { 1, 15 }, 0));
            const string text = "na\u00efve_=?x? \"q\"";
            Assert.AreEqual(text, WebTranscoder.DecodeQuotedPrintable(WebTranscoder.EncodeQuotedPrintable(text)));
            Assert.IsTrue(WebTranscoder.IsSevenBitClean("plain ~text"));
            Assert.IsFalse(WebTranscoder.IsSevenBitClean("tab\there"));
            Assert.IsFalse(WebTranscoder.IsSevenBitClean("\u00e9"));
        }
    }
}
