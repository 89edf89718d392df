// The featured prizes of a draw: the first three featured cards in their
// places.
using System;
using NuvraEngine;

public class CardShowcase : MonoBehaviour
{
    public RoleView[] places = new RoleView[0];
    [NonSerialized] public int[] shownIds = new int[0];

    public void Init(int[] ids, string kind)
    {
        shownIds = ids ?? new int[0];
        for (int i = 0; i < places.Length; i++)
        {
            RoleView place = places[i];
            if (place == null) continue;
            CardSample sample = i < shownIds.Length && kind == LuckyDrawResult.CardType ? CardSampleManager.GetInstance().GetSample(shownIds[i]) : null;
            place.gameObject.SetActive(sample != null);
            if (sample != null) place.InitWithSample(sample, null, null);
        }
    }
}
