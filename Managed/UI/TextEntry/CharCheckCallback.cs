namespace NuvraEngine.UI
{
    // Checks one added character at an index of a text: the code unit to
    // insert, or 0 to refuse it.
    public delegate char CharCheckCallback(string text, int index, char added);
}
