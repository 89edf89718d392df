// The engine's own exception: native engine calls raise it by class name when
// they fail, and engine classes throw it for misuse.
using System;
using System.Runtime.Serialization;

namespace NuvraEngine
{
    [Serializable]
    public class NuvraException : SystemException
    {
        private const int Result = unchecked((int)0x80004003);
        private const string DefaultMessage = "A Nuvra runtime error occurred!";

        // The runtime raises engine exceptions through this constructor.
        public NuvraException()
            : base(DefaultMessage)
        {
            HResult = Result;
        }

        public NuvraException(string message)
            : base(message)
        {
            HResult = Result;
        }

        public NuvraException(string message, Exception innerException)
            : base(message, innerException)
        {
            HResult = Result;
        }

        // Keeps the stored result code.
        protected NuvraException(SerializationInfo info, StreamingContext context)
            : base(info, context)
        {
        }
    }
}
