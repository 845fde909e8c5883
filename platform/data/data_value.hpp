#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// A value as a data file wrote it, before it is checked against the type of the field it sets.
struct DataValue {
    enum class Kind { Null, Bool, Number, String, List, Map };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;             ///< may be infinite when the file wrote a number too large for a double
    bool integral = false;         ///< the number was written without fraction or exponent
    std::string text;              ///< a string's characters; a number as the file wrote it
    std::vector<DataValue> items;  ///< a list's items
    std::vector<std::string>
        keys;  ///< a map's keys in file order, each once (the first of a repeated key counts)
    std::vector<DataValue> values;          ///< beside `keys`
    std::vector<std::string> repeatedKeys;  ///< keys the file gave more than once in this map

    /// A map's value for `key`, or nullptr.
    const DataValue* Find(std::string_view key) const;
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsNull() const { return kind == Kind::Null; }
};

/// A short description of a value for messages: `"fast"`, `1.5`, `true`, `a list`.
std::string DescribeValue(const DataValue& value);

}  // namespace ember
