// Marks a script method that peers may call by name over the network. The
// script host registers every such name with the network manager when it
// reads the script's methods.
using System;

namespace NuvraEngine
{
    [AttributeUsage(AttributeTargets.Method, AllowMultiple = true)]
    public sealed class RPC : Attribute
    {
    }
}
