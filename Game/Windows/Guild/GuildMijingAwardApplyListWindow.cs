// The queue of one realm prize with its apply or withdraw control. A
// withdrawal, and a move from another queue, are asked first; the queues
// are changed here once the server agreed, so the award list below shows
// the new places without asking again.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class GuildMijingAwardApplyListWindow : WindowBase
{
    public const string OnOfferTextKey = "guild_realm_award_on_offer";
    public const string CloseName = "close";
    public const string ApplyName = "apply";
    public const string WithdrawQuestionTextKey = "guild_realm_award_withdraw_question";
    public const string SwitchQuestionTextKey = "guild_realm_award_switch_question";
    public const string ColorEnd = "[-]";
    public static readonly Vector3 QuestionPosition = new Vector3(-190f, 45f, 0f);
    // A label's alignment code for lines run from the left.
    public const int LeftAlignment = 1;

    public GameObject itemPrefab;
    public Transform applicantParent;
    public float rowSpacing = 56f;
    public UITextLabel countLabel;
    public UITextLabel prizeNameLabel;
    public UITextLabel statusLabel;
    public UITextLabel actionLabel;
    public GoodsIconButton prizeIcon;
    [NonSerialized] public Action closeCallback;
    [NonSerialized] public PrizeSample prize;
    [NonSerialized] public PrizeSample myPrize;
    [NonSerialized] public GuildMijingAwardListWindow owner;
    [NonSerialized] public List<GuildMijingAwardData> awards = new List<GuildMijingAwardData>();
    [NonSerialized] public GuildMijingAwardData award;
    [NonSerialized] public int myPosition;
    [NonSerialized] public int applicantCount;
    [NonSerialized] public int positionHere;
    [NonSerialized] public List<GuildMijingApplicantItem> rows = new List<GuildMijingApplicantItem>();

    public void Init(PrizeSample p, GuildMijingAwardListWindow o, GuildMijingAwardData a, int count, int here,
                     List<GuildMijingAwardData> all, int mine, PrizeSample minePrize, Action callback)
    {
        prize = p;
        owner = o;
        award = a;
        applicantCount = count;
        positionHere = here;
        awards = all ?? new List<GuildMijingAwardData>();
        myPosition = mine;
        myPrize = minePrize;
        closeCallback = callback;
        GuildMijingAwardItem.ShowPrize(prizeIcon, prize);
        if (actionLabel != null) actionLabel.text = GuildMijingAwardItem.ActionText(positionHere);
        if (statusLabel != null) statusLabel.text = GuildMijingAwardItem.StatusText(positionHere, applicantCount);
        if (award != null) ShowApplicants(award.entries);
        if (prizeNameLabel != null) prizeNameLabel.text = prize.GetName();
        // How many of the prize the realm gives out, said as such.
        if (countLabel != null) countLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(OnOfferTextKey, award == null ? 0 : award.value2);
    }

    private void ShowApplicants(List<GuildMijingApplicant> list)
    {
        if (itemPrefab == null || applicantParent == null) return;
        for (int i = 0; i < list.Count; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(applicantParent.gameObject, itemPrefab);
            made.name = GameUtil.FormatNumber(i + 1);
            made.SetActive(true);
            made.transform.localPosition = new Vector3(0, -i * rowSpacing, 0);
            GuildMijingApplicantItem item = made.GetComponent<GuildMijingApplicantItem>();
            if (item == null) continue;
            item.SetRow(list[i], i + 1);
            rows.Add(item);
        }
    }

    private static string Coloured(PrizeSample p)
    {
        return QualityManager.GetQualityColorTag(p.GetQuality()) + p.GetName() + ColorEnd;
    }

    // The question before sending: a withdrawal names the place left, a
    // move from another queue names both prizes; a first application asks
    // nothing.
    public string Question()
    {
        if (positionHere != 0) return WindowManager.Text(WithdrawQuestionTextKey).Replace("%1", positionHere.ToString());
        if (myPosition != 0 && myPrize != null)
            return WindowManager.Text(SwitchQuestionTextKey).Replace("%1", Coloured(myPrize))
                .Replace("%2", myPosition.ToString()).Replace("%3", Coloured(prize));
        return "";
    }

    public void Apply()
    {
        string text = Question();
        if (text == "")
        {
            SendApply();
            return;
        }
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            // The question's lines run from the left, at the box's left.
            UITextLabel label = w.messageLabel;
            if (label != null)
            {
                label.pivot = UIWidget.Pivot.Left;
                label.alignment = LeftAlignment;
            }
            w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey), text, OnConfirmResult);
            if (label != null) label.transform.localPosition = QuestionPosition;
        });
    }

    public void OnConfirmResult(MessageHandle answer)
    {
        if (answer == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (answer.resultCode == 0) return;
        SendApply();
    }

    public void SendApply()
    {
        MaskWindow.Lock();
        PortRegistry.get_Instance().GetPort<GuildMijingAllotPort>().Access(prize.lead,
            positionHere != 0 ? ProtocolLiterals.RealmWithdrawFlag : ProtocolLiterals.RealmApplyFlag, OnApplyDone);
    }

    // A withdrawal leaves this queue; an application leaves every queue
    // and joins the end of this one, made when the prize had none.
    public static GuildMijingAwardData ChangeQueues(List<GuildMijingAwardData> awards, GuildMijingAwardData award, int lead,
                                                   bool withdraw, GuildMijingApplicant me)
    {
        if (withdraw)
        {
            if (award != null)
            {
                int i = award.entries.FindIndex(e => e.text1 == me.text1);
                if (i >= 0) award.entries.RemoveAt(i);
            }
            return award;
        }
        foreach (GuildMijingAwardData a in awards)
        {
            int i = a.entries.FindIndex(e => e.text1 == me.text1);
            if (i >= 0) a.entries.RemoveAt(i);
        }
        if (award == null)
        {
            award = new GuildMijingAwardData { value1 = lead };
            awards.Add(award);
        }
        award.entries.Add(me);
        return award;
    }

    public void OnApplyDone()
    {
        MaskWindow.Unlock();
        if (isDestroyed) return;
        Player player = PlayerManager.GetInstance().player;
        GuildMijingApplicant me = new GuildMijingApplicant
        {
            text1 = player.uid, text2 = player.name, value1 = player.level, value2 = player.vipLevel,
            value3 = (int)GameUtil.GetServerTimeSeconds(),
        };
        award = ChangeQueues(awards, award, prize.lead, positionHere != 0, me);
        if (owner != null && !owner.isDestroyed) owner.Refresh();
        CloseWindow();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name == ApplyName) Apply();
        else if (name == CloseName)
        {
            CloseWindow();
            if (closeCallback != null) closeCallback();
        }
        else MaskWindow.Unlock();
    }
}
