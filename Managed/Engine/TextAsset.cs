// A text asset: the text or bytes of a file of the build (the game's
// configuration tables among them).
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public class TextAsset : Object
    {
        // The content as UTF-8 text, up to its first zero byte.
        public extern string text { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        // The whole content, zero bytes included.
        public extern byte[] bytes { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public override string ToString()
        {
            return text;
        }
    }
}
