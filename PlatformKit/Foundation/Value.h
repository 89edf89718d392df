// A property-list style value: the one variant shared by notification user
// info, launch options, the bundle's information dictionary and preferences.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat
{
class Value
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Integer,
        Real,
        String,
        Data,
        Date, // seconds since 2001-01-01, the property-list epoch
        Array,
        Dictionary
    };
    using Array = std::vector<Value>;
    using Dictionary = std::map<std::string, Value>;

    Value() = default;
    Value(bool v) : m_Kind(Kind::Bool), m_Int(v), m_NumberType('c') {}
    Value(int v) : m_Kind(Kind::Integer), m_Int(v), m_NumberType('i') {}
    Value(int64_t v) : m_Kind(Kind::Integer), m_Int(v), m_NumberType('q') {}
    Value(double v) : m_Kind(Kind::Real), m_Real(v), m_NumberType('d') {}
    Value(const char* v) : m_Kind(Kind::String), m_String(v ? v : "") {}
    Value(std::string v) : m_Kind(Kind::String), m_String(std::move(v)) {}
    Value(Array v);
    Value(Dictionary v);
    static Value data(std::vector<uint8_t> bytes);
    static Value date(double secondsSince2001);
    // A real number made from single precision.
    static Value real32(float v);

    Kind kind() const { return m_Kind; }
    bool isNull() const { return m_Kind == Kind::Null; }
    // The width a number was made with, as the platform's number objects
    // keep it: 'c' boolean, 'i' 32-bit and 'q' 64-bit integer, 'f' single and
    // 'd' double precision; 0 for values that are not numbers. Equality
    // ignores it.
    char numberType() const { return m_NumberType; }

    // Typed reads answer the fallback when the kind does not match; a number
    // reads as either integer or real.
    bool asBool(bool fallback = false) const;
    int64_t asInteger(int64_t fallback = 0) const;
    double asReal(double fallback = 0) const;
    const std::string& asString() const; // empty unless a string
    const std::vector<uint8_t>& asData() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    // Dictionary access: null when not a dictionary or the key is absent.
    const Value& operator[](const std::string& key) const;
    bool contains(const std::string& key) const;
    // Makes this value a dictionary (when it is not one) and sets the key.
    void set(const std::string& key, Value value);

    bool operator==(const Value& other) const;

private:
    Kind m_Kind = Kind::Null;
    int64_t m_Int = 0;
    double m_Real = 0;
    char m_NumberType = 0;
    std::string m_String;
    std::vector<uint8_t> m_Data;
    std::shared_ptr<const Array> m_Array;
    std::shared_ptr<const Dictionary> m_Dictionary;
};
} // namespace plat
