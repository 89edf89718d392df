// The role as the game server keeps it: its record file in the server's run
// folder ("roles/<uid>.terms", written whole before the server answers the
// request that changed it), read afresh for each look, and the facts a
// window may show of it, each by its name.
using System;
using System.Collections.Generic;
using System.IO;

public sealed class RoleRecord
{
    public const string Money = "money";
    public const string Gems = "gems";
    public const string Level = "level";
    public const string Friends = "friends";
    public const string UnreadMails = "unread mails";
    public const string StaminaLimit = "stamina limit";
    public const string VipLevel = "VIP level";
    public const string CardsHeld = "cards held";
    public const string CardPlaces = "card places";
    public const string HonourPoints = "honour points";

    private readonly object record;

    private RoleRecord(object record) { this.record = record; }

    // The record of the role in the run folder; null, with why, when there
    // is none to read.
    public static RoleRecord Load(string runFolder, string uid, out string why)
    {
        why = null;
        if (string.IsNullOrEmpty(runFolder) || string.IsNullOrEmpty(uid))
        {
            why = "no run folder or role named";
            return null;
        }
        string file = Path.Combine(Path.Combine(runFolder, "roles"), uid + ".terms");
        if (!File.Exists(file))
        {
            why = "no record at " + file;
            return null;
        }
        return FromText(File.ReadAllText(file), out why);
    }

    // A record from the text of its file: {role_record, Version, #{...}}.
    public static RoleRecord FromText(string text, out string why)
    {
        why = null;
        object[] term;
        try { term = TermText.Read(text) as object[]; }
        catch (FormatException e)
        {
            why = e.Message;
            return null;
        }
        if (term == null || term.Length != 3 || !new TermText.Atom("role_record").Equals(term[0]) || !(term[2] is Dictionary<object, object>))
        {
            why = "not a role record";
            return null;
        }
        return new RoleRecord(term[2]);
    }

    // The fact's value; false for a fact the record cannot give.
    public bool TryGet(string fact, out long value)
    {
        value = 0;
        switch (fact)
        {
            case Money: return Number(TermText.Field(record, "money"), out value);
            case Gems: return Number(TermText.Field(record, "gems"), out value);
            case Level:
                long exp;
                if (!Number(TermText.Field(record, "exp"), out exp)) return false;
                // The server's level is the player curve's level of the
                // experience, from the table the client reads too.
                value = LevelExpSampleManager.GetInstance().GetLevelForExp(Player.PlayerCurve, exp);
                return true;
            case StaminaLimit: return Number(TermText.Field(record, "stamina_max"), out value);
            case VipLevel:
                long vipExp;
                if (!Number(TermText.Field(record, "vip_exp"), out vipExp)) return false;
                value = LevelExpSampleManager.GetInstance().GetLevelForExp(Player.VipCurve, vipExp);
                return true;
            case CardsHeld:
                List<object> cards = TermText.Field(record, "cards") as List<object>;
                value = cards == null ? 0 : cards.Count;
                return cards != null;
            case CardPlaces: return Number(TermText.Field(record, "card_places"), out value);
            // Only a role whose honour moved keeps its points; before, the
            // server's rules give them, which the record does not say.
            case HonourPoints: return Number(TermText.Field(record, "honor_points"), out value);
            case Friends:
                List<object> friends = TermText.Field(record, "friends") as List<object>;
                value = friends == null ? 0 : friends.Count;
                return true;
            case UnreadMails:
                List<object> mails = TermText.Field(record, "mails") as List<object>;
                if (mails != null)
                    foreach (object mail in mails)
                    {
                        long state;
                        if (!Number(TermText.Field(mail, "state"), out state)) state = 0;
                        if (state == 0) value++;
                    }
                return true;
        }
        return false;
    }

    private static bool Number(object term, out long value)
    {
        value = term is long ? (long)term : 0;
        return term is long;
    }
}
