// A data error in a configuration table: a bad row, a missing id, a table
// built other than through its getter. No table catches it; it reaches the
// caller of the getter or lookup that met it.
using System;

public class ConfigException : Exception
{
    public ConfigException(string message) : base(message) { }
}
