// Reader of the prefab and scene descriptions.
#include "Tools/DataBuild/ContentDescription.h"

#include "Tools/DataBuild/DataDescription.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cerrno>
#include <cstdlib>

namespace ContentDescriptionDetail
{
    // A hierarchy deeper than this is refused, so that the recursive
    // expansion cannot exhaust the stack.
    constexpr size_t kMaxDepth = 64;

    // Always returns false, so a parser can report an error and leave in one return statement.
    bool Fail(const std::string& file, int line, const std::string& what)
    {
        ReportDescriptionError(file, line, what);
        return false;
    }

    // Splits a line into words at spaces outside quotes, brackets and braces.
    bool SplitWords(const std::string& text, const std::string& file, int line, std::vector<std::string>& words)
    {
        words.clear();
        std::string word;
        int depth = 0;
        bool quoted = false;
        for (size_t i = 0; i < text.size(); ++i)
        {
            // Words keep their quotes, brackets and escapes as written. Later steps rely on this
            // to tell a quoted word from a bare one.
            const char c = text[i];
            if (quoted)
            {
                word.push_back(c);
                // The character after a backslash is copied without being looked at, so \" does
                // not end the string. Both characters stay in the word; nothing is unescaped here.
                if (c == '\\' && i + 1 < text.size())
                    word.push_back(text[++i]);
                else if (c == '"')
                    quoted = false;
                continue;
            }
            // Outside quotes a '#' starts a comment even in the middle of a word, so a value that
            // contains one has to be quoted.
            if (c == '#')
                break;
            // At depth 0 a blank ends the word; inside a group it is kept, so size=[1, 2] stays
            // one word.
            if ((c == ' ' || c == '\t') && depth == 0)
            {
                // Runs of blanks would otherwise give empty words.
                if (!word.empty())
                    words.push_back(word);
                word.clear();
                continue;
            }
            if (c == '"')
                quoted = true;
            else if (c == '[' || c == '{')
                ++depth;
            else if ((c == ']' || c == '}') && --depth < 0)
                return Fail(file, line, std::string("unbalanced '") + c + "'");
            word.push_back(c);
        }
        if (quoted)
            return Fail(file, line, "string without its closing quote");
        if (depth != 0)
            return Fail(file, line, "a list or brace group is not closed on its line");
        if (!word.empty())
            words.push_back(word);
        return true;
    }

    // Accepts a word only if strtof consumes all of it: "1.5" passes, "1.5x" stops at the x and
    // fails. value is overwritten even when the result is false.
    bool ParseFloat(const std::string& text, float& value)
    {
        // strtof would consume nothing of an empty text and leave end on the terminator, which the
        // last test would take for success.
        if (text.empty())
            return false;
        // strtof reports a number out of range only through errno and never clears it, so an old
        // error has to be reset first.
        errno = 0;
        char* end = nullptr;
        value = std::strtof(text.c_str(), &end);
        return errno == 0 && *end == '\0';
    }

    // The comma added at the end flushes the last part. Empty parts are kept: "1,,2" gives three,
    // and the empty one is later refused by ParseFloat, while an empty word gives one empty part.
    std::vector<std::string> SplitCommas(const std::string& word)
    {
        std::vector<std::string> parts;
        std::string part;
        for (char c : word + ",")
        {
            if (c == ',')
            {
                parts.push_back(part);
                part.clear();
            }
            else
                part.push_back(c);
        }
        return parts;
    }

    // Takes off one outer pair of quotes and leaves escapes inside as they are. The size test
    // keeps a lone quote character from counting as both ends.
    std::string Unquote(const std::string& word)
    {
        if (word.size() >= 2 && word.front() == '"' && word.back() == '"')
            return word.substr(1, word.size() - 2);
        return word;
    }

    // "Name [at X,Y[,Z]] [scale S|X,Y,Z] [turn Y] [lean X] [inactive] [layer N]" or
    // "include prefab [as Name] [options]".
    bool ParseNodeLine(const std::vector<std::string>& words, const std::string& file, int line, ContentNode& node)
    {
        node.file = file;
        node.line = line;
        size_t i = 0;
        // words is never empty here, because the caller passes a line that starts with neither a
        // blank nor '#'. The comparison is with the bare word, so a node called include can still
        // be written in quotes.
        if (words[0] == "include")
        {
            if (words.size() < 2)
                return Fail(file, line, "'include' needs the name of a prefab");
            node.include = words[1];
            node.name = words[1];
            i = 2;
            if (i < words.size() && words[i] == "as")
            {
                if (i + 1 >= words.size())
                    return Fail(file, line, "'as' needs a name");
                // Without "as" the node keeps the prefab's name and renamed stays unset, which
                // keeps a chosen name apart from the default one.
                node.name = Unquote(words[i + 1]);
                node.renamed = true;
                i += 2;
            }
        }
        else
        {
            node.name = Unquote(words[0]);
            i = 1;
        }
        if (node.name.empty() || node.name.find('/') != std::string::npos)
            return Fail(file, line, "a node name is not empty and has no '/'");
        // Options may come in any order, and a repeated one overwrites the earlier value. Each
        // option that takes an argument steps i over it.
        for (; i < words.size(); ++i)
        {
            const std::string& option = words[i];
            // An option that lacks its argument matches no branch below, so an "at" that ends the
            // line is reported as an unknown node option.
            const bool hasArgument = i + 1 < words.size();
            if (option == "inactive")
            {
                node.active = false;
                node.hasActive = true;
            }
            else if (option == "at" && hasArgument)
            {
                const std::vector<std::string> parts = SplitCommas(words[++i]);
                if (parts.size() < 2 || parts.size() > 3)
                    return Fail(file, line, "'at' takes X,Y or X,Y,Z");
                // With only X,Y the loop stops after two parts, so position[2] keeps the value the
                // node was created with.
                for (size_t k = 0; k < parts.size(); ++k)
                {
                    if (!ParseFloat(parts[k], node.position[k]))
                        return Fail(file, line, "'" + parts[k] + "' is not a number");
                }
                node.hasPosition = true;
            }
            else if (option == "scale" && hasArgument)
            {
                // One factor for all three axes, or one for each.
                const std::vector<std::string> parts = SplitCommas(words[++i]);
                if (parts.size() != 1 && parts.size() != 3)
                    return Fail(file, line, "'scale' takes S or X,Y,Z");
                for (size_t k = 0; k < 3; ++k)
                {
                    // A single factor is read once for each axis: "scale 2" stores 2, 2, 2, and
                    // "scale 1,2,3" stores one part on each.
                    const std::string& part = parts[parts.size() == 1 ? 0 : k];
                    if (!ParseFloat(part, node.scale[k]))
                        return Fail(file, line, "'" + part + "' is not a number");
                }
                node.hasScale = true;
            }
            else if (option == "turn" && hasArgument)
            {
                if (!ParseFloat(words[++i], node.turn))
                    return Fail(file, line, "'" + words[i] + "' is not a number");
                node.hasTurn = true;
            }
            else if (option == "lean" && hasArgument)
            {
                if (!ParseFloat(words[++i], node.lean))
                    return Fail(file, line, "'" + words[i] + "' is not a number");
                node.hasLean = true;
            }
            else if (option == "layer" && hasArgument)
            {
                char* end = nullptr;
                const long layer = std::strtol(words[++i].c_str(), &end, 10);
                // A number too large for long is clamped by strtol to the largest long, so the
                // range test refuses it without a look at errno.
                if (*end != '\0' || words[i].empty() || layer < 0 || layer > 31)
                    return Fail(file, line, "a layer is a number from 0 to 31");
                node.layer = static_cast<int>(layer);
                node.hasLayer = true;
            }
            else
                return Fail(file, line, "unknown node option '" + option + "'");
        }
        return true;
    }

    // words[0] is the '+' itself, so the class name must be a word of its own after a space. The
    // remaining words are fields, kept in the order written.
    bool ParseComponentLine(const std::vector<std::string>& words, const std::string& file, int line,
        ContentComponent& component)
    {
        component.line = line;
        if (words.size() < 2)
            return Fail(file, line, "'+' needs a class name");
        component.className = words[1];
        for (size_t i = 2; i < words.size(); ++i)
        {
            const std::string& word = words[i];
            // A field whose stored name has spaces is written in quotes:
            // "near clip plane"=0.01.
            size_t nameEnd = 0;
            if (!word.empty() && word[0] == '"')
            {
                // The search for '=' has to start after the closing quote, or a '=' inside the
                // name would split it: in "a=b"=1 the field is a=b and the value 1.
                nameEnd = word.find('"', 1);
                if (nameEnd == std::string::npos || nameEnd == 1)
                    return Fail(file, line, "a quoted field name is not empty and ends with '\"'");
                ++nameEnd;
                if (nameEnd < word.size() && word[nameEnd] != '=')
                    return Fail(file, line, "expected '=' after the quoted field name in '" + word + "'");
            }
            // Only the first '=' after the name splits the word, so text=a=b gives the field text
            // and the value a=b.
            const size_t equals = word.find('=', nameEnd);
            ContentPair pair;
            pair.line = line;
            if (equals == std::string::npos)
            {
                // A field without '=' is shorthand for a true flag: the word enabled is stored
                // like enabled=true.
                pair.field = Unquote(word);
                pair.valueText = "true";
            }
            else
            {
                pair.field = Unquote(word.substr(0, equals));
                // The value stays raw text, with its quotes and brackets. An empty string can
                // therefore be written as a pair of quotes, while nothing at all after '=' is
                // refused.
                pair.valueText = word.substr(equals + 1);
                if (pair.field.empty() || pair.valueText.empty())
                    return Fail(file, line, "expected field=value, found '" + word + "'");
            }
            component.pairs.push_back(pair);
        }
        return true;
    }

    // ".field = Path[:Class]", ".field = [A, B]" or ".field = null".
    bool ParseBindingLine(const std::string& text, const std::string& file, int line, ContentBinding& binding)
    {
        binding.line = line;
        // The line is parsed whole, not as words, so a path may contain spaces without being
        // quoted.
        const size_t equals = text.find('=');
        if (equals == std::string::npos)
            return Fail(file, line, "expected '.field = path'");
        auto trim = [](std::string s) {
            const size_t first = s.find_first_not_of(" \t");
            const size_t last = s.find_last_not_of(" \t");
            return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
        };
        // The text starts with '.', so equals is at least 1 and the length equals - 1 cannot wrap
        // below zero. For ".=A" it is 0, and the empty field is refused below.
        binding.field = trim(text.substr(1, equals - 1));
        std::string value = trim(text.substr(equals + 1));
        // Quotes are not considered here, so a path cannot contain '#'. The cut comes before the
        // tests for null and for the closing ']', which a trailing comment would otherwise spoil.
        const size_t comment = value.find('#');
        if (comment != std::string::npos)
            value = trim(value.substr(0, comment));
        if (binding.field.empty() || value.empty())
            return Fail(file, line, "expected '.field = path'");
        if (value == "null")
        {
            binding.isNull = true;
            return true;
        }
        if (value.front() == '[')
        {
            if (value.back() != ']')
                return Fail(file, line, "a list of paths ends with ']'");
            binding.isList = true;
            std::string item;
            // The added comma flushes the last item: [A, B] is walked as "A, B," and gives A and
            // B.
            for (char c : value.substr(1, value.size() - 2) + ",")
            {
                if (c != ',')
                {
                    item.push_back(c);
                    continue;
                }
                item = trim(item);
                if (!item.empty())
                    binding.paths.push_back(item);
                else if (!binding.paths.empty() || value.size() > 2)
                    return Fail(file, line, "an empty path in the list");
                item.clear();
            }
            return true;
        }
        // A ":Class" suffix is not split off here; it stays part of the path text.
        binding.paths.push_back(value);
        return true;
    }

    // One entry of the chain from a root down to the innermost open node. The node is not owned:
    // it lives in out.roots or in the children of the entry before it.
    struct OpenNode
    {
        int indent;
        ContentNode* node;
        int childIndent;  // -1 until its first child
    };
}

bool ParseContentFile(const std::string& text, const std::string& fileName, ContentFile& out)
{
    using namespace ContentDescriptionDetail;
    // Clears what an earlier parse left in out. After a failure out holds the part read so far and
    // is not to be used.
    out = ContentFile();
    out.fileName = fileName;
    std::vector<OpenNode> open;
    int rootIndent = -1;
    int line = 0;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string raw = text.substr(start, end - start);
        start = end + 1;
        ++line;
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        size_t indentEnd = raw.find_first_not_of(' ');
        // Blank and comment lines are skipped before the open nodes are touched, so their
        // indentation in spaces does not matter.
        if (indentEnd == std::string::npos || raw[indentEnd] == '#')
            continue;
        // Only a tab in the indentation is refused; SplitWords takes later ones as separators.
        if (raw[indentEnd] == '\t' || raw.find('\t') < indentEnd)
            return Fail(fileName, line, "bad indentation: indent with spaces, not tabs");
        const int indent = static_cast<int>(indentEnd);
        const std::string body = raw.substr(indentEnd);

        // The node this line belongs to: the nearest open node indented less.
        while (!open.empty() && open.back().indent >= indent)
            open.pop_back();

        // Component and binding lines are never pushed, so they only have to be indented deeper
        // than their node. With a node at 0, '+' may stand at 2 and its '.' lines at 4.
        if (body[0] == '+' || body[0] == '.')
        {
            if (open.empty())
                return Fail(fileName, line, "bad indentation: a component line belongs under a node");
            ContentNode& owner = *open.back().node;
            // After Root at 0 and Child at 2, a '+' at 2 closes Child and lands on Root, which
            // already has a child, so it is refused. At 4 it would belong to Child.
            if (!owner.children.empty())
                return Fail(fileName, line, "bad indentation: a node's component lines come before its children");
            if (!owner.include.empty())
                return Fail(fileName, line, "an included prefab takes no components of its own");
            if (body[0] == '+')
            {
                std::vector<std::string> words;
                if (!SplitWords(body, fileName, line, words))
                    return false;
                ContentComponent component;
                if (!ParseComponentLine(words, fileName, line, component))
                    return false;
                owner.components.push_back(component);
            }
            else
            {
                if (owner.components.empty())
                    return Fail(fileName, line, "a '.' binding needs a '+' component line above it on its node");
                ContentBinding binding;
                if (!ParseBindingLine(body, fileName, line, binding))
                    return false;
                // A binding goes to the component most recently added to the node, so the order of
                // '+' and '.' lines carries meaning.
                owner.components.back().bindings.push_back(binding);
            }
            continue;
        }

        std::vector<std::string> words;
        if (!SplitWords(body, fileName, line, words))
            return false;
        ContentNode node;
        if (!ParseNodeLine(words, fileName, line, node))
            return false;
        if (open.empty())
        {
            // The first root sets the indentation for all roots. If it stands at 2, a later node
            // at 0 closes everything and is refused here.
            if (rootIndent >= 0 && indent != rootIndent)
                return Fail(fileName, line, "bad indentation: it matches no enclosing node");
            rootIndent = indent;
            // Appending may move the roots, which is harmless because no open entry points to one
            // at this moment. The pointer is taken only after the append.
            out.roots.push_back(std::move(node));
            open.push_back({ indent, &out.roots.back(), -1 });
            continue;
        }
        OpenNode& parent = open.back();
        // Siblings share one indentation: with a parent at 0 and its first child at 4, a node at 2
        // closes that child and then fails against 4.
        if (parent.childIndent >= 0 && parent.childIndent != indent)
            return Fail(fileName, line, "bad indentation: it matches no enclosing node");
        if (!parent.node->include.empty())
            return Fail(fileName, line, "an included prefab takes no children of its own");
        // open holds the ancestors of the new node, so 64 levels are accepted and a node on the
        // 65th is refused.
        if (open.size() >= kMaxDepth)
            return Fail(fileName, line, "the hierarchy is nested too deeply");
        parent.childIndent = indent;
        parent.node->children.push_back(std::move(node));
        // parent refers into open, and this push may move its storage, so parent must not be used
        // after this line.
        open.push_back({ indent, &parent.node->children.back(), -1 });
    }
    // The pointers into the vectors above stay valid: a node's children
    // are only appended while it is the innermost open node or its parent,
    // and a vector moves only on append to itself, which closes the
    // children below it first.
    return true;
}

// The path doubles as the file name in parse errors. A file that cannot be read is logged without
// a line number, and out is then left untouched.
bool ReadContentFile(const std::string& path, ContentFile& out)
{
    std::string text;
    if (!ReadFileToBuffer(text, path))
    {
        ErrorString("Could not read the content description '" + path + "'");
        return false;
    }
    return ParseContentFile(text, path, out);
}
