/*
 * Turns JSON text into a plat::Value in two passes that count nesting the same way. The parser
 * first sends its events through a depth-counting filter to the library's tree builder, and the
 * filter ends the parse by answering false. The finished tree is then walked recursively into
 * Values, where nulls are kept or dropped and numbers are sorted into integers and reals. Results
 * reach the caller only on success; a failed parse leaves its reason in the error text.
 */
#include "PlatformKit/Foundation/OutsideJson.h"

#include <cstdint>
#include <vector>

namespace plat
{
namespace
{
using Json = nlohmann::json;

// The library's own tree builder behind a depth count: opening a container
// past the bound stops the parse before the container exists.
class BoundedBuilder
{
public:
    // The builder writes straight into root, which must outlive it. The false turns off the
    // library's exceptions.
    BoundedBuilder(Json& root, int maxDepth) : m_Builder(root, false), m_MaxDepth(maxDepth) {}

    bool null() { return m_Builder.null(); }
    bool boolean(bool v) { return m_Builder.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return m_Builder.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return m_Builder.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return m_Builder.number_float(v, s); }
    bool string(Json::string_t& v) { return m_Builder.string(v); }
    bool binary(Json::binary_t& v) { return m_Builder.binary(v); }
    bool key(Json::string_t& v) { return m_Builder.key(v); }

    bool start_object(std::size_t n)
    {
        if (!enter())
            return false;
        return m_Builder.start_object(n);
    }
    bool end_object()
    {
        // Each end event matches a start that passed enter, so the count returns to zero after a
        // complete document.
        --m_Depth;
        return m_Builder.end_object();
    }
    bool start_array(std::size_t n)
    {
        if (!enter())
            return false;
        return m_Builder.start_array(n);
    }
    bool end_array()
    {
        --m_Depth;
        return m_Builder.end_array();
    }

    // The error ends here as a plain false and is not passed on to the tree builder.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&)
    {
        m_Malformed = true;
        return false;
    }

    bool tooDeep() const { return m_TooDeep; }

private:
    // With a bound of 2, [[1]] passes, while the third bracket of [[[ finds the depth already at 2
    // and stops the parse.
    bool enter()
    {
        if (m_Depth >= m_MaxDepth)
        {
            m_TooDeep = true;
            return false;
        }
        ++m_Depth;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_Builder;
    int m_MaxDepth;
    int m_Depth = 0;
    bool m_TooDeep = false;
    bool m_Malformed = false;
};

// Here depth is the number of containers around j, so the top level is 0. Only containers are
// tested against the bound: a plain number inside the deepest permitted array still converts.
bool Convert(const Json& j, int depth, int maxDepth, JsonNulls nulls, Value& out)
{
    switch (j.type())
    {
    case Json::value_t::object:
    {
        if (depth >= maxDepth)
            return false;
        Value::Dictionary d;
        for (auto it = j.begin(); it != j.end(); ++it)
        {
            if (nulls == JsonNulls::Drop && it->is_null())
                continue;
            Value v;
            if (!Convert(*it, depth + 1, maxDepth, nulls, v))
                return false;
            d[it.key()] = std::move(v);
        }
        out = Value(std::move(d));
        return true;
    }
    case Json::value_t::array:
    {
        if (depth >= maxDepth)
            return false;
        Value::Array a;
        a.reserve(j.size());
        for (const Json& item : j)
        {
            // Dropping an element closes the gap, so later ones change index: [1,null,2] becomes
            // [1,2].
            if (nulls == JsonNulls::Drop && item.is_null())
                continue;
            Value v;
            if (!Convert(item, depth + 1, maxDepth, nulls, v))
                return false;
            a.push_back(std::move(v));
        }
        out = Value(std::move(a));
        return true;
    }
    case Json::value_t::string: out = Value(j.get<std::string>()); return true;
    case Json::value_t::boolean: out = Value(j.get<bool>()); return true;
    case Json::value_t::number_integer: out = Value(j.get<int64_t>()); return true;
    // The parser stores every non-negative whole number as unsigned, so ordinary counts pass
    // through here. 9223372036854775807 stays an integer; one more becomes a real and may lose its
    // low digits.
    case Json::value_t::number_unsigned:
        if (j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            out = Value(j.get<double>());
        else
            out = Value(static_cast<int64_t>(j.get<uint64_t>()));
        return true;
    case Json::value_t::number_float: out = Value(j.get<double>()); return true;
    // Nulls arrive here. A null at the top level becomes a null Value even with Drop, because only
    // the containers leave nulls out.
    default: out = Value(); return true;
    }
}
} // namespace

std::optional<nlohmann::json> ParseOutsideJson(const std::string& text, std::string& error, int maxDepth)
{
    Json root;
    BoundedBuilder builder(root, maxDepth);
    // The last two arguments demand that nothing but whitespace follows the value and that
    // comments count as errors.
    const bool ok = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true, false);
    // Excess depth also makes the parse answer false, so it has to be tested first to get its own
    // error text.
    if (builder.tooDeep())
    {
        error = kOutsideJsonTooDeep;
        return std::nullopt;
    }
    if (!ok)
    {
        error = "reply is not valid JSON";
        return std::nullopt;
    }
    return root;
}

bool OutsideJsonToValue(const nlohmann::json& json, Value& out, JsonNulls nulls, int maxDepth)
{
    // Conversion goes into a local because it can fail halfway; out is assigned only once the
    // whole tree is done.
    Value converted;
    if (!Convert(json, 0, maxDepth, nulls, converted))
        return false;
    out = std::move(converted);
    return true;
}

std::optional<Value> ParseOutsideJsonValue(const std::string& text, std::string& error, JsonNulls nulls,
                                           int maxDepth)
{
    std::optional<Json> parsed = ParseOutsideJson(text, error, maxDepth);
    if (!parsed)
        return std::nullopt;
    Value out;
    if (!OutsideJsonToValue(*parsed, out, nulls, maxDepth))
    {
        error = kOutsideJsonTooDeep;
        return std::nullopt;
    }
    return out;
}
} // namespace plat
