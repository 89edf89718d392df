// Bytes in the URL form (percent escapes, plus for space) and in the
// quoted-printable form (equals-sign escapes, underscore for space), for web
// requests and their forms.
using System;
using System.IO;
using System.Text;

namespace NuvraEngine
{
    public sealed class WebTranscoder
    {
        // The text encoding of web request texts: URLs, escapes and form pieces.
        internal static readonly Encoding DefaultEncoding = Encoding.ASCII;

        private static readonly byte[] ucHexChars = DefaultEncoding.GetBytes("0123456789ABCDEF");
        private static readonly byte[] lcHexChars = DefaultEncoding.GetBytes("0123456789abcdef");
        private static readonly byte urlEscapeChar = 37;
        private static readonly byte urlSpace = 43;
        private static readonly byte[] urlForbidden = DefaultEncoding.GetBytes("@&;:<>=?\"'/\\!#%+$,{}|^[]`");
        private static readonly byte qpEscapeChar = 61;
        private static readonly byte qpSpace = 95;
        private static readonly byte[] qpForbidden = DefaultEncoding.GetBytes("&;=?\"'%+_\\");

        public static string EncodeUrl(string toEncode)
        {
            return EncodeUrl(toEncode, Encoding.UTF8);
        }

        public static string EncodeUrl(string toEncode, Encoding e)
        {
            return DefaultEncoding.GetString(EncodeUrl(e.GetBytes(toEncode)));
        }

        public static byte[] EncodeUrl(byte[] toEncode)
        {
            return EncodeBytes(toEncode, urlEscapeChar, urlSpace, urlForbidden, false);
        }

        public static string EncodeQuotedPrintable(string toEncode)
        {
            return EncodeQuotedPrintable(toEncode, Encoding.UTF8);
        }

        public static string EncodeQuotedPrintable(string toEncode, Encoding e)
        {
            return DefaultEncoding.GetString(EncodeQuotedPrintable(e.GetBytes(toEncode)));
        }

        public static byte[] EncodeQuotedPrintable(byte[] toEncode)
        {
            return EncodeBytes(toEncode, qpEscapeChar, qpSpace, qpForbidden, true);
        }

        // The text is read as UTF-8 bytes, so characters outside ASCII that
        // were never escaped come back as they were.
        public static string DecodeUrl(string toDecode)
        {
            return DecodeUrl(toDecode, Encoding.UTF8);
        }

        public static string DecodeUrl(string toDecode, Encoding e)
        {
            return e.GetString(DecodeUrl(Encoding.UTF8.GetBytes(toDecode)));
        }

        public static byte[] DecodeUrl(byte[] toDecode)
        {
            return DecodeBytes(toDecode, urlEscapeChar, urlSpace);
        }

        public static string DecodeQuotedPrintable(string toDecode)
        {
            return DecodeQuotedPrintable(toDecode, Encoding.UTF8);
        }

        public static string DecodeQuotedPrintable(string toDecode, Encoding e)
        {
            return e.GetString(DecodeQuotedPrintable(Encoding.UTF8.GetBytes(toDecode)));
        }

        public static byte[] DecodeQuotedPrintable(byte[] toDecode)
        {
            return DecodeBytes(toDecode, qpEscapeChar, qpSpace);
        }

        public static bool IsSevenBitClean(string s)
        {
            return IsSevenBitClean(s, Encoding.UTF8);
        }

        public static bool IsSevenBitClean(string s, Encoding e)
        {
            return IsSevenBitClean(e.GetBytes(s));
        }

        public static bool IsSevenBitClean(byte[] input)
        {
            foreach (byte b in input)
            {
                if (b < 32 || b > 126)
                    return false;
            }
            return true;
        }

        // Space becomes the space byte; control bytes, bytes above 126 and the
        // forbidden ones become the escape byte and two hexadecimal digits.
        public static byte[] EncodeBytes(byte[] input, byte escapeChar, byte space, byte[] forbidden, bool uppercase)
        {
            // An escape takes three bytes, so the stream grows as needed.
            using (MemoryStream output = new MemoryStream(input.Length * 2))
            {
                foreach (byte b in input)
                {
                    if (b == 32)
                    {
                        output.WriteByte(space);
                    }
                    else if (b < 32 || b > 126 || ContainsByte(forbidden, b))
                    {
                        output.WriteByte(escapeChar);
                        output.Write(ByteToHexPair(b, uppercase ? ucHexChars : lcHexChars), 0, 2);
                    }
                    else
                    {
                        output.WriteByte(b);
                    }
                }
                return output.ToArray();
            }
        }

        public static bool ContainsByte(byte[] array, byte b)
        {
            foreach (byte candidate in array)
            {
                if (candidate == b)
                    return true;
            }
            return false;
        }

        public static byte[] DecodeBytes(byte[] input, byte escapeChar, byte space)
        {
            using (MemoryStream output = new MemoryStream(input.Length))
            {
                for (int i = 0; i < input.Length; ++i)
                {
                    byte b = input[i];
                    if (b == space)
                    {
                        output.WriteByte(32);
                    }
                    else if (b == escapeChar && i + 2 < input.Length)
                    {
                        output.WriteByte(HexPairToByte(input, i + 1));
                        i += 2;
                    }
                    else
                    {
                        output.WriteByte(b);
                    }
                }
                return output.ToArray();
            }
        }

        // 16 * first + second; a digit that is no hexadecimal digit gives '?'.
        public static byte HexPairToByte(byte[] b, int offset)
        {
            int high = DigitValue(b[offset]);
            int low = DigitValue(b[offset + 1]);
            if (high > 15 || low > 15)
                return 63;
            return (byte)(high * 16 + low);
        }

        private static int DigitValue(byte digit)
        {
            if (digit >= 48 && digit <= 57)
                return digit - 48;
            if (digit >= 97 && digit <= 102)
                return digit - 87;
            if (digit >= 65)
                return digit - 55;
            return digit;
        }

        public static byte[] ByteToHexPair(byte b, byte[] hexChars)
        {
            return new byte[] { hexChars[b >> 4], hexChars[b & 15] };
        }
    }
}
