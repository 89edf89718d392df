// The card book's swipe: a drag across the card's picture flips to the next
// card when it went far enough leftwards, to the previous one rightwards.
// The book switches it off while the guide points at the book.
using System;
using NuvraEngine;

public class CardBookSwipe : MonoBehaviour
{
    public CardBookWindow book;
    [NonSerialized] public float dragged;

    private void OnPress(bool pressed)
    {
        float distance = dragged;
        dragged = 0f;
        if (!pressed && enabled && book != null) book.Swipe(distance);
    }

    private void OnDrag(Vector2 delta) { dragged += delta.x; }
}
