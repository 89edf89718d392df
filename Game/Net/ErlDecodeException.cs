// Raised when received term bytes are malformed: an unsupported tag inside a
// container, a count larger than the bytes left, nesting beyond the limit or
// a read past the end of the data. The frame that held them is dropped.
using System;

public class ErlDecodeException : Exception
{
    public ErlDecodeException(string message) : base(message) { }
}
