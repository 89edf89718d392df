// Sends the managed console output (System.Console) to the engine's console
// print, piece by piece as it is written: nothing is buffered, and the text is
// printed as it stands, without file and line and without reaching log callbacks.
using System.IO;
using System.Runtime.CompilerServices;
using System.Text;

namespace NuvraEngine
{
    public class NuvraLogWriter : TextWriter
    {
        public NuvraLogWriter()
        {
        }

        // A null string prints nothing.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void WriteStringToNuvraLog(string s);

        // Makes a writer of this class the console output.
        public static void Init()
        {
            System.Console.SetOut(new NuvraLogWriter());
        }

        public override Encoding Encoding
        {
            get { return Encoding.UTF8; }
        }

        public override void Write(char value)
        {
            WriteStringToNuvraLog(value.ToString());
        }

        public override void Write(string s)
        {
            WriteStringToNuvraLog(s);
        }
    }
}
