// One card of the strengthening card choice: the strengthening card button
// set up with the choice's mode and kind, shown anew when the list moves it
// onto another card.
using System;

public class CardChooseItem : IntensifyMaterialButton
{
    public void UpdateCard(Card value) { ShowCard(value); }
}
