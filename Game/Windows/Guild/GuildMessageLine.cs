// A guild message on one line: who, when and what, as plain text (the parts
// come from other players). A message of fewer than three parts leaves the
// missing parts empty.
using System;
using NuvraEngine;

public class GuildMessageLine : MonoBehaviour
{
    public const string Prefix = "[Guild] ";
    public const string FirstJoin = "  \u00b7  ";
    public const string SecondJoin = "  \u00b7  ";

    public UITextLabel textLabel;
    [NonSerialized] public GuildMsg message;

    public void SetData(GuildMsg shown)
    {
        message = shown;
        string[] p = Parts(shown == null ? null : shown.text);
        GuildText.ShowPlain(textLabel, Prefix + p[0] + FirstJoin + p[1] + SecondJoin + p[2]);
    }

    // The first three parts of a message split on spaces; the third keeps
    // the rest of the text, spaces and all.
    public static string[] Parts(string text)
    {
        string[] parts = { "", "", "" };
        if (string.IsNullOrEmpty(text)) return parts;
        string[] split = text.Split(new[] { ' ' }, 3);
        for (int i = 0; i < split.Length; i++) parts[i] = split[i];
        return parts;
    }
}
