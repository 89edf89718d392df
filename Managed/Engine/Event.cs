// One GUI input event (a press, a release, a move, a drag, a key, a command)
// as the immediate-mode GUI hands it to scripts: a thin object over the
// engine's event record. An event made by its constructors owns its record
// and gives it back when collected; one made around an engine record only
// refers to it.
using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace NuvraEngine
{
    public enum EventType
    {
        MouseDown = 0,
        MouseUp = 1,
        MouseMove = 2,
        MouseDrag = 3,
        KeyDown = 4,
        KeyUp = 5,
        ScrollWheel = 6,
        Repaint = 7,
        Layout = 8,
        DragUpdated = 9,
        DragPerform = 10,
        Ignore = 11,
        Used = 12,
        ValidateCommand = 13,
        ExecuteCommand = 14,
        DragExited = 15,
        ContextClick = 16,
    }

    [Flags]
    public enum EventModifiers
    {
        None = 0,
        Shift = 1,
        Control = 2,
        Alt = 4,
        Command = 8,
        Numeric = 16,
        CapsLock = 32,
        FunctionKey = 64,
    }

    [StructLayout(LayoutKind.Sequential)]
    public sealed class Event
    {
        // The engine's record; the first field, read by the engine in place.
        internal IntPtr m_Ptr;
        private bool m_OwnsRecord;

        public Event()
        {
            Init();
            m_OwnsRecord = true;
        }

        public Event(Event other)
        {
            if (other == null)
                throw new ArgumentException("Event to copy from is null.");
            InitCopy(other);
            m_OwnsRecord = true;
        }

        internal Event(IntPtr ptr)
        {
            InitPtr(ptr);
        }

        private static Event s_Current;
        private static Event s_MasterEvent;

        // The event that the running GUI pass handles. Setting null selects
        // the master event, which stands in when no other event is current.
        public static Event current
        {
            get { return s_Current; }
            set
            {
                if (value == null)
                    value = MasterEvent();
                s_Current = value;
                Internal_SetNativeEvent(value.m_Ptr);
            }
        }

        private static Event MasterEvent()
        {
            if (s_MasterEvent == null)
                s_MasterEvent = new Event();
            return s_MasterEvent;
        }

        // Called by the engine by name when the GUI falls back to its master event.
        private static void Internal_MakeMasterEventCurrent()
        {
            current = MasterEvent();
        }

        ~Event()
        {
            if (m_OwnsRecord)
                Cleanup();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Init();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Cleanup();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void InitCopy(Event other);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void InitPtr(IntPtr ptr);

        // The type as stored, unfiltered.
        public extern EventType rawType
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // The type as the current GUI code may react to it.
        public extern EventType type
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern EventType GetTypeForControl(int controlID);

        public Vector2 mousePosition
        {
            get
            {
                Vector2 position;
                Internal_GetMousePosition(out position);
                return position;
            }
            set { INTERNAL_CALL_Internal_SetMousePosition(this, ref value); }
        }

        public Vector2 delta
        {
            get
            {
                Vector2 value;
                Internal_GetMouseDelta(out value);
                return value;
            }
            set { INTERNAL_CALL_Internal_SetMouseDelta(this, ref value); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_SetMousePosition(Event self, ref Vector2 value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_GetMousePosition(out Vector2 value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_Internal_SetMouseDelta(Event self, ref Vector2 value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Internal_GetMouseDelta(out Vector2 value);

        public extern int button
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern EventModifiers modifiers
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern float pressure
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern int clickCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern char character
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern KeyCode keyCode
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // "" when the event names no command.
        public extern string commandName
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // Pointer events carry no ray: a fixed one for scripts that read it.
        public Ray mouseRay
        {
            get { return new Ray(Vector3.up, Vector3.up); }
            set { }
        }

        private bool HasModifier(EventModifiers bit) { return (modifiers & bit) != 0; }

        private void SetModifier(EventModifiers bit, bool on)
        {
            if (on)
                modifiers |= bit;
            else
                modifiers &= ~bit;
        }

        public bool shift { get { return HasModifier(EventModifiers.Shift); } set { SetModifier(EventModifiers.Shift, value); } }
        public bool control { get { return HasModifier(EventModifiers.Control); } set { SetModifier(EventModifiers.Control, value); } }
        public bool alt { get { return HasModifier(EventModifiers.Alt); } set { SetModifier(EventModifiers.Alt, value); } }
        public bool command { get { return HasModifier(EventModifiers.Command); } set { SetModifier(EventModifiers.Command, value); } }
        public bool numeric { get { return HasModifier(EventModifiers.Numeric); } set { SetModifier(EventModifiers.Numeric, value); } }
        public bool capsLock { get { return HasModifier(EventModifiers.CapsLock); } set { SetModifier(EventModifiers.CapsLock, value); } }
        // Set by the platform for arrows, home, end, page and F keys.
        public bool functionKey { get { return HasModifier(EventModifiers.FunctionKey); } }

        public bool isKey
        {
            get { EventType t = type; return t == EventType.KeyDown || t == EventType.KeyUp; }
        }

        public bool isMouse
        {
            get
            {
                EventType t = type;
                return t == EventType.MouseDown || t == EventType.MouseUp || t == EventType.MouseMove || t == EventType.MouseDrag;
            }
        }

        // One row of the key-name table: the key code, the character (0 for
        // none) and what the row does to the function-key bit.
        private struct KeyName
        {
            public KeyCode code;
            public char character;
            public int functionKey; // 1 sets, -1 clears, 0 leaves it
            public KeyName(KeyCode code, char character, int functionKey)
            {
                this.code = code;
                this.character = character;
                this.functionKey = functionKey;
            }
        }

        private static Dictionary<string, KeyName> s_KeyNames;

        private static Dictionary<string, KeyName> KeyNames()
        {
            if (s_KeyNames != null)
                return s_KeyNames;
            Dictionary<string, KeyName> names = new Dictionary<string, KeyName>();
            for (int i = 0; i <= 9; ++i)
                names["[" + i + "]"] = new KeyName(KeyCode.Keypad0 + i, (char)('0' + i), 0);
            names["[.]"] = new KeyName(KeyCode.KeypadPeriod, '.', 0);
            names["[/]"] = new KeyName(KeyCode.KeypadDivide, '/', 0);
            names["[-]"] = new KeyName(KeyCode.KeypadMinus, '-', 0);
            names["[+]"] = new KeyName(KeyCode.KeypadPlus, '+', 0);
            names["[=]"] = new KeyName(KeyCode.KeypadEquals, '=', 0);
            names["[equals]"] = new KeyName(KeyCode.KeypadEquals, '=', 0);
            names["[enter]"] = new KeyName(KeyCode.KeypadEnter, '\n', 0);
            names["up"] = new KeyName(KeyCode.UpArrow, '\0', 1);
            names["down"] = new KeyName(KeyCode.DownArrow, '\0', 1);
            names["left"] = new KeyName(KeyCode.LeftArrow, '\0', 1);
            names["right"] = new KeyName(KeyCode.RightArrow, '\0', 1);
            names["insert"] = new KeyName(KeyCode.Insert, '\0', 1);
            names["home"] = new KeyName(KeyCode.Home, '\0', 1);
            names["end"] = new KeyName(KeyCode.End, '\0', 1);
            names["pgdn"] = new KeyName(KeyCode.PageDown, '\0', 1);
            names["page up"] = new KeyName(KeyCode.PageUp, '\0', 1);
            names["pageup"] = new KeyName(KeyCode.PageUp, '\0', 1);
            names["page down"] = new KeyName(KeyCode.PageDown, '\0', 1);
            names["backspace"] = new KeyName(KeyCode.Backspace, '\0', 1);
            names["delete"] = new KeyName(KeyCode.Delete, '\0', 1);
            names["tab"] = new KeyName(KeyCode.Tab, '\0', 0);
            for (int i = 1; i <= 15; ++i)
                names["f" + i] = new KeyName(KeyCode.F1 + (i - 1), '\0', 1);
            names["[esc]"] = new KeyName(KeyCode.Escape, '\0', 0);
            names["return"] = new KeyName(KeyCode.Return, '\n', -1);
            names["space"] = new KeyName(KeyCode.Space, ' ', -1);
            s_KeyNames = names;
            return names;
        }

        // The key code of that member name, ignoring case; numbers and lists
        // of names are not member names.
        private static bool TryKeyCodeByName(string name, out KeyCode code)
        {
            foreach (string member in Enum.GetNames(typeof(KeyCode)))
                if (string.Equals(member, name, StringComparison.OrdinalIgnoreCase))
                {
                    code = (KeyCode)Enum.Parse(typeof(KeyCode), member);
                    return true;
                }
            code = KeyCode.None;
            return false;
        }

        // A key press from a short key string: leading "&", "^", "%" and "#"
        // add alt, control, command and shift; the rest names the key ("a",
        // "[5]", "page up", "f3", "return") or a key-code member.
        public static Event KeyboardEvent(string key)
        {
            Event evt = new Event();
            evt.type = EventType.KeyDown;
            if (string.IsNullOrEmpty(key))
                return evt;
            int start = 0;
            EventModifiers mods = 0;
            for (; start < key.Length; ++start)
            {
                char c = key[start];
                if (c == '&')
                    mods |= EventModifiers.Alt;
                else if (c == '^')
                    mods |= EventModifiers.Control;
                else if (c == '%')
                    mods |= EventModifiers.Command;
                else if (c == '#')
                    mods |= EventModifiers.Shift;
                else
                    break;
            }
            evt.modifiers = mods;
            string rest = key.Substring(start).ToLower();
            KeyName row;
            if (KeyNames().TryGetValue(rest, out row))
            {
                evt.keyCode = row.code;
                if (row.character != '\0')
                    evt.character = row.character;
                if (row.functionKey > 0)
                    evt.modifiers |= EventModifiers.FunctionKey;
                else if (row.functionKey < 0)
                    evt.modifiers &= ~EventModifiers.FunctionKey;
                return evt;
            }
            if (rest.Length == 1)
            {
                evt.character = rest[0];
                evt.keyCode = (KeyCode)rest[0];
                if (evt.modifiers != 0)
                    evt.character = '\0';
                return evt;
            }
            KeyCode code;
            if (TryKeyCodeByName(rest, out code))
                evt.keyCode = code;
            else
                Debug.LogError("Unable to find key name that matches '" + rest + "'");
            return evt;
        }

        // Events are equal when they are the same kind of input: the same key
        // with the same modifiers, or a pointer event at the same place.
        public override bool Equals(object obj)
        {
            if (obj == null)
                return false;
            if (ReferenceEquals(this, obj))
                return true;
            Event other = obj as Event;
            if (other == null)
                return false;
            if (type != other.type || modifiers != other.modifiers)
                return false;
            if (isKey)
                return keyCode == other.keyCode;
            if (isMouse)
                return mousePosition == other.mousePosition;
            return false;
        }

        public override int GetHashCode()
        {
            int hash = 1;
            if (isKey)
                hash = (ushort)keyCode;
            if (isMouse)
                hash = mousePosition.GetHashCode();
            return hash * 37 | (int)modifiers;
        }

        public override string ToString()
        {
            EventType t = type;
            if (isKey)
            {
                if (character == '\0')
                    return "Event:" + t + "   Modifiers: " + modifiers + "   KeyCode: " + keyCode;
                return "Event:" + t + "   Character: \\" + (int)character + "   Modifiers: " + modifiers + "   KeyCode: " + keyCode;
            }
            if (isMouse)
                return "Event: " + t + "   Position: " + mousePosition + " Modifiers: " + modifiers;
            if ((int)t == 13 || (int)t == 14)
                return "Event: " + t + "  \"" + commandName + "\"";
            return t.ToString();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Internal_SetNativeEvent(IntPtr ptr);

        // Marks the event as used: later code sees type Used.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Use();

        // Moves the oldest queued event into outEvent; false when none is queued.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool PopEvent(Event outEvent);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetEventCount();
    }
}
