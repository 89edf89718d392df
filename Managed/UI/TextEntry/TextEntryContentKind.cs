namespace NuvraEngine.UI
{
    // A preset that sets a text entry field's line mode, input kind, keyboard
    // and character filter together; Free leaves them to the field.
    public enum TextEntryContentKind
    {
        Plain = 0,
        PlainAutocorrect = 1,
        WholeNumber = 2,
        Decimal = 3,
        LettersDigits = 4,
        PersonName = 5,
        Email = 6,
        Masked = 7,
        MaskedDigits = 8,
        Free = 9,
    }
}
