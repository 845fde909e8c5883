#include "platform/render/detail/sdl_renderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/render/detail/font_cache.hpp"
#include "platform/render/detail/texture_cache.hpp"
#include "platform/system/output_file.hpp"

namespace ember::detail {

// The draw list's vertices go to SDL as they are: same layout as SDL's own.
static_assert(sizeof(DrawColor) == sizeof(SDL_Color));
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, const std::filesystem::path& dataRoot, Log& log)
    : renderer_(renderer) {
    // Both count their users; the destructor gives the references back.
    if (TTF_Init() != 0) SDL_ClearError();
    IMG_Init(IMG_INIT_PNG);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    textures_ = std::make_unique<TextureCache>(renderer, dataRoot, log, software_);
    fonts_ = std::make_unique<FontCache>(renderer, *textures_, FontCache::GameFonts(dataRoot), log);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() {
    fonts_.reset();
    textures_.reset();
    TTF_Quit();
}

Vector2 SdlRenderBackend::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

TextureInfo SdlRenderBackend::Texture(std::string_view dataPath) { return textures_->Load(dataPath); }

GlyphImage SdlRenderBackend::Glyph(char32_t codePoint, int pixelSize) { return fonts_->Glyph(codePoint, pixelSize); }

void SdlRenderBackend::SetTextureFilter(TextureFilter filter) { textures_->SetFilter(filter); }

std::size_t SdlRenderBackend::ScaledPixels() const { return textures_->ScaledPixels(); }

void SdlRenderBackend::Render(const DrawList& list) {
    if (software_) {
        PlanSoftware(list);
        HideCovered();
        RunSteps(list);
    } else {
        for (const DrawCommand& command : list.Commands()) {
            if (command.kind == DrawCommand::Kind::Clear) {
                Clear(command.clearColor);
            } else if (command.indexCount > 0) {
                DrawTriangles(list, command);
            }
        }
    }
    textures_->EndFrame();
}

void SdlRenderBackend::Clear(const Color& c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::DrawTriangles(const DrawList& list, const DrawCommand& command) {
    SDL_Texture* texture = textures_->Find(command.texture);
    if (command.texture != 0 && !texture) return;
    const int* indices = list.Indices().data() + command.firstIndex;
    pending_.assign(indices, indices + command.indexCount);
    DrawIndices(list, texture, pending_.data(), command.indexCount);
}

// SDL checks every vertex it is handed on each call, so each call gets only the vertices its
// triangles use (those of a run lie together), with the indices counted from the first.
void SdlRenderBackend::DrawIndices(const DrawList& list, SDL_Texture* texture, int* indices, int count) {
    if (count <= 0) return;
    const auto [low, high] = std::minmax_element(indices, indices + count);
    const int first = *low, used = *high - *low + 1;
    for (int i = 0; i < count; ++i) indices[i] -= first;
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data()) + first;
    SDL_RenderGeometry(renderer_, texture, vertices, used, indices, count);
}

// ---- software drawing ----
//
// The list becomes a plan of steps first (clears, filled and copied rectangles, turned copies and
// leftover triangles, in the list's order), so that copies hidden under a later opaque copy can be
// left out or cut shorter before any pixel is touched.

void SdlRenderBackend::PlanSoftware(const DrawList& list) {
    steps_.clear();
    pending_.clear();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    screen_ = {0, 0, width, height};
    for (const DrawCommand& command : list.Commands()) {
        if (command.kind == DrawCommand::Kind::Clear) {
            Step step;
            step.kind = Step::Kind::Clear;
            step.clearColor = command.clearColor;
            steps_.push_back(step);
        } else if (command.indexCount > 0) {
            PlanQuads(list, command);
        }
    }
}

// Quads the draw list made (indices b, b+1, b+3, b+1, b+2, b+3) that stand upright are copied as
// rectangles; the rest (turned quads, fans) go on as triangles, in the same order.
void SdlRenderBackend::PlanQuads(const DrawList& list, const DrawCommand& command) {
    SDL_Texture* texture = textures_->Find(command.texture);
    if (command.texture != 0 && !texture) return;
    const std::vector<int>& indices = list.Indices();
    const int end = command.firstIndex + command.indexCount;
    // Triangle by triangle, so a fan between quads does not hide the quads after it.
    for (int i = command.firstIndex; i + 3 <= end;) {
        const int b = indices[i];
        const bool quad = i + 6 <= end && indices[i + 1] == b + 1 && indices[i + 2] == b + 3 &&
                          indices[i + 3] == b + 1 && indices[i + 4] == b + 2 && indices[i + 5] == b + 3;
        if (quad && PlanQuad(list, b, command.texture, texture)) {
            i += 6;
            continue;
        }
        const int count = quad ? 6 : 3;
        // Triangles next to each other in the list and of one texture are drawn in one call.
        if (steps_.empty() || steps_.back().kind != Step::Kind::Triangles || steps_.back().texture != texture) {
            Step step;
            step.kind = Step::Kind::Triangles;
            step.texture = texture;
            step.firstIndex = static_cast<int>(pending_.size());
            steps_.push_back(step);
        }
        pending_.insert(pending_.end(), indices.begin() + i, indices.begin() + i + count);
        steps_.back().indexCount += count;
        i += count;
    }
}

namespace {

bool Same(float a, float b) { return std::abs(a - b) < 1e-3f; }

// Whether the texture's part runs along the quad's sides (u along the top edge, v down the left).
bool UprightTexture(const DrawVertex* v) {
    return Same(v[0].uv.x, v[1].uv.x) && Same(v[2].uv.x, v[3].uv.x) && Same(v[1].uv.y, v[2].uv.y) &&
           Same(v[0].uv.y, v[3].uv.y) && v[0].color == v[1].color && v[0].color == v[2].color &&
           v[0].color == v[3].color;
}

// The part of a w x h texture between the quad's texture corners, in whole pixels; false when its
// edges fall between pixels.
bool WholePixels(const DrawVertex* v, int w, int h, SDL_Rect& part, bool& flipX, bool& flipY) {
    const float u0 = v[1].uv.x * w, u1 = v[2].uv.x * w, t0 = v[1].uv.y * h, t1 = v[0].uv.y * h;
    for (float edge : {u0, u1, t0, t1}) {
        if (std::abs(edge - std::round(edge)) > 0.3f) return false;
    }
    part = {static_cast<int>(std::lround(std::min(u0, u1))), static_cast<int>(std::lround(std::min(t0, t1))),
            static_cast<int>(std::lround(std::abs(u1 - u0))), static_cast<int>(std::lround(std::abs(t1 - t0)))};
    flipX = u1 < u0;
    flipY = t1 < t0;
    return true;
}

}  // namespace

bool SdlRenderBackend::PlanQuad(const DrawList& list, int first, TextureId textureId, SDL_Texture* runTexture) {
    const DrawVertex* v = list.Vertices().data() + first;  // corners around the quad, from its lower-left
    if (!UprightTexture(v)) return false;
    const bool upright = Same(v[0].position.x, v[1].position.x) && Same(v[2].position.x, v[3].position.x) &&
                         Same(v[1].position.y, v[2].position.y) && Same(v[0].position.y, v[3].position.y);
    if (!upright) return textureId != 0 && PlanTurnedQuad(list, first, textureId, runTexture);
    // Edges on whole pixels, as SDL's own rectangles are; a quad's neighbour rounds the shared edge alike.
    const bool mirroredX = v[2].position.x < v[0].position.x, mirroredY = v[0].position.y < v[1].position.y;
    const int left = static_cast<int>(std::lround(std::min(v[0].position.x, v[2].position.x)));
    const int right = static_cast<int>(std::lround(std::max(v[0].position.x, v[2].position.x)));
    const int top = static_cast<int>(std::lround(std::min(v[0].position.y, v[1].position.y)));
    const int bottom = static_cast<int>(std::lround(std::max(v[0].position.y, v[1].position.y)));
    if (right <= left || bottom <= top) return true;  // nothing to draw
    Step step;
    step.color = v[0].color;
    step.target = {left, top, right - left, bottom - top};
    if (textureId == 0) {
        step.kind = Step::Kind::Fill;
        steps_.push_back(step);
        return true;
    }
    SDL_Texture* texture = textures_->Find(textureId);
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    SDL_Rect from;
    bool flipX = false, flipY = false;
    if (!WholePixels(v, width, height, from, flipX, flipY)) return false;
    if (from.w <= 0 || from.h <= 0) return true;
    ScaledPart part{textureId, from.x, from.y, from.w, from.h, step.target.w, step.target.h, flipX != mirroredX,
                    flipY != mirroredY};
    OpaqueRows rows;
    if (part.width != part.drawWidth || part.height != part.drawHeight || part.flipX || part.flipY) {
        texture = textures_->Scaled(part, rows);
        if (!texture) return false;
        from = {0, 0, part.drawWidth, part.drawHeight};
    } else {
        rows = textures_->PartOpaqueRows(part);
    }
    // Wholly see-through rows at the top and bottom change no pixel, tinted or not: not copied.
    if (rows.emptyTop + rows.emptyBottom >= from.h) return true;
    from.y += rows.emptyTop;
    from.h -= rows.emptyTop + rows.emptyBottom;
    step.target.y += rows.emptyTop;
    step.target.h = from.h;
    step.kind = Step::Kind::Copy;
    step.texture = texture;
    step.source = from;
    // Only a copy at full alpha keeps its opaque pixels as they are.
    step.opaqueTop = step.color.a == 255 ? rows.top - rows.emptyTop : 0;
    step.opaqueBottom = step.color.a == 255 ? rows.bottom - rows.emptyTop : 0;
    // The copy is one to one, so cutting it to the picture cuts its source alike.
    SDL_Rect inside;
    if (!SDL_IntersectRect(&step.target, &screen_, &inside)) return true;
    step.source.x += inside.x - step.target.x;
    step.source.y += inside.y - step.target.y;
    step.opaqueTop -= inside.y - step.target.y;
    step.opaqueBottom -= inside.y - step.target.y;
    step.source.w = inside.w;
    step.source.h = inside.h;
    step.target = inside;
    steps_.push_back(step);
    return true;
}

// A turned rectangle goes to SDL's rotating copy, which is several times faster in software than
// filling its two triangles.
bool SdlRenderBackend::PlanTurnedQuad(const DrawList& list, int first, TextureId textureId, SDL_Texture*) {
    const DrawVertex* v = list.Vertices().data() + first;
    const Vector2 up = v[1].position - v[0].position, across = v[2].position - v[1].position;
    const float height = glm::length(up), width = glm::length(across);
    if (width < 0.5f || height < 0.5f) return false;
    // A rectangle: square corners, and the fourth corner where the other three put it.
    if (std::abs(glm::dot(up, across)) > 1e-3f * width * height || glm::length(v[3].position - (v[0].position + across)) > 1e-2f) {
        return false;
    }
    SDL_Texture* texture = textures_->Find(textureId);
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    SDL_Rect from;
    bool flipX = false, flipY = false;
    if (!WholePixels(v, textureWidth, textureHeight, from, flipX, flipY)) return false;
    if (from.w <= 0 || from.h <= 0) return true;
    // y runs down: an upright quad goes up its left side with its top edge to the right. Drawn the
    // other way round it is a mirror image, turned.
    const bool mirrored = across.x * up.y - across.y * up.x > 0;
    const Vector2 right = mirrored ? -across : across;
    const Vector2 centre = (v[0].position + v[2].position) * 0.5f;
    Step step;
    step.kind = Step::Kind::TurnedCopy;
    step.texture = texture;
    step.color = v[0].color;
    step.source = from;
    step.turnedTarget = {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    step.degrees = std::atan2(right.y, right.x) * 180.0 / 3.14159265358979;
    step.flips = ((flipX != mirrored) ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    steps_.push_back(step);
    return true;
}

// Back to front the picture is painted over; front to back it is known, row by row, which span of
// each row later opaque copies already cover. Earlier copies lose the rows that fall wholly in
// those spans, and a clear under a covered picture is left out. Only whole rows are cut, so every
// copy that stays is still one rectangle.
void SdlRenderBackend::HideCovered() {
    covered_.assign(static_cast<std::size_t>(std::max(screen_.h, 0)), Span{});
    const auto coveredRow = [&](int y, int left, int right) {
        const Span& span = covered_[static_cast<std::size_t>(y)];
        return span.left <= left && span.right >= right;
    };
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        if (step->kind == Step::Kind::Clear) {
            const bool hidden = !covered_.empty() && std::all_of(covered_.begin(), covered_.end(), [&](const Span& s) {
                return s.left <= 0 && s.right >= screen_.w;
            });
            if (hidden) step->kind = Step::Kind::Skip;
            continue;
        }
        if (step->kind != Step::Kind::Copy) continue;
        SDL_Rect& t = step->target;
        const int left = t.x, right = t.x + t.w;
        while (t.h > 0 && coveredRow(t.y + t.h - 1, left, right)) --t.h;
        int cut = 0;
        while (cut < t.h && coveredRow(t.y + cut, left, right)) ++cut;
        if (cut > 0) {
            t.y += cut;
            t.h -= cut;
            step->source.y += cut;
            step->opaqueTop -= cut;
            step->opaqueBottom -= cut;
        }
        step->source.h = t.h;
        if (t.h <= 0) {
            step->kind = Step::Kind::Skip;
            continue;
        }
        step->opaqueTop = std::clamp(step->opaqueTop, 0, t.h);
        step->opaqueBottom = std::clamp(step->opaqueBottom, step->opaqueTop, t.h);
        for (int y = t.y + step->opaqueTop; y < t.y + step->opaqueBottom; ++y) {
            Span& span = covered_[static_cast<std::size_t>(y)];
            if (span.right >= left && span.left <= right) {
                span = {std::min(span.left, left), std::max(span.right, right)};
            } else if (right - left > span.right - span.left) {
                span = {left, right};  // two spans apart: the wider one is kept
            }
        }
    }
}

void SdlRenderBackend::RunSteps(const DrawList& list) {
    copiedPixels_ = 0;
    blendedPixels_ = 0;
    for (const Step& step : steps_) {
        switch (step.kind) {
            case Step::Kind::Skip:
                break;
            case Step::Kind::Clear:
                Clear(step.clearColor);
                break;
            case Step::Kind::Fill:
                SDL_SetRenderDrawColor(renderer_, step.color.r, step.color.g, step.color.b, step.color.a);
                SDL_RenderFillRect(renderer_, &step.target);
                break;
            case Step::Kind::Copy:
                Copy(step);
                copiedPixels_ += std::size_t(step.target.w) * step.target.h;
                blendedPixels_ += std::size_t(step.target.w) * (step.target.h - (step.opaqueBottom - step.opaqueTop));
                break;
            case Step::Kind::TurnedCopy:
                SDL_SetTextureColorMod(step.texture, step.color.r, step.color.g, step.color.b);
                SDL_SetTextureAlphaMod(step.texture, step.color.a);
                SDL_RenderCopyExF(renderer_, step.texture, &step.source, &step.turnedTarget, step.degrees, nullptr,
                                  static_cast<SDL_RendererFlip>(step.flips));
                break;
            case Step::Kind::Triangles:
                DrawIndices(list, step.texture, pending_.data() + step.firstIndex, step.indexCount);
                break;
        }
    }
}

// The opaque rows go as a straight copy, which needs no blending and gives the same pixels; the
// rows above and below them are blended. SDL takes the texture's settings when the copy is
// queued, so they can be put back at once.
void SdlRenderBackend::Copy(const Step& step) {
    SDL_SetTextureColorMod(step.texture, step.color.r, step.color.g, step.color.b);
    SDL_SetTextureAlphaMod(step.texture, step.color.a);
    const auto rows = [&](int from, int to) {
        if (to <= from) return;
        const SDL_Rect source{step.source.x, step.source.y + from, step.source.w, to - from};
        const SDL_Rect target{step.target.x, step.target.y + from, step.target.w, to - from};
        SDL_RenderCopy(renderer_, step.texture, &source, &target);
    };
    rows(0, step.opaqueTop);
    if (step.opaqueBottom > step.opaqueTop) {
        SDL_SetTextureBlendMode(step.texture, SDL_BLENDMODE_NONE);
        rows(step.opaqueTop, step.opaqueBottom);
        SDL_SetTextureBlendMode(step.texture, SDL_BLENDMODE_BLEND);
    }
    rows(std::max(step.opaqueBottom, step.opaqueTop), step.target.h);
}

OffscreenPicture::OffscreenPicture(int width, int height) {
    width = std::clamp(width, 1, 16384);
    height = std::clamp(height, 1, 16384);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("no picture of ") + std::to_string(width) + "x" + std::to_string(height) + ": " +
                 SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) error_ = std::string("no software renderer: ") + SDL_GetError();
}

OffscreenPicture::~OffscreenPicture() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenPicture::SavePng(const std::filesystem::path& file, std::string& error, bool* diskError) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    // Software drawing is queued until it is flushed.
    if (renderer_) SDL_RenderFlush(renderer_);
    // Encoded in memory and written whole, so a full disk is an error instead of a short file.
    std::string bytes;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) {
        error = file.string() + ": the picture cannot be encoded (" + SDL_GetError() + ")";
        return false;
    }
    sink->hidden.unknown.data1 = &bytes;
    sink->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(context->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink->close = [](SDL_RWops* context) -> int {
        SDL_FreeRW(context);
        return 0;
    };
    if (IMG_SavePNG_RW(surface_, sink, 1) != 0) {
        error = file.string() + ": the picture cannot be encoded (" + IMG_GetError() + ")";
        return false;
    }
    bool disk = false;
    if (!OutputFile::WriteWhole(file, bytes, error, disk)) {
        error = file.string() + ": the picture " + error;
        if (diskError) *diskError = disk;
        return false;
    }
    return true;
}

std::uint32_t OffscreenPicture::Pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    if (renderer_) SDL_RenderFlush(renderer_);
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + std::size_t(y) * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

}  // namespace ember::detail
