// The editing model of a text control: the text, the cursor and the selection
// (the range between the cursor and the anchor), the scroll offset, and the
// operations and key bindings that change them. A text field keeps one per
// control as its state object; code that only needs the pasteboard makes its
// own, puts its text into the content and calls OnFocus and Copy, or Paste.
// Positions are indexes into the text in UTF-16 units, from 0 to its length.
using System;
using System.Collections.Generic;

namespace NuvraEngine
{
    public class TextEditor
    {
        public TouchScreenKeyboard onScreenKeyboard;
        public GUIContent content = new GUIContent();
        public GUIStyle style = GUIStyle.none;
        private string backupText;
        public int cursorIndex;
        public int selectIndex;
        public int controlID;
        public Rect position;
        public bool multiline;
        public bool keepPixelPositions;
        public bool isPasswordField;
        public bool hasFocus;
        public Vector2 scrollOffset;
        private bool textHeightChanged;
        public Vector2 cursorPixelPos;
        public Vector2 selectPixelPos;
        private bool dragSnaps;
        private int snapStartIndex;
        private SnapMode snapMode;
        private bool wordJustSelected;
        public int altCursorIndex = -1;
        private int backupCursorIndex;
        private int backupSelectIndex;

        // Built on the first key event and kept for the process.
        private static Dictionary<Event, TextEditOp> keyMap;

        // How a drag after a double or triple click extends the selection.
        public enum SnapMode : byte
        {
            Words = 0,
            Paragraphs = 1,
        }

        private enum CharClass
        {
            LetterLike = 0,
            Symbol = 1,
            WhiteSpace = 3,
        }

        public enum TextEditOp
        {
            MoveLeft = 0,
            MoveRight = 1,
            MoveUp = 2,
            MoveDown = 3,
            MoveLineStart = 4,
            MoveLineEnd = 5,
            MoveTextStart = 6,
            MoveTextEnd = 7,
            MoveVisualLineStart = 10,
            MoveVisualLineEnd = 11,
            MoveWordLeft = 12,
            MoveWordRight = 13,
            MoveParagraphForward = 14,
            MoveParagraphBackward = 15,
            MoveToNextWordStart = 16,
            MoveToPreviousWordEnd = 17,
            SelectLeft = 18,
            SelectRight = 19,
            SelectUp = 20,
            SelectDown = 21,
            SelectTextStart = 22,
            SelectTextEnd = 23,
            ExpandSelectionToVisualLineStart = 26,
            ExpandSelectionToVisualLineEnd = 27,
            SelectToVisualLineStart = 28,
            SelectToVisualLineEnd = 29,
            SelectWordLeft = 30,
            SelectWordRight = 31,
            SelectToPreviousWordEnd = 32,
            SelectToNextWordStart = 33,
            SelectParagraphBackward = 34,
            SelectParagraphForward = 35,
            Delete = 36,
            Backspace = 37,
            DeleteWordBack = 38,
            DeleteWordForward = 39,
            DeleteLineBack = 40,
            Cut = 41,
            Copy = 42,
            Paste = 43,
            SelectAll = 44,
            SelectNone = 45,
        }

        private string text
        {
            get { return content.text ?? ""; }
            set { content.text = value; }
        }

        // Focus and bounds.

        public void OnFocus()
        {
            if (multiline)
                cursorIndex = selectIndex = 0;
            else
                SelectAll();
            hasFocus = true;
        }

        public void OnLostFocus()
        {
            hasFocus = false;
            scrollOffset = Vector2.zero;
        }

        private void ClearCursorState()
        {
            keepPixelPositions = false;
            altCursorIndex = -1;
        }

        public void CheckFocusAndClamp()
        {
            if (hasFocus && controlID != GUIUtility.keyboardControl)
                OnLostFocus();
            if (!hasFocus && controlID == GUIUtility.keyboardControl)
                OnFocus();
            int length = text.Length;
            cursorIndex = Math.Max(0, Math.Min(cursorIndex, length));
            selectIndex = Math.Max(0, Math.Min(selectIndex, length));
            if (altCursorIndex > length)
                altCursorIndex = length;
        }

        // Selection.

        public bool hasSelection
        {
            get { return cursorIndex != selectIndex; }
        }

        public string SelectedText
        {
            get
            {
                int length = text.Length;
                if (cursorIndex > length)
                    cursorIndex = length;
                if (selectIndex > length)
                    selectIndex = length;
                if (cursorIndex == selectIndex)
                    return "";
                int from = Math.Min(cursorIndex, selectIndex);
                return text.Substring(from, Math.Max(cursorIndex, selectIndex) - from);
            }
        }

        // Editing.

        public bool DeleteSelection()
        {
            int length = text.Length;
            if (cursorIndex > length)
                cursorIndex = length;
            if (selectIndex > length)
                selectIndex = length;
            if (cursorIndex == selectIndex)
                return false;
            int from = Math.Min(cursorIndex, selectIndex);
            int to = Math.Max(cursorIndex, selectIndex);
            text = text.Substring(0, from) + text.Substring(to);
            cursorIndex = selectIndex = from;
            ClearCursorState();
            return true;
        }

        public void ReplaceSelection(string replace)
        {
            DeleteSelection();
            text = text.Insert(cursorIndex, replace);
            selectIndex = cursorIndex += replace.Length;
            ClearCursorState();
            UpdateScrollOffset();
            textHeightChanged = true;
        }

        public void Insert(char c)
        {
            ReplaceSelection(c.ToString());
        }

        public void MoveSelectionToAltCursor()
        {
            if (altCursorIndex == -1)
                return;
            int p = altCursorIndex;
            string selected = SelectedText;
            text = text.Insert(p, selected);
            if (p < cursorIndex)
            {
                cursorIndex += selected.Length;
                selectIndex += selected.Length;
            }
            DeleteSelection();
            selectIndex = cursorIndex = p;
            ClearCursorState();
            UpdateScrollOffset();
        }

        public bool CanPaste()
        {
            return GUIUtility.systemCopyBuffer.Length != 0;
        }

        public void SaveBackup()
        {
            backupText = text;
            backupCursorIndex = cursorIndex;
            backupSelectIndex = selectIndex;
        }

        public void Undo()
        {
            content.text = backupText;
            cursorIndex = backupCursorIndex;
            selectIndex = backupSelectIndex;
            UpdateScrollOffset();
        }

        // Moves.

        public void MoveLeft()
        {
            ClearCursorState();
            if (hasSelection)
            {
                cursorIndex = selectIndex = Math.Min(cursorIndex, selectIndex);
            }
            else
            {
                if (cursorIndex > 0)
                    cursorIndex--;
                selectIndex = cursorIndex;
            }
            UpdateScrollOffset();
        }

        public void MoveRight()
        {
            ClearCursorState();
            if (hasSelection)
            {
                cursorIndex = selectIndex = Math.Max(cursorIndex, selectIndex);
            }
            else
            {
                cursorIndex++;
                CheckFocusAndClamp();
                selectIndex = cursorIndex;
            }
            UpdateScrollOffset();
        }

        public void MoveUp()
        {
            cursorIndex = selectIndex = Math.Max(cursorIndex, selectIndex);
            UpdatePixelPositions();
            cursorPixelPos.y -= 1f;
            cursorIndex = selectIndex = IndexAt(cursorPixelPos);
            if (cursorIndex <= 0)
                ClearCursorState();
            UpdateScrollOffset();
        }

        public void MoveDown()
        {
            cursorIndex = selectIndex = Math.Min(cursorIndex, selectIndex);
            UpdatePixelPositions();
            cursorPixelPos.y += style.lineHeight + 5f;
            cursorIndex = selectIndex = IndexAt(cursorPixelPos);
            if (cursorIndex == text.Length)
                ClearCursorState();
            UpdateScrollOffset();
        }

        public void MoveLineStart()
        {
            int p = Math.Min(cursorIndex, selectIndex);
            int lineFeed = LastLineFeedAtOrBefore(p - 1);
            if (lineFeed != -1)
            {
                cursorIndex = selectIndex = lineFeed + 1;
                return;
            }
            cursorIndex = selectIndex = 0;
            UpdateScrollOffset();
        }

        public void MoveLineEnd()
        {
            int p = Math.Max(cursorIndex, selectIndex);
            int lineFeed = p < text.Length ? text.IndexOf('\n', p) : -1;
            if (lineFeed != -1)
            {
                cursorIndex = selectIndex = lineFeed;
                return;
            }
            cursorIndex = selectIndex = text.Length;
            UpdateScrollOffset();
        }

        public void MoveVisualLineStart()
        {
            cursorIndex = selectIndex = VisualLineStart(Math.Min(cursorIndex, selectIndex));
            UpdateScrollOffset();
        }

        public void MoveVisualLineEnd()
        {
            cursorIndex = selectIndex = VisualLineEnd(Math.Max(cursorIndex, selectIndex));
            UpdateScrollOffset();
        }

        public void MoveTextStart()
        {
            selectIndex = cursorIndex = 0;
            UpdateScrollOffset();
        }

        public void MoveTextEnd()
        {
            selectIndex = cursorIndex = text.Length;
            UpdateScrollOffset();
        }

        public void MoveParagraphForward()
        {
            cursorIndex = Math.Max(cursorIndex, selectIndex);
            if (cursorIndex < text.Length)
            {
                int lineFeed = text.IndexOf('\n', cursorIndex + 1);
                selectIndex = cursorIndex = lineFeed == -1 ? text.Length : lineFeed;
            }
            UpdateScrollOffset();
        }

        public void MoveParagraphBackward()
        {
            int p = Math.Min(cursorIndex, selectIndex);
            if (p > 1)
                selectIndex = cursorIndex = LastLineFeedAtOrBefore(p - 2) + 1;
            else
                selectIndex = cursorIndex = 0;
            UpdateScrollOffset();
        }

        public void MoveWordRight()
        {
            cursorIndex = Math.Max(cursorIndex, selectIndex);
            cursorIndex = selectIndex = NextSeparator(cursorIndex);
            ClearCursorState();
            UpdateScrollOffset();
        }

        public void MoveToNextWordStart()
        {
            ClearCursorState();
            if (cursorIndex != selectIndex)
            {
                MoveRight();
                return;
            }
            cursorIndex = selectIndex = NextWordStart(cursorIndex);
            UpdateScrollOffset();
        }

        public void MoveToPreviousWordEnd()
        {
            ClearCursorState();
            if (cursorIndex != selectIndex)
            {
                MoveLeft();
                return;
            }
            cursorIndex = selectIndex = PreviousWordEnd(cursorIndex);
            UpdateScrollOffset();
        }

        public void MoveWordLeft()
        {
            cursorIndex = Math.Min(cursorIndex, selectIndex);
            cursorIndex = PreviousSeparator(cursorIndex);
            selectIndex = cursorIndex;
            UpdateScrollOffset();
        }

        // Selecting.

        public void SelectLeft()
        {
            if (wordJustSelected && selectIndex < cursorIndex)
            {
                int swap = cursorIndex;
                cursorIndex = selectIndex;
                selectIndex = swap;
            }
            wordJustSelected = false;
            if (cursorIndex > 0)
                cursorIndex--;
            UpdateScrollOffset();
        }

        public void SelectRight()
        {
            if (wordJustSelected && cursorIndex < selectIndex)
            {
                int swap = cursorIndex;
                cursorIndex = selectIndex;
                selectIndex = swap;
            }
            wordJustSelected = false;
            if (cursorIndex < text.Length)
                cursorIndex++;
            UpdateScrollOffset();
        }

        public void SelectUp()
        {
            UpdatePixelPositions();
            cursorPixelPos.y -= 1f;
            cursorIndex = IndexAt(cursorPixelPos);
            UpdateScrollOffset();
        }

        public void SelectDown()
        {
            UpdatePixelPositions();
            cursorPixelPos.y += style.lineHeight + 5f;
            cursorIndex = IndexAt(cursorPixelPos);
            UpdateScrollOffset();
        }

        public void SelectTextEnd()
        {
            cursorIndex = text.Length;
            UpdateScrollOffset();
        }

        public void SelectTextStart()
        {
            cursorIndex = 0;
            UpdateScrollOffset();
        }

        public void SelectToVisualLineStart()
        {
            ClearCursorState();
            cursorIndex = VisualLineStart(cursorIndex);
            UpdateScrollOffset();
        }

        public void SelectToVisualLineEnd()
        {
            ClearCursorState();
            cursorIndex = VisualLineEnd(cursorIndex);
            UpdateScrollOffset();
        }

        public void ExpandSelectionToVisualLineStart()
        {
            ClearCursorState();
            if (cursorIndex < selectIndex)
            {
                cursorIndex = VisualLineStart(cursorIndex);
            }
            else
            {
                int old = cursorIndex;
                cursorIndex = VisualLineStart(selectIndex);
                selectIndex = old;
            }
            UpdateScrollOffset();
        }

        public void ExpandSelectionToVisualLineEnd()
        {
            ClearCursorState();
            if (selectIndex < cursorIndex)
            {
                cursorIndex = VisualLineEnd(cursorIndex);
            }
            else
            {
                int old = cursorIndex;
                cursorIndex = VisualLineEnd(selectIndex);
                selectIndex = old;
            }
            UpdateScrollOffset();
        }

        public void SelectWordRight()
        {
            ClearCursorState();
            int anchor = selectIndex;
            if (cursorIndex < selectIndex)
            {
                selectIndex = cursorIndex;
                MoveWordRight();
                selectIndex = anchor;
                cursorIndex = Math.Min(cursorIndex, anchor);
                return;
            }
            selectIndex = cursorIndex;
            MoveWordRight();
            selectIndex = anchor;
        }

        public void SelectWordLeft()
        {
            ClearCursorState();
            int anchor = selectIndex;
            if (selectIndex < cursorIndex)
            {
                selectIndex = cursorIndex;
                MoveWordLeft();
                selectIndex = anchor;
                cursorIndex = Math.Max(cursorIndex, anchor);
                return;
            }
            selectIndex = cursorIndex;
            MoveWordLeft();
            selectIndex = anchor;
        }

        public void SelectToPreviousWordEnd()
        {
            ClearCursorState();
            cursorIndex = PreviousWordEnd(cursorIndex);
            UpdateScrollOffset();
        }

        public void SelectToNextWordStart()
        {
            ClearCursorState();
            cursorIndex = NextWordStart(cursorIndex);
            UpdateScrollOffset();
        }

        public void SelectParagraphForward()
        {
            ClearCursorState();
            bool before = cursorIndex < selectIndex;
            if (cursorIndex < text.Length)
            {
                int lineFeed = text.IndexOf('\n', cursorIndex + 1);
                cursorIndex = lineFeed == -1 ? text.Length : lineFeed;
                if (before && cursorIndex > selectIndex)
                    cursorIndex = selectIndex;
            }
            UpdateScrollOffset();
        }

        public void SelectParagraphBackward()
        {
            ClearCursorState();
            bool after = cursorIndex > selectIndex;
            if (cursorIndex > 1)
            {
                cursorIndex = LastLineFeedAtOrBefore(cursorIndex - 2) + 1;
                if (after && cursorIndex < selectIndex)
                    cursorIndex = selectIndex;
            }
            else
            {
                selectIndex = cursorIndex = 0;
            }
            UpdateScrollOffset();
        }

        public void SelectAll()
        {
            cursorIndex = 0;
            selectIndex = text.Length;
            ClearCursorState();
        }

        public void SelectNone()
        {
            selectIndex = cursorIndex;
            ClearCursorState();
        }

        // Deleting.

        public bool Delete()
        {
            if (hasSelection)
            {
                DeleteSelection();
                return true;
            }
            if (cursorIndex < text.Length)
            {
                text = text.Remove(cursorIndex, 1);
                return true;
            }
            return false;
        }

        public bool Backspace()
        {
            if (hasSelection)
            {
                DeleteSelection();
                return true;
            }
            if (cursorIndex > 0)
            {
                text = text.Remove(cursorIndex - 1, 1);
                selectIndex = --cursorIndex;
                ClearCursorState();
                return true;
            }
            return false;
        }

        public bool DeleteWordBack()
        {
            if (hasSelection)
            {
                DeleteSelection();
                return true;
            }
            int p = PreviousWordEnd(cursorIndex);
            if (cursorIndex != p)
            {
                content.text = text.Remove(p, cursorIndex - p);
                selectIndex = cursorIndex = p;
                return true;
            }
            return false;
        }

        public bool DeleteWordForward()
        {
            if (hasSelection)
            {
                DeleteSelection();
                return true;
            }
            int p = NextWordStart(cursorIndex);
            if (cursorIndex < text.Length)
            {
                content.text = text.Remove(cursorIndex, p - cursorIndex);
                return true;
            }
            return false;
        }

        public bool DeleteLineBack()
        {
            if (hasSelection)
            {
                DeleteSelection();
                return true;
            }
            int p = LastLineFeedAtOrBefore(cursorIndex - 1) + 1;
            if (cursorIndex != p)
            {
                content.text = text.Remove(p, cursorIndex - p);
                selectIndex = cursorIndex = p;
                return true;
            }
            return false;
        }

        // The pasteboard.

        public bool Cut()
        {
            if (isPasswordField)
                return false;
            Copy();
            return DeleteSelection();
        }

        public void Copy()
        {
            if (selectIndex == cursorIndex || isPasswordField)
                return;
            GUIUtility.systemCopyBuffer = SelectedText;
        }

        public bool Paste()
        {
            string pasted = GUIUtility.systemCopyBuffer;
            if (pasted == "")
                return false;
            ReplaceSelection(pasted);
            return true;
        }

        // Pointer.

        private int IndexAt(Vector2 point)
        {
            return style.GetCursorStringIndex(position, content, point);
        }

        private Vector2 PixelPositionOf(int index)
        {
            return style.GetCursorPixelPosition(position, content, index);
        }

        public void MoveCursorToPosition(Vector2 cursorPosition)
        {
            selectIndex = IndexAt(cursorPosition + scrollOffset);
            if (!Event.current.shift)
                cursorIndex = selectIndex;
            CheckFocusAndClamp();
            UpdateScrollOffset();
        }

        public void MoveAltCursorToPosition(Vector2 cursorPosition)
        {
            altCursorIndex = IndexAt(cursorPosition + scrollOffset);
            CheckFocusAndClamp();
            UpdateScrollOffset();
        }

        public bool IsOverSelection(Vector2 cursorPosition)
        {
            int p = IndexAt(cursorPosition + scrollOffset);
            return p < Math.Max(cursorIndex, selectIndex) && p > Math.Min(cursorIndex, selectIndex);
        }

        public void SelectToPosition(Vector2 cursorPosition)
        {
            int p = IndexAt(cursorPosition + scrollOffset);
            if (!dragSnaps)
            {
                cursorIndex = p;
            }
            else if (snapMode == SnapMode.Words)
            {
                if (p < snapStartIndex)
                {
                    cursorIndex = ClassRunEnd(p, -1);
                    selectIndex = ClassRunEnd(snapStartIndex, 1);
                }
                else
                {
                    if (p >= text.Length)
                        p = text.Length - 1;
                    cursorIndex = ClassRunEnd(p, 1);
                    selectIndex = ClassRunEnd(snapStartIndex - 1, -1);
                }
            }
            else if (p < snapStartIndex)
            {
                cursorIndex = p > 1 ? LastLineFeedAtOrBefore(p - 2) + 1 : 0;
                selectIndex = Math.Max(0, LastLineFeedAtOrBefore(snapStartIndex));
            }
            else
            {
                int lineFeed = p < text.Length ? text.IndexOf('\n', Math.Min(p + 1, text.Length)) : -1;
                cursorIndex = lineFeed == -1 ? text.Length : lineFeed + 1;
                selectIndex = LastLineFeedAtOrBefore(snapStartIndex - 2) + 1;
            }
            UpdateScrollOffset();
        }

        public void SelectCurrentWord()
        {
            ClearCursorState();
            selectIndex = cursorIndex;
            if (text.Length == 0)
                return;
            if (cursorIndex >= text.Length)
                cursorIndex = selectIndex = text.Length - 1;
            cursorIndex = ClassRunEnd(cursorIndex, 1);
            selectIndex = ClassRunEnd(selectIndex, -1);
            wordJustSelected = true;
            UpdateScrollOffset();
        }

        public void SelectCurrentParagraph()
        {
            ClearCursorState();
            int length = text.Length;
            if (cursorIndex < length)
            {
                int lineFeed = text.IndexOf('\n', cursorIndex);
                cursorIndex = lineFeed == -1 ? length : lineFeed + 1;
            }
            if (selectIndex != 0)
                selectIndex = LastLineFeedAtOrBefore(selectIndex - 1) + 1;
            UpdateScrollOffset();
        }

        public void SetSnapMode(SnapMode mode)
        {
            snapMode = mode;
        }

        public void SetDragSnapping(bool on)
        {
            dragSnaps = on;
            snapStartIndex = cursorIndex;
        }

        // Word and line rules.

        private static CharClass Classify(char c)
        {
            if (char.IsWhiteSpace(c))
                return CharClass.WhiteSpace;
            if (char.IsLetterOrDigit(c) || c == '\'')
                return CharClass.LetterLike;
            return CharClass.Symbol;
        }

        private static bool IsLetterLike(char c)
        {
            return Classify(c) == CharClass.LetterLike;
        }

        private int NextSeparator(int startPos)
        {
            int length = text.Length;
            while (startPos < length && !IsLetterLike(text[startPos]))
                startPos++;
            while (startPos < length && IsLetterLike(text[startPos]))
                startPos++;
            return startPos;
        }

        private int PreviousSeparator(int startPos)
        {
            startPos--;
            while (startPos > 0 && !IsLetterLike(text[startPos]))
                startPos--;
            while (startPos >= 0 && IsLetterLike(text[startPos]))
                startPos--;
            return startPos + 1;
        }

        private int NextWordStart(int p)
        {
            int length = text.Length;
            if (p == length)
                return p;
            char c = text[p];
            CharClass kind = Classify(c);
            if (kind != CharClass.WhiteSpace)
            {
                p++;
                while (p < length && Classify(text[p]) == kind)
                    p++;
            }
            else if (c == '\t' || c == '\n')
            {
                return p + 1;
            }
            if (p == length)
                return p;
            if (text[p] == ' ')
            {
                while (p < length && char.IsWhiteSpace(text[p]))
                    p++;
            }
            return p;
        }

        private int PreviousWordEnd(int p)
        {
            if (p == 0)
                return p;
            p--;
            while (p > 0 && text[p] == ' ')
                p--;
            CharClass kind = Classify(text[p]);
            if (kind != CharClass.WhiteSpace)
            {
                while (p > 0 && Classify(text[p - 1]) == kind)
                    p--;
            }
            return p;
        }

        private int ClassRunEnd(int p, int dir)
        {
            int length = text.Length;
            if (p >= length || p < 0)
                return p;
            CharClass kind = Classify(text[p]);
            do
            {
                p += dir;
                if (p < 0)
                    return 0;
                if (p >= length)
                    return length;
            }
            while (Classify(text[p]) == kind);
            return dir == 1 ? p : p + 1;
        }

        // The index of the last line feed at or before p; -1 for none (and for
        // a p below 0). A p past the text searches from its last character.
        private int LastLineFeedAtOrBefore(int p)
        {
            if (p < 0 || text.Length == 0)
                return -1;
            return text.LastIndexOf('\n', Math.Min(p, text.Length - 1));
        }

        private int VisualLineStart(int p)
        {
            Vector2 point = PixelPositionOf(p);
            point.x = 0f;
            return IndexAt(point);
        }

        private int VisualLineEnd(int p)
        {
            Vector2 point = PixelPositionOf(p);
            point.x += 5000f;
            return IndexAt(point);
        }

        private void UpdatePixelPositions()
        {
            if (!keepPixelPositions)
            {
                cursorPixelPos = PixelPositionOf(cursorIndex);
                selectPixelPos = PixelPositionOf(selectIndex);
            }
            keepPixelPositions = false;
        }

        // Keys.

        public bool HandleKeyEvent(Event e)
        {
            BuildKeyMap();
            EventModifiers modifiers = e.modifiers;
            e.modifiers &= ~EventModifiers.CapsLock;
            TextEditOp operation;
            if (keyMap.TryGetValue(e, out operation))
            {
                PerformOperation(operation);
                e.modifiers = modifiers;
                UpdateScrollOffset();
                return true;
            }
            e.modifiers = modifiers;
            return false;
        }

        public bool PerformOperation(TextEditOp operation)
        {
            switch (operation)
            {
                case TextEditOp.MoveLeft: MoveLeft(); break;
                case TextEditOp.MoveRight: MoveRight(); break;
                case TextEditOp.MoveUp: MoveUp(); break;
                case TextEditOp.MoveDown: MoveDown(); break;
                case TextEditOp.MoveLineStart: MoveLineStart(); break;
                case TextEditOp.MoveLineEnd: MoveLineEnd(); break;
                case TextEditOp.MoveTextStart: MoveTextStart(); break;
                case TextEditOp.MoveTextEnd: MoveTextEnd(); break;
                case TextEditOp.MoveVisualLineStart: MoveVisualLineStart(); break;
                case TextEditOp.MoveVisualLineEnd: MoveVisualLineEnd(); break;
                case TextEditOp.MoveWordLeft: MoveWordLeft(); break;
                case TextEditOp.MoveWordRight: MoveWordRight(); break;
                case TextEditOp.MoveParagraphForward: MoveParagraphForward(); break;
                case TextEditOp.MoveParagraphBackward: MoveParagraphBackward(); break;
                case TextEditOp.MoveToNextWordStart: MoveToNextWordStart(); break;
                case TextEditOp.MoveToPreviousWordEnd: MoveToPreviousWordEnd(); break;
                case TextEditOp.SelectLeft: SelectLeft(); break;
                case TextEditOp.SelectRight: SelectRight(); break;
                case TextEditOp.SelectUp: SelectUp(); break;
                case TextEditOp.SelectDown: SelectDown(); break;
                case TextEditOp.SelectTextStart: SelectTextStart(); break;
                case TextEditOp.SelectTextEnd: SelectTextEnd(); break;
                case TextEditOp.ExpandSelectionToVisualLineStart: ExpandSelectionToVisualLineStart(); break;
                case TextEditOp.ExpandSelectionToVisualLineEnd: ExpandSelectionToVisualLineEnd(); break;
                case TextEditOp.SelectToVisualLineStart: SelectToVisualLineStart(); break;
                case TextEditOp.SelectToVisualLineEnd: SelectToVisualLineEnd(); break;
                case TextEditOp.SelectWordLeft: SelectWordLeft(); break;
                case TextEditOp.SelectWordRight: SelectWordRight(); break;
                case TextEditOp.SelectToPreviousWordEnd: SelectToPreviousWordEnd(); break;
                case TextEditOp.SelectToNextWordStart: SelectToNextWordStart(); break;
                case TextEditOp.SelectParagraphBackward: SelectParagraphBackward(); break;
                case TextEditOp.SelectParagraphForward: SelectParagraphForward(); break;
                case TextEditOp.Delete: return Delete();
                case TextEditOp.Backspace: return Backspace();
                case TextEditOp.DeleteWordBack: return DeleteWordBack();
                case TextEditOp.DeleteWordForward: return DeleteWordForward();
                case TextEditOp.DeleteLineBack: return DeleteLineBack();
                case TextEditOp.Cut: return Cut();
                case TextEditOp.Copy: Copy(); break;
                case TextEditOp.Paste: return Paste();
                case TextEditOp.SelectAll: SelectAll(); break;
                case TextEditOp.SelectNone: SelectNone(); break;
                default:
                    Debug.Log("The text editor has no operation " + (int)operation + ".");
                    break;
            }
            return false;
        }

        private static void MapKey(string key, TextEditOp action)
        {
            keyMap[Event.KeyboardEvent(key)] = action;
        }

        // Platforms 0, 1, 3 and 4 edit with the command key for line moves
        // and the alt key for word moves; every other platform, this player
        // included, with home and end, and the control key for words.
        private static void BuildKeyMap()
        {
            if (keyMap != null)
                return;
            keyMap = new Dictionary<Event, TextEditOp>();
            MapKey("left", TextEditOp.MoveLeft);
            MapKey("right", TextEditOp.MoveRight);
            MapKey("up", TextEditOp.MoveUp);
            MapKey("down", TextEditOp.MoveDown);
            MapKey("#left", TextEditOp.SelectLeft);
            MapKey("#right", TextEditOp.SelectRight);
            MapKey("#up", TextEditOp.SelectUp);
            MapKey("#down", TextEditOp.SelectDown);
            MapKey("delete", TextEditOp.Delete);
            MapKey("backspace", TextEditOp.Backspace);
            MapKey("#backspace", TextEditOp.Backspace);
            int platform = (int)Application.platform;
            if (platform == 0 || platform == 1 || platform == 3 || platform == 4)
            {
                MapKey("%left", TextEditOp.MoveVisualLineStart);
                MapKey("%right", TextEditOp.MoveVisualLineEnd);
                MapKey("&left", TextEditOp.MoveWordLeft);
                MapKey("&right", TextEditOp.MoveWordRight);
                MapKey("&up", TextEditOp.MoveParagraphBackward);
                MapKey("&down", TextEditOp.MoveParagraphForward);
                MapKey("^left", TextEditOp.MoveVisualLineStart);
                MapKey("^right", TextEditOp.MoveVisualLineEnd);
                MapKey("^up", TextEditOp.MoveTextStart);
                MapKey("^down", TextEditOp.MoveTextEnd);
                MapKey("#home", TextEditOp.SelectTextStart);
                MapKey("#end", TextEditOp.SelectTextEnd);
                MapKey("^#left", TextEditOp.ExpandSelectionToVisualLineStart);
                MapKey("^#right", TextEditOp.ExpandSelectionToVisualLineEnd);
                MapKey("^#up", TextEditOp.SelectParagraphBackward);
                MapKey("^#down", TextEditOp.SelectParagraphForward);
                MapKey("&#left", TextEditOp.SelectWordLeft);
                MapKey("&#right", TextEditOp.SelectWordRight);
                MapKey("&#up", TextEditOp.SelectParagraphBackward);
                MapKey("&#down", TextEditOp.SelectParagraphForward);
                MapKey("%#left", TextEditOp.ExpandSelectionToVisualLineStart);
                MapKey("%#right", TextEditOp.ExpandSelectionToVisualLineEnd);
                MapKey("%#up", TextEditOp.SelectTextStart);
                MapKey("%#down", TextEditOp.SelectTextEnd);
                MapKey("%a", TextEditOp.SelectAll);
                MapKey("%x", TextEditOp.Cut);
                MapKey("%c", TextEditOp.Copy);
                MapKey("%v", TextEditOp.Paste);
                MapKey("^d", TextEditOp.Delete);
                MapKey("^h", TextEditOp.Backspace);
                MapKey("^b", TextEditOp.MoveLeft);
                MapKey("^f", TextEditOp.MoveRight);
                MapKey("^a", TextEditOp.MoveLineStart);
                MapKey("^e", TextEditOp.MoveLineEnd);
                MapKey("&delete", TextEditOp.DeleteWordForward);
                MapKey("&backspace", TextEditOp.DeleteWordBack);
                MapKey("%backspace", TextEditOp.DeleteLineBack);
            }
            else
            {
                MapKey("home", TextEditOp.MoveVisualLineStart);
                MapKey("end", TextEditOp.MoveVisualLineEnd);
                MapKey("^left", TextEditOp.MoveWordLeft);
                MapKey("^right", TextEditOp.MoveWordRight);
                MapKey("^up", TextEditOp.MoveParagraphBackward);
                MapKey("^down", TextEditOp.MoveParagraphForward);
                MapKey("%left", TextEditOp.MoveToPreviousWordEnd);
                MapKey("%right", TextEditOp.MoveToNextWordStart);
                MapKey("&up", TextEditOp.MoveParagraphBackward);
                MapKey("&down", TextEditOp.MoveParagraphForward);
                MapKey("^#left", TextEditOp.SelectToPreviousWordEnd);
                MapKey("^#right", TextEditOp.SelectToNextWordStart);
                MapKey("^#up", TextEditOp.SelectParagraphBackward);
                MapKey("^#down", TextEditOp.SelectParagraphForward);
                MapKey("#home", TextEditOp.SelectToVisualLineStart);
                MapKey("#end", TextEditOp.SelectToVisualLineEnd);
                MapKey("^delete", TextEditOp.DeleteWordForward);
                MapKey("^backspace", TextEditOp.DeleteWordBack);
                MapKey("%backspace", TextEditOp.DeleteLineBack);
                MapKey("^a", TextEditOp.SelectAll);
                MapKey("^x", TextEditOp.Cut);
                MapKey("^c", TextEditOp.Copy);
                MapKey("^v", TextEditOp.Paste);
                MapKey("#delete", TextEditOp.Cut);
                MapKey("^insert", TextEditOp.Copy);
                MapKey("#insert", TextEditOp.Paste);
            }
        }

        // Scrolling.

        public void UpdateScrollOffsetIfNeeded()
        {
            if (textHeightChanged)
            {
                UpdateScrollOffset();
                textHeightChanged = false;
            }
        }

        public void UpdateScrollOffset()
        {
            cursorPixelPos = style.GetCursorPixelPosition(new Rect(0f, 0f, position.width, position.height), content, cursorIndex);
            RectOffset pad = style.padding;
            Rect r = pad.Remove(position);
            float lineHeight = style.lineHeight;
            Vector2 contentSize = new Vector2(style.CalcSize(content).x, style.CalcHeight(content, position.width));
            if (contentSize.x < position.width)
            {
                scrollOffset.x = 0f;
            }
            else
            {
                if (cursorPixelPos.x + 1f > scrollOffset.x + r.width)
                    scrollOffset.x = cursorPixelPos.x - r.width;
                if (cursorPixelPos.x < scrollOffset.x + pad.left)
                    scrollOffset.x = cursorPixelPos.x - pad.left;
            }
            if (contentSize.y < r.height)
            {
                scrollOffset.y = 0f;
            }
            else
            {
                if (cursorPixelPos.y + lineHeight > scrollOffset.y + r.height + pad.top)
                    scrollOffset.y = cursorPixelPos.y - r.height - pad.top + lineHeight;
                if (cursorPixelPos.y < scrollOffset.y + pad.top)
                    scrollOffset.y = cursorPixelPos.y - pad.top;
            }
            if (scrollOffset.y > 0f && contentSize.y - scrollOffset.y < r.height)
                scrollOffset.y = contentSize.y - r.height - pad.top - pad.bottom;
            if (scrollOffset.y < 0f)
                scrollOffset.y = 0f;
        }

        // Drawing.

        public void Draw(string newText)
        {
            string realText = text;
            int cursor = cursorIndex;
            string composition = Input.compositionString;
            if (composition.Length > 0)
            {
                content.text = newText.Substring(0, cursorIndex) + composition + newText.Substring(selectIndex);
                cursor += composition.Length;
            }
            else
            {
                content.text = newText;
            }
            cursorPixelPos = style.GetCursorPixelPosition(new Rect(0f, 0f, position.width, position.height), content, cursor);
            UpdateScrollOffset();
            Vector2 originalOffset = style.contentOffset;
            style.contentOffset -= scrollOffset;
            style.Internal_clipOffset = scrollOffset;
            Input.compositionCursorPos = cursorPixelPos + new Vector2(position.x, position.y + style.lineHeight) - scrollOffset;
            if (composition.Length > 0)
                style.DrawWithTextSelection(position, content, controlID, cursorIndex, cursorIndex + composition.Length, true);
            else
                style.DrawWithTextSelection(position, content, controlID, cursorIndex, selectIndex);
            if (altCursorIndex != -1)
                style.DrawCursor(position, content, controlID, altCursorIndex);
            style.contentOffset = originalOffset;
            style.Internal_clipOffset = Vector2.zero;
            content.text = realText;
        }
    }
}
