// The literals shared by the text forms of buffers, terms and messages, as
// they appear in the game's log lines.
public static class TextForm
{
    public const string Open = "[";
    public const string Separator = ",";
    public const string Close = "]";
    public const string ObjectOpen = "{";
    public const string ObjectClose = "}";
    public const string KeySeparator = ":";
    public const string Nil = "[]";
    public const string NilSuffix = ":[]";
    public const string EmptyString = "\"\"";
    public const string NullValue = ":null";
    public const string SpecialPrefix = "<";
    public const string Marker = "bin";
    public const string EmptyMarker = "$empty";
    public const string ByteNullKey = "byte";
    public const string IntNullKeyPrefix = "int:";
}
