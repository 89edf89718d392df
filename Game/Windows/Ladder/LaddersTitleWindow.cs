// The celebration when the player's title rises: the new title with its
// icon and lines, and the next one unless this is the last; its close runs
// the opener's callback once.
using System;
using NuvraEngine;

public class LaddersTitleWindow : WindowBase
{
    public const string CloseName = "close";

    public GameObject nextTitleGroup;
    public GameObject lineTemplate;
    public GameObject titleLines;
    public GameObject nextTitleLines;
    public UITextLabel titleLabel;
    public UIAtlasSprite titleIcon;
    public UITextLabel nextTitleLabel;
    public UIAtlasSprite nextTitleIcon;
    public GameObject effectObject;
    [NonSerialized] public Action closeCallback;

    public static string TitleIconName(LadderTitleRow title) { return title == null ? "" : LadderRules.TitleIconName(title.index); }

    public override void OnInit()
    {
        if (lineTemplate != null) lineTemplate.SetActive(false);
        if (effectObject != null) effectObject.SetActive(false);
    }

    public override void Refresh() { ShowTitles(); }

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        ShowTitles();
    }

    public void ShowEffect() { if (effectObject != null) effectObject.SetActive(true); }

    public static void ShowIcon(UIAtlasSprite icon, LadderTitleRow title)
    {
        if (icon == null) return;
        string name = TitleIconName(title);
        icon.gameObject.SetActive(name.Length > 0);
        if (name.Length > 0) icon.spriteName = name;
    }

    public void ShowTitles()
    {
        LadderTitleRow title = LadderManager.GetCurrentTitle();
        ShowIcon(titleIcon, title);
        if (titleLabel != null) titleLabel.text = title == null ? "" : title.name;
        LadderLines.Fill(titleLines, lineTemplate, title == null ? null : title.lines, 0);
        LadderTitleRow next = title == null ? null : LadderTitleTable.get_Instance().GetAt(title.index + 1);
        if (nextTitleGroup != null) nextTitleGroup.SetActive(next != null);
        if (next == null) return;
        if (nextTitleLabel != null) nextTitleLabel.text = next.name;
        ShowIcon(nextTitleIcon, next);
        LadderLines.Fill(nextTitleLines, lineTemplate, next.lines, 0);
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseName)
        {
            MaskWindow.Unlock();
            return;
        }
        CloseWindow();
        Action c = closeCallback;
        closeCallback = null;
        if (c != null) c();
        else MaskWindow.Unlock();
    }
}
