#pragma once
// Reading data from outside the program (shipped files a player may have damaged, saves, web
// answers). Numbers are range-checked before they are converted, and a value of the wrong kind
// raises a DataError that names its field, never an exception of the JSON library. A loader runs
// its reading inside ReadChecked, which turns any such error into one logged line naming the file
// and the field, and tells the loader to take its fallback.
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

// A value that breaks the rules of its file: `where` is the object (or list) that holds it and
// `key` its name there (empty when `where` is the value itself).
class DataError : public std::runtime_error {
public:
    DataError(const Json& where, std::string key, const std::string& why)
        : std::runtime_error(why), where(&where), key(std::move(key)) {}
    const Json* where;
    std::string key;
};

// d cut toward zero into the integer T, or nothing when T cannot hold it (or d is not finite).
template <typename T> std::optional<T> TruncatedAs(double d) {
    static_assert(std::is_integral_v<T>);
    using L = std::numeric_limits<T>;
    // (min - 1, max + 1) is what a conversion can take.
    if (!std::isfinite(d) || d <= static_cast<double>(L::min()) - 1.0 || d >= static_cast<double>(L::max()) + 1.0)
        return std::nullopt;
    return static_cast<T>(d);
}

// The number j holds as a T, or nothing when j is not a number or T cannot hold it. A fraction
// read into an integer is cut toward zero, as a conversion would; floats take the finite numbers
// in their range.
template <typename T> std::optional<T> NumberAs(const Json& j) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    using L = std::numeric_limits<T>;
    if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(L::max())) return std::nullopt;
            return static_cast<T>(u);
        }
        if (j.is_number_integer()) {
            auto i = j.get<int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (i < static_cast<int64_t>(L::min()) || i > static_cast<int64_t>(L::max())) return std::nullopt;
            } else {
                if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(L::max())) return std::nullopt;
            }
            return static_cast<T>(i);
        }
        if (j.is_number_float()) return TruncatedAs<T>(j.get<double>());
        return std::nullopt;
    } else {
        if (!j.is_number()) return std::nullopt;
        double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(L::max())) return std::nullopt;
        return static_cast<T>(d);
    }
}

namespace data {

// What a value of type T is called in an error.
template <typename T> const char* KindName() {
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    else if constexpr (std::is_same_v<T, std::string>) return "a text";
    else if constexpr (std::is_integral_v<T>) return "a whole number in range";
    else return "a number in range";
}

// The value j as a T; a DataError when it is of another kind or out of T's range.
template <typename T> T As(const Json& j, const Json& where, const std::string& key) {
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) return j.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) return j.get<std::string>();
    } else {
        if (auto n = NumberAs<T>(j)) return *n;
    }
    throw DataError(where, key, std::string("expected ") + KindName<T>() + ", found " + j.type_name());
}

// The value under key in obj when there is one (null counts as none); a DataError when it is of
// another kind or out of range.
template <typename T> std::optional<T> Find(const Json& obj, const std::string& key) {
    if (!obj.is_object()) return std::nullopt;
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return std::nullopt;
    return As<T>(*it, obj, key);
}

// The value under key in obj, or fallback when there is none.
template <typename T> T Get(const Json& obj, const std::string& key, const T& fallback) {
    auto v = Find<T>(obj, key);
    return v ? *v : fallback;
}
inline std::string Get(const Json& obj, const std::string& key, const char* fallback) {
    return Get<std::string>(obj, key, std::string(fallback));
}

// The value under key in obj, which must be there.
template <typename T> T Require(const Json& obj, const std::string& key) {
    if (auto v = Find<T>(obj, key)) return *v;
    throw DataError(obj, key, std::string("missing; expected ") + KindName<T>());
}

template <typename T> struct IsList : std::false_type {};
template <typename T, typename A> struct IsList<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsTable : std::false_type {};
template <typename V, typename C, typename A> struct IsTable<std::map<std::string, V, C, A>> : std::true_type {};

// j as a T, as the JSON library's get<T>() would read it but with every number range-checked:
// a DataError when a value is of another kind or out of range. Numbers, texts, true/false and
// lists and tables of them are read here; a record type is read by its own from_json, which
// must check its numbers the same way.
template <typename T> T Convert(const Json& j) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return As<T>(j, j, "");
    } else if constexpr (IsList<T>::value) {
        if (!j.is_array()) throw DataError(j, "", std::string("expected a list, found ") + j.type_name());
        T out;
        out.reserve(j.size());
        for (const Json& e : j) out.push_back(Convert<typename T::value_type>(e));
        return out;
    } else if constexpr (IsTable<T>::value) {
        if (!j.is_object()) throw DataError(j, "", std::string("expected an object, found ") + j.type_name());
        T out;
        for (auto it = j.begin(); it != j.end(); ++it) out.emplace(it.key(), Convert<typename T::mapped_type>(it.value()));
        return out;
    } else {
        return j.template get<T>();
    }
}

} // namespace data

// Where a value sits in root, as a path of keys and list indexes ("parts/0/name"); the key alone
// when `where` is not inside root.
std::string FieldPath(const Json& root, const Json* where, const std::string& key);

// Logs "<file>: field '<field>': <why>" as an error: the one form every loader reports a bad value in.
void ReportDataError(const std::string& file, const std::string& field, const std::string& why);

// Runs read(), which reads from root. A DataError or an error of the JSON library that it raises
// is reported once (file and field) and false is returned: the caller then takes its fallback.
bool ReadChecked(const std::string& file, const Json& root, const std::function<void()>& read);

} // namespace engine
