/*
 * Converts the touch-control layout between UIControl records and JSON text, supplies the default
 * records and finds a record by tag. Writing and reading walk the same key table, so the two
 * cannot drift apart on the number fields. Reading is all or nothing: the first bad record refuses
 * the whole text.
 */
#include "touch/ui_control.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "platform/core/tags.hpp"
#include "platform/data/data_value.hpp"
#include "platform/data/json_reader.hpp"
#include "platform/data/json_writer.hpp"

namespace ember {
namespace {

// Ties a JSON key to the field it fills. A new float field needs one more entry in the table
// below, and its size raised, to be both written and read; the tag is handled separately.
struct NumberKey {
    std::string_view name;
    float UIControl::*member;
};

// The file's key order after "tag"; the writer and the reader share it.
constexpr std::array<NumberKey, 9> kNumberKeys{{
    {"sliderValue", &UIControl::sliderValue},
    {"x", &UIControl::x},
    {"y", &UIControl::y},
    {"newX", &UIControl::newX},
    {"newY", &UIControl::newY},
    {"scaleX", &UIControl::scaleX},
    {"scaleY", &UIControl::scaleY},
    {"newScaleX", &UIControl::newScaleX},
    {"newScaleY", &UIControl::newScaleY},
}};

// Starting and current placement begin equal: Jump gets x and newX -58, y and newY 212, and all
// four scales 1.8. The values are matched to UIControl's fields by position, so reordering those
// fields would put numbers in the wrong place without a compile error.
UIControl Default(std::string_view tag, float x, float y, float scale) {
    return UIControl{std::string(tag), 0, x, y, x, y, scale, scale, scale, scale};
}

// Records are counted from 0, so "record 0" is the first in the file.
DataProblem Problem(const std::string& file, std::size_t record, std::string field, std::string message) {
    DataProblem problem;
    problem.file = file;
    problem.objectPath = "record " + std::to_string(record);
    problem.field = std::move(field);
    problem.message = std::move(message);
    return problem;
}

}  // namespace

std::vector<UIControl> DefaultControls() {
    return {Default(tags::kJump, -58, 212, 1.8f), Default(tags::kAttack, -221, 38, 2),
            Default(tags::kCollect, -257, 247, 1.5f), Default(tags::kJoystick, 314, 204, 1.2f)};
}

// The same four tags are listed in DefaultControls and in the message of ParseControls; a new tag
// has to go into all three.
bool IsControlTag(std::string_view tag) {
    return tag == tags::kJump || tag == tags::kAttack || tag == tags::kCollect || tag == tags::kJoystick;
}

std::string WriteControls(const std::vector<UIControl>& controls, bool indented) {
    DataValue list = DataList();
    for (const UIControl& control : controls) {
        DataValue record = DataMap();
        AddToMap(record, "tag", DataString(control.tag));
        // `control.*key.member` groups as control.*(key.member): the table entry chooses which
        // field of the record is read.
        for (const NumberKey& key : kNumberKeys) AddToMap(record, std::string(key.name), DataNumber(control.*key.member));
        list.items.push_back(std::move(record));
    }
    return WriteData(list, indented ? DataWriteStyle::Indented : DataWriteStyle::Compact);
}

std::optional<DataProblem> ParseControls(std::string_view text, const std::string& file, std::vector<UIControl>& out) {
    DataValue root;
    if (std::optional<DataProblem> problem = ParseData(text, file, root)) return problem;
    if (!root.IsList()) {
        DataProblem problem;
        problem.file = file;
        problem.message = "expected a list of control records, got " + DescribeValue(root);
        return problem;
    }
    // An empty list is accepted and gives no records. Repeated tags are accepted too; FindControl
    // then returns the earliest.
    std::vector<UIControl> controls;
    for (std::size_t i = 0; i < root.items.size(); ++i) {
        const DataValue& item = root.items[i];
        if (!item.IsMap()) return Problem(file, i, "", "expected an object, got " + DescribeValue(item));
        UIControl control;
        const DataValue* tag = item.Find("tag");
        if (!tag || !tag->IsString() || !IsControlTag(tag->text)) {
            return Problem(file, i, "tag",
                           (tag ? "unknown tag " + DescribeValue(*tag) : std::string("missing")) +
                               "; expected \"Jump\", \"Attack\", \"Collect\" or \"Joystick\"");
        }
        control.tag = tag->text;
        for (const NumberKey& key : kNumberKeys) {
            const DataValue* value = item.Find(key.name);
            if (!value) continue;
            // The size is tested while the number is still a double, because converting one beyond
            // float's range is undefined: 1e39 is refused, 3e38 passes.
            const bool fits = value->IsNumber() && std::isfinite(value->number) &&
                              std::fabs(value->number) <= std::numeric_limits<float>::max();
            if (!fits) {
                return Problem(file, i, std::string(key.name), "expected a finite number, got " + DescribeValue(*value));
            }
            control.*key.member = static_cast<float>(value->number);
        }
        controls.push_back(std::move(control));
    }
    // Reached only when all records passed, so `out` keeps its old contents after a refusal.
    out = std::move(controls);
    return std::nullopt;
}

const UIControl* FindControl(const std::vector<UIControl>& controls, std::string_view tag) {
    for (const UIControl& control : controls) {
        if (control.tag == tag) return &control;
    }
    return nullptr;
}

// For changing a record in place. The pointer goes into the vector, so appending a record can
// invalidate it; look the record up again afterwards.
UIControl* FindControl(std::vector<UIControl>& controls, std::string_view tag) {
    for (UIControl& control : controls) {
        if (control.tag == tag) return &control;
    }
    return nullptr;
}

}  // namespace ember
