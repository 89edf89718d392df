// The featured prizes of a lucky draw: three slots that drift left, grow
// toward the middle and shrink toward the edges; the slot leaving on the
// left comes back on the right with the next prize, so the prizes run
// round without end. One or two prizes stand still.
using System;
using NuvraEngine;

public class PrizeCarousel : MonoBehaviour
{
    public const float Speed = 80f;
    public const float Fade = 900f;
    public const float Wrap = 450f;
    public const string CardIconPrefix = RoleView.IconPrefix;
    public const string ItemIconPrefix = ListItemButton.IconPrefix;
    public const string ColourEnd = "[-]";
    public const int NameFontSize = 26;
    // Three slots a third of the round apart: the one that leaves at -450
    // comes back at 450, behind the last.
    public const string NoPrizesLine = "prize carousel: the draw names no featured prizes";

    public GameObject[] slots = new GameObject[0];
    public UITextureImage[] icons = new UITextureImage[0];
    public UIAtlasSprite[] qualitySprites = new UIAtlasSprite[0];
    public UITextLabel[] nameLabels = new UITextLabel[0];
    [NonSerialized] public GameObject centreSlot;
    [NonSerialized] public GameObject leftSlot;
    [NonSerialized] public GameObject rightSlot;
    [NonSerialized] public string prizeKind = "";
    [NonSerialized] public int[] prizeIds = new int[0];
    [NonSerialized] public int prizeCount = 10;
    [NonSerialized] public int nextIndex;

    // A draw row without featured prizes is outside data gone wrong: it is
    // logged and the slots stay hidden, so the draw's window still opens.
    public void Init(int[] ids, string kind)
    {
        prizeKind = kind ?? "";
        prizeIds = ids ?? new int[0];
        prizeCount = prizeIds.Length;
        foreach (GameObject s in slots) if (s != null) s.SetActive(false);
        if (prizeIds.Length == 0)
        {
            EngineLog.LogError(NoPrizesLine);
            return;
        }
        int shown = Math.Min(prizeIds.Length, Math.Min(3, slots.Length));
        for (int i = 0; i < shown; i++)
        {
            ShowPrize(prizeIds[i], i);
            if (slots[i] != null) slots[i].SetActive(true);
        }
        if (prizeIds.Length < 3 || slots.Length < 3) return;
        leftSlot = slots[0];
        centreSlot = slots[1];
        rightSlot = slots[2];
        nextIndex = 2;
    }

    private T At<T>(T[] list, int i) where T : class { return list != null && i >= 0 && i < list.Length ? list[i] : null; }

    private static bool Lacks(SampleManagerBase table, int id) { return table.IsRowMissing(id) && !table.IsSampleCreated(id); }

    // A prize its table lacks leaves the slot as it was.
    public void ShowPrize(int id, int i)
    {
        UITextureImage icon = At(icons, i);
        SampleManagerBase table = prizeKind == LuckyDrawResult.EquipType ? (SampleManagerBase)EquipSampleManager.GetInstance()
            : prizeKind == LuckyDrawResult.PropType ? (SampleManagerBase)PropSampleManager.GetInstance() : CardSampleManager.GetInstance();
        if (Lacks(table, id))
        {
            EngineLog.LogWarning("prize carousel: no prize " + id + " of kind " + prizeKind);
            return;
        }
        if (prizeKind == LuckyDrawResult.CardType)
        {
            CardSample card = CardSampleManager.GetInstance().GetSample(id);
            UITextLabel name = At(nameLabels, i);
            Load(icon, RoleView.IconPrefixBeside(name) + card.iconId);
            UIAtlasSprite quality = At(qualitySprites, i);
            if (quality != null) quality.spriteName = QualityManager.GetQualitySpriteSmall(card.quality);
            if (name != null)
            {
                name.text = QualityManager.GetQualityColorTag(card.quality) + card.name + ColourEnd;
                name.fontSize = NameFontSize;
            }
        }
        else if (prizeKind == LuckyDrawResult.EquipType) Load(icon, ItemIconPrefix + EquipSampleManager.GetInstance().GetSample(id).iconId);
        else if (prizeKind == LuckyDrawResult.PropType) Load(icon, ItemIconPrefix + PropSampleManager.GetInstance().GetSample(id).iconId);
        else if (prizeKind == LuckyDrawResult.Card2Type) Load(icon, CardIconPrefix + CardSampleManager.GetInstance().GetSample(id).iconId);
    }

    private static void Load(UITextureImage icon, string name)
    {
        ResourcesManager resources = ResourcesManager.get_Instance();
        if (icon != null && resources != null) resources.LoadBundle(name, icon);
    }

    // The size of a slot by its distance from the middle.
    public static float ScaleAt(float x) { return Math.Max(0f, 1f - Math.Abs(x) / Fade); }

    // The prize after the one the right slot shows, round to the first.
    public static int NextIndex(int index, int count) { return index + 1 >= count ? 0 : index + 1; }

    public void Update()
    {
        if (slots == null || slots.Length < 1) return;
        if (prizeCount == 1 || prizeCount == 2)
        {
            for (int i = 0; i < prizeCount && i < slots.Length; i++)
                if (slots[i] != null) slots[i].transform.position = transform.position;
            return;
        }
        if (leftSlot == null || centreSlot == null || rightSlot == null) return;
        Step(Time.deltaTime);
    }

    public void Step(float dt)
    {
        foreach (GameObject s in slots)
        {
            if (s == null) continue;
            Vector3 p = s.transform.localPosition;
            p.x -= Speed * dt;
            s.transform.localPosition = p;
            float k = ScaleAt(p.x);
            s.transform.localScale = new Vector3(k, k, 1f);
        }
        Vector3 left = leftSlot.transform.localPosition;
        if (left.x >= -Wrap) return;
        leftSlot.transform.localPosition = new Vector3(Wrap, left.y, left.z);
        nextIndex = NextIndex(nextIndex, prizeCount);
        ShowPrize(prizeIds[nextIndex], Array.IndexOf(slots, leftSlot));
        GameObject moved = leftSlot;
        leftSlot = centreSlot;
        centreSlot = rightSlot;
        rightSlot = moved;
    }
}
