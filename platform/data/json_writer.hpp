#pragma once
// The writer beside the one reader: a DataValue tree back to JSON text, for the few files the game
// writes itself (the touch-control layout). Numbers keep the text they carry, so a float written
// with DataNumber reads back as the same float and a whole value keeps its ".0".
#include <string>

#include "platform/data/data_value.hpp"

namespace ember {

enum class DataWriteStyle {
    Compact,   ///< no spaces, no line breaks
    Indented,  ///< one value per line, four spaces a level
};

/// `value` as JSON text. Map keys come in the tree's order. A number without text is written in
/// its shortest exact form; a number that is not finite is written as null, since JSON has none.
std::string WriteData(const DataValue& value, DataWriteStyle style);

/// A number value holding `number` as the shortest decimal that reads back as the same float,
/// with one zero after the point for whole values: 212.0, 1.8, -0.5, 1e+20.
DataValue DataNumber(float number);
DataValue DataString(std::string text);
DataValue DataList();
DataValue DataMap();
/// Appends `value` under `key` to a map made with DataMap.
void AddToMap(DataValue& map, std::string key, DataValue value);

}  // namespace ember
