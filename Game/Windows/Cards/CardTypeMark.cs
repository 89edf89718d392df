// A card portrait's class mark. A portrait whose corner holds a plate with a
// word ("Word" under the mark) writes the class there ("Guardian"), which a
// stranger reads without a key; a portrait with the bare badge shows the
// class's badge sprite.
using NuvraEngine;

public static class CardTypeMark
{
    public const string WordName = "Word";

    public static void Show(UIAtlasSprite mark, int cardType)
    {
        if (mark == null) return;
        UITextLabel word = WordOf(mark);
        if (word == null)
        {
            mark.spriteName = RoleView.TypeSpritePrefix + cardType;
            return;
        }
        word.text = CardManager.GetInstance().GetCardTypeName(cardType);
    }

    // An empty place: no class in words.
    public static void Clear(UIAtlasSprite mark)
    {
        UITextLabel word = WordOf(mark);
        if (word != null) word.text = "";
    }

    // The mark's word label, when the portrait gives the mark one.
    public static UITextLabel WordOf(UIAtlasSprite mark)
    {
        if (mark == null || mark.GetInstanceID() == 0) return null;
        Transform t = mark.transform.Find(WordName);
        return t == null ? null : t.GetComponent<UITextLabel>();
    }
}
