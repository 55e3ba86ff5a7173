/*
 * Holds JSON values as a tree and uses the nlohmann library to read and write them as text. While
 * parsing, JsonBuilder gets a call for each value, key and bracket, keeps the open containers on a
 * stack and puts every finished value into the innermost one. Serializing copies the tree into the
 * library's ordered type and dumps that. The plain accessors answer a value of the wrong kind with
 * a fallback or something empty, whereas the require functions throw DataError.
 */
#include "platform/data/Json.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace vt {

namespace {

// Arrays and objects count together, so this also bounds how deep toLibraryJson() recurses into a
// parsed tree.
constexpr int MAX_JSON_DEPTH = 64;

/// Builds the tree while the library reads, so that deep nesting is refused before it costs anything.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    // Moves the tree out, so it is good for one call, after parsing has ended.
    Json result() { return std::move(_result); }

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    // All numbers are kept as double, so whole numbers beyond 2^53 may be rounded:
    // 9007199254740993 becomes 9007199254740992.
    bool number_integer(number_integer_t value) override { return add(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    // close() pops the container before add() runs, so the finished object goes into its parent
    // and not into itself.
    bool end_object() override { return add(Json::object(close().members)); }
    bool end_array() override { return add(Json::array(close().items)); }

    // Adds the member before its value is known; the next add() at this level fills it in. A
    // repeated key gets a member of its own.
    bool key(string_t& name) override
    {
        _open.back().members.emplace_back().first = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        // Throwing here leaves the parser at once and keeps the library's exception type from the
        // callers.
        throw DataError(error.what());
    }

private:
    struct Container {
        bool isObject;
        Json::Array items;
        Json::Members members;
    };

    bool open(bool isObject)
    {
        // 64 containers may be open at once; the 65th throws before it is stored.
        if (_open.size() == MAX_JSON_DEPTH)
            throw DataError("JSON is nested too deeply");
        _open.push_back({isObject});
        return true;
    }

    Container close()
    {
        Container container = std::move(_open.back());
        _open.pop_back();
        return container;
    }

    bool add(Json value)
    {
        // With nothing open, the value is the root. In {"a":[1]}, key() adds the member a, the
        // array opens on top of the object and takes the 1, and once closed it becomes the value
        // of that last member.
        if (_open.empty())
            _result = std::move(value);
        else if (_open.back().isObject)
            _open.back().members.back().second = std::move(value);
        else
            _open.back().items.push_back(std::move(value));
        return true;
    }

    std::vector<Container> _open;
    Json _result;
};

nlohmann::ordered_json toLibraryJson(const Json& value)
{
    if (value.isBool())
        return value.boolean();
    if (value.isText())
        return value.text();
    if (value.isNumber()) {
        const double number = value.number();
        // Whole numbers go out as integers, so that 3 is written as 3 and not 3.0. Below 2^53 the
        // cast is exact; NaN and infinities fail the test and stay doubles, which the library
        // writes as null.
        if (number == std::trunc(number) && std::abs(number) < 0x1p53)
            return static_cast<std::int64_t>(number);
        return number;
    }
    if (value.isArray()) {
        auto array = nlohmann::ordered_json::array();
        for (const Json& item : value.items())
            array.push_back(toLibraryJson(item));
        return array;
    }
    if (value.isObject()) {
        auto object = nlohmann::ordered_json::object();
        for (const auto& [key, member] : value.members())
            object[key] = toLibraryJson(member);
        return object;
    }
    return nullptr;
}

} // namespace

Json::Json(bool value)
    : _value(value)
{
}

// An int converts equally well to bool, unsigned and double, so without this overload such a call
// would be ambiguous.
Json::Json(int value)
    : _value(static_cast<double>(value))
{
}

Json::Json(unsigned value)
    : _value(static_cast<double>(value))
{
}

Json::Json(double value)
    : _value(value)
{
}

// Without this overload a string literal would turn into a bool, since that conversion ranks
// before one to a string class. The pointer must not be null.
Json::Json(const char* text)
    : _value(std::string(text))
{
}

Json::Json(std::string_view text)
    : _value(std::string(text))
{
}

Json::Json(std::string text)
    : _value(std::move(text))
{
}

Json Json::array(Array items)
{
    Json value;
    value._value = std::move(items);
    return value;
}

Json Json::object(Members members)
{
    Json value;
    value._value = std::move(members);
    return value;
}

Json Json::parse(std::string_view text)
{
    JsonBuilder builder;
    // The returned flag can go unread, because a syntax error, including extra text after the
    // value, throws from parse_error().
    nlohmann::json::sax_parse(text, &builder);
    return builder.result();
}

std::string Json::serialize() const
{
    // Writes everything on one line, and replaces invalid UTF-8 with U+FFFD where the library
    // would otherwise throw.
    return toLibraryJson(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::boolean(bool fallback) const
{
    return isBool() ? std::get<bool>(_value) : fallback;
}

double Json::number(double fallback) const
{
    return isNumber() ? std::get<double>(_value) : fallback;
}

std::string Json::text(std::string_view fallback) const
{
    return isText() ? std::get<std::string>(_value) : std::string(fallback);
}

const Json::Array& Json::items() const
{
    // Static, so that the returned reference stays valid after the call.
    static const Array NONE;
    return isArray() ? std::get<Array>(_value) : NONE;
}

const Json::Members& Json::members() const
{
    static const Members NONE;
    return isObject() ? std::get<Members>(_value) : NONE;
}

// Searches the members in order, so the first of several equal keys answers. A value that is not
// an object has no members and gives the shared missing value, which lets lookups be chained
// without checks.
const Json& Json::operator[](std::string_view key) const
{
    static const Json MISSING;
    for (const auto& [name, value] : members()) {
        if (name == key)
            return value;
    }
    return MISSING;
}

template <class Kind>
const Kind& Json::require(std::string_view key, std::string_view kindName) const
{
    // A missing key reads as null and so fails like a value of the wrong kind. The reference
    // returned points into this tree and lasts only while that member stays in place.
    if (const auto* value = std::get_if<Kind>(&(*this)[key]._value))
        return *value;
    throw DataError('"' + std::string(key) + "\" must be " + std::string(kindName));
}

double Json::requireNumber(std::string_view key) const
{
    return require<double>(key, "a number");
}

const std::string& Json::requireText(std::string_view key) const
{
    return require<std::string>(key, "a text");
}

const Json::Array& Json::requireArray(std::string_view key) const
{
    return require<Array>(key, "a list");
}

const Json& Json::requireObject(std::string_view key) const
{
    // Called only for its check; the caller gets the Json itself, on which further lookups work.
    require<Members>(key, "an object");
    return (*this)[key];
}

void Json::set(std::string_view key, Json value)
{
    // Any other kind of value is discarded and replaced by an empty object.
    if (!isObject())
        _value = Members{};
    auto& all = std::get<Members>(_value);
    const auto found =
        std::find_if(all.begin(), all.end(), [key](const Member& member) { return member.first == key; });
    // A new key goes to the end, while a known one keeps its place and only changes its value.
    if (found == all.end())
        all.emplace_back(key, std::move(value));
    else
        found->second = std::move(value);
}

// Members are compared in order, so {"a":1,"b":2} differs from {"b":2,"a":1}. Json(1) equals
// Json(1.0), as both hold a double.
bool Json::operator==(const Json& other) const
{
    return _value == other._value;
}

} // namespace vt
