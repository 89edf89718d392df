// What a stranger cannot tell from a window's controls and prizes:
//   - a control whose caption is only a number ("2", "x20"), or that shows
//     only a picture with no word at all, says nothing of what a tap on it
//     does; a close, an arrow, a page's dot and a picture of the thing it
//     opens (a card, goods, a face) are read without words;
//   - a prize shown by its picture (and its count) whose name is nowhere on
//     the screen near it and that names itself on no tap: its tap opens no
//     detail, or it takes none.
using System;
using System.Collections.Generic;
using System.Text.RegularExpressions;
using NuvraEngine;

public static partial class LegibilityCheck
{
    public const string WordlessControl = "control without a word";
    public const string UnnamedPrize = "prize without a name";

    // A word: two letters running, or a character of a script written
    // without spaces; a count's mark ("x20") is none.
    private static readonly Regex Word = new Regex("[A-Za-z\\u00C0-\\u024F]{2}|[\\u4E00-\\u9FFF\\u3040-\\u30FF]");
    // The marks a player reads without words, by a control's name or its
    // picture's: a close or its cross, an arrow, a page's dot, a scroll or
    // a slider's knob, a switch's box, a stepper's plus and minus, a help's
    // question mark, a die that draws at random, a lock.
    private static readonly Regex ReadWithoutWords =
        new Regex("close|cross|arrow|left|right|prev|next|page|dot|scroll|slider|thumb|knob|check|toggle|mask|blocker|plus|minus|question|help|dice|random|lock",
            RegexOptions.IgnoreCase);
    // A caption of marks alone ("+", "-", ">") is such a mark; so is a
    // length of time ("4h", "30m"), which names its choice.
    private static readonly Regex MarkOrTime = new Regex("^([^0-9A-Za-z]+|[0-9]+ ?[hmsd])$");

    private static void WordlessControls(List<GameObject> roots, List<Shown> widgets, string window, List<string> faults)
    {
        foreach (GameObject r in roots)
        {
            if (r == null) continue;
            WindowBase owner = r.GetComponent(typeof(WindowBase)) as WindowBase;
            foreach (Component c in r.GetComponentsInChildren(typeof(ButtonBase), false))
            {
                ButtonBase button = (ButtonBase)c;
                Collider taps = button.GetComponent<Collider>();
                if (!button.gameObject.activeInHierarchy || taps == null || !taps.enabled) continue;
                if (owner != null && owner.TitleBarClose != null && button.transform.IsChildOf(owner.TitleBarClose.transform)) continue;
                if (ReadWithoutWords.IsMatch(button.gameObject.name) || ShowsAThing(button)) continue;
                List<string> captions = new List<string>();
                List<string> pictures = new List<string>();
                bool worded = false, shown = false;
                foreach (Shown s in widgets)
                {
                    if (!s.widget.transform.IsChildOf(button.transform)) continue;
                    shown = true;
                    UITextLabel label = s.widget as UITextLabel;
                    if (label == null)
                    {
                        string picture = PictureOf(s.widget);
                        if (picture != null) pictures.Add(picture);
                        continue;
                    }
                    string text = Markup.Replace(label.text ?? "", "").Trim();
                    if (text.Length == 0) continue;
                    if (Word.IsMatch(text) || MarkOrTime.IsMatch(text)) worded = true;
                    else captions.Add(text.Replace('\n', ' '));
                }
                if (!shown || worded) continue;
                if (captions.Count == 0 && pictures.Exists(p => ReadWithoutWords.IsMatch(p))) continue;
                string path = WindowFrame.PathUnder(button.transform, r == roots[0] ? r.transform : r.transform.parent);
                if (captions.Count > 0)
                    faults.Add(window + ": " + path + ": " + WordlessControl + ": only \"" + string.Join(" ", captions.ToArray()) + "\"");
                else
                    faults.Add(window + ": " + path + ": " + WordlessControl + ": only " + (pictures.Count > 0 ? string.Join(", ", pictures.ToArray()) : "its plate"));
            }
        }
    }

    // A control that is the picture of what it opens: goods, a card, a face,
    // a star soul; a tap on it shows that thing.
    private static bool ShowsAThing(ButtonBase button)
    {
        if (button is GoodsIconButton) return true;
        if (button.GetComponentInChildren<RoleView>() != null || button.GetComponentInChildren<StarSoulIconButton>() != null) return true;
        if (button.GetComponent(typeof(ListItemButton)) != null) return true;
        foreach (Component c in button.GetComponentsInChildren(typeof(UIWidget), false))
        {
            string picture = PictureOf((UIWidget)c);
            if (IsThingRecipe(picture) || (picture != null && ThingName.IsMatch(picture))) return true;
        }
        return false;
    }

    // Goods icons showing a prize by its picture, with no name near them and
    // none on a tap.
    private static void UnnamedPrizes(List<GameObject> roots, List<Shown> widgets, string window, List<string> faults)
    {
        foreach (GameObject r in roots)
        {
            if (r == null) continue;
            foreach (Component c in r.GetComponentsInChildren(typeof(GoodsIconButton), false))
            {
                GoodsIconButton icon = (GoodsIconButton)c;
                if (!icon.gameObject.activeInHierarchy || icon.Shown() == GoodsIconButton.Content.None) continue;
                int at = widgets.FindIndex(o => o.widget == icon.pictureWidget);
                UITextureImage image = icon.pictureWidget as UITextureImage;
                if (at < 0 || (image != null && image.mainTexture == null)) continue;
                if (NamedOnATap(icon) || NamedNear(icon, widgets[at].rect, widgets) || NamedInItsPicture(icon.pictureWidget, widgets[at].rect)) continue;
                faults.Add(window + ": " + WindowFrame.PathUnder(icon.transform, r == roots[0] ? r.transform : r.transform.parent) + ": " + UnnamedPrize
                    + ": " + icon.Shown() + (icon.countLabel != null && !string.IsNullOrEmpty(icon.countLabel.text) ? " \"" + icon.countLabel.text.Trim() + "\"" : ""));
            }
        }
    }

    // A tap on the icon itself that opens its thing's detail, or that the
    // window answers in its own way.
    private static bool NamedOnATap(GoodsIconButton icon)
    {
        Collider taps = icon.GetComponent<Collider>();
        if (taps == null || !taps.enabled) return false;
        if (icon.clickAction != null || icon.clickCallback != null) return true;
        if (icon.equip != null || icon.starSoul != null || icon.prop != null || icon.card != null) return true;
        if (icon.prize != null)
        {
            int type = icon.prize.type;
            return type == PrizeSample.TypeItem || type == PrizeSample.TypeEquip || type == GoodsIconButton.PrizeCardType || type == PrizeSample.TypeCard2
                || type == GoodsIconButton.PrizeStarSoulType || type == PrizeSample.TypeGiftBox;
        }
        return icon.awardKind == 1 || icon.awardKind == 2 || icon.awardKind == 13;
    }

    // A card's picture writes the card's name along its foot, read where
    // the picture is drawn wide enough.
    private static bool NamedInItsPicture(UIWidget picture, Rect rect)
    {
        string name = PictureOf(picture);
        return name != null && drawnNames != null && drawnNames.ContainsKey(name) && rect.width >= SmallNamedPicture - 1f;
    }

    // Words beside the icon, within its picture's height of it: its own name
    // label, or a label of the row it stands in. A button's caption names
    // its button, not the prize beside it; a count alone is no name.
    private static bool NamedNear(GoodsIconButton icon, Rect picture, List<Shown> widgets)
    {
        float reach = Mathf.Max(picture.height, 16f);
        Rect near = Rect.FromMinMax(picture.xMin - reach, picture.yMin - reach, picture.xMax + reach, picture.yMax + reach);
        foreach (Shown o in widgets)
        {
            UITextLabel label = o.widget as UITextLabel;
            if (label == null || ButtonOf(label) != null) continue;
            // The icon's own count plate names the prize where it writes
            // a word with the count ("Red Draught x3"); a bare "x3" does not.
            string text = Markup.Replace(label.text ?? "", "");
            if (!Word.IsMatch(text)) continue;
            if (near.Overlaps(ChannelButtonClearance.PrintedIn(label, o.rect))) return true;
        }
        return false;
    }
}
