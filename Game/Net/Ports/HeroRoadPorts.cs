// Single commands outside the guild: the hero road list, starting a hero
// road with the active army, the honour command, the two-card command and
// the card book command.
using System;
using System.Collections.Generic;

public class HeroRoadListPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.HeroRoadListCommand));
    }

    // [{group id, {collected, progress}}, ...]; any other value leaves no
    // road. The list is read whole, a group named twice refused, before the
    // roads are replaced; a group without a road sample is logged and left
    // out. Also the reading step of the login snapshot's hero road element.
    public static void ReadList(ErlTerm value)
    {
        Dictionary<int, HeroRoad> read = new Dictionary<int, HeroRoad>();
        if (ReplyTerms.IsList(value))
        {
            foreach (ErlTerm t in ReplyTerms.Elements(value, "hero roads"))
            {
                ErlTerm[] pair = ReplyTerms.Tuple(t, 2, "hero road");
                int group = ReplyTerms.Int(pair[0], "hero road group");
                ErlTerm[] counts = ReplyTerms.Tuple(pair[1], 2, "hero road counts");
                int collected = ReplyTerms.Int(counts[0], "hero road count");
                int progress = ReplyTerms.Int(counts[1], "hero road progress");
                if (read.ContainsKey(group)) throw new ReplyFormatException("hero road group " + group + " is listed twice");
                IntPairSample sample = null;
                try { sample = IntPairSampleManager.GetInstance().GetSample(group); }
                catch (ConfigException) { }
                if (sample == null)
                {
                    EngineLog.LogError("hero road of group " + group + " has no road sample");
                    continue;
                }
                read[group] = new HeroRoad(sample, collected, progress);
            }
        }
        Dictionary<int, HeroRoad> roads = HeroRoadManager.GetInstance().roads;
        roads.Clear();
        foreach (KeyValuePair<int, HeroRoad> r in read) roads.Add(r.Key, r.Value);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ReadList(ReplyValue(message));
        if (callback != null) callback();
    }
}

public class IdValuePort : PortBase
{
    private Action<bool> callback;
    private Action refused;

    public void Access(int id, int value, Action<bool> callback) { Access(id, value, callback, null); }

    // refused runs after a refusal is shown, so a caller that covered the
    // screen for the fight can take its cover away.
    public void Access(int id, int value, Action<bool> callback, Action refused)
    {
        this.callback = callback;
        this.refused = refused;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.HeroRoadStartCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlString(id.ToString()));
        m.Put(ProtocolLiterals.ValueKey, new ErlInt(value));
        Send(m);
    }

    // Yes and no reach the caller; a full army opens the ways to grow; any
    // other answer is shown and the caller is not called back.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom atom = ReplyValue(message) as ErlAtom;
        string status = atom == null ? "" : atom.GetValueText();
        if (status == ProtocolLiterals.HeroRoadYesStatus) { if (callback != null) callback(true); }
        else if (status == ProtocolLiterals.HeroRoadNoStatus) { if (callback != null) callback(false); }
        else if (status == ProtocolLiterals.HeroRoadFullStatus)
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(ProtocolLiterals.HeroRoadFullTextId));
            WindowManager.get_Instance().OpenWindow<IncreaseWayWindow>();
        }
        else
        {
            callback = null;
            Action then = refused;
            refused = null;
            MessageWindow.Show(status);
            if (then != null) then();
        }
    }
}

// The honour rise: the server answers with what the rise cost, and the
// player's level and points follow it. A refusal shows the server's text
// and frees the screen, which the window locked for the rise.
public class HonorUpgradePort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.HonorCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action then = callback;
        callback = null;
        string status = ReplyStatus(message);
        if (status != ProtocolLiterals.SuccessStatus)
        {
            TextTableManager texts = TextTableManager.GetInstance();
            MessageWindow.Show(string.IsNullOrEmpty(status) ? texts.GetText(RefusedTextKey) : texts.GetTextOrSelf(status));
            MaskWindow.Unlock();
            return;
        }
        int cost = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.ValueKey), "honour rise cost");
        PlayerManager.GetInstance().player.RaiseHonourLevel(cost);
        if (then != null) then();
    }

    public const string RefusedTextKey = "honor_rise_refused";
}

public class TextPairCommandPort : PortBase
{
    private Action callback;

    public void Access(string a, string b, int c, int d, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.TextPairCommand);
        m.Put(ProtocolLiterals.TextPairKeyA, new ErlString(a));
        m.Put(ProtocolLiterals.TextPairKeyB, new ErlString(b));
        m.Put(ProtocolLiterals.MijingEventName, new ErlInt(c));
        m.Put(ProtocolLiterals.TextPairKeyD, new ErlInt(d));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (value != null && value.GetValueText() == ProtocolLiterals.SuccessStatus && callback != null) callback();
    }
}

// Puts a card into a support slot of the main card, or empties the slot
// (the empty placeholder for the card); the callback hears whether the
// server took it. The server's refusal is said in the game's words.
public class CardSlotPort : PortBase
{
    private Action<bool> callback;
    private string cardUid;

    // The slot travels one-based, as the caller passes it.
    public void Access(int slotNumber, string mainUid, string cardUid, Action<bool> callback)
    {
        this.callback = callback;
        this.cardUid = cardUid;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.CardBookCommand);
        m.Put(ProtocolLiterals.CardBookKeyA, new ErlString(mainUid));
        m.Put(ProtocolLiterals.CardBookKeyB, new ErlString(cardUid));
        m.Put(ProtocolLiterals.IdKey, new ErlInt(slotNumber));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        Action<bool> c = callback;
        callback = null;
        bool withCard = cardUid != ProtocolLiterals.PlaceholderId;
        TextTableManager texts = TextTableManager.GetInstance();
        if (value == null)
        {
            WindowManager.get_Instance().ShowMessageLine(texts.GetText(withCard ? ProtocolLiterals.CardBookLine3TextId : ProtocolLiterals.CardBookLine4TextId));
            if (c != null) c(false);
            MaskWindow.Unlock();
            return;
        }
        if (value.GetValueText() == ProtocolLiterals.SuccessStatus)
        {
            WindowManager.get_Instance().ShowMessageLine(texts.GetText(withCard ? ProtocolLiterals.CardBookLine1TextId : ProtocolLiterals.CardBookLine2TextId));
            if (c != null) c(true);
            return;
        }
        MessageWindow.Show(MessageWindow.StatusWords(value.GetValueText()));
        if (c != null) c(false);
    }
}
