// Reads the text form of a serialized file's contents (see DataDescription.h).
#include "Tools/DataBuild/DataDescription.h"

#include "PlatformKit/ProceduralTextures/ProceduralKit.h"

#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Kinovar/KinovarHash.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <climits>
#include <cstdlib>

namespace DataDescriptionDetail
{
    // Nested lists and braces deeper than this are refused, so that hostile
    // text cannot exhaust the stack of the recursive value parser.
    constexpr int kMaxValueDepth = 64;

    // One lexical unit of the text. Lex makes the whole sequence before any parsing starts, so the
    // parser can look one token ahead by index, and references to tokens stay valid while it runs.
    struct Token
    {
        enum Kind
        {
            // Numbers are not split from names here. The parser decides by context what a word
            // means, so "12", "true" and "m_Name" all arrive as this kind.
            kWord,     // identifier, keyword or number
            kString,
            kPunct,    // one of = [ ] { } , & : .
            // Ends a statement. It is made for newlines outside brackets and once more at the end
            // of the text.
            kLineEnd,
        };
        Kind kind;
        // For a string this is the decoded content without its quotes, and it may hold zero bytes
        // from "\x00". A line end leaves it empty.
        std::string text;
        // Counted from 1 within the parsed text. Fail adds m_LineBase to it when the text is a
        // fragment of a larger file.
        int line;
        // Indentation is what separates a field line from a statement, see Statement. Tokens
        // inside brackets leave this false, so continuation lines may be indented freely.
        bool indented;  // first token of an indented line
    };

    // The signs are included so that "-5" starts a word, but the loop in Lex limits where they may
    // continue one: "3-4" becomes "3" and "-4", and "a-b" becomes "a" and "-b".
    bool IsWordChar(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
            c == '+';
    }

    bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // The callers take a negative result to mean that the character is no hexadecimal digit.
    int HexDigit(char c) { return HexDigitValue(c); }

    // Recursive descent over the token list. The methods return false after the first reported
    // error, and whatever was already stored in the description stays there, so a caller has to
    // discard the output on failure. An instance serves one parse, because Lex appends to m_Tokens
    // and m_Position is not rewound.
    class Parser
    {
    public:
        // Both arguments are kept by reference and must outlive the parser. For RunValue the
        // description still matters: its fileName gives the error prefix and the folder for file
        // values.
        Parser(const std::string& text, DataDescription& out) : m_Text(text), m_Out(out) {}

        // Reads a whole description. Statements consume their own closing line end, so the line
        // ends met in this loop belong to blank or comment lines, or to the extra one that Lex
        // puts at the end.
        bool Run()
        {
            if (!Lex())
                return false;
            while (m_Position < m_Tokens.size())
            {
                if (Peek().kind == Token::kLineEnd)
                {
                    ++m_Position;
                    continue;
                }
                if (!Statement())
                    return false;
            }
            return true;
        }

        // The text holds exactly one value; its lines count from firstLine.
        bool RunValue(int firstLine, DescriptionValue& value)
        {
            m_LineBase = firstLine - 1;
            if (!Lex())
                return false;
            if (Peek().kind == Token::kLineEnd)
                return Fail(Peek().line, "expected a value");
            if (!Value(value, 0))
                return false;
            // The single remaining token must be the closing line end. A newline outside brackets
            // adds another one, so even a trailing newline after the value is refused.
            if (Peek().kind != Token::kLineEnd || m_Position + 1 != m_Tokens.size())
                return Fail(Peek().line, "unexpected '" + Peek().text + "' after the value");
            return true;
        }

    private:
        // Returns false in every case, so that a caller can report and give up in one return
        // statement.
        bool Fail(int line, const std::string& what)
        {
            ReportDescriptionError(m_Out.fileName, line + m_LineBase, what);
            return false;
        }

        // Splits the text into tokens. Line ends inside brackets or braces
        // are dropped so that a value may span lines.
        bool Lex()
        {
            int line = 1;
            // Counts square brackets and braces together. A mismatched pair such as "[1}"
            // therefore passes here and is refused by Value, which looks for the closing sign that
            // belongs to the opening one.
            int depth = 0;
            bool lineStart = true;
            bool indented = false;
            size_t i = 0;
            const size_t n = m_Text.size();
            while (i < n)
            {
                const char c = m_Text[i];
                if (c == '\n')
                {
                    // The line counter below still advances inside brackets, so tokens of a value
                    // spread over lines keep their true line for errors.
                    if (depth == 0)
                        m_Tokens.push_back({Token::kLineEnd, "", line, false});
                    ++line;
                    ++i;
                    lineStart = true;
                    indented = false;
                    continue;
                }
                // A carriage return counts as blank, which lets files with CR LF line ends through
                // without a stray token.
                if (c == ' ' || c == '\t' || c == '\r')
                {
                    if (lineStart)
                        indented = true;
                    ++i;
                    continue;
                }
                // The newline is left in place, so the statement before a trailing comment still
                // gets its line end. A '#' inside quotes does not come here, as the string branch
                // consumes it.
                if (c == '#')
                {
                    while (i < n && m_Text[i] != '\n')
                        ++i;
                    continue;
                }
                // Has to be taken before lineStart is cleared. Inside brackets it is false, so a
                // continuation line is not mistaken for a new field line.
                const bool first = lineStart && depth == 0;
                lineStart = false;
                if (c == '"')
                {
                    std::string value;
                    ++i;
                    bool closed = false;
                    // A string may not run over a line end. Meeting one leaves closed false and
                    // gives the missing quote error on the line where the string began.
                    while (i < n && m_Text[i] != '\n')
                    {
                        char d = m_Text[i++];
                        if (d == '"')
                        {
                            closed = true;
                            break;
                        }
                        if (d == '\\')
                        {
                            // A backslash as the last character of the text has nothing to escape;
                            // leaving the loop here turns it into the unclosed string error.
                            if (i >= n)
                                break;
                            const char e = m_Text[i++];
                            if (e == 'n')
                                d = '\n';
                            else if (e == 't')
                                d = '\t';
                            else if (e == '\\' || e == '"')
                                d = e;
                            else if (e == 'x' && i + 1 < n && HexDigit(m_Text[i]) >= 0 && HexDigit(m_Text[i + 1]) >= 0)
                            {
                                // Exactly two digits are taken: "\x41" gives 4 * 16 + 1 = 65, the
                                // letter A, and a third digit would be ordinary text. With fewer
                                // than two digits the escape falls through to the error below.
                                d = static_cast<char>(HexDigit(m_Text[i]) * 16 + HexDigit(m_Text[i + 1]));
                                i += 2;
                            }
                            else
                                return Fail(line, std::string("unknown escape '\\") + e + "' in a string");
                        }
                        value.push_back(d);
                    }
                    if (!closed)
                        return Fail(line, "string without its closing quote");
                    m_Tokens.push_back({Token::kString, value, line, first && indented});
                    continue;
                }
                if (IsWordChar(c))
                {
                    size_t start = i;
                    // A number may carry a fraction and an exponent; a word
                    // stops at '.' so that dotted field paths split.
                    const bool number = IsDigit(c) || ((c == '-' || c == '+') && i + 1 < n &&
                        (IsDigit(m_Text[i + 1]) || m_Text[i + 1] == '.'));
                    // The first character is accepted whatever it is, because the sign test needs
                    // i > start; so the loop advances at least once. "1e-5" stays one word, since
                    // the '-' follows an exponent mark. The shape of the number is not checked
                    // here, and "1.2.3" also comes out as one word.
                    while (i < n && (IsWordChar(m_Text[i]) || (number && m_Text[i] == '.')))
                    {
                        // '+' and '-' only continue a number after an exponent mark.
                        if ((m_Text[i] == '-' || m_Text[i] == '+') && i > start &&
                            !(number && (m_Text[i - 1] == 'e' || m_Text[i - 1] == 'E')))
                            break;
                        ++i;
                    }
                    m_Tokens.push_back({Token::kWord, m_Text.substr(start, i - start), line, first && indented});
                    continue;
                }
                if (c == '[' || c == '{')
                    ++depth;
                else if (c == ']' || c == '}')
                {
                    // Refused at once, since a negative depth would make the line end and
                    // indentation tests above wrong for the rest of the text.
                    if (depth == 0)
                        return Fail(line, std::string("unbalanced '") + c + "'");
                    --depth;
                }
                else if (c != '=' && c != ',' && c != '&' && c != ':' && c != '.')
                    return Fail(line, std::string("unexpected character '") + c + "'");
                m_Tokens.push_back({Token::kPunct, std::string(1, c), line, first && indented});
                ++i;
            }
            if (depth != 0)
                return Fail(line, "a list or brace group is not closed at the end of the file");
            // Added even when the text ends with a newline or is empty. It lets the last statement
            // do without a newline and gives Peek a token to stop at, so the parser needs no
            // end-of-text test before most looks.
            m_Tokens.push_back({Token::kLineEnd, "", line, false});
            return true;
        }

        // Has no bounds check. It relies on the rule that a line end is stepped over just by Run
        // and ExpectLineEnd; the other code advances past tokens it has already recognised as
        // something else.
        const Token& Peek() const { return m_Tokens[m_Position]; }
        // Compares the kind as well, so a quoted "=" is not taken for the sign.
        bool AtPunct(const char* p) const { return Peek().kind == Token::kPunct && Peek().text == p; }

        // Closes a statement. Without it, leftover words on a line would be read as the start of
        // the next statement.
        bool ExpectLineEnd()
        {
            if (Peek().kind != Token::kLineEnd)
                return Fail(Peek().line, "unexpected '" + Peek().text + "' at the end of the line");
            ++m_Position;
            return true;
        }

        // Checks the token but does not step over it; the caller advances m_Position after
        // success. The value is written just when the number is whole and lies within low and
        // high, both included.
        bool ParseInt(const Token& token, long long low, long long high, long long& value, const char* what)
        {
            if (token.kind != Token::kWord)
                return Fail(token.line, std::string("expected ") + what);
            // strtoll reports overflow through errno but does not clear it on success, so an old
            // error would otherwise reject a good number.
            errno = 0;
            char* end = nullptr;
            // Decimal, or hexadecimal after "0x"; a leading 0 is not octal.
            const char* digits = token.text.c_str();
            // The base is chosen by hand because base 0 would read "010" as 8. Here "010" is 10
            // and "0x10" is 16. The tests stop at the terminating zero, so a lone "-" is not read
            // past its end.
            const bool hex = (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) ||
                ((digits[0] == '-' || digits[0] == '+') && digits[1] == '0' && (digits[2] == 'x' || digits[2] == 'X'));
            const long long parsed = std::strtoll(digits, &end, hex ? 16 : 10);
            // The whole word must be used up, so "12.5" and "1e3" are refused as integers, and so
            // is a lone sign, where end does not move.
            if (errno != 0 || end == token.text.c_str() || *end != '\0' || parsed < low || parsed > high)
                return Fail(token.line, std::string("'") + token.text + "' is not a valid " + what);
            value = parsed;
            return true;
        }

        // Handles one logical line. Indented lines belong to the latest object; the others begin
        // with a keyword. External is tested before the check for objects, so externals may also
        // follow objects, while the layout settings may not.
        bool Statement()
        {
            const Token& head = Peek();
            if (head.indented)
                return Field();
            if (head.kind != Token::kWord)
                return Fail(head.line, "expected a statement, found '" + head.text + "'");
            const std::string keyword = head.text;
            ++m_Position;
            if (keyword == "object")
                return Object(head.line);
            if (keyword == "external")
                return External(head.line);
            if (!m_Out.objects.empty())
                return Fail(head.line, "'" + keyword + "' must come before the first object");

            SerializedFileLayout& layout = m_Out.layout;
            long long value = 0;
            if (keyword == "version")
            {
                if (Peek().kind != Token::kString)
                    return Fail(Peek().line, "expected the version string in quotes");
                layout.versionString = Peek().text;
                ++m_Position;
            }
            else if (keyword == "endian")
            {
                if (Peek().kind != Token::kWord || (Peek().text != "little" && Peek().text != "big"))
                    return Fail(Peek().line, "expected 'little' or 'big'");
                layout.bigEndian = Peek().text == "big";
                ++m_Position;
            }
            else if (keyword == "format" || keyword == "platform" || keyword == "typetrees" || keyword == "longpathids")
            {
                // The upper bound makes the casts to uint32_t below lossless; larger or negative
                // numbers are refused instead of wrapping.
                if (!ParseInt(Peek(), 0, UINT32_MAX, value, "unsigned number"))
                    return false;
                ++m_Position;
                if (keyword == "format")
                    layout.formatVersion = static_cast<uint32_t>(value);
                else if (keyword == "platform")
                    layout.targetPlatform = static_cast<uint32_t>(value);
                else if (keyword == "typetrees")
                    layout.typeTreeFlag = static_cast<uint32_t>(value);
                else
                    layout.longPathIDs = value != 0;
            }
            else
                return Fail(head.line, "unknown statement '" + keyword + "'");
            return ExpectLineEnd();
        }

        // Reads external <name> "<path>" with optional type and guid words after it. The options
        // may come in either order, and if one is repeated the last one counts.
        bool External(int line)
        {
            DescriptionExternal external;
            external.line = line;
            // A leading digit is refused because Reference takes a word that starts with one for a
            // numeric file ID, so such a name could not be referred to.
            if (Peek().kind != Token::kWord || IsDigit(Peek().text[0]))
                return Fail(line, "expected the external's name");
            external.name = Peek().text;
            for (const DescriptionExternal& other : m_Out.externals)
            {
                if (other.name == external.name)
                    return Fail(line, "external '" + external.name + "' is declared twice");
            }
            ++m_Position;
            if (Peek().kind != Token::kString)
                return Fail(line, "expected the external's path in quotes");
            external.reference.path = Peek().text;
            ++m_Position;
            while (Peek().kind == Token::kWord)
            {
                const std::string option = Peek().text;
                ++m_Position;
                if (option == "type")
                {
                    long long value = 0;
                    if (!ParseInt(Peek(), INT32_MIN, INT32_MAX, value, "external type"))
                        return false;
                    external.reference.type = static_cast<int32_t>(value);
                    ++m_Position;
                }
                else if (option == "guid")
                {
                    // The GUID is written without quotes. A string or other token becomes an empty
                    // text here and fails the length test, which also keeps the indexing below
                    // within 32 characters.
                    const std::string hex = Peek().kind == Token::kWord ? Peek().text : std::string();
                    if (hex.size() != 32)
                        return Fail(line, "a GUID is 32 hexadecimal digits");
                    for (size_t i = 0; i < 16; ++i)
                    {
                        const int high = HexDigit(hex[2 * i]);
                        const int low = HexDigit(hex[2 * i + 1]);
                        if (high < 0 || low < 0)
                            return Fail(line, "a GUID is 32 hexadecimal digits");
                        // The first digit is the high half of the byte, in the order written:
                        // "0a1f..." gives guid[0] = 10 and guid[1] = 31.
                        external.reference.guid[i] = static_cast<uint8_t>(high * 16 + low);
                    }
                    ++m_Position;
                }
                else
                    return Fail(line, "unknown external option '" + option + "'");
            }
            // The order of declaration is significant: Reference uses the place in this list,
            // counted from 1, as the file ID. Reordering the lines changes what numeric references
            // point to.
            m_Out.externals.push_back(external);
            return ExpectLineEnd();
        }

        // Reads object <path ID> <class>, optionally followed by raw "<hex>". The new object
        // becomes the last of the list, which is where Field and ScriptField add the lines below
        // it.
        bool Object(int line)
        {
            DescriptionObject object;
            object.line = line;
            long long pathID = 0;
            // Path IDs of objects start at 1 while Reference accepts 0, so "&0" names no object of
            // this file.
            if (!ParseInt(Peek(), 1, INT32_MAX, pathID, "path ID (1 or more)"))
                return false;
            ++m_Position;
            object.pathID = static_cast<int>(pathID);
            for (const DescriptionObject& other : m_Out.objects)
            {
                if (other.pathID == object.pathID)
                    return Fail(line, "path ID " + std::to_string(pathID) + " is used twice (first on line " +
                        std::to_string(other.line) + ")");
            }
            if (Peek().kind != Token::kWord)
                return Fail(line, "expected the object's class");
            object.className = Peek().text;
            ++m_Position;
            if (Peek().kind == Token::kWord && Peek().text == "raw")
            {
                ++m_Position;
                if (Peek().kind != Token::kString)
                    return Fail(line, "expected the raw bytes as hexadecimal digits in quotes");
                if (!DecodeHexBytes(Peek().text, line, object.rawBytes))
                    return false;
                // Makes Field refuse any field line under this object, as its content is given by
                // the bytes alone.
                object.raw = true;
                ++m_Position;
            }
            m_Out.objects.push_back(object);
            return ExpectLineEnd();
        }

        // Pairs of hexadecimal digits; spaces between pairs are allowed.
        bool DecodeHexBytes(const std::string& text, int line, std::vector<uint8_t>& out)
        {
            // Holds the first digit of a pair until the second arrives; -1 means none is waiting.
            // "0A ff" gives 10 and 255.
            int high = -1;
            for (char c : text)
            {
                if (c == ' ' || c == '\t')
                {
                    // A blank may stand between pairs but not within one, so "0 A" is refused
                    // instead of being joined to 10.
                    if (high >= 0)
                        return Fail(line, "raw bytes are pairs of hexadecimal digits");
                    continue;
                }
                const int digit = HexDigit(c);
                if (digit < 0)
                    return Fail(line, std::string("'") + c + "' is not a hexadecimal digit");
                if (high < 0)
                    high = digit;
                else
                {
                    out.push_back(static_cast<uint8_t>(high * 16 + digit));
                    high = -1;
                }
            }
            // A digit left over here means an odd number of digits.
            if (high >= 0)
                return Fail(line, "raw bytes are pairs of hexadecimal digits");
            return true;
        }

        // script <type> <name> = <value>; a reference type is "ref <Class>".
        bool ScriptField(int line)
        {
            // Steps over the word "script", which Field has already recognised. Field has also
            // checked that there is an object to add to.
            ++m_Position;
            DescriptionScriptField field;
            field.line = line;
            if (Peek().kind != Token::kWord)
                return Fail(line, "expected the script field's type");
            field.type = Peek().text;
            ++m_Position;
            if (field.type == "ref")
            {
                if (Peek().kind != Token::kWord)
                    return Fail(line, "expected the referenced class after 'ref'");
                // The two words are joined by one space however they were spaced in the text, and
                // the array mark is appended later, so an array of references reads "ref Foo[]".
                field.type += " " + Peek().text;
                ++m_Position;
            }
            if (AtPunct("["))
            {
                ++m_Position;
                if (!AtPunct("]"))
                    return Fail(line, "expected ']' after '[' in the script field's type");
                ++m_Position;
                field.type += "[]";
            }
            if (Peek().kind != Token::kWord)
                return Fail(line, "expected the script field's name");
            field.name = Peek().text;
            ++m_Position;
            if (!AtPunct("="))
                return Fail(line, "expected '=' after the script field's name");
            ++m_Position;
            if (!Value(field.value, 0))
                return false;
            m_Out.objects.back().scriptFields.push_back(std::move(field));
            return ExpectLineEnd();
        }

        // Reads <path> = <value> for the latest object. Assignments are appended in file order and
        // repeated paths are kept, not merged.
        bool Field()
        {
            const int line = Peek().line;
            if (m_Out.objects.empty())
                return Fail(line, "a field line before the first object");
            if (m_Out.objects.back().raw)
                return Fail(line, "a raw object has no fields");
            // Tests for a word, not a string, so a plain field that is itself called script can
            // still be set by writing its name in quotes.
            if (Peek().kind == Token::kWord && Peek().text == "script")
                return ScriptField(line);
            DescriptionAssignment assignment;
            assignment.line = line;
            // Each round takes a name and the indices after it. "m_Data[2].x" gives three steps,
            // the name m_Data, the index 2 and the name x, and the same text in pathText.
            for (;;)
            {
                const Token& token = Peek();
                FieldPathStep step;
                if (token.kind == Token::kWord || token.kind == Token::kString)
                {
                    step.name = token.text;
                    if (!assignment.pathText.empty())
                        assignment.pathText += '.';
                    // Quotes are not put back, so a quoted name with a dot in it looks like two
                    // steps in pathText. The path list keeps it as one and is the exact form.
                    assignment.pathText += token.text;
                    ++m_Position;
                    assignment.path.push_back(step);
                }
                else
                    return Fail(line, "expected a field name, found '" + token.text + "'");
                // A loop, so that "a[1][2]" gives two index steps in a row. An index written in
                // hexadecimal appears in decimal in pathText.
                while (AtPunct("["))
                {
                    ++m_Position;
                    long long index = 0;
                    if (!ParseInt(Peek(), 0, INT32_MAX, index, "array index"))
                        return false;
                    ++m_Position;
                    if (!AtPunct("]"))
                        return Fail(line, "expected ']' after the array index");
                    ++m_Position;
                    FieldPathStep element;
                    element.index = static_cast<int>(index);
                    assignment.path.push_back(element);
                    // Appended piece by piece: the temporary concatenation trips a
                    // false overlap warning of the optimiser.
                    assignment.pathText.append(1, '[').append(std::to_string(index)).append(1, ']');
                }
                if (!AtPunct("."))
                    break;
                ++m_Position;
            }
            if (!AtPunct("="))
                return Fail(line, "expected '=' after field '" + assignment.pathText + "'");
            ++m_Position;
            if (!Value(assignment.value, 0))
                return false;
            m_Out.objects.back().fields.push_back(assignment);
            return ExpectLineEnd();
        }

        // Reads one value of any kind and leaves m_Position just behind it; the caller checks what
        // follows. It calls itself for the entries of lists and braces, with depth one higher each
        // time.
        bool Value(DescriptionValue& value, int depth)
        {
            const Token& token = Peek();
            value.line = token.line;
            // The outermost value has depth 0, so values at depth 64 are still read and those at
            // 65 are refused.
            if (depth > kMaxValueDepth)
                return Fail(token.line, "values are nested too deeply");
            if (token.kind == Token::kString)
            {
                value.kind = DescriptionValue::kString;
                value.text = token.text;
                ++m_Position;
                return true;
            }
            // This word, like package, crc32 and builtin below, is special just when a string
            // follows. Alone it falls through to the plain word case. The index test guards the
            // look ahead, which goes one token further than Peek.
            if (token.kind == Token::kWord && token.text == "file" && m_Position + 1 < m_Tokens.size() &&
                m_Tokens[m_Position + 1].kind == Token::kString)
            {
                m_Position += 2;
                return FileContents(m_Tokens[m_Position - 1], value);
            }
            if (token.kind == Token::kWord && token.text == "package" && m_Position + 1 < m_Tokens.size() &&
                m_Tokens[m_Position + 1].kind == Token::kString)
            {
                // package "Quad.graph": a procedural package compiled from
                // its text form next to the description.
                const Token& name = m_Tokens[m_Position + 1];
                m_Position += 2;
                if (!FileContents(name, value))
                    return false;
                std::vector<uint8_t> bytes;
                std::string error;
                // value.text holds the source text at this point and is replaced by the compiled
                // bytes below. The kind set by FileContents remains, so the result is a string
                // value like that of a plain file.
                if (!ptk::CompilePackageText(value.text, bytes, error))
                    return Fail(name.line, "package \"" + name.text + "\": " + error);
                value.text.assign(bytes.begin(), bytes.end());
                return true;
            }
            if (token.kind == Token::kWord && token.text == "crc32" && m_Position + 1 < m_Tokens.size() &&
                m_Tokens[m_Position + 1].kind == Token::kString)
            {
                // crc32 "Body/Arm": the name hash animation data stores.
                value.kind = DescriptionValue::kNumber;
                // Stored as decimal text, so whoever reads the value sees the same as if the
                // number had been typed in the description.
                value.text = std::to_string(kinovar::CRC32(m_Tokens[m_Position + 1].text));
                m_Position += 2;
                return true;
            }
            if (token.kind == Token::kWord && token.text == "builtin" && m_Position + 1 < m_Tokens.size() &&
                m_Tokens[m_Position + 1].kind == Token::kString)
            {
                // builtin "Font.shader": the engine's own text of that shader.
                const Token& name = m_Tokens[m_Position + 1];
                m_Position += 2;
                const char* text = GetBuiltinShaderText(name.text);
                if (text == nullptr)
                    return Fail(name.line, "the engine has no built-in shader \"" + name.text + "\"");
                value.kind = DescriptionValue::kString;
                value.text = text;
                return true;
            }
            if (token.kind == Token::kWord)
            {
                ++m_Position;
                if (token.text == "true" || token.text == "false")
                {
                    value.kind = DescriptionValue::kBool;
                    value.boolean = token.text == "true";
                }
                else if (token.text == "null")
                    value.kind = DescriptionValue::kNull;
                else
                {
                    // Any word that is not true, false or null lands here with its text unchanged.
                    // Nothing tests that it is a number, so a range or format check is left to
                    // whoever converts the text.
                    value.kind = DescriptionValue::kNumber;
                    value.text = token.text;
                }
                return true;
            }
            if (AtPunct("&"))
            {
                ++m_Position;
                return Reference(value);
            }
            // Lists and braces share one loop and differ in the closing sign, the kind and whether
            // entries may have names.
            if (AtPunct("[") || AtPunct("{"))
            {
                const bool list = AtPunct("[");
                const char* close = list ? "]" : "}";
                value.kind = list ? DescriptionValue::kList : DescriptionValue::kStruct;
                ++m_Position;
                // Testing for the close at the top allows an empty group and a trailing comma:
                // "[1, 2,]" gives two items. "[,]" fails, because Value finds no value at the
                // comma.
                while (!AtPunct(close))
                {
                    std::string name;
                    // The '=' has to be seen before the word is taken as a name; otherwise the
                    // word is the entry's value. In a list the name is not looked for, so "[a =
                    // 1]" stops at the '='.
                    if (!list && (Peek().kind == Token::kWord || Peek().kind == Token::kString) &&
                        m_Position + 1 < m_Tokens.size() && m_Tokens[m_Position + 1].kind == Token::kPunct &&
                        m_Tokens[m_Position + 1].text == "=")
                    {
                        name = Peek().text;
                        m_Position += 2;
                    }
                    DescriptionValue item;
                    if (!Value(item, depth + 1))
                        return false;
                    value.items.push_back(std::move(item));
                    // Pushed for every item, with an empty name where none was given, so names[i]
                    // belongs to items[i]. "{x = 1, 2}" gives the names "x" and "".
                    value.names.push_back(name);
                    if (AtPunct(","))
                        ++m_Position;
                    else if (!AtPunct(close))
                        return Fail(Peek().line, std::string("expected ',' or '") + close + "', found '" + Peek().text + "'");
                }
                ++m_Position;
                return true;
            }
            return Fail(token.line, "expected a value, found '" + token.text + "'");
        }

        // file "name": the bytes of a file next to the description, as a
        // string. Only names inside the description's folder are taken (no
        // absolute paths, no "..").
        bool FileContents(const Token& name, DescriptionValue& value)
        {
            const std::string& relative = name.text;
            // The added slashes let one search find ".." as a whole component at the start, middle
            // or end: "../a" and "a/.." match, while "a..b" does not. The zero byte is tested
            // because "\x00" can put one in a string, and the system call would cut the name
            // there.
            if (relative.empty() || relative[0] == '/' || relative.find('\0') != std::string::npos ||
                ("/" + relative + "/").find("/../") != std::string::npos)
                return Fail(name.line, "file \"" + relative + "\" is not a name inside the description's folder");
            // Keeps the final slash: "data/a.txt" gives "data/". With no slash the folder is empty
            // and the name is looked up from the current directory.
            const size_t slash = m_Out.fileName.rfind('/');
            const std::string folder = slash == std::string::npos ? std::string() : m_Out.fileName.substr(0, slash + 1);
            // Binary mode keeps the bytes as they are on platforms that would otherwise translate
            // line ends.
            std::ifstream file(folder + relative, std::ios::binary);
            if (!file)
                return Fail(name.line, "cannot read file \"" + relative + "\"");
            std::ostringstream bytes;
            // For an empty file this insertion sets the output stream's fail bit, but str() still
            // returns an empty string, so such a file gives an empty value and not an error.
            bytes << file.rdbuf();
            value.kind = DescriptionValue::kString;
            value.text = bytes.str();
            return true;
        }

        // After '&': a path ID of this file, or an external's name or file
        // ID, ':', and a path ID there.
        bool Reference(DescriptionValue& value)
        {
            // "&5" gives file 0 and path 5, and "&2:7" gives file 2 and path 7. If shared is the
            // second external, "&shared:7" gives the same as "&2:7".
            value.kind = DescriptionValue::kReference;
            const Token& first = Peek();
            if (first.kind != Token::kWord)
                return Fail(first.line, "expected a path ID after '&'");
            ++m_Position;
            long long pathID = 0;
            if (!AtPunct(":"))
            {
                if (!ParseInt(first, 0, INT32_MAX, pathID, "path ID"))
                    return false;
                value.fileID = 0;
                value.pathID = static_cast<int>(pathID);
                return true;
            }
            ++m_Position;
            // A numeric file ID is stored as written, without a look at the externals declared so
            // far.
            if (IsDigit(first.text[0]))
            {
                long long fileID = 0;
                if (!ParseInt(first, 0, INT32_MAX, fileID, "file ID"))
                    return false;
                value.fileID = static_cast<int>(fileID);
            }
            else
            {
                // Stays -1 when no name matches. The search covers the externals read up to this
                // line, so an external must be declared above the first use of its name.
                value.fileID = -1;
                for (size_t i = 0; i < m_Out.externals.size(); ++i)
                {
                    // One more than the index, since file ID 0 stands for this file. External
                    // refuses duplicate names, so at most one entry matches.
                    if (m_Out.externals[i].name == first.text)
                        value.fileID = static_cast<int>(i + 1);
                }
                if (value.fileID < 0)
                    return Fail(first.line, "no external is named '" + first.text + "'");
            }
            if (!ParseInt(Peek(), 0, INT32_MAX, pathID, "path ID"))
                return false;
            ++m_Position;
            value.pathID = static_cast<int>(pathID);
            return true;
        }

        const std::string& m_Text;
        DataDescription& m_Out;
        std::vector<Token> m_Tokens;
        size_t m_Position = 0;
        // Stays 0 for a whole file; RunValue sets it for a fragment.
        int m_LineBase = 0;
    };

    // Adds base to the line of a value and of everything nested in it. The recursion is bounded by
    // the depth limit the parser has already applied.
    void ShiftLines(DescriptionValue& value, int base)
    {
        value.line += base;
        for (DescriptionValue& item : value.items)
            ShiftLines(item, base);
    }
}

void ReportDescriptionError(const std::string& fileName, int line, const std::string& what)
{
    // Written as file:line: message, the form many editors and build tools can jump to.
    ErrorString(fileName + ":" + std::to_string(line) + ": " + what);
}

bool ParseDataDescription(const std::string& text, const std::string& fileName, DataDescription& out)
{
    // Clears what an earlier parse left, since the parser appends. fileName must not refer to
    // out.fileName, which this line empties before it is read. After a failure out holds the part
    // read before the error.
    out = DataDescription();
    out.fileName = fileName;
    DataDescriptionDetail::Parser parser(text, out);
    return parser.Run();
}

bool ParseDescriptionValue(const std::string& text, const std::string& fileName, int line, DescriptionValue& out)
{
    // Supplies the parser with the file name and nothing else. It has no externals, so a reference
    // by an external's name fails here, while "&5" and "&2:7" work.
    DataDescription scratch;
    scratch.fileName = fileName;
    DataDescriptionDetail::Parser parser(text, scratch);
    // Done before the parse reads the text, so text must not be a string held inside out.
    out = DescriptionValue();
    if (!parser.RunValue(line, out))
        return false;
    DataDescriptionDetail::ShiftLines(out, line - 1);
    return true;
}

bool ReadDataDescription(const std::string& path, DataDescription& out)
{
    std::string text;
    if (!ReadFileToBuffer(text, path))
    {
        ErrorString("Could not read the data description '" + path + "'");
        return false;
    }
    // The path serves as the file name too, so errors and file values are resolved against the
    // place the description was read from.
    return ParseDataDescription(text, path, out);
}
