// Script-side callers of Event for the GUI event record tests.
using System;
using System.Reflection;
using NuvraEngine;

namespace NuvraTests
{
    public static class GUIEventCalls
    {
        // The engine's call that falls back to the master event, then a
        // script's null: "same event made once|null selects it again|a set
        // event is current|master again after null".
        public static string Master()
        {
            typeof(Event).GetMethod("Internal_MakeMasterEventCurrent",
                System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Static).Invoke(null, null);
            Event master = Event.current;
            Event.current = null;
            Event other = new Event();
            bool sameAgain = ReferenceEquals(Event.current, master);
            Event.current = other;
            bool otherCurrent = ReferenceEquals(Event.current, other);
            Event.current = null;
            return (master != null) + "|" + sameAgain + "|" + otherCurrent + "|" + ReferenceEquals(Event.current, master);
        }

        // "type keyCode character modifiers" of the event a key string makes.
        public static string Key(string key)
        {
            Event e = Event.KeyboardEvent(key);
            return (int)e.rawType + " " + (int)e.keyCode + " " + (int)e.character + " " + (int)e.modifiers;
        }

        // Key events compare by key and modifiers, pointer events by place;
        // other kinds only equal themselves.
        public static string Equality()
        {
            Event a = Event.KeyboardEvent("a"), upper = Event.KeyboardEvent("a");
            upper.character = 'A';
            Event shifted = Event.KeyboardEvent("#a");
            Event down = new Event(), near = new Event(), far = new Event();
            foreach (Event m in new Event[] { down, near, far })
                m.type = EventType.MouseDrag;
            down.mousePosition = new Vector2(10.0f, 20.0f);
            near.mousePosition = new Vector2(10.0f, 20.000001f);
            far.mousePosition = new Vector2(11.0f, 20.0f);
            Event paint = new Event(), paint2 = new Event();
            paint.type = paint2.type = EventType.Repaint;
            return a.Equals(upper) + " " + (a.GetHashCode() == upper.GetHashCode()) + " " + a.Equals(shifted) + " " +
                down.Equals(near) + " " + (down.GetHashCode() == new Event(down).GetHashCode()) + " " + down.Equals(far) + " " +
                paint.Equals(paint2) + " " + paint.Equals(paint) + " " + a.Equals(null) + " " + a.Equals("a") + "|" +
                a.GetHashCode() + " " + shifted.GetHashCode() + " " + paint.GetHashCode();
        }

        // Each modifier accessor touches its own bit only.
        public static string Modifiers()
        {
            Event e = new Event();
            e.shift = true;
            e.numeric = true;
            bool both = e.numeric && e.shift;
            e.shift = false;
            return both + " " + e.numeric + " " + e.shift + " " + (int)e.modifiers + " " + e.capsLock + " " + e.functionKey +
                " " + e.mouseRay.origin + " " + e.mouseRay.direction;
        }

        public static string Texts()
        {
            Event key = Event.KeyboardEvent("^x"), typed = Event.KeyboardEvent("x");
            Event paint = new Event();
            paint.type = EventType.Repaint;
            return key + "|" + typed + "|" + paint;
        }

        public static string Fresh()
        {
            Event e = new Event();
            return (int)e.rawType + "|" + e.commandName.Length + "|" + e.mousePosition + "|" + e.clickCount;
        }

        public static Event Make(int type)
        {
            Event e = new Event();
            e.type = (EventType)type;
            return e;
        }

        public static string Types(Event e) { return (int)e.rawType + "|" + (int)e.type; }

        public static string ForControls(Event e, int first, int second, int third)
        {
            return (int)e.GetTypeForControl(first) + "|" + (int)e.GetTypeForControl(second) + "|" + (int)e.GetTypeForControl(third);
        }

        public static void Use(Event e) { e.Use(); }

        // Fields round-trip; a copy owns its own command name.
        public static string Copies()
        {
            Event e = new Event();
            e.commandName = "Copy";
            e.commandName = "Paste\u00e9";
            e.mousePosition = new Vector2(1.5f, -2f);
            e.delta = new Vector2(3f, 4f);
            e.button = 2;
            e.modifiers = EventModifiers.Shift | EventModifiers.Alt;
            e.pressure = 0.5f;
            e.character = '\u00e9';
            e.keyCode = KeyCode.Return;
            Event copy = new Event(e);
            copy.commandName = "Cut";
            e.commandName = null;
            return e.commandName + "/" + copy.commandName + "|" + copy.mousePosition + "|" + copy.delta + "|" + copy.button
                + "|" + copy.modifiers + "|" + copy.pressure + "|" + (int)copy.character + "|" + copy.keyCode;
        }

        public static string NullCopy()
        {
            try
            {
                new Event((Event)null);
                return "made";
            }
            catch (ArgumentException)
            {
                return "ArgumentException";
            }
        }

        // "count|popped type x y|...|empty pop" draining the queue.
        public static string Drain()
        {
            string result = Event.GetEventCount().ToString();
            Event target = new Event();
            while (Event.PopEvent(target))
                result += "|" + (int)target.rawType + " " + target.mousePosition.x + " " + target.mousePosition.y + " " + target.button;
            target.commandName = "kept";
            return result + "|" + Event.PopEvent(target) + " " + target.commandName;
        }

        // Collects an owned and a wrapping event over the same record: the
        // record is freed once, by its owner.
        public static string Collected()
        {
            Event owner = new Event();
            owner.commandName = "still here";
            BindingFlags hidden = BindingFlags.NonPublic | BindingFlags.Instance;
            IntPtr record = (IntPtr)typeof(Event).GetField("m_Ptr", hidden).GetValue(owner);
            ConstructorInfo wrap = typeof(Event).GetConstructor(hidden, null, new Type[] { typeof(IntPtr) }, null);
            for (int i = 0; i < 100; ++i)
                ((Event)wrap.Invoke(new object[] { record })).button = i;
            GC.Collect();
            GC.WaitForPendingFinalizers();
            return owner.commandName + " " + owner.button;
        }
    }
}
