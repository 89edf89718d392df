namespace NuvraEngine.UI
{
    // The built-in character filters of a text entry field.
    public enum TextEntryCharFilter
    {
        Any = 0,
        WholeNumber = 1,
        Decimal = 2,
        LettersDigits = 3,
        PersonName = 4,
        Email = 5,
    }
}
