// The composite formatting that the value types' and event classes' texts use:
// exactly String.Format, with the current culture's conventions.
namespace NuvraEngine
{
    internal sealed class StringFormatHelper
    {
        public static string Format(string format, params object[] args)
        {
            return string.Format(format, args);
        }

        // Kept for callers that reserve and release a formatting buffer; there is none.
        public static void Reserve()
        {
        }

        public static void Release()
        {
        }
    }
}
