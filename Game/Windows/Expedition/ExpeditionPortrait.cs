// A card portrait dressed for the expedition while its window is open: the
// marks and the level label move aside and one HP bar shows the HP the card
// kept (full without a record); a card without HP is tinted. A portrait
// rebound later keeps its one bar.
using NuvraEngine;

public static class ExpeditionPortrait
{
    public const string HpBarName = "ExpeditionHp";

    public struct Layout
    {
        public Vector3 marks;
        public Vector3 label;
        public int fontSize;
        public Vector3 bar;
        public Vector3 barScale;
    }

    // A scale of depth 0 would flatten the bar: it is written as 1.
    public static Vector3 SafeScale(Vector3 s) { return new Vector3(s.x, s.y, s.z == 0 ? 1 : s.z); }

    public static void Decorate(RoleView view, Layout layout)
    {
        ExpeditionWindow expedition = WindowManager.get_Instance().FindWindow<ExpeditionWindow>();
        if (expedition == null || view == null || view.card == null) return;
        Card card = view.card;
        Transform barObject = view.transform.Find(HpBarName);
        if (barObject == null)
        {
            if (expedition.hpBarPrefab == null) return;
            if (view.stars != null && view.stars.Length > 0 && view.stars[0] != null && view.stars[0].transform.parent != null)
                view.stars[0].transform.parent.localPosition = layout.marks;
            if (view.levelLabel != null)
            {
                view.levelLabel.transform.localPosition = layout.label;
                view.levelLabel.fontSize = layout.fontSize;
            }
            GameObject made = UIToolkitUtil.AddChild(view.gameObject, expedition.hpBarPrefab);
            made.name = HpBarName;
            made.transform.localPosition = layout.bar;
            made.transform.localScale = SafeScale(layout.barScale);
            barObject = made.transform;
            card.maxHp = CardManager.GetInstance().GetTotalAttr(card).GetHp();
            ExpeditionManager e = ExpeditionManager.get_Instance();
            card.currentHp = e.HasRecord(card.uid) ? e.GetRecordValue(card.uid) : card.maxHp;
        }
        view.SetTint(card.currentHp == 0);
        ExpeditionHpBar bar = barObject.GetComponent<ExpeditionHpBar>();
        if (bar != null) bar.SetCard(card, ExpeditionHpBar.Fraction(card), false);
    }
}
