// The tips panels on the plain one: a title with a wrapped body, a passive
// skill (its name and side text on one row, the body below) and a beast
// skill with its experience bar when the beast's experience is given.
using System;
using NuvraEngine;

public class TitledTips : NormalTips
{
    public UITextLabel bodyLabel;

    // The title, then the body wrapped at the panel's width; an empty body
    // leaves the body label's settings and clears its text.
    public override void SetUp(string[] texts)
    {
        string title = TipsText.At(texts, 0);
        string body = TipsText.At(texts, 1);
        if (textLabel != null) textLabel.text = title;
        if (!string.IsNullOrEmpty(body) && textLabel != null) ApplyWidthLimit(bodyLabel, body, textLabel.fontSize, maxWidth);
        if (bodyLabel != null) bodyLabel.text = body;
        Relayout();
    }

    public override void Relayout()
    {
        if (background == null || textLabel == null || bodyLabel == null) return;
        LayOut(textLabel, bodyLabel);
        background.width = Math.Max(textLabel.width, bodyLabel.width) + 2 * marginX;
        background.height = textLabel.height + bodyLabel.height + 2 * marginY;
    }
}

public class PassiveSkillTips : NormalTips
{
    public UITextLabel sideLabel;
    public UITextLabel bodyLabel;

    public override void SetUp(string[] texts)
    {
        if (textLabel != null) textLabel.text = TipsText.At(texts, 0);
        if (sideLabel != null) sideLabel.text = TipsText.At(texts, 1);
        if (bodyLabel != null) bodyLabel.text = TipsText.At(texts, 2);
        Relayout();
    }

    public override void Relayout()
    {
        if (background == null || textLabel == null || sideLabel == null || bodyLabel == null) return;
        LayOut(textLabel, sideLabel, bodyLabel);
        // The name, the side text and the body stand on rows of their own.
        background.width = Math.Max(Math.Max(textLabel.width, sideLabel.width), bodyLabel.width) + 2 * marginX;
        // Without a body the panel ends under its side row, its top where it
        // stood: no empty half under the name.
        bool bodiless = string.IsNullOrEmpty(bodyLabel.text);
        int height = textLabel.height + sideLabel.height + (bodiless ? 0 : bodyLabel.height) + 2 * marginY;
        if (HasObject && background.height != height)
        {
            Vector3 at = background.transform.localPosition;
            float top = at.y + background.height / 2f;
            background.transform.localPosition = new Vector3(at.x, top - height / 2f, at.z);
        }
        background.height = height;
    }
}

public class BeastSkillTips : NormalTips
{
    // The body's place below the bar, or below the title's bottom.
    public const int BelowBar = 50;
    public const int BelowTitle = 23;

    public UITextLabel bodyLabel;
    public UITextLabel titleLabel;
    public UITextLabel sideLabel;
    public GameObject unusedA;
    public UITextLabel expCaptionLabel;
    public UIProgressMeter expBar;
    public UITextLabel expProgressLabel;
    public GameObject unusedB;

    public override void SetUp(string[] texts)
    {
        if (expBar != null) expBar.gameObject.SetActive(false);
        Set(titleLabel, TipsText.At(texts, 0));
        Set(bodyLabel, TipsText.At(texts, 1));
        Set(sideLabel, TipsText.At(texts, 2));
        Relayout();
    }

    public void SetUpWithExp(string title, string body, long exp, int expTable, string caption, string side)
    {
        Set(titleLabel, title);
        Set(expCaptionLabel, caption);
        LevelExpSampleManager levels = LevelExpSampleManager.GetInstance();
        long into = 0, span = 0;
        string progress = "";
        try
        {
            progress = levels.GetProgressText(expTable, exp);
            into = levels.GetExpIntoLevel(expTable, exp);
            span = levels.GetLevelExpSpan(expTable, exp);
        }
        catch (ConfigException) { }
        Set(expProgressLabel, progress);
        Set(bodyLabel, body);
        Set(sideLabel, side);
        if (expBar != null)
        {
            expBar.value = span > 0 ? Mathf.Clamp01((float)into / (float)span) : 0f;
            expBar.gameObject.SetActive(true);
        }
        Relayout();
        KeepAboveTouch();
    }

    public override void Relayout()
    {
        if (bodyLabel == null || titleLabel == null) return;
        LayOut(titleLabel, bodyLabel);
        Vector3 body = bodyLabel.transform.localPosition;
        bool barShown = expBar != null && UIToolkitUtil.IsActiveBehaviour(expBar);
        float titleY = titleLabel.transform.localPosition.y;
        float y = BodyY(barShown, barShown ? expBar.transform.localPosition.y : 0f, titleY, titleLabel.height);
        bodyLabel.transform.localPosition = new Vector3(body.x, y, body.z);
        if (background == null) return;
        background.width = Math.Max(bodyLabel.width, maxWidth) + 2 * marginX;
        background.height = BackgroundHeight(titleY, y, bodyLabel.height, marginY);
    }

    // The body's y: below the bar when it shows, else below the title.
    public static float BodyY(bool barShown, float barY, float titleY, int titleHeight)
    {
        return barShown ? barY - BelowBar : titleY - titleHeight - BelowTitle;
    }

    // From the title's top to the body's bottom, truncated, and the margins.
    public static int BackgroundHeight(float titleY, float bodyY, int bodyHeight, int marginY)
    {
        return (int)(titleY - bodyY + bodyHeight) + 2 * marginY;
    }

    private static void Set(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }
}

// A texts array shorter than a panel reads leaves the missing labels empty.
public static class TipsText
{
    public static string At(string[] texts, int i)
    {
        return texts != null && i >= 0 && i < texts.Length && texts[i] != null ? texts[i] : "";
    }
}
