// The evolution stages of the beast a page shows, as a column of slots
// beside its picture: one slot a stage, joined by connectors that say the
// stage above evolves into the one below. A beast of no chain, or of a
// chain of one stage, shows no connector; two stages show the first,
// three and more both.
using System;
using NuvraEngine;

public class BeastStageRow : MonoBehaviour
{
    public GameObject[] connectors = new GameObject[2];
    public BeastEvolveSlot[] evolveSlots = new BeastEvolveSlot[0];
    [NonSerialized] public Card[] shownStages = new Card[0];

    // Which connectors show for a chain of `stages` stages.
    public static bool ShowsConnector(int connector, int stages)
    {
        // A connector joins two stages: it never hangs under the last.
        return connector == 0 ? stages > 1 : stages > 2;
    }

    public static Card[] StagesOf(BeastEvolve chain)
    {
        if (chain == null || chain.stageSids == null) return new Card[0];
        Card[] stages = new Card[chain.stageSids.Length];
        for (int i = 0; i < stages.Length; i++) stages[i] = chain.GetStageCard(i);
        return stages;
    }

    public void Show(BeastEvolve chain) { ShowStages(StagesOf(chain)); }

    public void ShowStages(Card[] stages)
    {
        shownStages = stages ?? new Card[0];
        for (int i = 0; i < evolveSlots.Length; i++)
        {
            BeastEvolveSlot slot = evolveSlots[i];
            if (slot == null) continue;
            bool shown = i < shownStages.Length && shownStages[i] != null;
            slot.gameObject.SetActive(shown);
            if (shown) slot.Set(shownStages[i]);
        }
        if (connectors == null) return;
        for (int c = 0; c < connectors.Length; c++)
            if (connectors[c] != null) connectors[c].SetActive(ShowsConnector(c, shownStages.Length));
    }
}

// One stage of a beast's chain: its name in its quality's colour.
public class BeastEvolveSlot : MonoBehaviour
{
    public UITextLabel nameLabel;
    [NonSerialized] public Card card;

    public void Set(Card stage)
    {
        card = stage;
        if (nameLabel != null) nameLabel.text = stage == null ? "" : QualityManager.GetQualityColorTag(stage.GetQuality()) + stage.GetName();
    }
}
