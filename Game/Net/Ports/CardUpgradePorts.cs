// Card and equipment upgrades: strengthening with material cards, equipment
// strengthening, a card's equipment, and the three steps of a surmount.
using System;

public static class UpgradeReplies
{
    // The status atom's text; a missing or non-atom value is no status.
    public static string Status(ErlKVMessage message)
    {
        ErlAtom a = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey) as ErlAtom;
        return a == null ? null : a.value;
    }

    public static string Result(ErlKVMessage message)
    {
        ErlTerm t = ReplyTerms.Optional(message, ProtocolLiterals.UpgradeResultKey);
        return t == null ? null : t.GetValueText();
    }

    public static void Show(string textId)
    {
        WindowManager.get_Instance().ShowMessage(TextTableManager.GetInstance().GetText(textId), null);
    }

    // The change of the card's totals that the action makes.
    public static CardAttr Change(Card card, Action action)
    {
        CardAttr before = CardManager.GetInstance().GetTotalAttr(card);
        action();
        CardAttr after = CardManager.GetInstance().GetTotalAttr(card);
        return new CardAttr
        {
            attack = after.GetAttack() - before.GetAttack(), hp = after.GetHp() - before.GetHp(),
            defense = after.GetDefense() - before.GetDefense(), magic = after.GetMagic() - before.GetMagic(),
            agile = after.GetAgile() - before.GetAgile(),
        };
    }

    public static ErlKVMessage Materials(string command, string mainKey, string main, string materials)
    {
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(mainKey, new ErlString(main ?? ""));
        m.Put(ProtocolLiterals.MaterialsKey, new ErlString(materials ?? ""));
        return m;
    }

    // The first of the failure statuses that matches shows its message; none
    // matching shows the general one.
    public static void ShowFailure(string status, string[,] table, string generalTextId)
    {
        for (int i = 0; i < table.GetLength(0); i++)
            if (status == table[i, 0])
            {
                Show(table[i, 1]);
                return;
            }
        Show(generalTextId);
    }

    // The success status runs the callback; any other answer shows its
    // failure's text on the message line (the general one for a status it
    // does not know) and runs `failed`. Both
    // are dropped either way.
    public static void Answer(ErlKVMessage message, ref Action callback, ref Action failed)
    {
        Action call = callback;
        Action refused = failed;
        callback = null;
        failed = null;
        string status = Status(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (call != null) call();
            return;
        }
        string textId = ProtocolLiterals.IntensifyFailTextId;
        for (int i = 0; i < StrengthenFailures.GetLength(0); i++)
            if (status == StrengthenFailures[i, 0]) textId = StrengthenFailures[i, 1];
        WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(textId));
        if (refused != null) refused();
    }

    public static readonly string[,] StrengthenFailures =
    {
        { ProtocolLiterals.IntensifyFail1, ProtocolLiterals.IntensifyFail1TextId },
        { ProtocolLiterals.IntensifyFail2, ProtocolLiterals.IntensifyFail2TextId },
        { ProtocolLiterals.IntensifyFail3, ProtocolLiterals.IntensifyFail3TextId },
        { ProtocolLiterals.IntensifyFail4, ProtocolLiterals.IntensifyFail4TextId },
        { ProtocolLiterals.IntensifyFail5, ProtocolLiterals.IntensifyFail5TextId },
    };
}

public class IntensifyCardPort : PortBase
{
    private Action<string> callback;
    private Action failed;

    public void Access(string main, string materials, Action<string> callback) { Access(main, materials, callback, null); }

    // A refusal shows the server's text and runs `failed`, so the caller
    // can give back what it held for the request.
    public void Access(string main, string materials, Action<string> callback, Action failed)
    {
        this.callback = callback;
        this.failed = failed;
        Send(UpgradeReplies.Materials(ProtocolLiterals.IntensifyCardCommand, ProtocolLiterals.MainCardKey, main, materials));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string result = UpgradeReplies.Result(message);
        // A success keeps the callback for the next reply; a refusal drops
        // it after showing the server's text.
        if (result != null)
        {
            if (callback != null) callback(result);
            return;
        }
        Action refused = failed;
        callback = null;
        failed = null;
        // The refusal in the player's words: a strengthening failure by its
        // own text, any other status as the box says statuses.
        ErlTerm term = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
        string status = term == null ? "" : term.GetValueText();
        string shown = status;
        for (int i = 0; i < UpgradeReplies.StrengthenFailures.GetLength(0); i++)
            if (status == UpgradeReplies.StrengthenFailures[i, 0]) shown = TextTableManager.GetInstance().GetText(UpgradeReplies.StrengthenFailures[i, 1]);
        MessageWindow.Show(shown);
        if (refused != null) refused();
    }
}

// Feeding a card with material cards: the success status calls back; a
// refusal shows the text of its status and runs `failed`.
public class CardFeedPort : PortBase
{
    private Action callback;
    private Action failed;

    public void Access(string main, string materials, Action callback, Action failed)
    {
        this.callback = callback;
        this.failed = failed;
        Send(UpgradeReplies.Materials(ProtocolLiterals.CardFeedCommand, ProtocolLiterals.MainCardKey, main, materials));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        UpgradeReplies.Answer(message, ref callback, ref failed);
    }
}

// A source card's experience handed to a target card, with the two
// options: the equipment exchanged and the surmount count added.
public class CardInheritPort : PortBase
{
    private Action callback;
    private Action failed;

    public void Access(string target, string source, bool exchangeEquipment, bool addSurmount, Action callback, Action failed)
    {
        this.callback = callback;
        this.failed = failed;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.CardInheritCommand);
        m.Put(ProtocolLiterals.MainCardKey, new ErlString(target ?? ""));
        m.Put(ProtocolLiterals.InheritSourceKey, new ErlString(source ?? ""));
        m.Put(ProtocolLiterals.InheritEquipKey, new ErlInt(exchangeEquipment ? 1 : 0));
        m.Put(ProtocolLiterals.InheritSurmountKey, new ErlInt(addSurmount ? 1 : 0));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        UpgradeReplies.Answer(message, ref callback, ref failed);
    }
}

// Success hands the result text on; a failure changes nothing.
public class IntensifyPlainPort : PortBase
{
    protected Action<string> callback;

    public void Access(string text, string materials, Action<string> callback)
    {
        this.callback = callback;
        Send(UpgradeReplies.Materials(ProtocolLiterals.IntensifyPlainCommand, ProtocolLiterals.SummonKey, text, materials));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (UpgradeReplies.Status(message) == ProtocolLiterals.SuccessStatus && callback != null)
            callback(UpgradeReplies.Result(message));
    }
}

public class IntensifyGuidedPort : PortBase
{
    public const int FailedStep = 12009000;
    public const int RepairedStep = 13001000;

    private Action<string> callback;

    public void Access(string main, string materials, Action<string> callback)
    {
        this.callback = callback;
        Send(UpgradeReplies.Materials(ProtocolLiterals.IntensifyGuidedCommand, ProtocolLiterals.MainCardKey, main, materials));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = UpgradeReplies.Status(message);
        GuideManager guide = GuideManager.GetInstance();
        if (status == ProtocolLiterals.SuccessStatus)
        {
            guide.NextGuideStep();
            string result = UpgradeReplies.Result(message);
            Action<string> call = callback;
            callback = null;
            if (call != null) call(result);
        }
        else if (guide.IsCurrentStep(FailedStep))
        {
            guide.SetStep(RepairedStep);
            WindowManager.get_Instance().OpenWindow<MainMenuWindow>();
        }
        else UpgradeReplies.ShowFailure(status, UpgradeReplies.StrengthenFailures, ProtocolLiterals.IntensifyFailTextId);
    }
}

public class IntensifyExtraPort : IntensifyPlainPort
{
    public void Access(string main, string materials, string extra, Action<string> callback)
    {
        this.callback = callback;
        ErlKVMessage m = UpgradeReplies.Materials(ProtocolLiterals.IntensifyExtraCommand, ProtocolLiterals.MainCardKey, main, materials);
        if (!string.IsNullOrEmpty(extra)) m.Put(ProtocolLiterals.ExtraMaterialKey, new ErlString(extra));
        Send(m);
    }
}

public class IntensifyCountPort : PortBase
{
    private Action<string> callback;

    public void Access(string main, string materials, int first, int second, int third, Action<string> callback)
    {
        this.callback = callback;
        ErlKVMessage m = UpgradeReplies.Materials(ProtocolLiterals.IntensifyCountCommand, ProtocolLiterals.MainCardKey, main, materials);
        m.Put(ProtocolLiterals.IndexKey, new ErlInt(first));
        m.Put(ProtocolLiterals.IntensifyThirdKey, new ErlInt(third));
        m.Put(ProtocolLiterals.IntensifySecondKey, new ErlInt(second));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = UpgradeReplies.Status(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback(null);
            return;
        }
        MessageWindow.Show(status ?? "");
        callback = null;
    }
}

public class EquipIntensifyPort : PortBase
{
    public const int FailedStep = 124008000;
    public const int RepairedStep = 124010000;

    private static readonly string[,] Failures =
    {
        { ProtocolLiterals.EquipFail1, ProtocolLiterals.EquipFail2TextId },
        { ProtocolLiterals.EquipFail2, ProtocolLiterals.EquipFail3TextId },
        { ProtocolLiterals.EquipFail3, ProtocolLiterals.EquipFail4TextId },
        { ProtocolLiterals.EquipFail4, ProtocolLiterals.EquipFail5TextId },
    };

    private Action<string> callback;

    public void Access(string equip, string materials, Action<string> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.EquipIntensifyCommand);
        m.Put(ProtocolLiterals.UpgradeResultKey, new ErlString(equip ?? ""));
        m.Put(ProtocolLiterals.SurmountOtherKey, new ErlString(materials ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = UpgradeReplies.Status(message);
        GuideManager guide = GuideManager.GetInstance();
        if (status == ProtocolLiterals.SuccessStatus)
        {
            guide.NextGuideStep();
            guide.HideGuideObjects();
            string result = UpgradeReplies.Result(message);
            Action<string> call = callback;
            callback = null;
            if (call != null) call(result);
        }
        else if (guide.IsCurrentStep(FailedStep))
        {
            guide.SetStep(RepairedStep);
            guide.ShowGuide();
        }
        else if (string.IsNullOrEmpty(status)) UpgradeReplies.Show(ProtocolLiterals.EquipFail1TextId);
        else UpgradeReplies.ShowFailure(status, Failures, ProtocolLiterals.EquipFail5TextId);
    }
}

public class CardEquipSetPort : PortBase
{
    private Action<CardAttr, int> callback;

    public void Access(string cardUid, Action<CardAttr, int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.CardEquipSetCommand);
        m.Put(ProtocolLiterals.CardEquipKey, new ErlString(cardUid ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] v = ReplyTerms.Tuple(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), 1, "card equipment");
        ErlTerm[] pair = ReplyTerms.Tuple(v[0], 2, "card equipment");
        string uid = ReplyTerms.Text(pair[0], "card uid");
        ErlTerm[] list = ReplyTerms.Elements(pair[1], "equipment uids");
        string[] uids = new string[list.Length];
        for (int i = 0; i < list.Length; i++) uids[i] = ReplyTerms.Text(list[i], "equipment uid");
        Card card = StorageManager.GetInstance().GetCard(uid);
        if (card == null) throw new ReplyFormatException("equipment of a card not in storage: " + uid);
        CardAttr change = UpgradeReplies.Change(card, delegate { card.SetEquips(uids); });
        if (callback != null) callback(change, 1);
    }
}

public class CardEquipChangePort : PortBase
{
    public const int PutOn = 2;
    public const int TakenOff = 3;

    private Action<CardAttr, int> callback;

    public void Access(string card, int a, string slot, int b, Action<CardAttr, int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.CardEquipChangeCommand);
        m.Put(ProtocolLiterals.SurmountKey, new ErlString(card ?? ""));
        m.Put(ProtocolLiterals.EquipChangeKey, new ErlInt(a));
        m.Put(ProtocolLiterals.EquipSlotKey, new ErlString(slot ?? ""));
        m.Put(ProtocolLiterals.EquipValueKey, new ErlInt(b));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = UpgradeReplies.Status(message);
        if (status != ProtocolLiterals.SuccessStatus)
        {
            ErlTerm value = ReplyTerms.Optional(message, ProtocolLiterals.CommonReplyKey);
            MessageWindow.Show(value == null ? "" : value.GetValueText());
            callback = null;
            return;
        }
        ErlTerm[] v = ReplyTerms.Tuple(ReplyTerms.Need(message, ProtocolLiterals.EquipResultKey), 3, "equipment change");
        string uid = ReplyTerms.Text(v[0], "card uid");
        string a = ReplyTerms.Text(v[1], "equipment");
        string b = ReplyTerms.Text(v[2], "equipment");
        Card card = StorageManager.GetInstance().GetCard(uid);
        if (card == null) throw new ReplyFormatException("equipment change of a card not in storage: " + uid);
        CardAttr change = UpgradeReplies.Change(card, delegate { card.ChangeEquip(a, b); });
        if (callback != null) callback(change, a != ConfigMarkers.None ? PutOn : TakenOff);
    }
}

public class EquipCheckPort : PortBase
{
    private static Action<MessageWindow> limitBox;

    private Action<int> callback;

    public void Access(string slot, Action<int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.EquipCheckCommand);
        m.Put(ProtocolLiterals.EquipSlotKey, new ErlString(slot ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = UpgradeReplies.Status(message);
        if (status == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback(1);
        }
        else if (status == ProtocolLiterals.TrainingLimitStatus)
        {
            if (limitBox == null)
                limitBox = delegate(MessageWindow w)
                {
                    TextTableManager t = TextTableManager.GetInstance();
                    w.Init(1, t.GetText(ProtocolLiterals.CommonCaptionTextId), null, t.GetText(ProtocolLiterals.EquipCheckTextId), null);
                };
            WindowManager.get_Instance().OpenPopupWithCallback(limitBox);
        }
        else if (callback != null) callback(0);
    }
}

public class CardSurmountPort : PortBase
{
    public const int NoticeKind = 8;

    public string surmountCardUid;
    public Card surmountOther;
    public int surmountMode;
    private Action callback;
    private Action<bool> boolCallback;

    public void AccessFirst(Card card, Action callback) { SendSurmount(ProtocolLiterals.SurmountFirstCommand, 1, card, callback); }

    public void AccessSecond(Card card, Action callback) { SendSurmount(ProtocolLiterals.SurmountSecondCommand, 2, card, callback); }

    private void SendSurmount(string command, int mode, Card card, Action callback)
    {
        surmountMode = mode;
        surmountCardUid = card.uid;
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.SurmountKey, new ErlString(card.uid ?? ""));
        Send(m);
    }

    public void AccessThird(Card card, Card other, int index, Action<bool> callback)
    {
        surmountMode = 3;
        surmountCardUid = card.uid;
        surmountOther = other;
        boolCallback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.SurmountThirdCommand);
        m.Put(ProtocolLiterals.UpgradeResultKey, new ErlString(card.uid ?? ""));
        m.Put(ProtocolLiterals.SurmountOtherKey, new ErlString(other == null ? ConfigMarkers.None : other.uid));
        m.Put(ProtocolLiterals.IndexKey, new ErlInt(index));
        Send(m);
    }

    // The strengthening window's surmount: by a spare card or, with
    // material kind 2, by the rule's props (no card, the none marker).
    public const int PanelMode = 4;
    private Action panelCallback;
    private Action panelFailed;
    // The card's five training values before and after the panel's last
    // surmount, as its reply names them; null when it names none.
    [NonSerialized] public int[] trainingBefore;
    [NonSerialized] public int[] trainingAfter;

    public void Access(Card target, Card material, int materialKind, Action callback, Action failed)
    {
        surmountMode = PanelMode;
        surmountCardUid = target == null ? null : target.uid;
        surmountOther = material;
        panelCallback = callback;
        panelFailed = failed;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.CardSurmountCommand);
        m.Put(ProtocolLiterals.SurmountKey, new ErlString(surmountCardUid ?? ""));
        m.Put(ProtocolLiterals.SurmountOtherKey, new ErlString(material == null ? ConfigMarkers.None : material.uid));
        m.Put(ProtocolLiterals.SurmountMaterialKindKey, new ErlInt(materialKind));
        Send(m);
    }

    // {{before five}, {after five}}; anything else names nothing, and the
    // result then shows no training.
    public void ReadTraining(ErlTerm term)
    {
        trainingBefore = null;
        trainingAfter = null;
        if (term == null) return;
        try
        {
            ErlTerm[] both = ReplyTerms.Tuple(term, 2, "surmount training");
            int[] before = ReplyTerms.Ints(both[0], "training before");
            int[] after = ReplyTerms.Ints(both[1], "training after");
            if (before.Length != Card.AttrRows || after.Length != Card.AttrRows)
                throw new ReplyFormatException("surmount training has " + before.Length + " and " + after.Length + " values, needs " + Card.AttrRows);
            trainingBefore = before;
            trainingAfter = after;
        }
        catch (ReplyFormatException e)
        {
            Log.Warn("surmount: " + e.Message);
        }
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (surmountMode == PanelMode)
        {
            surmountMode = 0;
            ReadTraining(ReplyTerms.Optional(message, ProtocolLiterals.SurmountTrainingKey));
            UpgradeReplies.Answer(message, ref panelCallback, ref panelFailed);
            return;
        }
        IntensifyManager intensify = IntensifyManager.GetInstance();
        intensify.selectedCard = null;
        intensify.selectedCount = 0;
        string status = UpgradeReplies.Status(message);
        if (status == ProtocolLiterals.SurmountRedirectStatus)
        {
            OpenShortageBox();
            return;
        }
        Card card = StorageManager.GetInstance().GetCard(surmountCardUid);
        GuideManager guide = GuideManager.GetInstance();
        if (surmountMode == 1)
        {
            if (status == ProtocolLiterals.SuccessStatus) guide.NextGuideStep();
            else if (status == ProtocolLiterals.SurmountSecondStatus)
            {
                // The second success word raises the card's advance level.
                if (card != null) card.AddBreakthrough(1);
            }
            else
            {
                UpgradeReplies.Show(ProtocolLiterals.SurmountATextId);
                WindowManager.get_Instance().OpenWindow<MainCardSurmountWindow>();
                return;
            }
            if (callback != null) callback();
        }
        else if (surmountMode == 2)
        {
            if (status == ProtocolLiterals.SuccessStatus)
            {
                if (callback != null) callback();
                return;
            }
            UpgradeReplies.Show(ProtocolLiterals.SurmountBTextId);
            WindowManager.get_Instance().OpenWindow<LuckyDrawListWindow>();
        }
        else if (surmountMode == 3)
        {
            if (status == ProtocolLiterals.SuccessStatus)
            {
                guide.NextGuideStep();
                if (boolCallback != null) boolCallback(true);
            }
            else if (status == ProtocolLiterals.SurmountSecondStatus)
            {
                if (boolCallback != null) boolCallback(false);
                surmountOther = null;
            }
            else
            {
                UpgradeReplies.Show(ProtocolLiterals.SurmountATextId);
                intensify.Reset();
                intensify.OpenIntensifyWindow(3, null);
            }
        }
    }

    private static void OpenShortageBox()
    {
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            InitShortageBox(w, delegate(MessageHandle answer) { if (answer.resultCode == 1) OpenMoneyNotice(); });
        });
    }

    // The money-short box of an advance or a surmount: its confirmation
    // leads to the notice that sells money.
    public static void InitShortageBox(MessageWindow w, Action<MessageHandle> answer)
    {
        TextTableManager t = TextTableManager.GetInstance();
        w.Init(2, t.GetText(ProtocolLiterals.CommonCaptionTextId), t.GetText(ProtocolLiterals.ShortageTextId),
            t.GetText(ProtocolLiterals.ShortageAskTextId), answer);
    }

    // The notice window on the first notice of the money kind, its first
    // notice when there is none.
    public static void OpenMoneyNotice()
    {
        Notice notice = NoticeManager.GetInstance().FindNoticeByType(NoticeKind);
        WindowManager.get_Instance().OpenWindowWithCallback<NoticeWindow>(new NoticeTargetCallback(notice).Apply);
    }
}

// The skill choice: the first card keeps the chosen skills of the two, the
// second is used up. The reply names the card to show; a refusal shows its
// text and runs the failure step.
public class SkillChoosePort : PortBase
{
    public const string PairSeparator = ":";
    public const string ListSeparator = ",";

    private Action<string> callback;
    private Action failed;

    public void Access(string first, string second, string choice, Action<string> callback, Action failed)
    {
        this.callback = callback;
        this.failed = failed;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.SkillChooseCommand);
        m.Put(ProtocolLiterals.MainCardKey, new ErlString(first ?? ""));
        m.Put(ProtocolLiterals.SkillChooseOtherKey, new ErlString(second ?? ""));
        m.Put(ProtocolLiterals.SkillChooseListKey, new ErlString(choice ?? ""));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action<string> done = callback;
        Action fail = failed;
        callback = null;
        failed = null;
        string status = UpgradeReplies.Status(message);
        ErlTerm card = ReplyTerms.Optional(message, ProtocolLiterals.SkillChooseCardKey);
        if (status == ProtocolLiterals.SuccessStatus && card != null && !string.IsNullOrEmpty(card.GetValueText()))
        {
            if (done != null) done(card.GetValueText());
            return;
        }
        UpgradeReplies.Show(status == null || status == ProtocolLiterals.SuccessStatus ? ProtocolLiterals.SkillChooseRefusedStatus : status);
        if (fail != null) fail();
    }
}

// Learns one skill of another card into a card's slot. The reply callback
// gets null when the skill was learned, else the refusal's text.
public class SkillLearnPort : PortBase
{
    private Action<string> callback;

    public void Access(string target, string source, int kind, int skill, int slotSkill, Action<string> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.SkillLearnCommand);
        m.Put(ProtocolLiterals.SkillLearnTargetKey, new ErlString(target ?? ""));
        m.Put(ProtocolLiterals.SkillLearnSourceKey, new ErlString(source ?? ""));
        m.Put(ProtocolLiterals.SkillLearnKindKey, new ErlInt(kind));
        m.Put(ProtocolLiterals.SkillLearnSkillKey, new ErlInt(skill));
        m.Put(ProtocolLiterals.SkillLearnSlotKey, new ErlInt(slotSkill));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action<string> done = callback;
        callback = null;
        string status = UpgradeReplies.Status(message);
        ErlTerm card = ReplyTerms.Optional(message, ProtocolLiterals.SkillLearnCardKey);
        bool learned = status == ProtocolLiterals.SuccessStatus && card != null && !string.IsNullOrEmpty(card.GetValueText());
        string refusal = learned ? null : TextTableManager.GetInstance().GetText(
            status == null || status == ProtocolLiterals.SuccessStatus ? ProtocolLiterals.SkillLearnRefusedStatus : status);
        if (done != null) done(refusal);
    }
}
