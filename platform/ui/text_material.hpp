#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.hpp"

namespace ember {

/// Named colour and float settings that the text renderer reads, shared by the texts that hold
/// it. A text that needs settings of its own copies the material and holds the copy.
class TextMaterial final {
public:
    /// The settings of the text's underlay (its drop shadow): colour, and offset in pixels.
    static constexpr std::string_view kUnderlayColor = "_UnderlayColor";
    static constexpr std::string_view kUnderlayOffsetX = "_UnderlayOffsetX";
    static constexpr std::string_view kUnderlayOffsetY = "_UnderlayOffsetY";

    void SetColor(std::string_view name, const Color& value);
    void SetFloat(std::string_view name, float value);
    /// The colour `name`, or `fallback` when it was never set.
    Color GetColor(std::string_view name, const Color& fallback = {}) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasColor(std::string_view name) const;
    bool HasFloat(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace ember
