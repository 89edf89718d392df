// The two guide windows of an activity notice: the whole notice, its period
// and a go button that takes the player to where the activity happens.
// A configured notice (window type 600) shows its picture and goes to a
// chapter kind; a notice the server defines (window type 601) lists its
// awards and goes to a game function by id.
using System;
using NuvraEngine;

// A configured notice's guide: the notice row's content,
// "title#content#caption#picture#jump#too low#level".
public class NoticeGuideRecord
{
    public string title = "";
    public string content = "";
    public string caption = "";
    public string tooLowText = "";
    public int pictureId;
    public int jumpKind;
    public int requiredLevel;

    // The row's content of a configured notice, or the text record of a
    // guide notice the server announced (its rewards).
    public static NoticeGuideRecord Of(Notice notice)
    {
        NoticeSample s = notice == null ? null : notice.GetSample();
        BulletinContent c = s == null ? null : s.content as BulletinContent;
        ActivityNotice announced = notice as ActivityNotice;
        if ((c == null || !c.complete) && announced != null && announced.textRecord != null) return Of(announced.textRecord);
        if (c == null || !c.complete) return null;
        return new NoticeGuideRecord
        {
            title = c.line1 ?? "",
            content = c.line2 ?? "",
            caption = c.line3 ?? "",
            pictureId = c.valueA,
            jumpKind = c.valueB,
            tooLowText = c.line4 ?? "",
            requiredLevel = GameUtil.ParseInt(c.line5),
        };
    }

    // A text record that read none of its seven fields is no guide.
    public static NoticeGuideRecord Of(NoticeTextRecord r)
    {
        if (r.text0 == null) return null;
        return new NoticeGuideRecord
        {
            title = r.text0,
            content = r.text1 ?? "",
            caption = r.text2 ?? "",
            pictureId = r.number3,
            jumpKind = r.number4,
            tooLowText = r.text5 ?? "",
            requiredLevel = GameUtil.ParseInt(r.text6),
        };
    }
}

public static class NoticeGuide
{
    public const string GoName = "go";
    public const string CloseName = "close";
    public const string DateFormat = "yyyy-MM-dd";
    public const string Separator = " ~ ";
    public const string ServerSeparator = " - ";

    // The chapter kind a configured notice's jump kind goes to; 0 for a
    // kind without one.
    public static int ChapterKindOf(int jumpKind)
    {
        switch (jumpKind)
        {
            case 1: return 1;
            case 2: return 502;
            case 3: return 65535;
            case 4: return 501;
            case 5: return 101;
            default: return 0;
        }
    }

    // The notice's period; a notice open throughout has none to show.
    public static string Period(Notice notice, string separator)
    {
        int[] t = notice == null ? null : notice.GetActivityTime();
        if (t == null || t.Length < 2 || (t[0] == 0 && t[1] == 0)) return "";
        return TimeKit.FormatDate(t[0], DateFormat) + separator + TimeKit.FormatDate(t[1], DateFormat);
    }

    public static bool TooLow(int requiredLevel)
    {
        Player p = PlayerManager.GetInstance().player;
        return p != null && p.level < requiredLevel;
    }

    public static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }
}

public class TextNoticeGuideWindow : WindowBase
{
    public const string PicturePrefix = "notice/guide_";
    public const string BackgroundBundle = "notice/guide_bg";

    public UITextureImage picture;
    public UITextLabel dateLabel;
    public UITextLabel titleLabel;
    public UITextLabel contentLabel;
    public ButtonBase goButton;
    public UITextureImage background;
    [NonSerialized] public Notice notice;
    [NonSerialized] public NoticeGuideRecord guideRecord;
    // The chapter kind the last go button went to (0: none).
    [NonSerialized] public int wentToKind;

    public override void OnBegin() { MaskWindow.Unlock(); }

    private static void Load(UITextureImage target, string bundle)
    {
        if (target == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(bundle, target);
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        Load(background, BackgroundBundle);
    }

    // A notice whose row holds no guide leaves the window empty, without
    // a go button.
    public void SetNotice(Notice shown)
    {
        notice = shown;
        guideRecord = NoticeGuideRecord.Of(shown);
        if (guideRecord == null)
        {
            EngineLog.LogWarning("notice guide: notice " + (shown == null ? 0 : shown.sid) + " holds no guide");
            if (goButton != null) goButton.gameObject.SetActive(false);
            return;
        }
        Load(picture, PicturePrefix + guideRecord.pictureId);
        NoticeGuide.SetText(titleLabel, guideRecord.title);
        NoticeGuide.SetText(contentLabel, guideRecord.content);
        NoticeGuide.SetText(dateLabel, NoticeGuide.Period(shown, NoticeGuide.Separator));
        if (goButton != null)
        {
            UITextLabel caption = goButton.GetComponentInChildren<UITextLabel>();
            NoticeGuide.SetText(caption, guideRecord.caption);
            goButton.gameObject.SetActive(guideRecord.jumpKind != 0);
        }
    }

    public override void ButtonClicked(string name)
    {
        if (name == NoticeGuide.GoName && guideRecord != null)
        {
            if (NoticeGuide.TooLow(guideRecord.requiredLevel))
            {
                MessageWindow.Show(guideRecord.tooLowText);
                return;
            }
            int kind = NoticeGuide.ChapterKindOf(guideRecord.jumpKind);
            if (kind == 0)
            {
                MaskWindow.Unlock();
                return;
            }
            wentToKind = kind;
            CloseWindow();
            FeatureJump.GoToChapter(kind, false);
            return;
        }
        if (name == NoticeGuide.CloseName)
        {
            CloseWindow();
            return;
        }
        MaskWindow.Unlock();
    }
}

public class TextSeverNoticeGuideWindow : WindowBase
{
    public const string GoTextKeyPrefix = "notice_go_";
    public const string OnePrizeTextKey = "notice_prize_caption_one";
    public UITextLabel titleLabel;
    public UITextLabel dateLabel;
    public UITextLabel contentLabel;
    public UIChildLayout awardGrid;
    public ButtonBase goButton;
    public GameObject awardItemPrefab;
    // The prizes' heading, shown only over prizes.
    public GameObject awardsCaption;
    [NonSerialized] public InfoServerNotice notice;

    public override void OnBegin() { MaskWindow.Unlock(); }

    // Only a notice the server defines by its record is bound.
    public void SetNotice(Notice shown)
    {
        InfoServerNotice server = shown as InfoServerNotice;
        if (server == null)
        {
            EngineLog.LogWarning("notice guide: notice " + (shown == null ? 0 : shown.sid) + " is no server notice");
            return;
        }
        notice = server;
        NoticeSample s = server.GetSample();
        NoticeGuide.SetText(titleLabel, s.name);
        NoticeGuide.SetText(contentLabel, s.text3);
        NoticeGuide.SetText(dateLabel, NoticeGuide.Period(server, NoticeGuide.ServerSeparator));
        if (goButton != null)
        {
            goButton.gameObject.SetActive(server.functionId != 0);
            // The go names where it leads when the game has words for it.
            string where = GoTextKeyPrefix + server.functionId;
            TextTableManager texts = TextTableManager.GetInstance();
            if (texts.HasText(where)) NoticeGuide.SetText(goButton.GetComponentInChildren<UITextLabel>(), texts.GetText(where));
        }
        BuildAwards();
    }

    // The awards are made once a window.
    private void BuildAwards()
    {
        PrizeSample[] awards = notice.awards;
        if (awardsCaption != null)
        {
            awardsCaption.SetActive(awards != null && awards.Length > 0);
            // A lone prize is no first among others: its heading says one prize.
            UITextLabel heading = awardsCaption.GetComponent<UITextLabel>();
            if (heading != null && awards != null && awards.Length == 1) heading.text = WindowManager.Text(OnePrizeTextKey);
        }
        if (awards == null || awards.Length == 0 || awardGrid == null || awardItemPrefab == null) return;
        if (awardGrid.transform.childCount > 0) return;
        for (int i = 0; i < awards.Length; i++)
        {
            GameObject made = UIToolkitUtil.AddChild(awardGrid.gameObject, awardItemPrefab);
            made.name = GameUtil.FormatNumber(i + 1);
            made.SetActive(true);
            PrizeIconButton icon = made.GetComponent<PrizeIconButton>();
            if (icon == null) continue;
            // Each prize is named on its plate.
            icon.namesPrize = true;
            icon.Init(awards[i], this);
            if (icon.specialMark != null) icon.specialMark.SetActive(i == 0 && awards.Length > 1);
        }
        awardGrid.RequestReposition(true);
    }

    public override void ButtonClicked(string name)
    {
        if (name == NoticeGuide.GoName && notice != null)
        {
            if (NoticeGuide.TooLow(notice.requiredLevel))
            {
                MessageWindow.Show(notice.tooLowText);
                return;
            }
            int id = notice.functionId;
            onClosedCallbacks.Add(delegate { FeatureJump.Jump(id); });
            CloseWindow();
            return;
        }
        if (name == NoticeGuide.CloseName)
        {
            CloseWindow();
            return;
        }
        MaskWindow.Unlock();
    }
}
