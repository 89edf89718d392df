// The property-list value variant. Arrays and dictionaries are shared
// immutable trees; `set` copies on write, so a copied value never changes
// behind its holder's back.
#include "PlatformKit/Foundation/Value.h"

namespace plat
{
namespace ValueDetail
{
// The typed reads return references, so a mismatch needs an object that outlives the call. These
// shared empties serve that purpose.
const std::string& EmptyString()
{
    static const std::string s;
    return s;
}
const std::vector<uint8_t>& EmptyData()
{
    static const std::vector<uint8_t> d;
    return d;
}
const Value::Array& EmptyArray()
{
    static const Value::Array a;
    return a;
}
const Value::Dictionary& EmptyDictionary()
{
    static const Value::Dictionary d;
    return d;
}
const Value& NullValue()
{
    static const Value v;
    return v;
}
} // namespace ValueDetail

// The tree is const behind a shared pointer, so copying a Value shares it instead of duplicating
// the elements.
Value::Value(Array v) : m_Kind(Kind::Array), m_Array(std::make_shared<const Array>(std::move(v))) {}
Value::Value(Dictionary v) : m_Kind(Kind::Dictionary), m_Dictionary(std::make_shared<const Dictionary>(std::move(v))) {}

Value Value::data(std::vector<uint8_t> bytes)
{
    Value v;
    v.m_Kind = Kind::Data;
    v.m_Data = std::move(bytes);
    return v;
}

Value Value::date(double secondsSince2001)
{
    Value v;
    v.m_Kind = Kind::Date;
    // A date uses the same field as a real and is told apart by its kind alone; its number type
    // stays 0.
    v.m_Real = secondsSince2001;
    return v;
}

Value Value::real32(float v)
{
    Value value(static_cast<double>(v));
    // The delegated constructor has already marked the number 'd', so the mark is replaced
    // afterwards.
    value.m_NumberType = 'f';
    return value;
}

bool Value::asBool(bool fallback) const
{
    // Reals do not count as a match: a value of 1.0 answers the fallback.
    if (m_Kind == Kind::Bool || m_Kind == Kind::Integer)
        return m_Int != 0;
    return fallback;
}

int64_t Value::asInteger(int64_t fallback) const
{
    if (m_Kind == Kind::Integer || m_Kind == Kind::Bool)
        return m_Int;
    // Converting a double outside the 64-bit range is undefined, so the limits sit just inside it.
    // NaN fails both comparisons and gets the fallback. Fractions are cut toward zero: -2.7 reads
    // as -2.
    if (m_Kind == Kind::Real && m_Real >= -9.2e18 && m_Real <= 9.2e18)
        return static_cast<int64_t>(m_Real);
    return fallback;
}

double Value::asReal(double fallback) const
{
    if (m_Kind == Kind::Real || m_Kind == Kind::Date)
        return m_Real;
    // Booleans are left out here, although asInteger reads them as 0 or 1.
    if (m_Kind == Kind::Integer)
        return static_cast<double>(m_Int);
    return fallback;
}

const std::string& Value::asString() const
{
    return m_Kind == Kind::String ? m_String : ValueDetail::EmptyString();
}

const std::vector<uint8_t>& Value::asData() const
{
    return m_Kind == Kind::Data ? m_Data : ValueDetail::EmptyData();
}

const Value::Array& Value::asArray() const
{
    return m_Kind == Kind::Array && m_Array ? *m_Array : ValueDetail::EmptyArray();
}

const Value::Dictionary& Value::asDictionary() const
{
    return m_Kind == Kind::Dictionary && m_Dictionary ? *m_Dictionary : ValueDetail::EmptyDictionary();
}

const Value& Value::operator[](const std::string& key) const
{
    const Dictionary& d = asDictionary();
    auto it = d.find(key);
    // A missing key yields a null Value that can be indexed again, so a chain of lookups needs no
    // checks in between. The reference points into the shared tree and must not outlive its last
    // holder.
    return it == d.end() ? ValueDetail::NullValue() : it->second;
}

bool Value::contains(const std::string& key) const
{
    return asDictionary().count(key) != 0;
}

void Value::set(const std::string& key, Value value)
{
    // Only this level's map is copied; nested arrays and dictionaries remain shared. A value of
    // another kind starts from an empty dictionary and loses its old content.
    Dictionary copy = asDictionary();
    copy[key] = std::move(value);
    *this = Value(std::move(copy));
}

bool Value::operator==(const Value& o) const
{
    // Kinds are compared first, so integer 1 and real 1.0 differ even though asReal gives the same
    // number for both.
    if (m_Kind != o.m_Kind)
        return false;
    switch (m_Kind)
    {
    case Kind::Null: return true;
    case Kind::Bool:
    case Kind::Integer: return m_Int == o.m_Int;
    case Kind::Real:
    case Kind::Date: return m_Real == o.m_Real;
    case Kind::String: return m_String == o.m_String;
    case Kind::Data: return m_Data == o.m_Data;
    // Contents are compared element by element, so separately built trees can be equal.
    case Kind::Array: return asArray() == o.asArray();
    case Kind::Dictionary: return asDictionary() == o.asDictionary();
    }
    return false;
}
} // namespace plat
