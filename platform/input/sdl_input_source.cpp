/*
 * Forwards each call to a reader behind a unique_ptr, which keeps the event-reading class out of
 * the public header.
 */
#include "platform/input/sdl_input_source.hpp"

#include "platform/input/detail/sdl_event_reader.hpp"

namespace ember {

SdlInputSource::SdlInputSource(Log& log, const std::filesystem::path& controllerMappings)
    : reader_(std::make_unique<detail::SdlEventReader>(log, controllerMappings)) {}

// Defined here because deleting the reader needs its complete type, which the header only
// forward-declares.
SdlInputSource::~SdlInputSource() = default;

InputFrame SdlInputSource::Poll(int) {
    InputFrame frame;
    reader_->Poll(frame);
    return frame;
}

void SdlInputSource::SetPointerMapping(PointerMapping mapping) { reader_->mapping = std::move(mapping); }

void SdlInputSource::SetWindowListener(WindowListener listener) { reader_->windowListener = std::move(listener); }

std::size_t SdlInputSource::GamepadCount() const { return reader_->GamepadCount(); }

}  // namespace ember
