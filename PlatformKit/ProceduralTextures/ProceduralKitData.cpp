// Packages and linked data: byte forms with bounds-checked readers, the text
// compiler of packages, and the evaluation of node graphs.
#include "PlatformKit/ProceduralTextures/ProceduralKitData.h"
#include "PlatformKit/ProceduralTextures/ProceduralKitEncoders.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

namespace ptk
{
namespace
{
// Stored little-endian, the package constant puts the bytes 4E 56 50 4B in the file, which read as
// NVPK in a hex dump. The two constants differ so that linked data handed to ReadPackage, or a
// package handed to ReadLinked, is refused at the first word.
constexpr uint32_t kPackageMagic = 0x4b50564e;  // "NVPK"
constexpr uint32_t kLinkedMagic = 0x4b4c564e;   // "NVLK"
constexpr uint32_t kFormatVersion = 1;

// Appends to the caller's vector and never clears it, so a caller that wants the block to start at
// byte 0 must pass an empty one. Field order here has to match the Reader calls exactly, because
// nothing in the byte form names or tags a field.
class Writer
{
public:
    explicit Writer(std::vector<uint8_t>& out) : m_Out(out) {}
    void U32(uint32_t v)
    {
        // Shifting the value out byte by byte fixes the order whatever the host's own is:
        // 0x01020304 is stored as 04 03 02 01.
        for (int i = 0; i < 4; ++i)
            m_Out.push_back(uint8_t(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(uint32_t(v)); }
    void F32(float f)
    {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        U32(v);
    }
    void Str(const std::string& s)
    {
        U32(uint32_t(s.size()));
        m_Out.insert(m_Out.end(), s.begin(), s.end());
    }

private:
    std::vector<uint8_t>& m_Out;
};

// A cursor over borrowed bytes that must outlive it. Read methods answer false on failure, so
// calls chain with && and stop at the first bad field. m_At never passes m_Size, which lets the
// remaining length be computed as m_Size - m_At without wrapping.
class Reader
{
public:
    // A null pointer is given size 0, so the first read reports truncated data instead of touching
    // memory.
    Reader(const void* bytes, size_t size) : m_P(static_cast<const uint8_t*>(bytes)), m_Size(bytes ? size : 0) {}
    bool U32(uint32_t& v)
    {
        // Compares what is left rather than m_At + 4 against the size, since a sum could overflow
        // while this difference cannot.
        if (m_Size - m_At < 4)
            return Fail("truncated");
        v = uint32_t(m_P[m_At]) | uint32_t(m_P[m_At + 1]) << 8 | uint32_t(m_P[m_At + 2]) << 16
            | uint32_t(m_P[m_At + 3]) << 24;
        m_At += 4;
        return true;
    }
    bool I32(int32_t& v)
    {
        uint32_t u;
        if (!U32(u))
            return false;
        v = int32_t(u);
        return true;
    }
    bool F32(float& f)
    {
        uint32_t u;
        if (!U32(u))
            return false;
        std::memcpy(&f, &u, 4);
        // NaN and infinity are refused here, so stored parameters, ranges, scales and biases are
        // finite once a block has been read.
        if (!std::isfinite(f))
            return Fail("a number is not finite");
        return true;
    }
    bool Str(std::string& s)
    {
        uint32_t n;
        if (!U32(n))
            return false;
        // The length is checked against both the string limit and the remaining bytes before
        // assign, so a forged length can neither read past the block nor ask for a huge
        // allocation.
        if (n > kMaxString || m_Size - m_At < n)
            return Fail("a string runs past the data");
        s.assign(reinterpret_cast<const char*>(m_P + m_At), n);
        m_At += n;
        return true;
    }
    // Reads an element count and caps it before a caller loops on it. Callers grow their vectors
    // one element at a time, so a large count in a short block ends at the first truncated
    // element.
    bool Count(uint32_t& n, uint32_t limit, const char* what)
    {
        if (!U32(n))
            return false;
        if (n > limit)
            return Fail(std::string("too many ") + what);
        return true;
    }
    // Keeps the first message and ignores later ones, so the root cause survives. It returns false
    // so that a check can be written as condition || Fail(...). The position is the cursor after
    // the field was consumed: a wrong magic word is reported at byte 4, not 0.
    bool Fail(const std::string& why)
    {
        if (m_Error.empty())
            m_Error = why + " at byte " + std::to_string(m_At);
        return false;
    }
    bool AtEnd() const { return m_At == m_Size; }
    const std::string& Error() const { return m_Error; }

private:
    const uint8_t* m_P;
    size_t m_Size;
    size_t m_At = 0;
    std::string m_Error;
};

// Shared by packages and linked data, so a change to this layout alters both forms and needs the
// same change in ReadInput, along with a new kFormatVersion to keep old blocks from being misread.
void WriteInput(Writer& w, const PackageInput& in)
{
    w.U32(in.uid);
    w.Str(in.identifier);
    w.I32(in.type);
    for (float v : in.value)
        w.F32(v);
    w.F32(in.minimum);
    w.F32(in.maximum);
    w.U32(in.hasRange);
}

// The type is checked last, after the whole record has been consumed. hasRange is kept as the
// stored word, so users should test it against zero rather than against 1.
bool ReadInput(Reader& r, PackageInput& in)
{
    if (!r.U32(in.uid) || !r.Str(in.identifier) || !r.I32(in.type))
        return false;
    for (float& v : in.value)
        if (!r.F32(v))
            return false;
    if (!r.F32(in.minimum) || !r.F32(in.maximum) || !r.U32(in.hasRange))
        return false;
    if (in.type < 0 || in.type > 10)
        return r.Fail("input type " + std::to_string(in.type) + " is not a kit type");
    return true;
}

void WriteNode(Writer& w, const PackageNode& n)
{
    w.U32(n.kind);
    w.I32(n.a);
    w.I32(n.b);
    w.I32(n.image);
    for (float p : n.p)
        w.F32(p);
    for (int32_t b : n.bind)
        w.I32(b);
}

// A node may only use earlier nodes, so graphs have no cycles and
// evaluation depth is bounded by the node count.
bool ReadNode(Reader& r, PackageNode& n, uint32_t index, uint32_t inputCount)
{
    // The index checks below rely on this record's place in the list and on the inputs already
    // read, which is why inputs come before nodes in both byte forms.
    if (!r.U32(n.kind) || !r.I32(n.a) || !r.I32(n.b) || !r.I32(n.image))
        return false;
    for (float& p : n.p)
        if (!r.F32(p))
            return false;
    for (int32_t& b : n.bind)
        if (!r.I32(b))
            return false;
    if (n.kind >= kNodeKindCount)
        return r.Fail("unknown node kind");
    // At index 3 the accepted children are -1, 0, 1 and 2. In linked data the index runs over the
    // merged node list, so child indices there must count from the start of that list and not from
    // their own graph.
    for (int32_t child : {n.a, n.b})
        if (child < -1 || (child >= 0 && uint32_t(child) >= index))
            return r.Fail("a node uses a node that is not before it");
    // Evaluation dereferences the sources of these kinds without a null test, so a new kind that
    // reads source a must be added here.
    bool needsA = n.kind == kNodeBlend || n.kind == kNodeLevels || n.kind == kNodeInvert || n.kind == kNodeNormal;
    if (needsA && n.a < 0)
        return r.Fail("a node lacks its source");
    if (n.kind == kNodeBlend && n.b < 0)
        return r.Fail("a blend lacks its second source");
    if (n.image < -1 || (n.image >= 0 && uint32_t(n.image) >= inputCount))
        return r.Fail("an image node names no input");
    if (n.kind == kNodeImage && n.image < 0)
        return r.Fail("an image node names no input");
    // A binding packs input and component as input * 4 + component, and -1 means unbound. With two
    // inputs, 7 is component 3 of input 1 and passes, while 8 would be input 2 and is refused.
    for (int32_t b : n.bind)
        if (b < -1 || (b >= 0 && uint32_t(b / 4) >= inputCount))
            return r.Fail("a node parameter is bound to no input");
    return true;
}
} // namespace

// Types 5 to 7 fall to the default and answer 0, although ReadInput accepts them; callers must be
// ready for an input with no components.
int ComponentCount(int type)
{
    switch (type)
    {
        case 0: case 4: return 1;
        case 1: case 8: return 2;
        case 2: case 9: return 3;
        case 3: case 10: return 4;
        default: return 0;
    }
}

// Values of these types travel as 32-bit integer patterns. Param depends on this answer to choose
// between converting the word and reinterpreting it as a float.
bool IsIntegerType(int type) { return type == 4 || type == 8 || type == 9 || type == 10; }

void WritePackage(const Package& package, std::vector<uint8_t>& out)
{
    Writer w(out);
    w.U32(kPackageMagic);
    w.U32(kFormatVersion);
    w.U32(uint32_t(package.graphs.size()));
    for (const PackageGraph& g : package.graphs)
    {
        w.Str(g.prototype);
        w.U32(uint32_t(g.inputs.size()));
        for (const PackageInput& in : g.inputs)
            WriteInput(w, in);
        w.U32(uint32_t(g.nodes.size()));
        for (const PackageNode& n : g.nodes)
            WriteNode(w, n);
        w.U32(uint32_t(g.outputs.size()));
        for (const PackageOutput& o : g.outputs)
        {
            w.U32(o.uid);
            w.I32(o.usage);
            w.U32(o.node);
        }
    }
}

// Leaves the result empty on failure, even when earlier graphs were read correctly, so a caller
// never sees part of a package. The error text is written only on failure.
bool ReadPackage(const void* bytes, size_t size, Package& out, std::string& error)
{
    Reader r(bytes, size);
    uint32_t magic = 0, version = 0, graphs = 0;
    out.graphs.clear();
    // The magic word is tested before the version is read, so foreign data is reported as not a
    // package rather than as an unknown version.
    bool ok = r.U32(magic) && (magic == kPackageMagic || r.Fail("not a package")) && r.U32(version)
        && (version == kFormatVersion || r.Fail("unknown package version")) && r.Count(graphs, kMaxGraphs, "graphs");
    for (uint32_t gi = 0; ok && gi < graphs; ++gi)
    {
        PackageGraph g;
        uint32_t n = 0;
        ok = r.Str(g.prototype) && r.Count(n, kMaxInputs, "inputs");
        for (uint32_t i = 0; ok && i < n; ++i)
        {
            g.inputs.emplace_back();
            ok = ReadInput(r, g.inputs.back());
        }
        ok = ok && r.Count(n, kMaxNodes, "nodes");
        for (uint32_t i = 0; ok && i < n; ++i)
        {
            g.nodes.emplace_back();
            // The index i and the finished input list are the bounds for this node's references,
            // which are local to the graph.
            ok = ReadNode(r, g.nodes.back(), i, uint32_t(g.inputs.size()));
        }
        ok = ok && r.Count(n, kMaxOutputs, "outputs");
        for (uint32_t i = 0; ok && i < n; ++i)
        {
            PackageOutput o;
            ok = r.U32(o.uid) && r.I32(o.usage) && r.U32(o.node)
                && (o.node < g.nodes.size() || r.Fail("an output names no node"));
            g.outputs.push_back(o);
        }
        out.graphs.push_back(std::move(g));
    }
    // Leftover bytes count as an error: they mean that a count or the block size is wrong, even
    // though the graphs themselves parsed.
    ok = ok && (r.AtEnd() || r.Fail("bytes after the last graph"));
    if (!ok)
    {
        error = r.Error();
        out.graphs.clear();
    }
    return ok;
}

// Inputs go first, then nodes, then outputs, because ReadLinked checks node references against the
// inputs and channel references against the nodes as it goes.
void WriteLinked(const Linked& linked, std::vector<uint8_t>& out)
{
    Writer w(out);
    w.U32(kLinkedMagic);
    w.U32(kFormatVersion);
    w.U32(uint32_t(linked.inputs.size()));
    for (const PackageInput& in : linked.inputs)
        WriteInput(w, in);
    w.U32(uint32_t(linked.nodes.size()));
    for (const PackageNode& n : linked.nodes)
        WriteNode(w, n);
    w.U32(uint32_t(linked.outputs.size()));
    for (const LinkedOutput& o : linked.outputs)
    {
        w.U32(o.uid);
        w.U32(o.format);
        w.U32(o.mipmapCount);
        w.U32(o.useScaleBias);
        for (const LinkedChannel& c : o.channels)
        {
            w.U32(c.node);
            w.U32(c.channel);
            w.F32(c.scale);
            w.F32(c.bias);
        }
        w.I32(o.sizeInput);
        w.I32(o.seedInput);
        w.I32(o.sizeLog2[0]);
        w.I32(o.sizeLog2[1]);
        w.I32(o.seed);
    }
}

// Accepts one merged set of inputs and nodes for the whole block, which is why the limits are the
// per-graph ones multiplied by the graph limit. As with packages, failure leaves the result empty.
bool ReadLinked(const void* bytes, size_t size, Linked& out, std::string& error)
{
    Reader r(bytes, size);
    uint32_t magic = 0, version = 0, n = 0;
    out = Linked();
    bool ok = r.U32(magic) && (magic == kLinkedMagic || r.Fail("not linked data")) && r.U32(version)
        && (version == kFormatVersion || r.Fail("unknown linked data version")) && r.Count(n, kMaxInputs * kMaxGraphs, "inputs");
    for (uint32_t i = 0; ok && i < n; ++i)
    {
        out.inputs.emplace_back();
        ok = ReadInput(r, out.inputs.back());
    }
    ok = ok && r.Count(n, kMaxNodes * kMaxGraphs, "nodes");
    for (uint32_t i = 0; ok && i < n; ++i)
    {
        out.nodes.emplace_back();
        ok = ReadNode(r, out.nodes.back(), i, uint32_t(out.inputs.size()));
    }
    ok = ok && r.Count(n, kMaxOutputs * kMaxGraphs, "outputs");
    for (uint32_t i = 0; ok && i < n; ++i)
    {
        LinkedOutput o;
        ok = r.U32(o.uid) && r.U32(o.format) && r.U32(o.mipmapCount) && r.U32(o.useScaleBias);
        // Evaluation uses the node index and channel unchecked, so both are bounded here. Once ok
        // is false the remaining channels are skipped by the short circuit.
        for (LinkedChannel& c : o.channels)
            ok = ok && r.U32(c.node) && r.U32(c.channel) && r.F32(c.scale) && r.F32(c.bias)
                && (c.node < out.nodes.size() || r.Fail("a channel names no node"))
                && (c.channel < 4 || r.Fail("a channel index is past alpha"));
        ok = ok && r.I32(o.sizeInput) && r.I32(o.seedInput) && r.I32(o.sizeLog2[0]) && r.I32(o.sizeLog2[1])
            && r.I32(o.seed);
        // Both fields accept -1 as well as a valid input index. The casts keep the comparison
        // signed; against an unsigned size, -1 would turn into a huge number and be refused. This
        // test records no message, so the fallback text below is what the caller sees.
        ok = ok && (o.sizeInput >= -1 && o.sizeInput < int32_t(out.inputs.size()))
            && (o.seedInput >= -1 && o.seedInput < int32_t(out.inputs.size()));
        if (ok && (!IsEncodableFormat(o.format) || o.mipmapCount > 16))
            ok = r.Fail("an output's format is not one the kit computes");
        out.outputs.push_back(o);
    }
    ok = ok && (r.AtEnd() || r.Fail("bytes after the last output"));
    if (!ok)
    {
        error = r.Error().empty() ? std::string("bad linked data") : r.Error();
        out = Linked();
    }
    return ok;
}

// --- Text form ---------------------------------------------------------------

namespace
{
// The eof test demands that the whole word was consumed, so 1.5 parses and 1.5x does not. The
// classic locale keeps the decimal point a dot whatever locale the process has set.
bool ParseFloat(const std::string& s, float& out)
{
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    in >> out;
    return !in.fail() && in.eof() && std::isfinite(out);
}

const std::map<std::string, NodeKind>& NodeKinds()
{
    static const std::map<std::string, NodeKind> kinds = {
        {"constant", kNodeConstant}, {"gradient", kNodeGradient}, {"checker", kNodeChecker},
        {"noise", kNodeNoise}, {"blend", kNodeBlend}, {"levels", kNodeLevels}, {"invert", kNodeInvert},
        {"normal", kNodeNormal}, {"image", kNodeImage}};
    return kinds;
}
} // namespace

// Works one line at a time: names are resolved to indices as soon as they appear, so inputs and
// nodes must be declared above the lines that use them. The caller's bytes are untouched when a
// line is refused, since they are written after the last line has parsed.
bool CompilePackageText(const std::string& text, std::vector<uint8_t>& bytes, std::string& error)
{
    Package package;
    std::map<std::string, int> nodeNames;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    // Searches the graph being filled, so it may be called only once a graph exists; the first
    // input with the name wins. The index it returns is what nodes store.
    auto findInput = [&](const std::string& name) -> int {
        const PackageGraph& g = package.graphs.back();
        for (size_t i = 0; i < g.inputs.size(); ++i)
            if (g.inputs[i].identifier == name)
                return int(i);
        return -1;
    };
    while (std::getline(lines, line))
    {
        ++lineNumber;
        // A hash sign starts a comment at any position, even inside a word, so names cannot
        // contain one.
        size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty())
            continue;
        if (w[0] == "graph")
        {
            if (w.size() != 2)
                return fail("graph takes one prototype name");
            package.graphs.emplace_back();
            package.graphs.back().prototype = w[1];
            // Node indices are local to a graph, so names from the previous graph must not stay
            // resolvable.
            nodeNames.clear();
            continue;
        }
        if (package.graphs.empty())
            return fail("'" + w[0] + "' before the first graph");
        // This reference stays valid for the rest of the line because the graph statement, which
        // can move the vector's elements, has already continued.
        PackageGraph& g = package.graphs.back();
        if (w[0] == "input")
        {
            if (w.size() < 4)
                return fail("input takes a UID, an identifier and a type");
            PackageInput in;
            float uid, type;
            if (!ParseFloat(w[1], uid) || uid <= 0 || !ParseFloat(w[3], type) || type < 0 || type > 10)
                return fail("bad input UID or type");
            in.uid = uint32_t(uid);
            in.identifier = w[2];
            in.type = int(type);
            // The default range is the widest finite one. Infinity would be written without
            // complaint but refused by the Reader when the package is read back.
            in.minimum = -3.4028235e38f;
            in.maximum = 3.4028235e38f;
            int component = 0;
            for (size_t i = 4; i < w.size(); ++i)
            {
                float v;
                // A malformed bound such as min=abc drops through to the plain value case, fails
                // to parse there too and ends in the error. Plain numbers fill the components in
                // order, and a fifth is refused.
                if (w[i].rfind("min=", 0) == 0 && ParseFloat(w[i].substr(4), v))
                    in.minimum = v, in.hasRange = 1;
                else if (w[i].rfind("max=", 0) == 0 && ParseFloat(w[i].substr(4), v))
                    in.maximum = v, in.hasRange = 1;
                else if (component < 4 && ParseFloat(w[i], v))
                    in.value[component++] = v;
                else
                    return fail("bad input value '" + w[i] + "'");
            }
            g.inputs.push_back(in);
        }
        else if (w[0] == "node")
        {
            if (w.size() < 3)
                return fail("node takes a name and a kind");
            auto kind = NodeKinds().find(w[2]);
            if (kind == NodeKinds().end())
                return fail("unknown node kind '" + w[2] + "'");
            PackageNode n;
            n.kind = kind->second;
            for (size_t i = 3; i < w.size(); ++i)
            {
                size_t eq = w[i].find('=');
                if (eq == std::string::npos)
                    return fail("'" + w[i] + "' is not key=value");
                std::string key = w[i].substr(0, eq), value = w[i].substr(eq + 1);
                if (key == "a" || key == "b")
                {
                    // Looking only among nodes already declared gives the order that ReadNode
                    // demands, with a message that names the line.
                    auto it = nodeNames.find(value);
                    if (it == nodeNames.end())
                        return fail("no earlier node '" + value + "'");
                    (key == "a" ? n.a : n.b) = it->second;
                }
                else if (key == "image")
                {
                    n.image = findInput(value);
                    if (n.image < 0)
                        return fail("no input '" + value + "'");
                }
                else if (key.size() >= 2 && key[0] == 'p')
                {
                    float index;
                    if (!ParseFloat(key.substr(1), index) || index < 0 || index >= kNodeParams)
                        return fail("bad parameter '" + key + "'");
                    if (!value.empty() && value[0] == '@')
                    {
                        std::string name = value.substr(1);
                        int component = 0;
                        size_t dot = name.rfind('.');
                        // A suffix counts as a component only if it is a dot and one digit from 0
                        // to 3 at the very end. For @tint.2 with tint as input 1, the name becomes
                        // tint and the binding is 1 * 4 + 2 = 6. Without a suffix the binding
                        // takes component 0.
                        if (dot != std::string::npos && dot + 2 == name.size() && name[dot + 1] >= '0' && name[dot + 1] <= '3')
                        {
                            component = name[dot + 1] - '0';
                            name.resize(dot);
                        }
                        int input = findInput(name);
                        if (input < 0)
                            return fail("no input '" + name + "'");
                        n.bind[int(index)] = input * 4 + component;
                    }
                    else if (!ParseFloat(value, n.p[int(index)]))
                        return fail("bad number '" + value + "'");
                }
                else
                    return fail("unknown key '" + key + "'");
            }
            // The name is registered after the keys are parsed, so a node cannot name itself as a
            // source. Reusing a name points later lines at the new node, while nodes that already
            // took the old index keep it.
            nodeNames[w[1]] = int(g.nodes.size());
            g.nodes.push_back(n);
        }
        else if (w[0] == "output")
        {
            float uid, usage;
            if (w.size() != 4 || !ParseFloat(w[1], uid) || uid <= 0 || !ParseFloat(w[2], usage))
                return fail("output takes a UID, a usage and a node");
            auto it = nodeNames.find(w[3]);
            if (it == nodeNames.end())
                return fail("no node '" + w[3] + "'");
            g.outputs.push_back(PackageOutput{uint32_t(uid), int32_t(usage), uint32_t(it->second)});
        }
        else
            return fail("unknown statement '" + w[0] + "'");
    }
    // Needed because the Writer appends; bytes left from an earlier call would otherwise sit in
    // front of the magic word.
    bytes.clear();
    WritePackage(package, bytes);
    // The compiled form must read back under the same checks as a bundle's.
    Package check;
    // Catches what the line parser lets through, such as a blend without b= or more nodes than the
    // limit allows.
    if (!ReadPackage(bytes.data(), bytes.size(), check, error))
        return false;
    return true;
}

bool ReadPackageSummary(const void* bytes, size_t size, PackageSummary& out, std::string& error)
{
    Package package;
    if (!ReadPackage(bytes, size, package, error))
        return false;
    // Cleared only after the package has been read, so on failure the caller's summary keeps its
    // old content, unlike the result of ReadPackage.
    out.graphs.clear();
    for (const PackageGraph& g : package.graphs)
    {
        PackageSummary::Graph s;
        s.prototype = g.prototype;
        for (const PackageInput& in : g.inputs)
        {
            PackageSummary::Input i;
            i.uid = in.uid;
            i.identifier = in.identifier;
            i.type = in.type;
            std::memcpy(i.value, in.value, sizeof i.value);
            i.minimum = in.minimum;
            i.maximum = in.maximum;
            i.hasRange = in.hasRange != 0;
            s.inputs.push_back(i);
        }
        for (const PackageOutput& o : g.outputs)
            s.outputs.push_back(PackageSummary::Output{o.uid, o.usage});
        out.graphs.push_back(std::move(s));
    }
    return true;
}

// --- Evaluation --------------------------------------------------------------

namespace
{
// Gradient noise on a lattice, with a seed that permutes the lattice hash.
uint32_t Hash(int x, int y, int seed)
{
    // The arithmetic is unsigned so that overflow wraps, which is defined. Negative coordinates
    // and seeds convert to unsigned the same way on each run, so a given lattice point and seed
    // repeat their value.
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ uint32_t(seed) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// The low three hash bits pick one of eight directions, four diagonal and four along the axes, and
// the result is that direction's dot product with the offset from the lattice point to the sample.
float Gradient(int x, int y, int seed, float dx, float dy)
{
    switch (Hash(x, y, seed) & 7u)
    {
        case 0: return dx + dy;
        case 1: return -dx + dy;
        case 2: return dx - dy;
        case 3: return -dx - dy;
        case 4: return dx;
        case 5: return -dx;
        case 6: return dy;
        default: return -dy;
    }
}

// Runs from 0 to 1 with zero slope at both ends, so neighbouring cells join without visible
// creases. Fade(0.5) is 0.125 * 4 = 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Periodic over `period` cells so that the texture tiles.
float Noise(float x, float y, int period, int seed)
{
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    // The second addition handles negative values, whose remainder in C++ is negative: with period
    // 8, -1 gives -1, then 7. The far corner 8 wraps to 0, which makes the right edge meet the
    // left. The period must be above zero.
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    float n00 = Gradient(wrap(x0), wrap(y0), seed, fx, fy);
    float n10 = Gradient(wrap(x0 + 1), wrap(y0), seed, fx - 1, fy);
    float n01 = Gradient(wrap(x0), wrap(y0 + 1), seed, fx, fy - 1);
    float n11 = Gradient(wrap(x0 + 1), wrap(y0 + 1), seed, fx - 1, fy - 1);
    float u = Fade(fx), v = Fade(fy);
    float nx0 = n00 + (n10 - n00) * u, nx1 = n01 + (n11 - n01) * u;
    return nx0 + (nx1 - nx0) * v;
}

// Holds the state of one EvaluateOutput call. It borrows the linked data, values and images, and
// keeps a full RGBA float image for each node evaluated, so a node shared by several others is
// computed once.
struct Evaluator
{
    const Linked& linked;
    const std::vector<uint32_t>& values;
    const std::vector<ImageView>& images;
    unsigned width, height;
    int seed;
    // Indexed by node and sized before the first Node call. It must not be resized afterwards,
    // because Node holds references into it across its recursion.
    std::vector<std::vector<float>> cache;

    // Values hold four words per input, so the binding itself is the word's index: binding 6 reads
    // word 6, component 2 of input 1. An unbound parameter, or one past the supplied values, uses
    // the number stored in the node.
    float Param(const PackageNode& n, int k) const
    {
        int32_t b = n.bind[k];
        if (b < 0 || size_t(b) >= values.size())
            return n.p[k];
        int input = b / 4;
        uint32_t word = values[size_t(b)];
        if (IsIntegerType(linked.inputs[size_t(input)].type))
            return float(int32_t(word));
        float f;
        // The word carries the float's bit pattern, so it is copied rather than converted; a cast
        // would turn the pattern for 1.0 into 1065353216.
        std::memcpy(&f, &word, 4);
        return f;
    }

    const std::vector<float>& Node(uint32_t index)
    {
        std::vector<float>& out = cache[index];
        if (!out.empty())
            return out;
        const PackageNode& n = linked.nodes[index];
        const size_t count = size_t(width) * height;
        // Filling the buffer marks the node as cached before its pixels exist. That is harmless
        // because sources come earlier in the list and so cannot ask for this node again. The
        // zeros also serve as the result of an image node without a picture.
        out.assign(count * 4, 0.0f);
        float p[kNodeParams];
        // Parameters do not vary over the image, so bindings are resolved once here and not per
        // pixel.
        for (unsigned k = 0; k < kNodeParams; ++k)
            p[k] = Param(n, int(k));
        const std::vector<float>* a = n.a >= 0 ? &Node(uint32_t(n.a)) : nullptr;
        const std::vector<float>* b = n.b >= 0 ? &Node(uint32_t(n.b)) : nullptr;
        for (unsigned y = 0; y < height; ++y)
            for (unsigned x = 0; x < width; ++x)
            {
                float* o = &out[(size_t(y) * width + x) * 4];
                // Samples sit at pixel centres: at width 4, x = 0 gives 0.125 and x = 3 gives
                // 0.875.
                float u = (float(x) + 0.5f) / float(width), v = (float(y) + 0.5f) / float(height);
                switch (n.kind)
                {
                    case kNodeConstant:
                        for (int c = 0; c < 4; ++c)
                            o[c] = p[c];
                        break;
                    case kNodeGradient:
                    case kNodeChecker:
                    {
                        float t;
                        // The radial form reaches 1 at the middle of an edge, half a unit from the
                        // centre, and the minimum holds the corners there.
                        if (n.kind == kNodeGradient)
                            t = p[8] == 1 ? v : p[8] == 2 ? std::min(1.0f, 2 * std::hypot(u - 0.5f, v - 0.5f)) : u;
                        else
                        {
                            int cells = std::max(1, int(p[8]));
                            // The parity of column plus row picks the colour. With 4 cells, u =
                            // 0.375 and v = 0.125 fall in column 1, row 0, so t is 1 and the
                            // second colour is used.
                            t = float((int(u * cells) + int(v * cells)) & 1);
                        }
                        for (int c = 0; c < 4; ++c)
                            o[c] = p[c] + (p[4 + c] - p[c]) * t;
                        break;
                    }
                    case kNodeNoise:
                    {
                        // The lower bound keeps Noise from taking a remainder by zero. With both
                        // upper bounds, the finest octave has at most 256 << 7 = 32768 cells.
                        int period = std::max(1, std::min(256, int(p[0])));
                        int octaves = std::max(1, std::min(8, int(p[1])));
                        float sum = 0, amplitude = 0.5f;
                        for (int k = 0; k < octaves; ++k)
                        {
                            // Doubling a whole number of cells keeps each octave tiling. A
                            // frequency of 4 with 3 octaves uses 4, 8 and 16 cells at amplitudes
                            // 0.5, 0.25 and 0.125, and adding k to the seed gives the octaves
                            // different patterns.
                            int cells = period << k;
                            sum += amplitude * Noise(u * cells, v * cells, cells, seed + int(p[2]) + k);
                            amplitude *= 0.5f;
                        }
                        float g = std::min(1.0f, std::max(0.0f, 0.5f + sum));
                        o[0] = o[1] = o[2] = g;
                        o[3] = 1;
                        break;
                    }
                    case kNodeBlend:
                    {
                        const float* ia = &(*a)[(size_t(y) * width + x) * 4];
                        const float* ib = &(*b)[(size_t(y) * width + x) * 4];
                        // Alpha is combined like the colours. The factor does nothing in multiply
                        // mode, scales the second source in add mode and is the weight in a mix:
                        // 0.2 and 0.6 at 0.25 give 0.3.
                        for (int c = 0; c < 4; ++c)
                            o[c] = p[1] == 1 ? ia[c] * ib[c]
                                : p[1] == 2 ? std::min(1.0f, ia[c] + ib[c] * p[0])
                                : ia[c] + (ib[c] - ia[c]) * p[0];
                        break;
                    }
                    case kNodeLevels:
                    {
                        const float* ia = &(*a)[(size_t(y) * width + x) * 4];
                        float range = p[1] - p[0];
                        for (int c = 0; c < 3; ++c)
                        {
                            // An empty input range yields t = 0, so the colours become out-low
                            // instead of dividing by zero. With input 0.2 to 0.6 and output 0 to
                            // 1, a value of 0.5 becomes 0.75.
                            float t = range != 0 ? (ia[c] - p[0]) / range : 0;
                            t = std::min(1.0f, std::max(0.0f, t));
                            o[c] = p[2] + (p[3] - p[2]) * t;
                        }
                        o[3] = ia[3];
                        break;
                    }
                    case kNodeInvert:
                    {
                        const float* ia = &(*a)[(size_t(y) * width + x) * 4];
                        for (int c = 0; c < 3; ++c)
                            o[c] = 1 - ia[c];
                        o[3] = ia[3];
                        break;
                    }
                    case kNodeNormal:
                    {
                        // Reads the red channel as height and wraps at the borders, so the normal
                        // map tiles like its source. The size is added first because x - 1 is -1
                        // in the first column.
                        auto h = [&](int xx, int yy) {
                            xx = (xx + int(width)) % int(width);
                            yy = (yy + int(height)) % int(height);
                            return (*a)[(size_t(yy) * width + size_t(xx)) * 4];
                        };
                        float dx = (h(int(x) + 1, int(y)) - h(int(x) - 1, int(y))) * p[0];
                        float dy = (h(int(x), int(y) + 1) - h(int(x), int(y) - 1)) * p[0];
                        float len = std::sqrt(dx * dx + dy * dy + 1);
                        // The slope vector is normalised and packed from -1..1 into 0..1. Flat
                        // height gives (0.5, 0.5, 1); a horizontal difference of 1 at strength 1
                        // gives a red of about 0.15.
                        o[0] = 0.5f - 0.5f * dx / len;
                        o[1] = 0.5f - 0.5f * dy / len;
                        o[2] = 0.5f + 0.5f / len;
                        o[3] = 1;
                        break;
                    }
                    case kNodeImage:
                    {
                        // Images are looked up by input index. When the list is too short or the
                        // entry has no pixels, the node stays at zero in all four channels.
                        const ImageView* image = size_t(n.image) < images.size() ? &images[size_t(n.image)] : nullptr;
                        if (image && image->pixels && image->width && image->height)
                        {
                            // Takes the nearest texel without filtering. The minimum guards
                            // against the product rounding up to the full width, which would read
                            // past the row.
                            unsigned sx = std::min(image->width - 1, unsigned(u * float(image->width)));
                            unsigned sy = std::min(image->height - 1, unsigned(v * float(image->height)));
                            const uint8_t* s = image->pixels + (size_t(sy) * image->width + sx) * 4;
                            for (int c = 0; c < 4; ++c)
                                o[c] = float(s[c]) / 255.0f;
                        }
                        break;
                    }
                }
            }
        return out;
    }
};
} // namespace

// Builds the output one channel at a time, each from its own node and source component, which is
// how a shuffled layout is applied. Indices are used as they stand, so the linked data must have
// passed ReadLinked or keep the same rules. Results are not clamped to 0..1 here.
void EvaluateOutput(const Linked& linked, const LinkedOutput& output, const std::vector<uint32_t>& values,
    const std::vector<ImageView>& images, unsigned width, unsigned height, int seed, std::vector<float>& rgba)
{
    // The braces fill the members in declaration order, so reordering the Evaluator's fields means
    // changing this line too.
    Evaluator e{linked, values, images, width, height, seed, {}};
    e.cache.resize(linked.nodes.size());
    const size_t count = size_t(width) * height;
    rgba.assign(count * 4, 0.0f);
    for (int c = 0; c < 4; ++c)
    {
        const LinkedChannel& ch = output.channels[c];
        // When several channels name the same node, the later ones take the cached image, so a
        // plain RGBA output evaluates its graph once.
        const std::vector<float>& source = e.Node(ch.node);
        for (size_t i = 0; i < count; ++i)
        {
            float value = source[i * 4 + ch.channel];
            // With scale 2 and bias -1, a value of 0.75 becomes 0.5. When the flag is zero, the
            // stored scale and bias are ignored.
            rgba[i * 4 + size_t(c)] = output.useScaleBias ? value * ch.scale + ch.bias : value;
        }
    }
}
} // namespace ptk
