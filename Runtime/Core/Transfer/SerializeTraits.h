// How a field's C++ type is described to the transfers: its type name in
// type trees and stored data, how each transfer kind visits it, and what a
// reader may assume about its stream size.
//
// Built in: the scalar types, std::string, std::vector, std::map and
// std::multimap and std::pair. A struct or class field describes itself with
//     static const char* GetTypeString() { return "Keyframe"; }
//     template<class TransferFunction> void Transfer(TransferFunction& transfer);
// Any other type gets a specialization of SerializeTraits next to its
// definition (see MathTransfer.h and PPtr.h).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

template<class T, class Enable = void>
struct SerializeTraits
{
    static const char* GetTypeString() { return T::GetTypeString(); }
    template<class TransferFunction>
    static void Transfer(T& data, TransferFunction& transfer) { data.Transfer(transfer); }
    // The bytes of the value in memory are exactly its stream form, so an
    // array of it may be copied as one block.
    static constexpr bool kIsPlainData = false;
    // The fewest stream bytes one value can take; a reader bounds array
    // counts by it (a value of unknown size is counted as one byte, so no
    // count may exceed the bytes left).
    static constexpr size_t kMinimumStreamSize = 1;
};

#define NUVRA_BASIC_SERIALIZE_TRAITS(CType, TypeName)                                       \
    template<>                                                                              \
    struct SerializeTraits<CType>                                                           \
    {                                                                                       \
        static const char* GetTypeString() { return TypeName; }                             \
        template<class TransferFunction>                                                    \
        static void Transfer(CType& data, TransferFunction& transfer) { transfer.TransferBasicData(data); } \
        static constexpr bool kIsPlainData = !std::is_same_v<CType, bool>;                  \
        static constexpr size_t kMinimumStreamSize = sizeof(CType);                         \
    };

NUVRA_BASIC_SERIALIZE_TRAITS(bool, "bool")
NUVRA_BASIC_SERIALIZE_TRAITS(char, "char")
NUVRA_BASIC_SERIALIZE_TRAITS(signed char, "SInt8")
NUVRA_BASIC_SERIALIZE_TRAITS(unsigned char, "UInt8")
NUVRA_BASIC_SERIALIZE_TRAITS(short, "SInt16")
NUVRA_BASIC_SERIALIZE_TRAITS(unsigned short, "UInt16")
NUVRA_BASIC_SERIALIZE_TRAITS(int, "int")
NUVRA_BASIC_SERIALIZE_TRAITS(unsigned int, "unsigned int")
NUVRA_BASIC_SERIALIZE_TRAITS(long, "SInt64")
NUVRA_BASIC_SERIALIZE_TRAITS(unsigned long, "UInt64")
NUVRA_BASIC_SERIALIZE_TRAITS(long long, "SInt64")
NUVRA_BASIC_SERIALIZE_TRAITS(unsigned long long, "UInt64")
NUVRA_BASIC_SERIALIZE_TRAITS(float, "float")
NUVRA_BASIC_SERIALIZE_TRAITS(double, "double")

#undef NUVRA_BASIC_SERIALIZE_TRAITS

static_assert(sizeof(long) == 8, "the 64-bit stored types assume an LP64 platform");

// Enums are stored as their underlying integer ("int" for the usual int-sized enum).
template<class T>
struct SerializeTraits<T, std::enable_if_t<std::is_enum_v<T>>>
{
    typedef std::underlying_type_t<T> Underlying;
    static const char* GetTypeString() { return SerializeTraits<Underlying>::GetTypeString(); }
    template<class TransferFunction>
    static void Transfer(T& data, TransferFunction& transfer) { transfer.TransferBasicData(reinterpret_cast<Underlying&>(data)); }
    static constexpr bool kIsPlainData = true;
    static constexpr size_t kMinimumStreamSize = sizeof(T);
};

// int32 byte length, then the bytes; the class routine aligns after it.
template<class Traits, class Allocator>
struct SerializeTraits<std::basic_string<char, Traits, Allocator>>
{
    static const char* GetTypeString() { return "string"; }
    template<class TransferFunction>
    static void Transfer(std::basic_string<char, Traits, Allocator>& data, TransferFunction& transfer) { transfer.TransferString(data); }
    static constexpr bool kIsPlainData = false;
    static constexpr size_t kMinimumStreamSize = 4;
};

// Whether T is stored as a "string" (its bytes are followed by alignment).
template<class T>
inline constexpr bool kIsStringField = false;
template<class Traits, class Allocator>
inline constexpr bool kIsStringField<std::basic_string<char, Traits, Allocator>> = true;

// int32 count, then the elements back to back (a string element padded to 4).
template<class T, class Allocator>
struct SerializeTraits<std::vector<T, Allocator>>
{
    static const char* GetTypeString() { return "vector"; }
    template<class TransferFunction>
    static void Transfer(std::vector<T, Allocator>& data, TransferFunction& transfer) { transfer.TransferSTLStyleArray(data); }
    static constexpr bool kIsPlainData = false;
    static constexpr size_t kMinimumStreamSize = 4;
};

// int32 count, then the pairs in key order.
template<class K, class V, class Compare, class Allocator>
struct SerializeTraits<std::map<K, V, Compare, Allocator>>
{
    static const char* GetTypeString() { return "map"; }
    template<class TransferFunction>
    static void Transfer(std::map<K, V, Compare, Allocator>& data, TransferFunction& transfer) { transfer.TransferSTLStyleMap(data); }
    static constexpr bool kIsPlainData = false;
    static constexpr size_t kMinimumStreamSize = 4;
};

template<class K, class V, class Compare, class Allocator>
struct SerializeTraits<std::multimap<K, V, Compare, Allocator>>
{
    static const char* GetTypeString() { return "map"; }
    template<class TransferFunction>
    static void Transfer(std::multimap<K, V, Compare, Allocator>& data, TransferFunction& transfer) { transfer.TransferSTLStyleMap(data); }
    static constexpr bool kIsPlainData = false;
    static constexpr size_t kMinimumStreamSize = 4;
};

template<class First, class Second>
struct SerializeTraits<std::pair<First, Second>>
{
    static const char* GetTypeString() { return "pair"; }
    template<class TransferFunction>
    static void Transfer(std::pair<First, Second>& data, TransferFunction& transfer)
    {
        // A string member is padded in the stream like a string element;
        // its type-tree node already records that.
        transfer.Transfer(data.first, "first");
        if constexpr (kIsStringField<First> && !TransferFunction::IsTypeTreeTransfer())
            transfer.Align();
        transfer.Transfer(data.second, "second");
        if constexpr (kIsStringField<Second> && !TransferFunction::IsTypeTreeTransfer())
            transfer.Align();
    }
    static constexpr bool kIsPlainData = false;
    static constexpr size_t kMinimumStreamSize = SerializeTraits<First>::kMinimumStreamSize + SerializeTraits<Second>::kMinimumStreamSize;
};
