// The expedition's rules: one line object per line of the rules text and
// the page's picture, opened by the route's rules button.
using System.Collections.Generic;
using NuvraEngine;

public class ExpeditionRuleWindow : WindowBase
{
    public const string CloseName = "close";
    public const string RulesTextKey = "expedition_rules";
    // A rules text of more lines than this is cut: a bad text table must
    // not fill the page with thousands of objects.
    public const int MaxLines = 40;
    public const string PictureBundle = "picture/expedition_rules";

    public UIChildLayout lineGrid;
    public GameObject linePrefab;
    public UITextureImage pictureTexture;

    [System.NonSerialized] public List<string> shownLines = new List<string>();

    public void ShowRules()
    {
        shownLines.Clear();
        string text = TextTableManager.GetInstance().GetText(RulesTextKey) ?? "";
        string[] lines = text.Split('\n');
        int count = lines.Length;
        if (count > MaxLines)
        {
            Log.Warn("expedition rules: " + count + " lines, the first " + MaxLines + " shown");
            count = MaxLines;
        }
        for (int i = 0; i < count; i++) shownLines.Add(lines[i]);
        if (!HasObject || lineGrid == null || linePrefab == null) return;
        for (int i = 0; i < shownLines.Count; i++)
        {
            GameObject line = UIToolkitUtil.AddChild(lineGrid.gameObject, linePrefab);
            line.name = GameUtil.FormatNumber(i);
            line.SetActive(true);
            UITextLabel label = line.GetComponentInChildren<UITextLabel>();
            if (label != null) label.text = shownLines[i];
        }
        lineGrid.Reposition();
    }

    public override void OnInit()
    {
        if (!HasObject || pictureTexture == null) return;
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (resources != null) resources.LoadBundle(PictureBundle, pictureTexture);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else
        {
            Debug.Log("expedition rules: no action for " + buttonName);
            MaskWindow.Unlock();
        }
    }
}
