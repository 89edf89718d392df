// A reply whose layout does not match what its reader expects: a missing
// key, a value of another kind, a tuple that is too short. The reader throws
// it before it writes anything, so the frame is dropped whole.
using System;

public class ReplyFormatException : Exception
{
    public ReplyFormatException(string message) : base(message) { }
}
