// Script-side callers for the text editor tests.
using NuvraEngine;

namespace NuvraTests
{
    public static class TextEditorCalls
    {
        private static TextEditor Editor(string text, int cursor, int select)
        {
            TextEditor editor = new TextEditor();
            editor.content.text = text;
            editor.cursorIndex = cursor;
            editor.selectIndex = select;
            return editor;
        }

        private static string State(TextEditor editor)
        {
            return editor.content.text.Replace("\n", "/") + "|" + editor.cursorIndex + "|" + editor.selectIndex;
        }

        // "text|cursor|anchor|result" after one operation.
        public static string Perform(string text, int cursor, int select, int operation)
        {
            TextEditor editor = Editor(text, cursor, select);
            bool result = editor.PerformOperation((TextEditor.TextEditOp)operation);
            return State(editor) + "|" + result;
        }

        // A key event through the key map: "handled|text|cursor|anchor".
        // caps adds the caps-lock bit; plain drops the function-key bit.
        public static string Key(string key, bool caps, bool plain, string text, int cursor, int select)
        {
            TextEditor editor = Editor(text, cursor, select);
            Event e = Event.KeyboardEvent(key);
            if (caps)
                e.modifiers |= EventModifiers.CapsLock;
            if (plain)
                e.modifiers &= ~EventModifiers.FunctionKey;
            EventModifiers before = e.modifiers;
            bool handled = editor.HandleKeyEvent(e);
            return handled + "|" + State(editor) + "|" + (e.modifiers == before);
        }

        // The toolkit's use: OnFocus and Copy, then Paste into another
        // editor, through the pasteboard.
        public static string Clipboard()
        {
            GUIUtility.systemCopyBuffer = "";
            TextEditor empty = Editor("keep", 4, 4);
            bool pastedNothing = empty.Paste();

            TextEditor single = Editor("secret word", 3, 3);
            single.OnFocus();
            string selected = single.cursorIndex + "-" + single.selectIndex;
            single.Copy();
            string copied = GUIUtility.systemCopyBuffer;

            TextEditor multi = Editor("two\nlines", 5, 5);
            multi.multiline = true;
            multi.OnFocus();
            multi.Copy();
            string afterMulti = GUIUtility.systemCopyBuffer;

            TextEditor password = Editor("hidden", 0, 6);
            password.isPasswordField = true;
            password.Copy();
            bool cut = password.Cut();

            TextEditor target = Editor("a-b", 1, 2);
            bool pasted = target.Paste();
            return pastedNothing + "|" + State(empty) + "|" + selected + "|" + copied + "|" + multi.cursorIndex + "-" +
                multi.selectIndex + "|" + afterMulti + "|" + GUIUtility.systemCopyBuffer + "|" + cut + "|" + pasted + "|" +
                State(target);
        }

        // One step of undo, and the selection's text.
        public static string Undo()
        {
            TextEditor editor = Editor("hello", 1, 4);
            string selected = editor.SelectedText;
            editor.SaveBackup();
            editor.ReplaceSelection("i");
            string edited = State(editor);
            editor.Undo();
            return selected + "|" + edited + "|" + State(editor);
        }
    }
}
