#pragma once

#include "platform/base/DataError.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vt {

/// A JSON value. Reading is forgiving: a member that is missing is null, and a value of another kind gives the
/// fallback, so `answer["Scores"].items()` is safe whatever a server sent. The require...() readers are strict.
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    Json() = default;
    Json(bool value);
    Json(int value);
    Json(unsigned value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);

    static Json array(Array items = {});
    /// Members keep their order: `Json::object({{"Level", 1}, {"Name", name}})`.
    static Json object(Members members = {});

    /// Throws DataError for text that is not JSON or is nested too deeply.
    static Json parse(std::string_view text);

    /// Compact text. Whole numbers are written without a fraction, and invalid UTF-8 is replaced.
    std::string serialize() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool isBool() const { return std::holds_alternative<bool>(_value); }
    bool isNumber() const { return std::holds_alternative<double>(_value); }
    bool isText() const { return std::holds_alternative<std::string>(_value); }
    bool isArray() const { return std::holds_alternative<Array>(_value); }
    bool isObject() const { return std::holds_alternative<Members>(_value); }

    bool boolean(bool fallback = false) const;
    double number(double fallback = 0) const;
    std::string text(std::string_view fallback = {}) const;
    const Array& items() const;
    const Members& members() const;

    const Json& operator[](std::string_view key) const;

    /// The member of that name; throws DataError, naming it, when it is missing or of another kind.
    double requireNumber(std::string_view key) const;
    const std::string& requireText(std::string_view key) const;
    const Array& requireArray(std::string_view key) const;
    const Json& requireObject(std::string_view key) const;

    /// Adds or replaces a member; a value that is no object becomes one first.
    void set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    template <class Kind>
    const Kind& require(std::string_view key, std::string_view kindName) const;

    std::variant<std::monostate, bool, double, std::string, Array, Members> _value;
};

} // namespace vt
